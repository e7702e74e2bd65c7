// How the console looks.

#include "debug/console/debug_tool.h"
#include "engine/scene/screen.h"

using namespace Engine;

namespace {

constexpr int kFontSize = 28;
constexpr Vector2 kOpenButtonSize{100, 80};
// The bar takes a ninth of the screen's height.
constexpr int kToolBarsToAScreen = 9;
// Clear, Collapse, three kinds and Close. DrawToolBar divides the width by this, so it must match
// the buttons drawn there.
constexpr int kToolBarButtons = 6;
constexpr float kDetailPadding = 12;

// As shares of the tool bar's height.
constexpr float kButtonSide = 0.8f;
constexpr float kButtonGap = 0.04f;

// As shares of a kind button's side.
constexpr float kKindIconSide = 0.5f;
constexpr float kKindPadding = 0.08f;

// As shares of a row's height.
constexpr float kIconSide = 0.8f;
// The same margin above and below: 0.1 + 0.8 + 0.1 makes up the row.
constexpr float kIconInset = 0.1f;
// Counted from the button's left edge at 0.8, so the text starts at 1.0, just clear of the icon,
// which ends at 0.9.
constexpr float kTextMargin = 0.2f;

}  // namespace

// On a screen 1080 high the bar gets 120, the list 720 and the detail view the remaining 240. A
// row is then 72 high.
void DebugTool::LayOut() {
    const int barHeight = Screen::Height() / kToolBarsToAScreen;
    const int listHeight = 2 * Screen::Height() / 3;
    const int middle = Screen::Height() / 2;
    const Vector2 screen = Screen::Size();

    const Vector2 buttonCorner(screen.x - kOpenButtonSize.x, middle);
    openBtnRect = Rect::FromMinMax(buttonCorner, buttonCorner + kOpenButtonSize);
    toolBarRect = Rect::FromMinMax({}, {screen.x, barHeight});
    logRect = Rect::FromMinMax({0, barHeight}, {screen.x, barHeight + listHeight});
    logDetailRect = Rect::FromMinMax({0, barHeight + listHeight}, screen);
    // Gives FollowEnd and DrawList a row height to work with; until it is above zero, both return
    // early.
    logHeight = listHeight / logRectShowNum;
}

void DebugTool::OnGui() {
    if (!isDraw) {
        if (open && Gui::Button(openBtnRect, "Debug", ButtonStyle())) isDraw = true;
        return;
    }
    // Held for the whole pass, since the rows and the selection are read straight from the
    // history. A line logged by this thread meanwhile enters HandleLog and locks again, which the
    // recursive mutex allows.
    const std::lock_guard lock(lockObject);
    Gui::Panel(toolBarRect, logBG2);
    Gui::Panel(logRect, logBG);
    Gui::Panel(logDetailRect, logBG2);
    // Goes first because its buttons can clear or rebuild the list, and DrawList then reads the
    // rows afresh.
    DrawToolBar();
    DrawList();
    DrawDetail();
}

void DebugTool::DrawToolBar() {
    // Smaller on a tall screen, where "Close" would otherwise be out of reach.
    const float gap = std::floor(toolBarRect.height * kButtonGap);
    // The second limit is what the width allows. At 720 by 1600 the bar is 177 high and the gap 7,
    // so a side is min(141.6, 120 - 7) = 113, and six buttons with their gaps fill 6 * 120 = 720.
    const float side = std::floor(
        std::min(toolBarRect.height * kButtonSide, toolBarRect.width / kToolBarButtons - gap));
    // Starts one side to the left of the screen, so that the first step lands on x = gap.
    Rect place{-side, std::floor((toolBarRect.height - side) / 2), side, side};
    // Moves on with each call, so a button must call it just once.
    const auto next = [&] {
        place.x += side + gap;
        return place;
    };

    if (Gui::Button(next(), "Clear", ButtonStyle())) Clear();
    if (Gui::Button(next(), "Collapse", ButtonStyle(isCollapse))) Flip(isCollapse);
    for (const LogType type : {LogType::Log, LogType::Warning, LogType::Error}) {
        DrawKindButton(next(), type);
    }
    if (Gui::Button(next(), "Close", ButtonStyle())) isDraw = false;
}

void DebugTool::DrawKindButton(const Rect& area, LogType type) {
    const KindState kind = KindOf(type);
    Gui::Style style = ButtonStyle(kind.isShown);
    style.alignment = Alignment::LowerCenter;
    style.padding = area.height * kKindPadding;
    // While repeats are collapsed the number counts distinct lines, otherwise every one.
    if (Gui::Button(area, std::to_string(isCollapse ? kind.distinct : kind.total), style)) {
        // Flip takes a bool&, so this member refers to the filter itself, and the change outlives
        // the local `kind`.
        Flip(kind.isShown);
    }
    const float side = area.height * kKindIconSide;
    // Drawn after the button so that it lies on top; the count keeps to the button's lower edge.
    Gui::Picture({area.Center().x - side / 2, area.y + style.padding, side, side}, IconOf(type));
}

void DebugTool::DrawList() {
    // Also guards the division by the row height below.
    if (logHeight <= 0) return;
    if (IsDragIn(logRect)) logScrollPos.y += scrollOffset.y;

    // By index and over the rows as they are now: a line logged meanwhile grows the list.
    const std::size_t rows = showLogDataList.size();
    const Gui::ScrollView view(logRect, logScrollPos, {0, static_cast<double>(rows) * logHeight});
    // Starts at the row that the top edge cuts: at position 150 with rows of 72 that is row 2. The
    // loop ends at the first row below the view.
    for (auto row = static_cast<std::size_t>(logScrollPos.y / logHeight); row < rows; ++row) {
        const Rect area = view.Place({0, static_cast<double>(row) * logHeight},
                                     {view.Viewport().width, logHeight});
        if (area.y >= view.Viewport().Max().y) break;
        DrawRow(area, row);
    }
}

void DebugTool::DrawRow(const Rect& area, std::size_t index) {
    const LogData& line = *showLogDataList[index];
    // The selection is compared by address, so another line with the same text is not highlighted,
    // and its colour wins over the stripes.
    const auto& background = &line == nowSelectLogData ? logBG3 : index % 2 == 0 ? logBG : logBG2;
    Gui::Picture(area, background);

    const float inset = area.height * kIconInset;
    const float side = area.height * kIconSide;
    Gui::Picture({area.x + inset, area.y + inset, side, side}, IconOf(line.Type));

    // A row has room for one line of text; the detail view has the rest.
    const auto message = std::string_view(line.LogString).substr(0, line.LogString.find('\n'));
    // Collapsed, a line that came three times reads "(3)" and then its message.
    const std::string text =
        isCollapse ? fmt::format("({0}){1}", line.Count, message) : std::string(message);
    // The clear tint hides the button's own background, so the stripe drawn before shows through.
    const Gui::Style style{.fontSize = kFontSize,
                           .alignment = Alignment::MiddleLeft,
                           .padding = std::floor(area.height * kTextMargin),
                           .background = Texture::White(),
                           .tint = Color::Clear()};
    const Rect button = Rect::FromMinMax({area.x + side, area.y}, area.Max());
    // Keeps a pointer into the history, which is why Clear drops the selection first.
    if (Gui::Button(button, text, style, &line)) Select(&line);
}

void DebugTool::DrawDetail() {
    // The text follows the finger. Sideways that takes the opposite sign: a drag to the left moves
    // the view to the right. Upwards the sign stays, since touches count y from the bottom and the
    // view from the top.
    if (IsDragIn(logDetailRect)) logDetailScrollPos += ScrollPos(-scrollOffset.x, scrollOffset.y);
    // Measured once for each selection, as Select resets it. The padding counts on both sides and
    // adds 24 to width and height.
    if (!_detailSize) _detailSize = Gui::Measure(_detail, kFontSize) + 2 * kDetailPadding;

    const Gui::ScrollView view(logDetailRect, logDetailScrollPos, *_detailSize);
    if (!nowSelectLogData) return;
    Gui::Label(
        view.Place({}, *_detailSize), _detail,
        {.fontSize = kFontSize, .alignment = Alignment::UpperLeft, .padding = kDetailPadding});
}

// "Pressed" here also marks a toggle that is on, such as Collapse or a kind that is shown.
Gui::Style DebugTool::ButtonStyle(bool isPressed) const {
    return {.fontSize = kFontSize,
            .background = isPressed ? btnBG2 : btnBG,
            .pressedBackground = btnBG2};
}

const std::shared_ptr<Texture>& DebugTool::IconOf(LogType type) const {
    // Types other than Log and Warning share the error icon.
    return type == LogType::Log ? logIcon : type == LogType::Warning ? logWarnIcon : logErrorIcon;
}

bool DebugTool::IsDragIn(const Rect& area) const {
    // Touches count y from the bottom and the areas from the top: on a screen 1080 high, a touch
    // at 1000 is 80 from the top and so in the tool bar. The point is the last one OnFrame
    // recorded, so a drag that leaves one pane for the other scrolls the one it is over now.
    return area.Contains({scrollRecordPos.x, Screen::Size().y - scrollRecordPos.y});
}
