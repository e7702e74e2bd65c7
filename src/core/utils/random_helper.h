#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/base/error.h"

namespace Utils {

// Weighted random choice. Main thread only.
class RandomHelper {
public:
    // Draws a number in [0, 1). Seeded from the time; replace it for draws that repeat.
    static std::function<double()> randomSeed;

    // The items picked by `count` draws, in their own order and each at most once. With `isUnique`
    // no draw picks an item again. Without weights, every item weighs 1.
    template <class T>
    static std::vector<T> RandomList(const std::vector<T>& items, int count, bool isUnique,
                                     std::vector<float> weights = {}) {
        if (weights.empty()) weights.assign(items.size(), 1);
        const std::vector<int> drawn = __RandomIndexesByWeight(count, isUnique, std::move(weights));
        std::vector<T> picked;
        for (int index = 0; const T& item : items) {
            if (std::find(drawn.begin(), drawn.end(), index++) != drawn.end())
                picked.push_back(item);
        }
        return picked;
    }

    // The same over a map from item to weight.
    template <class Map, class T = typename Map::key_type>
    static std::vector<T> RandomDic(const Map& weighted, int count, bool isUnique) {
        std::vector<T> items;
        std::vector<float> weights;
        for (const auto& [item, weight] : weighted) {
            items.push_back(item);
            weights.push_back(static_cast<float>(weight));
        }
        return RandomList(items, count, isUnique, std::move(weights));
    }

    // Both throw when there is nothing to pick.
    template <class T>
    static T RandomOne(const std::vector<T>& items) {
        return First(RandomList(items, 1, true));
    }

    template <class Map, class T = typename Map::key_type>
    static T RandomOne(const Map& weighted) {
        return First(RandomDic(weighted, 1, true));
    }

private:
    template <class T>
    static T First(std::vector<T> picked) {
        if (picked.empty()) throw Engine::ArgumentError("There is nothing to pick from");
        return std::move(picked.front());
    }

    // An index is -1 where nothing had any weight.
    static std::vector<int> __RandomIndexesByWeight(int count, bool isUnique,
                                                    std::vector<float> weights);
    static int __RandomIndexByWeights(std::span<const float> weights);
};

}  // namespace Utils
