#pragma once

#include <memory>
#include <string_view>
#include <utility>

namespace Framework::Platform {

// The iOS counterpart of SdkProxy, there so that game code builds for either platform. In this
// build no operation does anything, and so the listener is never called.
class PlatformIOSBridge {
public:
    class IListener {
    public:
        virtual ~IListener() = default;

        virtual void OnInit(std::string_view result) = 0;
        virtual void OnLogin(std::string_view result) = 0;
        virtual void OnLogout(std::string_view result) = 0;
        virtual void OnPay(std::string_view result) = 0;
        virtual void OnShareLink(std::string_view result) = 0;
        virtual void OnGiveLike(std::string_view result) = 0;
        virtual void OnConnectQQSupport(std::string_view result) = 0;
        virtual void OnRevokeAccount(std::string_view result) = 0;
        virtual void OnMessageResultHandler(std::string_view result) = 0;
    };

    explicit PlatformIOSBridge(std::shared_ptr<IListener> listener) {
        _listener = std::move(listener);
    }

    void Init(const auto&...) {}
    void Login(const auto&...) {}
    void Logout(const auto&...) {}
    void Pay(const auto&...) {}
    void RevokeAccount(const auto&...) {}
    void Report(const auto&...) {}
    void ConnectQqSupport(const auto&...) {}
    void CallFuncByNameCheck(const auto&...) {}
    void UpdateRole(const auto&...) {}

private:
    inline static std::shared_ptr<IListener> _listener;
};

}  // namespace Framework::Platform
