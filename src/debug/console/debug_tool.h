#pragma once

// The log console of GM builds.
//
// While enabled it takes every line of the engine's log, from whichever thread, and lists them over
// the game: filtered by kind, with repeats collapsed if asked, and with the stack trace of the line
// selected. The entry component creates it from the resource "DebugTool"; the game decides whether
// its button is offered:
//
//     DebugTool::open = true;
//
// Only the rows in view are drawn, so a pass costs the same however long the history is.

#include <array>
#include <atomic>
#include <mutex>

#include "debug/console/log_history.h"
#include "engine/scene/component.h"
#include "engine/ui/gui/gui.h"

class DebugTool : public Engine::Component, public LogHistory {
public:
    using ScrollPos = Engine::Gui::ScrollView::Point;

    // Guards the history, the selection and the list's position: hold it to read them. Recursive,
    // since a line may be logged while the console draws.
    static std::recursive_mutex& lockObject;

    static std::atomic<bool> isDraw;  // the panel is showing
    static std::atomic<bool> open;    // while it is not, the "Debug" button is

    // The look. Any may be left out.
    std::shared_ptr<Engine::Texture> btnBG, btnBG2;          // a button, and a pressed one
    std::shared_ptr<Engine::Texture> logBG, logBG2, logBG3;  // even, odd and selected rows
    std::shared_ptr<Engine::Texture> logIcon, logWarnIcon, logErrorIcon;

    const LogData* nowSelectLogData = nullptr;
    ScrollPos logScrollPos;
    ScrollPos logDetailScrollPos;

    static void Describe(Engine::Fields<DebugTool>& fields);

    // Any thread may call it.
    void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);

private:
    static constexpr int logRectShowNum = 10;  // rows that fit the list
    static constexpr float scrollSpeed = 0.5f;

    // Errors that begin so are dropped.
    static constexpr std::array<std::string_view, 1> filterWords{
        "String too long for TextMeshGenerator"};

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;

    void FollowEnd();
    void ScrollToEnd();
    void Flip(bool& filter);
    void Select(const LogData* line);
    void Clear();

    // These are in debug_tool_gui.cpp.
    void OnGui() override;
    void LayOut();
    void DrawToolBar();
    void DrawKindButton(const Engine::Rect& area, Engine::LogType type);
    void DrawList();
    void DrawRow(const Engine::Rect& area, std::size_t index);
    void DrawDetail();
    Engine::Gui::Style ButtonStyle(bool isPressed = false) const;
    const std::shared_ptr<Engine::Texture>& IconOf(Engine::LogType type) const;
    bool IsDragIn(const Engine::Rect& area) const;

    // From the top left of the screen.
    Engine::Rect openBtnRect, toolBarRect, logRect, logDetailRect;
    int logHeight = 0;  // until it has started

    Engine::Vector2 scrollRecordPos;  // a screen point
    Engine::Vector2 scrollOffset;

    // The selected line in full, and its size once measured.
    std::string _detail;
    std::optional<Engine::Vector2> _detailSize;
};
