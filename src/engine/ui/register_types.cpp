#include "engine/ui/register_types.h"

#include <mutex>

#include "engine/scene/frame.h"
#include "engine/ui/input.h"

namespace Engine {
namespace {

void JoinFrameLoop() {
    Frame::On(Frame::Stage::Input).Add(&Input::BeginFrame);
    Frame::On(Frame::Stage::Shutdown).Add(&Input::Reset);
}

}  // namespace

void RegisterUiTypes() {
    static std::once_flag joined;
    std::call_once(joined, &JoinFrameLoop);
}

}  // namespace Engine
