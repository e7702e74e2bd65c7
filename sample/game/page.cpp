/*
 * Keeps the sorted list of pages and builds the frame around the one that is opened.
 */
#include "page.h"

#include <algorithm>

namespace Sample {

using namespace Engine;
using namespace Look;

namespace {

// A local static is built on first use, so listings in other files can add to it during static
// initialization, whatever their order.
std::vector<PageInfo>& Listed() {
    static std::vector<PageInfo> pages;
    return pages;
}

}  // namespace

const std::vector<PageInfo>& Pages() {
    return Listed();
}

void AddPage(PageInfo page) {
    // A page goes after those of equal order: with 20, 30, 50, another 30 lands third.
    const auto place = std::ranges::upper_bound(Listed(), page.order, {}, &PageInfo::order);
    Listed().insert(place, std::move(page));
}

void BuildPage(const RectTransform& screen, const PageInfo& page, Delegate<> onBack) {
    if (page.hasBackdrop) AddPicture(screen, "starless.jpg", {}).GetRectTransform().Stretch();

    Image& back = AddPanel(screen, "Back", {kMargin, 56, kButtonHeight, kButtonHeight});
    AddImage(back, "back", {20, 20, 48, 48});
    MakeClickable(back, std::move(onBack));

    AddLabel(screen, page.name, {152, 54, 528, 54}, kTitle);
    AddLabel(screen, page.summary, {152, 110, 528, 32}, kCaption);
    // The body ends at 180 + 1060 = 1240, a margin above the screen's bottom.
    AddArea(screen, "Body", {kMargin, 180, kWidth, kPageHeight})
        .Owner()
        .AddComponent(*page.component);
}

}  // namespace Sample
