#pragma once

#include <string>

// Facts about the machine. What the system does not tell is empty or 0.
namespace Engine::Device {

std::string Platform();
std::string OperatingSystem();
int ProcessorCount();
std::string ProcessorType();
int MemoryMegabytes();

// The same in every run, and no clue to the machine's own identifier.
std::string UniqueIdentifier();

// Whether any network interface but loopback is up.
bool IsNetworkReachable();

// Filled in by the host, which alone knows the graphics device.
struct GraphicsDevice {
    std::string name;
    int memoryMegabytes = 0;
};

GraphicsDevice& Graphics();

}  // namespace Engine::Device
