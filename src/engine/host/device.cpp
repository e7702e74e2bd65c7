#include "engine/host/device.h"

#include <fstream>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/base/digest.h"
#include "engine/base/text.h"

namespace Engine::Device {
namespace {

utsname System() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string Platform() {
    return System().sysname;
}

std::string OperatingSystem() {
    const utsname names = System();
    return fmt::format("{} {}", +names.sysname, +names.release);
}

int ProcessorCount() {
    return static_cast<int>(std::thread::hardware_concurrency());
}

std::string ProcessorType() {
    std::ifstream facts("/proc/cpuinfo");
    for (std::string line; std::getline(facts, line);) {
        if (line.starts_with("model name"))
            return std::string(Trim(line.substr(line.find(':') + 1)));
    }
    return System().machine;  // ARM kernels name no model
}

int MemoryMegabytes() {
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

std::string UniqueIdentifier() {
    constexpr std::size_t kDigits = 32;
    std::string machine;
    if (!(std::ifstream("/etc/machine-id") >> machine)) machine = System().nodename;
    return ToHex(Digest::Of(Digest::Kind::Sha256, AsBytes("quenmar:" + machine)))
        .substr(0, kDigits);
}

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* at = interfaces; at; at = at->ifa_next) {
        reachable |= (at->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return reachable;
}

GraphicsDevice& Graphics() {
    static GraphicsDevice graphics;
    return graphics;
}

}  // namespace Engine::Device
