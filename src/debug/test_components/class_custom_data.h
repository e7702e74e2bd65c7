#pragma once

#include <string>

#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

// One field of each common kind, to try templates on. It does nothing.
class ClassCustomData : public Engine::Component {
public:
    static void Describe(Engine::Fields<ClassCustomData>& fields) {
        fields.Add("a", &ClassCustomData::a);
        fields.Add("sss", &ClassCustomData::sss);
        fields.Add("go", &ClassCustomData::go);
        fields.Add("tr", &ClassCustomData::tr);
        fields.Add("mRectTransform", &ClassCustomData::mRectTransform);
        fields.Add("mImage", &ClassCustomData::mImage);
        fields.Add("mButtom", &ClassCustomData::mButtom);
        fields.Add("mInputField", &ClassCustomData::mInputField);
    }

private:
    int a = 0;
    std::string sss;
    Engine::Ref<Engine::SceneObject> go;
    Engine::Ref<Engine::Transform> tr;
    Engine::Ref<Engine::RectTransform> mRectTransform;
    Engine::Ref<Engine::Image> mImage;
    Engine::Ref<Engine::Button> mButtom;
    Engine::Ref<Engine::Component> mInputField;  // of any type: the engine has no input field
};
