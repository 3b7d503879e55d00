package org.skiff;

/** The way from the host's Java code to the engine. An Android package includes this class. */
public final class NativeMessages {
  private static boolean open;

  private NativeMessages() {}

  /**
   * Calls a method of the named scene object on the engine's main thread, in its next frame. Safe
   * from any thread. Returns false, and drops the message, while no engine is running.
   */
  public static synchronized boolean send(String object, String method, String text) {
    if (open) post(object, method, text);
    return open;
  }

  // The engine calls this. Sharing the lock with send, it returns only when no post is under way.
  private static synchronized void setOpen(boolean isOpen) {
    open = isOpen;
  }

  private static native void post(String object, String method, String text);
}
