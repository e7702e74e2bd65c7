#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/codecs.h"

namespace Engine {

// The coarsest key of the drawing order. A layer's name converts to it:
//
//     renderer->sortingLayer = "Effects";
//
// Layers that Arrange has not placed lie above those it has, in the order first named, starting
// with "Default".
class SortingLayer {
public:
    SortingLayer() = default;  // "Default"
    SortingLayer(std::string_view name);
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}
    SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}

    // From back to front.
    static void Arrange(std::initializer_list<SortingLayer> layers);

    const std::string& Name() const;

    // A layer of a higher rank is drawn later.
    int Rank() const;

    bool operator==(const SortingLayer&) const = default;

private:
    int _index = 0;
};

// Stored as its name.
template <>
struct Codec<SortingLayer> : CopiedByValue<SortingLayer> {
    static void Read(SortingLayer& layer, const JsonReader& json) { layer = json.Text(); }
    static void Write(SortingLayer layer, JsonWriter json) { json.Set(layer.Name()); }
};

}  // namespace Engine
