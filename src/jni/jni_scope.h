// The bookkeeping around JNI calls: threads, references, exceptions and text.
#pragma once

#include <jni.h>

#include <memory>
#include <optional>
#include <string>

namespace skiff {

// Keeps the thread that made it attached to a virtual machine.
class JniThread {
 public:
  explicit JniThread(JavaVM& vm);
  JniThread(const JniThread&) = delete;
  JniThread& operator=(const JniThread&) = delete;
  ~JniThread();

  JNIEnv* env() const { return env_; }

 private:
  JavaVM& vm_;
  JNIEnv* env_ = nullptr;
  bool attached_here_ = false;
};

// Keeps a Java object, which may be null, from being collected.
class JniReference {
 public:
  JniReference(std::shared_ptr<JniThread> thread, jobject object)
      : thread_(std::move(thread)), object_(env()->NewGlobalRef(object)) {}
  JniReference(const JniReference&) = delete;
  JniReference& operator=(const JniReference&) = delete;
  ~JniReference() { env()->DeleteGlobalRef(object_); }

  const std::shared_ptr<JniThread>& thread() const { return thread_; }
  JNIEnv* env() const { return thread_->env(); }
  jobject get() const { return object_; }

 private:
  std::shared_ptr<JniThread> thread_;
  jobject object_;
};

// The local references made while it lives go with it. A thread that never returns to Java would
// otherwise keep them for good.
class JniScope {
 public:
  explicit JniScope(JNIEnv* env, size_t extra_references = 0);
  JniScope(const JniScope&) = delete;
  JniScope& operator=(const JniScope&) = delete;
  ~JniScope() { env_->PopLocalFrame(nullptr); }

  JNIEnv* operator->() const { return env_; }

  // Clears a pending Java exception and throws it as a `JavaException`.
  void Check() const;
  template <class T>
  T Checked(T result) const {
    Check();
    return result;
  }

  // By way of UTF-16: JNI's own form of UTF-8 differs for zero bytes and beyond U+FFFF.
  jstring ToJava(const std::string& text) const;
  std::optional<std::string> FromJava(jobject text) const;

 private:
  JNIEnv* env_;
};

}  // namespace skiff
