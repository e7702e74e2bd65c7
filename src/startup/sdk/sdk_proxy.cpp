#include "startup/sdk/sdk_proxy.h"

#include "core/logs/log.h"
#include "engine/host/java_class.h"

namespace Framework::utils {
namespace {

// Never released: as the process exits, the virtual machine may be gone already.
const Engine::JavaClass* javaClass = nullptr;

}  // namespace

void SdkProxy::Call(const std::string& funcName, const std::vector<std::string>& args) {
    try {
        if (!javaClass) javaClass = Engine::JavaClass::Find(PROXY_CLS_NAME).release();
        if (javaClass) {
            javaClass->CallStatic(funcName, args);
        } else {
            Log::System().E("Not Found Class {0}", PROXY_CLS_NAME);
        }
    } catch (...) {
        Log::System().Exception(std::current_exception());
    }
}

}  // namespace Framework::utils
