#pragma once

#include "ui/lists/boxed.h"

namespace Framework::Widgets {

// One data object of a list.
struct ListViewItemAdapter {
    int templateIndex = 0;  // game code gives it meaning
    Boxed data;

    // The list writes these before each show: whether to play the load effect, and after how many
    // seconds.
    bool playAnimation = false;
    float delay = 0;

    explicit ListViewItemAdapter(Boxed data) : data(std::move(data)) {}
    ListViewItemAdapter(int index, Boxed data) : templateIndex(index), data(std::move(data)) {}

    std::shared_ptr<ListViewItemAdapter> Clone() const {
        return std::make_shared<ListViewItemAdapter>(*this);
    }
};

using ListItem = std::shared_ptr<ListViewItemAdapter>;

}  // namespace Framework::Widgets
