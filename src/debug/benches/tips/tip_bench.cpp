/*
 * Plays a script of timed tips on a frame clock. Play copies the script into a queue, and OnFrame
 * adds up game time and hands the entries that are due to the derived class's Show. AddTip puts a
 * copy of the template into the tip stack, which moves older tips out of the way. When the queue
 * is empty the linger time runs down, and Stop then clears up. OnStarted must have found the
 * figure and the template first, or no tip appears.
 */
#include "debug/benches/tips/tip_bench.h"

#include "debug/benches/stage/slots.h"
#include "debug/button_panel.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"

namespace BattleAdjust {

using namespace Engine;

TipParts::TipParts(const RectTransform& tip) {
    // Without the component the map stays empty, so Find returns null and Get throws.
    if (const auto table = tip.GetComponent<CompRefScriptable>()) _table = table->Components();
}

template <class Info>
void TipBench<Info>::Describe(Fields<TipBench>& fields) {
    fields.Add("heroGo", &TipBench::heroGo);
    fields.Add("nodeAni", &TipBench::nodeAni);
    fields.Add("clip", &TipBench::clip);
    fields.Add("forceExtraY", &TipBench::forceExtraY);
    fields.Add("combosPlaySpace", &TipBench::combosPlaySpace);
}

template <class Info>
void TipBench<Info>::Play() {
    const TipScript<Info>& script = Script();
    if (!heroGo || !nodeAni || script.Infos.empty()) return;
    // A second Play starts over: without this, the old tips would stay and the new entries would
    // join the old queue.
    Clear();
    for (const Info& info : script.Infos) _waitDealInfos.push_back(info.Clone());

    PlaceFigure(heroGo->GetRectTransform(), script.posIndex, script.isLeft);
    Tools::SetGameObjActive(_tempGo, false);
    OnPlay();
    _playTime = {};
    // Set after Clear, which zeroes it. It does not run down until the queue is empty.
    _waitTime = Time::FromSeconds(_lingerSeconds);
    _isPlay = true;
}

template <class Info>
void TipBench<Info>::Stop() {
    Clear();
    _isPlay = false;
}

template <class Info>
TipParts TipBench<Info>::AddTip(std::string name, Vector2 offset, int combosIndex) {
    const Ref<SceneObject> object = Instantiate(*_tempGo, _tempGo->GetTransform().Parent());
    object->name = std::move(name);
    RectTransform& tip = object->GetRectTransform();
    tip.SetAnchoredPosition(_heroRectTr->AnchoredPosition() + offset);
    Tips().Add(tip, combosIndex, forceExtraY);

    // Only now, so that its effects find the canvas that it has been given.
    object->SetActive(true);
    return TipParts(tip);
}

template <class Info>
void TipBench<Info>::OnStarted() {
    if (heroGo) _heroRectTr = heroGo->GetRectTransform();
    if (nodeAni) _tempGo = nodeAni->Owner().Parent();
    Tools::SetGameObjActive(_tempGo, false);
}

template <class Info>
void TipBench<Info>::OnFrame() {
    if (!_isPlay) return;
    // If the figure or the template is missing, the queue is left alone and the bench merely
    // lingers and stops.
    if (_tempGo && _heroRectTr && !_waitDealInfos.empty()) {
        _playTime += Time::GameStep();
        ShowWhatIsDue();
    } else if (_waitTime.count() > 0) {
        _waitTime -= Time::GameStep();
    } else {
        Stop();
    }
}

template <class Info>
void TipBench<Info>::OnGui() {
    Quenmar::ButtonPanel panel;
    if (panel.Button("播放")) Play();
    if (_isPlay && panel.Button("停止")) Stop();
}

template <class Info>
void TipBench<Info>::ShowWhatIsDue() {
    const auto isDue = [&](const Info& info) { return Time::FromSeconds(info.time) <= _playTime; };
    for (int index = 0; index < std::ssize(_waitDealInfos); ++index) {
        // A tip that fails is done with too, or it would fail again in every frame.
        const Info info = _waitDealInfos[index];
        // The number counts within what is left of the queue. With times 0, 0 and 5, the tips get
        // the numbers 1, 2 and, later, 1 again.
        if (isDue(info)) Log::Guard([&] { Show(info, index + 1); });
    }
    // Erased after the loop so that the indices hold. The clock has not moved since, so exactly
    // the entries handed to Show go.
    std::erase_if(_waitDealInfos, isDue);
    Tips().EndStep(ComboRise());
}

template <class Info>
void TipBench<Info>::Clear() {
    Tips().Clear();
    _waitDealInfos.clear();
    _waitTime = {};
}

// The member bodies are in this source file, so another kind of info needs a line here and an
// extern one in the header.
template class TipBench<DamageInfo>;
template class TipBench<JumpTextInfo>;

}  // namespace BattleAdjust
