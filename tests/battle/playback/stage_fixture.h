#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "battle/data/base_event.h"
#include "battle/register_types.h"
#include "engine/base/json.h"
#include "engine/ui/graphics/skeleton_graphic.h"
#include "support/engine_test.h"
#include "tween/register_types.h"
#include "ui/register_types.h"

namespace Testing {

// A stage as a show lays it out: panel units inside a root that makes 200 of them a world unit,
// a figure in a slot on each side, the centre, a mask on its layer and a camera. The figures know
// "idle" (1 s), "hit" (1 s) and "blink" (no time at all).
class StageTest : public EngineTest {
protected:
    StageTest() {
        Quenmar::RegisterTweenTypes();
        Quenmar::RegisterUiTypes();
        Quenmar::RegisterBattleTypes();
        package.Write("Hero.skeleton", R"({"bones": [{"name": "hip"}],
          "slots": [{"name": "body", "bone": "hip", "area": [-20, 0, 40, 80]}],
          "animations": [
            {"name": "idle", "bones": {"hip": {"position": [[0, [0, 0]], [1, [0, 4]]]}}},
            {"name": "hit", "bones": {"hip": {"rotation": [[0, 0], [1, 30]]}}},
            {"name": "blink", "bones": {}}]})");
        stage = Build(R"({"name": "Stage", "rect": {"scale": [0.005, 0.005, 1]}, "children": [
          {"name": "Centre", "rect": {"anchoredPosition": [0, -100]}},
          {"name": "Left", "rect": {"anchoredPosition": [-400, -100]}, "children": [
            {"name": "Attacker", "rect": {}, "components": [{"type": "SkeletonGraphic",
              "skeletonData": "Hero.skeleton", "startingAnimation": "idle"}]}]},
          {"name": "Right", "rect": {"anchoredPosition": [400, 60]}, "children": [
            {"name": "Defender", "rect": {"scale": [-1, 1, 1]}, "components": [
              {"type": "SkeletonGraphic", "skeletonData": "Hero.skeleton",
               "startingAnimation": "idle"}]}]},
          {"name": "MaskLayer", "rect": {}, "children": [
            {"name": "Mask", "active": false, "rect": {}}]},
          {"name": "Eye", "transform": {"position": [0, 0, -10]},
           "components": [{"type": "Camera"}]}]})");
        attacker = Find("Left/Attacker")->GetComponent<Engine::SkeletonGraphic>();
        defender = Find("Right/Defender")->GetComponent<Engine::SkeletonGraphic>();
        centre = Find("Centre");
        mask = Find("MaskLayer/Mask");
        Step();
    }

    // A tween counts the frame that it starts in; after a frame of no time, its times are exact.
    static void StartExactly() { Step(0); }

    Engine::Ref<Engine::SceneObject> Find(std::string_view path) const {
        return &stage->GetTransform().Find(path)->Owner();
    }

    // An event as a skill file holds it.
    template <class E>
    static std::shared_ptr<E> Read(std::string_view json) {
        auto event = std::dynamic_pointer_cast<E>(
            Quenmar::BattleSkill::BaseEvent::Deserialize(Engine::ParseJson(json)));
        EXPECT_TRUE(event) << json;
        return event;
    }

    static Engine::Vector2 PlaceOf(const Engine::Ref<Engine::SceneObject>& object) {
        return Engine::Vector2(object->GetTransform().Position());
    }

    static Engine::Vector2 PlaceOf(const Engine::Ref<Engine::SkeletonGraphic>& figure) {
        return PlaceOf(Engine::Ref<Engine::SceneObject>(figure->Owner()));
    }

    Engine::Ref<Engine::SceneObject> stage;
    Engine::Ref<Engine::SkeletonGraphic> attacker;
    Engine::Ref<Engine::SkeletonGraphic> defender;
    Engine::Ref<Engine::SceneObject> centre;
    Engine::Ref<Engine::SceneObject> mask;
};

}  // namespace Testing
