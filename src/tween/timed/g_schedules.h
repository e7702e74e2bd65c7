#pragma once

#include <vector>

#include "tween/timed/g_comp.h"

// Acts once on each entry of a list, at the entry's `time`, and starts over at each enable.
template <class Entry>
class GSchedule : public GComp {
public:
    using ActiveInfo = Entry;

    std::vector<ActiveInfo> infos;

    static void Describe(Engine::Fields<GSchedule>& fields) {
        fields.template Inherit<GComp>();
        fields.Add("infos", &GSchedule::infos);
    }

protected:
    // Each is given a copy, since what it switches may change the list.
    virtual void Prepare(ActiveInfo /*info*/) {}
    virtual void Act(ActiveInfo info) = 0;

    // False settles the entry at once.
    virtual bool NeedsAction(const ActiveInfo& info) const = 0;

private:
    void OnEnabled() override {
        for (std::size_t i = 0; i < infos.size(); ++i) Prepare(infos[i]);
        _infos.clear();
        InitCompData();
    }

    void OnFrame() override {
        if (_infos.size() >= infos.size()) return;
        UpdateTime();
        for (std::size_t i = 0; i < infos.size(); ++i) {
            if (std::ranges::find(_infos, i) != _infos.end()) continue;
            const bool needed = NeedsAction(infos[i]);
            if (needed && !HasReached(infos[i].time)) continue;
            _infos.push_back(i);
            if (needed) Act(infos[i]);
        }
    }

    std::vector<std::size_t> _infos;  // the places of the settled entries
};

struct GObjectEntry {
    Engine::Ref<Engine::SceneObject> obj;
    float time = 0;  // seconds

    static void Describe(Engine::Fields<GObjectEntry>& fields);
};

// `obj` and `coms` are what an editor chose `com` from.
struct GComponentEntry {
    Engine::Ref<Engine::SceneObject> obj;
    Engine::Ref<Engine::Component> com;
    std::vector<Engine::Ref<Engine::Component>> coms;
    float time = 0;  // seconds

    static void Describe(Engine::Fields<GComponentEntry>& fields);
};

// Hides the objects, then shows each at its time unless something else has.
class GActiveObjs : public GSchedule<GObjectEntry> {
private:
    void Prepare(ActiveInfo info) override;
    void Act(ActiveInfo info) override { info.obj->SetActive(true); }
    bool NeedsAction(const ActiveInfo& info) const override {
        return info.obj && !info.obj->ActiveSelf();
    }
};

// Disables the components, then enables each at its time.
class GActiveComs : public GSchedule<GComponentEntry> {
private:
    void Prepare(ActiveInfo info) override;
    void Act(ActiveInfo info) override { info.com->SetEnabled(true); }
    bool NeedsAction(const ActiveInfo& info) const override { return bool(info.com); }
};

// Disables each component at its time.
class GDisActiveComs : public GSchedule<GComponentEntry> {
private:
    void Act(ActiveInfo info) override { info.com->SetEnabled(false); }
    bool NeedsAction(const ActiveInfo& info) const override { return bool(info.com); }
};
