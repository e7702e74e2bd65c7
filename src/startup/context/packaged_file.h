#pragma once

#include <functional>
#include <string>

#include "engine/host/web_request.h"

namespace Framework {

// Reads a file of the package and hands it to `use`. False if it cannot be read or `use` throws,
// either of which is logged on the Startup logger.
Engine::Task<bool> UsePackagedFile(std::string name, std::function<void(Engine::WebRequest)> use);

}  // namespace Framework
