package com.tarnvale.android.commons;

import com.tarnvale.w2.input.OrrinEditTextStyle;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Collectors;
import org.skiff.NativeMessages;

/** A few of the host's device utilities, and some methods through which the tests look inside. */
public final class DeviceUtils {
  private static final List<WeakReference<Object>> crossed = new ArrayList<>();
  private static int brightness;
  private static String clipboard;

  public static long getTotalMemory() { return 1L << 40; }
  public static boolean externalStorageAvailable() { return true; }
  public static String getNetworkType() { return watch(new String("WIFI")); }
  public static String GetOAID() { return null; }
  public static String GetIMEI() { throw watch(new SecurityException("no permission")); }
  public static String GetAndroidID() { return "half \ud83d"; }

  public static int getScreenBrightness() { return brightness; }
  public static void setBrightness(int value) { brightness = value; }

  public static void SetClipBoardText(String text) { clipboard = new String(watch(text)); }
  public static String GetClipBoardText() { return clipboard; }

  public static void ShowEditDialog(String text, OrrinEditTextStyle style) {
    clipboard = text + " " + watch(style);
    NativeMessages.send("_SdkMessageHandler", "OnEditDialogShow", null);
  }

  public static String clipboardCodePoints() {
    return clipboard.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
  }

  /** How many of the objects that crossed the bridge something still refers to. */
  public static int countHeld() {
    System.gc();
    crossed.removeIf(reference -> reference.get() == null);
    return crossed.size();
  }

  private static <T> T watch(T object) {
    crossed.add(new WeakReference<>(object));
    return object;
  }
}
