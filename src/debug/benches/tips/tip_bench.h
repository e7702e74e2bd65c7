#pragma once

#include "debug/benches/tips/tip_scripts.h"
#include "debug/benches/tips/tip_stack.h"
#include "engine/base/clock.h"
#include "engine/media/animation/animation.h"
#include "ui/data/comp_ref_scriptable.h"

namespace BattleAdjust {

// A tip's parts, by their keys in its template's component table.
class TipParts {
public:
    explicit TipParts(const Engine::RectTransform& tip);

    // Empty if the table has no T under that key.
    template <class T>
    Engine::Ref<T> Find(std::string_view key) const {
        const auto found = _table.find(key);
        return found == _table.end() ? nullptr : found->second.As<T>();
    }

    // Throws instead.
    template <class T>
    Engine::Ref<T> Get(std::string_view key) const {
        if (Engine::Ref<T> part = Find<T>(key)) return part;
        throw Engine::Error("The tip's template lacks the part \"{}\"", key);
    }

private:
    CompRefScriptable::ComponentMap _table;
};

// Plays a script of tips over one figure: shows each when its time comes, waits a little after the
// last, and removes them all. `Info` is DamageInfo or JumpTextInfo.
template <class Info>
class TipBench : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> heroGo;
    Engine::Ref<Engine::Animation> nodeAni;  // the object above it is the tips' template
    float forceExtraY;                       // by which a tip raises earlier ones of its frame

    // Stored for the designer; the bench does not read them.
    std::shared_ptr<Engine::AnimationClip> clip;
    float combosPlaySpace;

    static void Describe(Engine::Fields<TipBench>& fields);

    // From the start. Does nothing without a figure, an animation and a script.
    void Play();

    // Removes the tips at once.
    void Stop();

    bool IsPlay() const { return _isPlay; }

protected:
    TipBench(float rise, float playSpace, float lingerSeconds)
        : forceExtraY(rise), combosPlaySpace(playSpace), _lingerSeconds(lingerSeconds) {}

    virtual const TipScript<Info>& Script() const = 0;
    virtual TipStack& Tips() = 0;
    virtual float ComboRise() const { return 0; }
    virtual void OnPlay() {}

    // `number` is its place in the queue, from 1.
    virtual void Show(const Info& info, int number) = 0;

    // A copy of the template, `offset` away from the figure.
    TipParts AddTip(std::string name, Engine::Vector2 offset, int combosIndex);

    void OnStarted() override;

private:
    void OnFrame() override;
    void OnGui() override;

    void ShowWhatIsDue();
    void Clear();

    float _lingerSeconds;
    Engine::Ref<Engine::RectTransform> _heroRectTr;
    Engine::Ref<Engine::SceneObject> _tempGo;
    std::vector<Info> _waitDealInfos;
    bool _isPlay = false;
    Engine::Time::Duration _playTime{};
    Engine::Time::Duration _waitTime{};
};

extern template class TipBench<DamageInfo>;
extern template class TipBench<JumpTextInfo>;

}  // namespace BattleAdjust
