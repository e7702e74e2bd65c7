#pragma once

#include <string>
#include <vector>

#include "engine/media/sequencer/clip.h"

namespace Engine {

// A row of clips of one kind, played on the object that the director binds to it. Files find its
// kinds through TypeRegistry<Track>; a kind is usually TrackOf its clip asset.
class Track {
public:
    std::string name;         // unique in its sequence: bindings go by it
    std::vector<Clip> clips;  // in any order; they may overlap

    virtual ~Track() = default;

    static void Describe(Fields<Track>& fields);

    // Whether a clip with this asset belongs here.
    virtual bool Accepts(const ClipAsset& asset) const = 0;
};

template <std::derived_from<ClipAsset> Asset>
class TrackOf : public Track {
public:
    bool Accepts(const ClipAsset& asset) const override {
        return dynamic_cast<const Asset*>(&asset) != nullptr;
    }
};

}  // namespace Engine
