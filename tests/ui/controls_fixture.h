#pragma once

#include "support/pointer_input.h"
#include "ui/register_types.h"

namespace Testing {

// UiTest with the framework's UI components registered.
class UiControlsTest : public UiTest {
protected:
    UiControlsTest() { Quenmar::RegisterUiTypes(); }

    // The component of that type on a child of `root`, by its path.
    template <class T>
    static T& At(const Engine::Ref<Engine::SceneObject>& root, std::string_view path = ".") {
        return *root->GetTransform().Find(path)->GetComponent<T>();
    }
};

}  // namespace Testing
