/*
 * Takes in log lines and keeps the state that the drawing code shows: the list's position, the
 * selection and the current drag. HandleLog may run on any thread, so it changes the history under
 * lockObject, which OnGui also holds while the panel is drawn. OnFrame turns touches into a scroll
 * offset, which the drawing code applies to the pane under the finger.
 */
#include "debug/console/debug_tool.h"

#include <algorithm>

#include "engine/ui/input.h"

using namespace Engine;

// Never destroyed: threads and destructors of statics may log while the process ends.
std::recursive_mutex& DebugTool::lockObject = *new std::recursive_mutex;
// Atomic because OnFrame and OnGui read it before they take any lock.
std::atomic<bool> DebugTool::isDraw = false;
std::atomic<bool> DebugTool::open = false;

void DebugTool::Describe(Fields<DebugTool>& fields) {
    fields.Add("btnBG", &DebugTool::btnBG);
    fields.Add("btnBG2", &DebugTool::btnBG2);
    fields.Add("logBG", &DebugTool::logBG);
    fields.Add("logBG2", &DebugTool::logBG2);
    fields.Add("logBG3", &DebugTool::logBG3);
    fields.Add("logIcon", &DebugTool::logIcon);
    fields.Add("logWarnIcon", &DebugTool::logWarnIcon);
    fields.Add("logErrorIcon", &DebugTool::logErrorIcon);
}

void DebugTool::HandleLog(const std::string& message, const std::string& stackTrace, LogType type) {
    const auto begins = [&](std::string_view words) { return message.starts_with(words); };
    // Warnings and plain lines with the same beginning are kept.
    if (type == LogType::Error && std::ranges::any_of(filterWords, begins)) return;

    const std::lock_guard lock(lockObject);
    AddLog({message, stackTrace, type});
    FollowEnd();
}

void DebugTool::OnEnabled() {
    Log::MessageReceivedThreaded().Add(this, &DebugTool::HandleLog);
}

void DebugTool::OnDisabled() {
    Log::MessageReceivedThreaded().Remove(this, &DebugTool::HandleLog);
}

void DebugTool::OnStarted() {
    const std::lock_guard lock(lockObject);
    LayOut();
    ScrollToEnd();  // the lines so far could not be followed without a row height
}

// The held mouse is a touch too, so one rule serves both.
void DebugTool::OnFrame() {
    if (!isDraw) {
        scrollOffset = {};  // a drag that it was closed in must not go on when it opens again
        return;
    }
    if (Input::Touches().size() != 1) return;

    const Touch& touch = Input::Touches().front();
    const bool isMoving = touch.phase == TouchPhase::Moved;
    // Half the way since the last recorded point: a finger that moves 40 up gives an offset of 20.
    scrollOffset = isMoving ? (touch.position - scrollRecordPos) * scrollSpeed : Vector2();
    // Recorded after the offset is taken, or that would be zero. The point where a touch begins
    // counts too, so the first move has something to be measured from.
    if (isMoving || touch.phase == TouchPhase::Began) scrollRecordPos = touch.position;
}

void DebugTool::FollowEnd() {
    const auto rows = std::ssize(showLogDataList);
    if (logHeight <= 0 || rows < logRectShowNum) return;
    const auto topRow = static_cast<std::ptrdiff_t>(logScrollPos.y / logHeight) + 1;
    // Follows if the list stood at its end before this line. With 24 rows the end is at row 14, so
    // topRow is 15; the new line makes it 25 rows, and 15 >= 25 - 10 holds. Someone reading
    // further up is not moved.
    if (std::max<std::ptrdiff_t>(topRow, 1) >= rows - logRectShowNum) logScrollPos.y += logHeight;
}

void DebugTool::ScrollToEnd() {
    const auto rows = static_cast<double>(showLogDataList.size());
    logScrollPos.y = rows < logRectShowNum ? 0 : rows * logHeight;
}

void DebugTool::Flip(bool& filter) {
    filter = !filter;
    // Rebuilt first, since ScrollToEnd goes by the number of rows now shown.
    RebuildShownList();
    ScrollToEnd();
}

void DebugTool::Select(const LogData* line) {
    nowSelectLogData = line;
    _detail = line ? fmt::format("{0}\n{1}", line->LogString, line->StackTrace) : "";
    // Makes DrawDetail measure the new text.
    _detailSize.reset();
}

void DebugTool::Clear() {
    // Must come before the history goes, because the selection is a pointer to one of its lines.
    Select(nullptr);
    ClearHistory();
    logScrollPos = logDetailScrollPos = {};
}
