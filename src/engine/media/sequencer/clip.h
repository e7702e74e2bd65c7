#pragma once

#include <memory>
#include <string>

#include "engine/base/fields.h"
#include "engine/base/object.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Director;

// What a clip's behaviour is told: the object bound to its track (null when there is none, or it
// is gone), the sequence time since the last evaluation, and the clip's length, both in seconds.
struct ClipFrame {
    Object* bound = nullptr;
    float delta = 0;
    double length = 0;
    Director& director;
};

// The work of one clip while its sequence plays. Any of these may destroy anything, the director
// included, or play, pause or stop it.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    // When the sequence reaches the clip, or plays on after a pause inside it.
    virtual void OnClipStarted(const ClipFrame& /*frame*/) {}

    // Each evaluation while the clip plays, the one that reaches its end included.
    virtual void OnClipFrame(const ClipFrame& /*frame*/) {}

    // At the clip's end, or when the sequence pauses or stops inside it.
    virtual void OnClipStopped(const ClipFrame& /*frame*/) {}
};

// What an author stores for a clip. Files find its kinds through TypeRegistry<ClipAsset>.
class ClipAsset {
public:
    virtual ~ClipAsset() = default;

    // Once for each clip, when the director builds its sequence to play it.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(const Director& director) const = 0;
};

// A span of a track's time.
struct Clip {
    double start = 0;     // seconds
    double duration = 0;  // seconds; 0 is an instant
    std::unique_ptr<ClipAsset> asset;

    static void Describe(Fields<Clip>& fields);

    double End() const { return start + duration; }
};

// A scene thing that a clip asset names. A sequence is an asset shared by every template that
// plays it, so it cannot point into one of them: the director that plays it looks the name up in
// its `references`. In a file it is the name, as text.
template <class T>
struct ExposedReference {
    std::string name;

    // Null for an empty or unknown name, or for a reference to something that is not, and has
    // no component that is, a T.
    T* Resolve(const Director& director) const;
};

namespace Detail {
Object* FindExposed(const Director& director, std::string_view name);
}

template <class T>
T* ExposedReference<T>::Resolve(const Director& director) const {
    Object* found = Detail::FindExposed(director, name);
    if (T* same = dynamic_cast<T*>(found)) return same;
    if (const auto* object = dynamic_cast<SceneObject*>(found)) return object->FindComponent<T>();
    return nullptr;
}

template <class T>
struct Codec<ExposedReference<T>> : CopiedByValue<ExposedReference<T>> {
    static void Read(ExposedReference<T>& value, const JsonReader& json) {
        value.name = json.Text();
    }
    static void Write(const ExposedReference<T>& value, JsonWriter json) { json.Set(value.name); }
    static bool Same(const ExposedReference<T>& a, const ExposedReference<T>& b) {
        return a.name == b.name;
    }
};

}  // namespace Engine
