#pragma once

#include <memory>
#include <span>
#include <string>

struct JavaVM_;

namespace Engine {

// The bridge to Java: a class of the process's virtual machine, whose static methods can be called.
class JavaClass {
public:
    // For a host that has a virtual machine, before the first scene. The engine never starts one.
    static void SetVirtualMachine(JavaVM_* machine);

    // `name` as in "java.lang.System". Null without a virtual machine; throws if it has no such
    // class.
    static std::unique_ptr<JavaClass> Find(const std::string& name);

    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;
    ~JavaClass();

    // Calls the public static method that takes as many Strings, whatever it returns. Throws an
    // Error with Java's own words if there is none, or if it throws. Any thread.
    void CallStatic(const std::string& method, std::span<const std::string> arguments) const;

private:
    JavaClass(JavaVM_& machine, void* globalReference)
        : _machine(machine), _class(globalReference) {}

    JavaVM_& _machine;
    void* _class;
};

}  // namespace Engine
