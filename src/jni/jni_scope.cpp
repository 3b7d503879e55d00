/*
 * Carries out the bookkeeping that the bridge relies on: attaching a thread, opening a frame for
 * local references, turning a pending Java exception into a C++ one, and converting text between
 * UTF-8 and UTF-16. `ToJava` sends its result through `Checked`, and `Check` in turn uses
 * `FromJava` to read the exception's description.
 */
#include "jni/jni_scope.h"

#include <utf8cpp/utf8.h>

#include "engine/base/text.h"
#include "engine/host/java_bridge.h"

namespace skiff {
namespace {

constexpr size_t kWorkingReferences = 16;

// Android's `AttachCurrentThread` takes a `JNIEnv**`, the JDK's a `void**`.
struct EnvAddress {
  operator JNIEnv**() const { return address; }
  operator void**() const { return reinterpret_cast<void**>(address); }

  JNIEnv** address;
};

bool IsLeadSurrogate(char32_t unit) { return (unit & 0xFC00) == 0xD800; }
bool IsTrailSurrogate(char32_t unit) { return (unit & 0xFC00) == 0xDC00; }

}  // namespace

JniThread::JniThread(JavaVM& vm) : vm_(vm) {
  // Already attached by someone else: `attached_here_` stays false, so the destructor leaves the
  // thread attached.
  if (vm.GetEnv(EnvAddress{&env_}, JNI_VERSION_1_6) == JNI_OK) return;
  attached_here_ = vm.AttachCurrentThread(EnvAddress{&env_}, nullptr) == JNI_OK;
  if (!attached_here_) throw JavaException("cannot attach to the Java virtual machine");
}

JniThread::~JniThread() {
  if (attached_here_) vm_.DetachCurrentThread();
}

JniScope::JniScope(JNIEnv* env, size_t extra_references) : env_(env) {
  if (env->PushLocalFrame(jint(kWorkingReferences + extra_references)) != JNI_OK) {
    // A failed push leaves an OutOfMemoryError pending. No frame was made, and the destructor,
    // which would pop one, does not run after a throw.
    env->ExceptionClear();
    throw JavaException("Java has no room for more references");
  }
}

void JniScope::Check() const {
  jthrowable thrown = env_->ExceptionOccurred();
  if (!thrown) return;
  // Must come before the calls below, as JNI forbids most calls while an exception is pending.
  env_->ExceptionClear();

  // Describing it can fail in turn, as when memory has run out.
  jmethodID to_string =
      env_->GetMethodID(env_->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
  jobject text = to_string ? env_->CallObjectMethod(thrown, to_string) : nullptr;
  env_->ExceptionClear();
  throw JavaException(FromJava(text).value_or("a Java exception without a description"));
}

jstring JniScope::ToJava(const std::string& text) const {
  // `utf8to16` throws on malformed input, so the text is made valid first.
  const std::string valid = ValidUtf8(text);
  std::vector<jchar> units;
  units.reserve(valid.size() + 1);  // never null, even for an empty text
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return Checked(env_->NewString(units.data(), jsize(units.size())));
}

std::optional<std::string> JniScope::FromJava(jobject text) const {
  if (!text) return std::nullopt;
  std::vector<jchar> units(env_->GetStringLength(jstring(text)));
  env_->GetStringRegion(jstring(text), 0, jsize(units.size()), units.data());

  // A Java text may hold half a pair, as when an edit cuts one; that becomes U+FFFD.
  std::u32string characters;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t character = units[i];
    if (IsLeadSurrogate(character) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1])) {
      // Joins ten bits from each half and steps over the second. D83D DE00 gives 0x3D << 10 |
      // 0x200 = 0xF600, and with 0x10000 added U+1F600.
      character = 0x10000 + ((character & 0x3FF) << 10 | (units[++i] & 0x3FF));
    }
    characters += character;
  }
  return EncodeUtf8(characters);
}

}  // namespace skiff
