/*
 * Keeps one table of layer names and ranks, into which a SortingLayer is just an index. Naming an
 * unknown layer appends it, and entries are never removed or moved, so an index stays good while
 * Arrange changes the ranks.
 */
#include "engine/media/drawing/sorting_layer.h"

#include <algorithm>
#include <deque>

#include "engine/scene/frame.h"

namespace Engine {
namespace {

struct Layer {
    std::string name;
    int rank;  // its index, or below zero once arranged
};

// A deque, so that a name stays where it is.
std::deque<Layer>& Layers() {
    static auto& layers = *[] {
        Frame::On(Frame::Stage::Shutdown).Add([] { SortingLayer::Arrange({}); });
        return new std::deque<Layer>{{"Default", 0}};
    }();
    return layers;
}

}  // namespace

SortingLayer::SortingLayer(std::string_view name) {
    auto& layers = Layers();
    _index = static_cast<int>(std::ranges::find(layers, name, &Layer::name) - layers.begin());
    if (_index == std::ssize(layers)) layers.push_back({std::string(name), _index});
}

void SortingLayer::Arrange(std::initializer_list<SortingLayer> layers) {
    int rank = 0;
    for (Layer& layer : Layers()) layer.rank = rank++;
    // With Default, A, B and C at 0 to 3, arranging B, A gives B -2 and A -1, while Default stays
    // 0 and C stays 3. The loop above has undone any earlier arrangement.
    rank = -static_cast<int>(layers.size());
    for (const SortingLayer layer : layers) Layers()[layer._index].rank = rank++;
}

const std::string& SortingLayer::Name() const {
    return Layers()[_index].name;
}

int SortingLayer::Rank() const {
    return Layers()[_index].rank;
}

}  // namespace Engine
