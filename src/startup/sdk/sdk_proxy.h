#pragma once

#include <string>
#include <vector>

namespace Framework::utils {

// The native SDK, reached through the Java bridge. No failure reaches the caller: each is logged on
// the System logger, as is the want of a Java virtual machine. Main thread only.
class SdkProxy {
public:
    static constexpr char PROXY_CLS_NAME[] = "com.qovn.proxy.Manager";

    static constexpr char OpenGame[] = "open_game";
    static constexpr char StartUpdate[] = "start_update";
    static constexpr char FinishUpdate[] = "finish_update";

    static void TrackEvent(const std::string& name) { Call("report", {name}); }
    static void SetRechargeUrl(const std::string& url) { Call("setRechargeUrl", {url}); }

private:
    static void Call(const std::string& funcName, const std::vector<std::string>& args);
};

}  // namespace Framework::utils
