/*
 * Describes the stored fields of sequences, tracks and clips, and checks a sequence as it is read.
 * The generic field reader fills the objects first; a second pass over the same JSON then tests
 * them, so that an error points at the element at fault. The director relies on these checks when
 * it uses clip assets without a null test and finds bindings by track name.
 */
#include "engine/media/sequencer/sequence.h"

#include <algorithm>

namespace Engine {

void Clip::Describe(Fields<Clip>& fields) {
    fields.Add("start", &Clip::start);
    fields.Add("duration", &Clip::duration);
    fields.Add("asset", &Clip::asset);
}

void Track::Describe(Fields<Track>& fields) {
    fields.Add("name", &Track::name);
    fields.Add("clips", &Track::clips);
}

void Sequence::Describe(Fields<Sequence>& fields) {
    fields.Add("tracks", &Sequence::tracks);
}

double Sequence::Duration() const {
    // Clips may be in any order, so each end counts: clips from 0 to 5 and from 1 to 3 give 5.
    // Without clips it is 0.
    double end = 0;
    for (const auto& track : tracks) {
        for (const Clip& clip : track->clips) end = std::max(end, clip.End());
    }
    return end;
}

const Track* Sequence::FindTrack(std::string_view trackName) const {
    const auto found = std::ranges::find(tracks, trackName, [](const auto& t) { return t->name; });
    return found == tracks.end() ? nullptr : found->get();
}

namespace {

void CheckClip(const Track& track, const Clip& clip, const JsonReader& json) {
    // Written as a negated comparison so that NaN fails too.
    if (!(clip.start >= 0)) json.Member("start").Fail("a clip cannot start before 0");
    if (!(clip.duration >= 0)) json.Member("duration").Fail("a clip cannot last less than 0");
    // This must come before the next check, which dereferences the asset.
    if (!clip.asset) json.Fail("a clip needs an asset");
    if (!track.Accepts(*clip.asset))
        json.Member("asset").Fail("this track does not take clips of this type");
}

}  // namespace

void Codec<Sequence>::Read(Sequence& sequence, const JsonReader& json) {
    TypeOf<Sequence>().Read(&sequence, json);
    const auto tracks = json.Find("tracks");
    if (!tracks) return;
    // The iterators step along with the JSON elements, which relies on the field reader having
    // made one object per element, in order.
    auto track = sequence.tracks.begin();
    tracks->ForEachElement([&](const JsonReader& element) {
        if (!*track) element.Fail("expected a track");
        if ((*track)->name.empty()) element.Fail("a track needs a name");
        // FindTrack gives the first track of that name, so a later namesake gets a different
        // pointer and fails.
        if (sequence.FindTrack((*track)->name) != track->get())
            element.Member("name").Fail("another track has this name");
        auto clip = (*track)->clips.begin();
        if (const auto clips = element.Find("clips")) {
            clips->ForEachElement([&](const JsonReader& clipJson) {
                CheckClip(**track, *clip, clipJson);
                ++clip;
            });
        }
        ++track;
    });
}

}  // namespace Engine
