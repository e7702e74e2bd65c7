#pragma once

#include <memory>
#include <string>

#include "engine/base/task.h"
#include "engine/media/video/video_clip.h"

namespace Quenmar {

// The clip at `url` below "Assets/DynamicRes/", or null with an error logged.
Engine::Task<std::shared_ptr<Engine::VideoClip>> LoadVideoClip(std::string url);

}  // namespace Quenmar
