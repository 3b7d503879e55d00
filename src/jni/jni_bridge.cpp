/*
 * Implements `JavaBridge` on JNI, so that the engine can load Java classes, call their static
 * methods, make objects and set fields. Each `JavaValue` becomes a `Typed`, whose type text builds
 * the signature for the lookup and whose value goes into the call. Calls run inside a `JniScope`,
 * which frees local references and turns Java exceptions into `JavaException`; what outlives a
 * call is held by a `JniReference`. In the other direction, Java posts messages through a native
 * method that the bridge registers.
 */
#include "jni/jni_bridge.h"

#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/host/java_bridge.h"
#include "jni/jni_scope.h"

namespace skiff {
namespace {

constexpr char kMessagesClass[] = "org.skiff.NativeMessages";
constexpr char kStringType[] = "Ljava/lang/String;";
// By `JavaResult`.
constexpr const char* kResultTypes[] = {"V", "Z", "I", "J", kStringType};

// A value as JNI takes it, with its type as a signature writes it.
struct Typed {
  std::string type;
  jvalue value;
};

// Declared early because `JniObject::SetField` needs it, while its definition needs `JniObject`.
Typed ToJava(const JniScope& java, const JavaValue& value);

class JniObject : public JavaObject {
 public:
  JniObject(std::shared_ptr<JniThread> thread, jobject object, std::string type)
      : object_(std::move(thread), object), type_(std::move(type)) {}

  // The reference is lent: it is good while this object lives.
  Typed typed() const { return {type_, {.l = object_.get()}}; }

  void SetField(const std::string& name, const JavaValue& value) override {
    const JniScope java(object_.env());
    const Typed given = ToJava(java, value);
    jobject self = object_.get();
    // JNI finds a field by name and exact type, so an `int32_t` reaches an `int` field but not a
    // `long` one, and an object's own class must be the declared type of the field.
    jfieldID field = java.Checked(
        java->GetFieldID(java->GetObjectClass(self), name.c_str(), given.type.c_str()));
    // The first letter is enough. Texts, objects and null start with 'L' and take the default
    // branch.
    switch (given.type[0]) {
      case 'Z':
        return java->SetBooleanField(self, field, given.value.z);
      case 'I':
        return java->SetIntField(self, field, given.value.i);
      case 'J':
        return java->SetLongField(self, field, given.value.j);
      case 'F':
        return java->SetFloatField(self, field, given.value.f);
      default:
        return java->SetObjectField(self, field, given.value.l);
    }
  }

 private:
  JniReference object_;
  std::string type_;
};

Typed ToJava(const JniScope& java, const JavaValue& value) {
  struct Convert {
    // Null needs some type for the signature, and it passes as a String.
    Typed operator()(std::monostate) { return {kStringType, {.l = nullptr}}; }
    Typed operator()(bool flag) { return {"Z", {.z = flag}}; }
    Typed operator()(int32_t number) { return {"I", {.i = number}}; }
    Typed operator()(int64_t number) { return {"J", {.j = number}}; }
    Typed operator()(float number) { return {"F", {.f = number}}; }
    // This makes a local reference, which lasts until the caller's scope ends.
    Typed operator()(const std::string& text) { return {kStringType, {.l = java.ToJava(text)}}; }
    Typed operator()(const std::shared_ptr<JavaObject>& object) {
      auto* real = dynamic_cast<const JniObject*>(object.get());
      if (!real) throw JavaException("a Java object is missing");
      return real->typed();
    }
    const JniScope& java;
  };
  return std::visit(Convert{java}, value);
}

class JniClass : public JavaClass {
 public:
  // The type is written as signatures want it: "org.skiff.NativeMessages" becomes
  // "Lorg/skiff/NativeMessages;".
  JniClass(std::shared_ptr<JniThread> thread, jobject java_class, const std::string& name)
      : class_(std::move(thread), java_class), type_("L" + ReplaceAll(name, ".", "/") + ";") {}

  jclass get() const { return jclass(class_.get()); }

  // Builds the signature from the arguments' own types, so they must match the Java declaration
  // exactly. For example, `true` and a text with an Int result give "(ZLjava/lang/String;)I".
  JavaValue CallStatic(const std::string& method, const JavaArguments& arguments,
                       JavaResult result) override {
    // Each text argument takes a local reference, so the frame gets room for one per argument.
    const JniScope java(class_.env(), arguments.size());
    std::string signature = "(";
    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
      const Typed typed = ToJava(java, argument);
      signature += typed.type;
      values.push_back(typed.value);
    }
    // The enum's value is the index, so `kResultTypes` must keep the order of `JavaResult`.
    signature += std::string(")") + kResultTypes[int(result)];
    jmethodID id = java.Checked(java->GetStaticMethodID(get(), method.c_str(), signature.c_str()));

    switch (result) {
      case JavaResult::Void:
        java->CallStaticVoidMethodA(get(), id, values.data());
        // There is no result to pass through `Checked`, but an exception may still be pending.
        java.Check();
        break;
      case JavaResult::Boolean:
        return bool(java.Checked(java->CallStaticBooleanMethodA(get(), id, values.data())));
      case JavaResult::Int:
        return int32_t{java.Checked(java->CallStaticIntMethodA(get(), id, values.data()))};
      case JavaResult::Long:
        return int64_t{java.Checked(java->CallStaticLongMethodA(get(), id, values.data()))};
      case JavaResult::String:
        jobject text = java.Checked(java->CallStaticObjectMethodA(get(), id, values.data()));
        // The text is copied into C++ before the scope releases the Java string. A null one falls
        // through to the empty value.
        if (text) return *java.FromJava(text);
        break;
    }
    return {};
  }

  std::shared_ptr<JavaObject> NewObject() override {
    const JniScope java(class_.env());
    jmethodID constructor = java.Checked(java->GetMethodID(get(), "<init>", "()V"));
    jobject object = java.Checked(java->NewObject(get(), constructor));
    // `JniObject` takes its global reference before the scope ends and frees the local one.
    return std::make_shared<JniObject>(class_.thread(), object, type_);
  }

 private:
  JniReference class_;
  std::string type_;
};

// `NativeMessages.post`, on any Java thread. No C++ exception may pass into Java.
void JNICALL PostMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
  Guarded([&] {
    // Uses the `env` that Java passes in, because a `JNIEnv` belongs to one thread and the
    // bridge's own may be another's.
    const JniScope java(env);
    // A null object or method becomes an empty text, while a null text stays distinct from an
    // empty one.
    SendNativeMessage(java.FromJava(object).value_or(""), java.FromJava(method).value_or(""),
                      java.FromJava(text));
  });
}

class JniBridge : public JavaBridge {
 public:
  // `loader_` must be declared before `messages_`, since `Load` already uses it here.
  JniBridge(JavaVM& vm, jobject class_loader)
      : loader_(std::make_shared<JniThread>(vm), class_loader), messages_(Load(kMessagesClass)) {
    const JniScope java(loader_.env());
    // The JDK's `JNINativeMethod` has plain `char*` members, which a string literal cannot
    // initialise.
    char name[] = "post";
    char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod post{name, signature, reinterpret_cast<void*>(&PostMessage)};
    // Must come before `setOpen`, so that Java finds `post` bound once it is told that messages
    // are welcome.
    java.Checked(java->RegisterNatives(messages_->get(), &post, 1));

    // Subscribed before opening, so that a stop finds the handler that closes the Java side again.
    stopping_ = Events().stopping.Subscribe([this] { TakeMessages(false); });
    TakeMessages(true);
  }

  std::shared_ptr<JavaClass> FindClass(const std::string& name) override { return Load(name); }

 private:
  // JNI's own `FindClass` does not see an application's classes from a thread that Java did not
  // start.
  std::shared_ptr<JniClass> Load(const std::string& name) const {
    const JniScope java(loader_.env());
    jclass loader_class = java.Checked(java->FindClass("java/lang/ClassLoader"));
    jobject loader = loader_.get();
    // A global reference to null is null, so this is the case where no loader was given.
    if (!loader) {
      jmethodID system = java.Checked(java->GetStaticMethodID(loader_class, "getSystemClassLoader",
                                                              "()Ljava/lang/ClassLoader;"));
      loader = java.Checked(java->CallStaticObjectMethod(loader_class, system));
    }
    jmethodID load = java.Checked(
        java->GetMethodID(loader_class, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;"));
    jobject found = java.Checked(java->CallObjectMethod(loader, load, java.ToJava(name)));
    // `found` is a local reference; `JniClass` makes a global one from it while the scope still
    // lives.
    return std::make_shared<JniClass>(loader_.thread(), found, name);
  }

  void TakeMessages(bool open) { messages_->CallStatic("setOpen", {open}, JavaResult::Void); }

  JniReference loader_;
  std::shared_ptr<JniClass> messages_;
  Subscription stopping_;
};

}  // namespace

void ProvideJniBridge(JavaVM& vm, jobject class_loader) {
  Service<JavaBridge>() = std::make_unique<JniBridge>(vm, class_loader);
}

}  // namespace skiff
