package com.tarnvale.w2.input;

/** It lacks some of the fields, so that the tests can set one that is missing. */
public final class OrrinEditTextStyle {
  public int left;
  public float textSize;

  @Override
  public String toString() { return left + " " + textSize; }
}
