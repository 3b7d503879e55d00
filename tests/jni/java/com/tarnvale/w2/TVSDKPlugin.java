package com.tarnvale.w2;

import org.skiff.NativeMessages;

/** A channel SDK that answers from threads of its own. */
public final class TVSDKPlugin {
  private static Thread chatter;
  private static volatile boolean givenUp;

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
      while (!givenUp && send("chatter")) Thread.yield();
    });
    chatter.start();
  }

  /** Whether the chatter stopped within that long; it is stopped either way. */
  public static boolean awaitChatter(long millis) throws InterruptedException {
    chatter.join(millis);
    boolean stopped = !chatter.isAlive();
    givenUp = true;
    return stopped;
  }

  private static boolean send(String text) {
    return NativeMessages.send("_SdkMessageHandler", "OnSdkCallback", text);
  }
}
