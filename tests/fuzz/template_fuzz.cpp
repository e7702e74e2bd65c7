/*
 * Feeds arbitrary bytes as a prefab, and turns what is accepted into live objects that run for two
 * frames before the engine is shut down.
 */
#include "engine/base/log.h"
#include "engine/register_types.h"
#include "engine/scene/frame.h"
#include "engine/scene/template.h"

// Whatever loads must also come alive, run and go away.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine;
    // A static initialiser, so types are registered once per process, before the first input is
    // read.
    [[maybe_unused]] static const bool prepared = (RegisterTypes(), Log::SetPrinting(false), true);
    try {
        const JsonDocument document(AsText({data, size}), {"fuzz.prefab"});
        Instantiate(*Template::ReadPrefab(document.Root()));
    } catch (const FormatError&) {
        return 0;
    }
    for (int frame = 0; frame < 2; ++frame) Frame::Run(0.1);
    Frame::Shutdown();
    return 0;
}
