#include "engine/host/modules/metadata_registry.h"

#include <set>

#include "engine/base/error.h"
#include "engine/base/fields.h"
#include "engine/host/modules/module_image.h"
#include "engine/scene/frame.h"

namespace Engine::MetadataRegistry {
namespace {

constexpr int kFormat = 1;

std::set<std::string> precompiled;
std::set<std::string> registered;

}  // namespace

void AddPrecompiled(const std::string& assembly) {
    if (precompiled.empty()) Frame::On(Frame::Stage::Shutdown).Add([] { registered.clear(); });
    precompiled.insert(assembly);
}

Result Register(ByteView image) {
    if (IsNativeImage(image)) return Result::NotPrecompiled;

    std::string assembly;
    try {
        const JsonDocument document(AsText(image), {});
        if (document.Root().Member("format").As<int>() != kFormat) return Result::UnknownFormat;
        assembly = document.Root().Member("assembly").Text();
    } catch (const FormatError&) {
        return Result::BadImage;
    }

    if (!precompiled.contains(assembly)) return Result::UnknownAssembly;
    return registered.insert(assembly).second ? Result::Ok : Result::AlreadyRegistered;
}

}  // namespace Engine::MetadataRegistry
