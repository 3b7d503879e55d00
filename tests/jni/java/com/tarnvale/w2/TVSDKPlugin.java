package com.tarnvale.w2;

import org.skiff.NativeMessages;

/** A channel SDK that answers from threads of its own. */
public final class TVSDKPlugin {
  private static Thread chatter;

  public static void AfterInit(boolean firstRun) { send("first run " + firstRun); }

  public static void Login() {
    for (String name : new String[] {"a", "b", "c"}) {
      new Thread(() -> {
        for (int i = 1; i <= 100; i++) send(name + "\ud83d\ude00" + i);
      }).start();
    }
  }

  /** Sends until the engine refuses. */
  public static void Init() {
    chatter = new Thread(() -> {
      while (send("chatter")) Thread.yield();
    });
    chatter.start();
  }

  public static void awaitChatter() throws InterruptedException { chatter.join(); }

  private static boolean send(String text) {
    return NativeMessages.send("_SdkMessageHandler", "OnSdkCallback", text);
  }
}
