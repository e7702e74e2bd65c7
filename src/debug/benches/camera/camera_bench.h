#pragma once

#include "debug/benches/stage/map_bench.h"
#include "debug/benches/stage/maps.h"

namespace BattleAdjust {

// What the focus and the shake are tried on: a map with dummy figures.
class CameraBench : public MapBench {
public:
    struct HeroInfo {
        bool isLeft = false;
        int posIndex = 2;
        int heroModelId = 130405;

        static void Describe(Engine::Fields<HeroInfo>& fields);
    };

    // Templates in the scene, hidden at the start. The dummies go beside `heroGo`, and each gets a
    // copy of the health bar.
    Engine::Ref<Engine::SceneObject> heroGo;
    Engine::Ref<Engine::SceneObject> tempBattleJumpTextGo;
    Engine::Ref<Engine::SceneObject> tempBattleDamageTipGo;
    Engine::Ref<Engine::SceneObject> tempBattleHpGo;

    std::vector<HeroInfo> jackstrawInfos;  // one whose template gives no figure is skipped

    static void Describe(Engine::Fields<CameraBench>& fields);

    bool IsPlay() const { return _isPlay; }
    virtual void Stop() { _isPlay = false; }

protected:
    CameraBench() : MapBench(kFirstMapId) {}

    void OnReady() override;

    // Those that start it, between the maps and "停止".
    virtual void DrawPlayButtons(Quenmar::ButtonPanel& panel) = 0;
    virtual void DrawLastButtons(Quenmar::ButtonPanel&) {}

    // Destroys the dummies and places them again.
    void Clear();

    bool _isPlay = false;

private:
    void OnStarted() override;
    void DrawButtons() final;
    void SpawnHero(const HeroInfo& info);

    Engine::Ref<Engine::Transform> _heroParentTr;
    HeroCache _heroAssets;
    std::vector<Engine::Ref<Engine::SceneObject>> _heroGos;
};

}  // namespace BattleAdjust
