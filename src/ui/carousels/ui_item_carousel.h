#pragma once

#include <any>
#include <map>
#include <string_view>
#include <vector>

#include "engine/base/delegate.h"
#include "ui/carousels/ui_drag_animation_base.h"

// What the looping and the clamped carousel share: generated items, one item width apart on a
// track, of which the one at the focus point is highlighted. A drag comes to rest on a whole item.
class UIItemCarousel : public UIDragAnimationBase {
public:
    // Fills a new, empty item. The tag is that of its generation, for AddComp.
    using CreateCallback = Engine::Delegate<Engine::SceneObject&, int /*index*/, int /*tag*/>;

    float MarginX = 0;  // at each side

    static void Describe(Engine::Fields<UIItemCarousel>& fields);

    void SetCreateCallback(CreateCallback callback) { m_CreateCallback = std::move(callback); }
    void SetHighlightCallback(Engine::Delegate<int> callback) {
        m_HighlightCallback = std::move(callback);
    }

    // The highlighted item, or -1.
    int GetFocus() const { return m_HighlightIndex; }

    // Keeps an object of game code's for an item, unless the items were reloaded since `tag`.
    void AddComp(int tag, int index, std::any comp);

    // Empty if there is none.
    std::any GetComp(int index) const;

    // The shorter way around the track.
    float CalcDistance(float h, float x) const;
    static int CalcIndexDistance(int highlight, int index, int count);

    // The offset that brings `x` to the focus `h` the shorter way.
    float CalcDistanceDirection(float h, float x) const;

    // `l`, brought up by whole track lengths if it is negative, modulo `r`.
    float RoundCheck(float l, float r) const;

    // From the track to local units.
    float ConvertToUix(float x) const { return x + m_OffsetX; }

protected:
    int ItemCount() const { return static_cast<int>(m_Children.size()); }
    float Wrap(float x) const { return RoundCheck(x, m_RoundLength); }

    // Empty if a callback has destroyed it, or has reloaded fewer items.
    Engine::Ref<Engine::RectTransform> ItemAt(int index) const;

    // Begins a new generation, and tells whether there is a callback to fill its items.
    bool BeginReload();
    void CreateItems(int num, std::string_view name);

    // Puts item 0 at the focus, with `across` items over the width and track position 0 in the
    // middle.
    void ResetTrack(int across);

    void PlaceItem(int index, float x, float y, float scale) const;
    void UpdateHighlight(int index, float distance);

    // Moves by `delta`, and returns the seconds that this takes.
    float MoveFocus(float delta, bool isAnimation);

    void DragEnd() override;

    int m_HighlightIndex = -1;
    float m_CurPosX = 0;
    float m_RoundLength = 0;
    float m_ItemWidth = 0;
    float m_OffsetX = 0;
    std::vector<Engine::Ref<Engine::RectTransform>> m_Children;
    bool m_IsRunStart = false;

private:
    CreateCallback m_CreateCallback;
    Engine::Delegate<int> m_HighlightCallback;
    int m_Tag = 0;
    std::map<int, std::any> m_Comps;
};
