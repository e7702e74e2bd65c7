// A figure's clip and move.

#include <optional>

#include "battle/data/actor_ani_event.h"
#include "battle/data/skill_enums.h"
#include "battle/playback/stage_move.h"
#include "battle/playback/tools.h"
#include "engine/ui/graphics/skeleton_graphic.h"

namespace Quenmar::BattleSkill {

using namespace Engine;

namespace {

constexpr char kIdle[] = "idle";
constexpr float kNoTime = 1e-6f;  // a move this short takes no time

// The places a move can be worked out from. A missing figure or centre stays empty here, and the
// cases that need it then leave the target point empty.
struct Places {
    Vector2 self;                   // the moving figure
    Vector2 start;                  // where it stood at the start of the show
    std::optional<Vector2> other;   // the other figure
    std::optional<Vector2> centre;  // the stage centre
};

void SetUpIdle(const Ref<SkeletonGraphic>& figure) {
    if (!figure) return;
    figure->timeScale = 1;
    figure->SetAnimation(0, kIdle, true);
}

}  // namespace

// Starts the clip and the move of the figure picked by actorType, and calls cb as soon as both are
// under way, not when they end. Timed parts run on tweens of the figure, so they end with it.
void ActorAniEvent::Execute(const Ref<SceneObject>& atkGo, const Ref<SkeletonGraphic>& atkSG,
                            Vector2 atkStartPos, const Ref<SceneObject>& defGo,
                            const Ref<SkeletonGraphic>& defSG, Vector2 defStartPos,
                            const Ref<Transform>& centrePosTr, bool reversedPlay, Delegate<> cb) {
    const auto actor = static_cast<ActorType>(actorType);
    if (actor != ActorType::Atk && actor != ActorType::Hurt) return;
    const bool isAttacker = actor == ActorType::Atk;
    const Ref<SceneObject>& figureGo = isAttacker ? atkGo : defGo;
    const Ref<SceneObject>& otherGo = isAttacker ? defGo : atkGo;
    const Ref<SkeletonGraphic>& graphic = isAttacker ? atkSG : defSG;
    if (!figureGo) return;
    const Ref<Transform> figure = figureGo->GetTransform();

    // The clip, stretched or at its own pace; the time scale returns to 1 when it ends.
    bool playedClip = false;
    const SkeletonAnimation* clip =
        graphic && !clipName.empty() ? graphic->FindAnimation(clipName) : nullptr;
    // A stretched clip needs a positive playTime, because the time scale divides by it.
    if (clip && (!isPlayByTime || playTime > 0)) {
        // A clip of 1.2 seconds with a playTime of 0.6 runs at time scale 2 and is over after 0.6
        // seconds.
        graphic->timeScale = isPlayByTime ? clip->duration / playTime : 1;
        const float length = isPlayByTime ? playTime : clip->duration;
        graphic->SetAnimation(0, clipName, false);
        if (graphic->FindAnimation(kIdle)) graphic->AddAnimation(0, kIdle, true);
        // Idle is queued behind the clip and must not inherit its pace, so the scale goes back
        // when the clip runs out.
        Stage::After(figure, length, [graphic] {
            if (graphic) graphic->timeScale = 1;
        });
        playedClip = true;
    }

    const auto target = static_cast<ActorMoveTargetType>(moveTargetType);
    if (moveTargetType < static_cast<int>(ActorMoveTargetType::Target) ||
        moveTargetType > static_cast<int>(ActorMoveTargetType::MoveFirstTargetCentre)) {
        return;
    }

    // Read once, before the move starts: a figure that walks on later does not change the point
    // this move heads for.
    const Places at{Stage::PlaceOf(*figure), isAttacker ? atkStartPos : defStartPos,
                    otherGo ? std::optional(Stage::PlaceOf(otherGo->GetTransform())) : std::nullopt,
                    centrePosTr ? std::optional(Stage::PlaceOf(*centrePosTr)) : std::nullopt};
    const float side = reversedPlay ? 1 : -1;        // toward the attacker's own camp
    // With the other figure at x = 2, the point is 1.435 in a normal show and 2.565 in a reversed
    // one.
    const float standOff = side * Stage::kStandOff;  // in front of the other figure
    std::optional<Vector2> point;
    switch (target) {
        case ActorMoveTargetType::Target:
        case ActorMoveTargetType::MoveFirstTarget:
            if (at.other) point = Vector2(at.other->x + standOff, at.other->y);
            break;
        case ActorMoveTargetType::Centre: point = at.centre; break;
        case ActorMoveTargetType::Self: point = at.self; break;
        case ActorMoveTargetType::Back: point = at.start; break;
        case ActorMoveTargetType::TargetLine:
            if (at.centre && at.other) {
                point = Vector2(at.centre->x - side * Stage::kBesideCentre, at.other->y);
            }
            break;
        case ActorMoveTargetType::LimitLine:
            if (at.centre) {
                // limitLine is a slot number. GetHeroPosY answers in panel units, hence the
                // division; a number outside 1 to 10 gives 0, which is the height of the centre.
                point = Vector2(
                    at.centre->x - side * Stage::kBesideCentre,
                    at.centre->y + Tools::GetHeroPosY(limitLine) / Stage::kPanelUnitsPerWorldUnit);
            }
            break;
        // kToCampCentre is 308 / 200 = 1.54, so with the centre at x = 0 the point is -1.54, or
        // 1.54 in a reversed show.
        case ActorMoveTargetType::MoveCampCentre:
            if (at.centre)
                point = Vector2(at.centre->x + side * Stage::kToCampCentre, at.centre->y);
            break;
        case ActorMoveTargetType::MoveCampForward:
            if (at.centre)
                point = Vector2(at.centre->x + side * Stage::kBesideCentre, at.centre->y);
            break;
        case ActorMoveTargetType::MoveFirstTargetCentre:
            if (at.other && at.centre) point = Vector2(at.other->x + standOff, at.centre->y);
            break;
        case ActorMoveTargetType::None: break;
    }

    // A place that needs a missing figure or centre is no move.
    const float moveSeconds = std::max(moveTime, 0.0f);
    if (point) {
        const Stage::Move move(*figure, *point, {posFromX, posFromY}, {posToX, posToY},
                               curePosX.get(), curePosY.get(), cureExtraPosX.get(),
                               cureExtraPosY.get());
        const auto step = [figure, move](float p) {
            if (figure) move.Step(*figure, p);
        };
        // A moveTime up to 1e-6 becomes 0, and Run then takes a single step at p = 1 that puts the
        // figure at the end of its move.
        Stage::Move::Run(figure, moveSeconds > kNoTime ? moveSeconds : 0, step);
    }

    // Only without a clip, since a clip has already queued idle behind itself. Idle waits for the
    // move to end.
    if (!playedClip && playOverIdle && graphic && graphic->FindAnimation(kIdle)) {
        Stage::After(figure, moveSeconds, [graphic] { SetUpIdle(graphic); });
    }
    cb();
}

}  // namespace Quenmar::BattleSkill
