// The Java bridge of a host that has a Java virtual machine. It calls only through the pointer that
// it is given, so nothing here links one.
#pragma once

#include <jni.h>

namespace skiff {

// Provides the running engine's `JavaBridge`, and takes native messages from the Java class
// org.skiff.NativeMessages until the engine stops. Classes are found through `class_loader`, or the
// system's when it is null. Main thread, which is attached to `vm` for as long as needed. Throws
// `JavaException`.
void ProvideJniBridge(JavaVM& vm, jobject class_loader = nullptr);

}  // namespace skiff
