#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Quenmar {

// Groups the things of one kind that a list item contains, for its ListItemMaskHelper to reach.
template <class T>
class RenderList : public Engine::Component {
public:
    std::vector<Engine::Ref<T>> CurRenderList;

    static void Describe(Engine::Fields<RenderList>& fields) {
        fields.Add("CurRenderList", &RenderList::CurRenderList);
    }
};

}  // namespace Quenmar
