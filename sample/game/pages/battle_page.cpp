// One slash, staged two ways. Only one plays at a time, and the stage is cleared when it ends.
//
// A skill file gives each event of a show its time. The skill show player opens its panel,
// Prefabs/UI/SkillShow.prefab, with a camera and a map of its own, and finds the rest by the ids
// and names in the file: the figures in Prefabs/Skeleton/BattleUI/, the effects of the attacker
// in Prefabs/Effect/SkillTemp/210001/, the sound in Sound/battle/ (docs/formats/show_stage.md).
//
// A skill template carries a track sequence instead, which moves figures that the game has placed
// in the world, here in Battle/Arena.prefab.

#include "assets.h"
#include "battle/action/skill_action_controller.h"
#include "battle/data/skill_data.h"
#include "battle/show/play_skill_show.h"
#include "page.h"

namespace Sample {
namespace {

using namespace Engine;
using namespace Look;
using Quenmar::BattleSkill::PlaySkillShow;
using Quenmar::BattleSkill::SkillData;

constexpr char kSkillFile[] = "Data/SkillData/2001.json";
constexpr int kDefenderId = 210002;  // the brute, in Prefabs/Skeleton/BattleUI
constexpr int kMiddleSlot = 2;       // of the front column, on either side

constexpr float kStageHeight = 780;
constexpr float kHalf = (kWidth - 16) / 2;

class BattlePage : public Component {
    void OnCreated() override {
        // Behind the title while nothing plays; a skill brings a camera of its own.
        RectTransform& backdrop =
            AddPicture(*GetTransform().Parent(), "starless.jpg", {}).GetRectTransform();
        backdrop.Stretch();
        backdrop.SetAsFirstSibling();
        _backdrop = backdrop.Owner();

        const Image& idle = AddPanel(*this, "Stage", {0, 0, kWidth, kStageHeight});
        _idle = idle.Owner();
        AddImage(idle, "spark", {280, 250, 80, 80}, kGold);
        AddLabel(idle, "One slash, staged two ways", {32, 360, 576, 48}, kHeading.Centered());
        AddLabel(idle,
                 "A skill file, played by the skill show, or a skill template, played by its "
                 "track sequence.",
                 {64, 420, 512, 100}, kCaption.Centered());

        const float row = kPageHeight - kButtonHeight;
        AddButton(*this, "Skill file", {0, row, kHalf, kButtonHeight},
                  {this, &BattlePage::PlayFile}, kGold);
        AddButton(*this, "Track sequence", {kWidth - kHalf, row, kHalf, kButtonHeight},
                  {this, &BattlePage::PlaySequence}, kGold);
    }

    void OnDestroyed() override {
        Stop();
        Destroy(_backdrop);
    }

    // Both figures stand in the middle of the front row, the knight on the left.
    void PlayFile() {
        Stop();
        const auto text = LoadAsset<TextAsset>(kSkillFile);
        _skill = SkillData::Deserialize(kSkillFile, text->Text());
        if (!_skill) return;
        PlaySkillShow::Instance().Show(_skill, kDefenderId, kMiddleSlot, kMiddleSlot, false,
                                       {this, &BattlePage::OnShowTime}, false, true);
    }

    // The show's panel comes from the asset bundles, frames after the press, and its first report
    // comes with it: only then does the page give way, so that every frame shows one or the other.
    // The show leaves its stage as it ends, so that a game can go on from there; this page is done.
    void OnShowTime(float time) {
        ShowIdle(false);
        if (time >= _skill->movementData->totalTime) Stop();
    }

    // The arena brings the camera that the sequence drives, and the places where figures stand.
    void PlaySequence() {
        Stop();
        ShowIdle(false);
        _arena = Instantiate(*LoadAsset<Template>("Battle/Arena.prefab"));
        Transform& arena = _arena->GetTransform();
        const auto place = [&](const std::string& figure, const char* spot) {
            const auto figureTemplate = LoadAsset<Template>("Battle/Figures/" + figure);
            return Instantiate(*figureTemplate, arena.Find(spot))->GetComponent<SkeletonRenderer>();
        };
        const Ref<SkeletonRenderer> hero = place("Knight.prefab", "Home");
        const Ref<SkeletonRenderer> foe = place("Brute.prefab", "Foe");

        const auto slash = LoadAsset<Template>("Battle/Skills/Slash.prefab");
        SkillActionController& skill =
            *Instantiate(*slash, arena)->GetComponent<SkillActionController>();
        skill._actor = hero;
        skill._targets = {foe};
        skill._actorPointer = hero->GetTransform();
        skill._hitPointer = arena.Find("Strike");
        skill.stoppedEvent.Add(this, [this](Director&) { Stop(); });
    }

    void Stop() {
        if (_skill) PlaySkillShow::Instance().Clear();
        _skill.reset();
        Destroy(_arena);
        ShowIdle(true);
    }

    void ShowIdle(bool idle) {
        for (const Ref<SceneObject>& shown : {_backdrop, _idle}) {
            if (shown) shown->SetActive(idle);
        }
    }

    Ref<SceneObject> _backdrop, _idle;
    std::shared_ptr<SkillData> _skill;  // of the show that plays
    Ref<SceneObject> _arena;            // of the sequence that plays
};

const PageListing<BattlePage> kListing({.order = 60,
                                        .name = "Battle",
                                        .summary = "A skill file and a track sequence",
                                        .icon = "battle",
                                        .accent = kGold,
                                        .hasBackdrop = false});

}  // namespace
}  // namespace Sample
