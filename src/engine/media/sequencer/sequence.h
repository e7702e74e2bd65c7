#pragma once

// The track sequencer.
//
// A Sequence is an asset of tracks, each a row of clips. A Director plays one in a scene: it binds
// each track to an object, builds a behaviour for each clip, and moves the sequence's time on,
// either each frame by itself or only when asked (Evaluate). As the time passes over a clip its
// behaviour hears that the clip starts, each evaluation while it plays, and that it stops; at the
// end of the sequence the director stops and says so. See docs/formats/sequences.md.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/asset.h"
#include "engine/media/sequencer/track.h"

namespace Engine {

class Sequence : public Asset {
public:
    std::vector<std::unique_ptr<Track>> tracks;

    static void Describe(Fields<Sequence>& fields);

    // The end of its last clip, in seconds.
    double Duration() const;

    // Null for an unknown name.
    const Track* FindTrack(std::string_view trackName) const;
};

// Its fields, with every track named once and every clip of a kind that its track takes.
template <>
struct Codec<Sequence> {
    static void Read(Sequence& sequence, const JsonReader& json);
};

}  // namespace Engine
