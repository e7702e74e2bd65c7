/*
 * Fills a screen with the menu: backdrop and logo, a column of cards in the order of Pages(), then
 * Restart and the versions, with taps going to the caller's delegates.
 */
#include "menu.h"

#include "engine/assets/asset_bundles.h"
#include "engine/host/application.h"

namespace Sample {

using namespace Engine;
using namespace Look;

namespace {

constexpr float kCardHeight = 112;
constexpr float kCardPitch = 128;

// The card is a pointer target through its panel; the images on it let pointers pass.
void AddCard(const Component& screen, const PageInfo& page, float y, Delegate<> onClick) {
    Image& card = AddPanel(screen, page.name, {kMargin, y, kWidth, kCardHeight});
    AddImage(card, "disc", {20, 20, 72, 72}, page.accent.WithAlpha(0.16f));
    AddImage(card, page.icon, {32, 32, 48, 48}, page.accent);
    AddLabel(card, page.name, {112, 18, 460, 42}, kHeading);
    AddLabel(card, page.summary, {112, 62, 460, 30}, kCaption);
    AddImage(card, "next", {572, 32, 48, 48}, kMuted);
    MakeClickable(card, std::move(onClick));
}

}  // namespace

void BuildMenu(const RectTransform& screen, const Delegate<const PageInfo&>& onOpen,
               Delegate<> onRestart) {
    AddPicture(screen, "night.jpg", {}).GetRectTransform().Stretch();
    AddPicture(screen, "logo.png", {136, 64, 448, 272});

    // Cards start at 380 and step by 128, so a sixth ends at 1132, just above Restart at 1144.
    float y = 380;
    for (const PageInfo& page : Pages()) {
        // The page is captured by reference, so the list must not change while the menu stands.
        AddCard(screen, page, y, [onOpen, &page] { onOpen(page); });
        y += kCardPitch;
    }

    AddButton(screen, "Restart", {240, 1144, 240, 68}, std::move(onRestart), kPanel);
    AddLabel(screen,
             fmt::format("Client {}  ·  Content {}", Application::Version(),
                         AssetBundles::VersionLabel()),
             {kMargin, 1224, kWidth, 32}, kCaption.Centered());
}

}  // namespace Sample
