/*
 * Links a video event to its JSON field and builds its mark, with the name in brackets unless it
 * is empty.
 */
#include "battle/data/video_event.h"

#include <fmt/format.h>

namespace Quenmar::BattleSkill {

void VideoEvent::Describe(Engine::Fields<VideoEvent>& fields) {
    fields.Add("videoName", &VideoEvent::videoName);
}

std::string VideoEvent::GetMark() const {
    return videoName.empty() ? "视频" : fmt::format("视频({})", videoName);
}

}  // namespace Quenmar::BattleSkill
