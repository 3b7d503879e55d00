package com.tarnvale.android.commons;

public final class AssetsUtils {
  public static String getMetaData(String name) { return "value of " + name; }
}
