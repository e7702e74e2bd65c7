#include "engine/host/modules/game_module.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/file_descriptor.h"
#include "engine/host/modules/declaration.h"
#include "engine/host/modules/module_image.h"

namespace Engine {
namespace {

std::string PathOf(int descriptor) {
    return fmt::format("/proc/self/fd/{}", descriptor);
}

// The descriptor of a mapped module is never closed. The dynamic linker knows the module by its
// path, and would hand back the old code for a later module that got the same number.
void* Map(ByteView image) {
    const int descriptor = memfd_create("game-module", MFD_CLOEXEC);
    if (descriptor < 0) {
        throw Error("There is no room for the game module: {}",
                    std::generic_category().message(errno));
    }
    try {
        const std::string path = PathOf(descriptor);
        FileDescriptor(path, O_WRONLY).Write(image);
        // Binding now turns a missing symbol into an error here, and not a crash in mid-game.
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return library;
        throw Error("The game module cannot be linked: {}", dlerror());
    } catch (...) {
        close(descriptor);
        throw;
    }
}

}  // namespace

std::shared_ptr<const GameModule> GameModule::Load(ByteView image) {
    CheckModuleImage(image);
    void* const declare = dlsym(Map(image), "QuenmarDeclareModule");
    if (!declare) throw Error("The game module does not export its declaration");

    auto loaded = std::make_shared<GameModule>();
    ModuleDeclaration declaration(loaded->_types);
    reinterpret_cast<void (*)(ModuleDeclaration&)>(declare)(declaration);
    return loaded;
}

std::vector<const ModuleType*> GameModule::Types() const {
    std::vector<const ModuleType*> types;
    types.reserve(_types.size());
    for (const ModuleType& type : _types) types.push_back(&type);
    return types;
}

const ModuleType* GameModule::FindType(std::string_view name) const {
    const auto found = std::ranges::find(_types, name, &ModuleType::name);
    return found == _types.end() ? nullptr : &*found;
}

const ModuleType* GameModule::FindTypeOf(const Value& instance) const {
    const auto found = std::ranges::find_if(_types, [&](const ModuleType& type) {
        return type.instanceType && *type.instanceType == instance.Type();
    });
    return found == _types.end() ? nullptr : &*found;
}

}  // namespace Engine
