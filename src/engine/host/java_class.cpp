#include "engine/host/java_class.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <vector>

#include <jni.h>
#include <utf8.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

std::atomic<JavaVM*> processMachine = nullptr;

// This thread's access to the machine for one call. The local references made meanwhile end with
// it.
class JavaCall {
public:
    explicit JavaCall(JavaVM& machine) : _machine(machine) {
        auto** const env = reinterpret_cast<void**>(&_env);
        _attached = machine.GetEnv(env, JNI_VERSION_1_6) == JNI_EDETACHED &&
                    machine.AttachCurrentThread(env, nullptr) == JNI_OK;
        if (!_env) throw Error("This thread cannot enter the Java virtual machine");

        constexpr jint kLocalReferences = 32;
        _hasFrame = _env->PushLocalFrame(kLocalReferences) == JNI_OK;
        if (!_hasFrame) _env->ExceptionClear();
    }

    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    ~JavaCall() {
        if (_hasFrame) _env->PopLocalFrame(nullptr);
        if (_attached) _machine.DetachCurrentThread();
    }

    JNIEnv* operator->() const { return _env; }

    // `result`, unless the call that gave it left an exception.
    template <class T>
    T Checked(T result) const {
        if (_env->ExceptionCheck()) throw Error(TakeException());
        return result;
    }

    jclass Class(const char* name) const { return Checked(_env->FindClass(name)); }

    template <class... Args>
    jobject Call(jobject target, const char* name, const char* signature, Args... args) const {
        auto* const method =
            Checked(_env->GetMethodID(_env->GetObjectClass(target), name, signature));
        return Checked(_env->CallObjectMethod(target, method, args...));
    }

    // Through UTF-16, since JNI's own UTF-8 is not the standard one.
    jstring String(std::string_view text) const {
        const std::string valid = ValidUtf8(text);
        std::vector<jchar> units;
        utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
        return Checked(_env->NewString(units.data(), static_cast<jsize>(units.size())));
    }

private:
    // Calls by reflection wrap what the method threw.
    jobject Unwrap(jobject thrown) const {
        auto* const wrapper = _env->FindClass("java/lang/reflect/InvocationTargetException");
        if (!wrapper || !_env->IsInstanceOf(thrown, wrapper)) return thrown;
        return Ask(thrown, "getCause", "()Ljava/lang/Throwable;");
    }

    // Null where that fails too, as it may once memory has run out.
    jobject Ask(jobject target, const char* name, const char* signature) const {
        _env->ExceptionClear();
        if (!target) return nullptr;
        auto* const method = _env->GetMethodID(_env->GetObjectClass(target), name, signature);
        auto* const answer = method ? _env->CallObjectMethod(target, method) : nullptr;
        _env->ExceptionClear();
        return answer;
    }

    std::string TakeException() const {
        auto* const thrown = _env->ExceptionOccurred();
        _env->ExceptionClear();
        auto* const text =
            static_cast<jstring>(Ask(Unwrap(thrown), "toString", "()Ljava/lang/String;"));
        if (!text) return "Java failed, and cannot say why";

        std::string message(_env->GetStringUTFLength(text), '\0');
        _env->GetStringUTFRegion(text, 0, _env->GetStringLength(text), message.data());
        return ValidUtf8(message);
    }

    JavaVM& _machine;
    JNIEnv* _env = nullptr;
    bool _attached = false;
    bool _hasFrame = false;
};

}  // namespace

void JavaClass::SetVirtualMachine(JavaVM_* machine) {
    processMachine = machine;
}

std::unique_ptr<JavaClass> JavaClass::Find(const std::string& name) {
    JavaVM* const machine = processMachine;
    if (!machine) return nullptr;

    std::string path = name;
    std::ranges::replace(path, '.', '/');
    const JavaCall java(*machine);
    auto* const found = java->NewGlobalRef(java.Class(path.c_str()));
    if (!found) throw Error("The Java virtual machine has run out of memory");
    return std::unique_ptr<JavaClass>(new JavaClass(*machine, found));
}

JavaClass::~JavaClass() {
    Log::Guard([&] { JavaCall(_machine)->DeleteGlobalRef(static_cast<jobject>(_class)); });
}

// By reflection, since JNI alone cannot find a method without knowing what it returns.
void JavaClass::CallStatic(const std::string& method,
                           std::span<const std::string> arguments) const {
    const JavaCall java(_machine);
    const auto count = static_cast<jsize>(arguments.size());
    auto* const stringClass = java.Class("java/lang/String");
    auto* const types =
        java.Checked(java->NewObjectArray(count, java.Class("java/lang/Class"), stringClass));
    auto* const values = java.Checked(java->NewObjectArray(count, stringClass, nullptr));
    for (jsize index = 0; index < count; ++index) {
        auto* const value = java.String(arguments[index]);
        java->SetObjectArrayElement(values, index, value);
        java->DeleteLocalRef(value);
    }

    auto* const found =
        java.Call(static_cast<jobject>(_class), "getMethod",
                  "(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;",
                  java.String(method), types);
    java.Call(found, "invoke", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;",
              jobject{}, values);
}

}  // namespace Engine
