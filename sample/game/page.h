#pragma once

// A page of the sample is one file in pages/: a component, and a listing that puts it on the menu.
//
//     class ShopPage : public Component {
//         void OnCreated() override { Look::AddLabel(*this, "Sold out", {0, 0, kWidth, 40}); }
//     };
//
//     const PageListing<ShopPage> kListing({.order = 70, .name = "Shop", .summary = "Things"});
//
// The component is added to the body of a frame that has the title and Back. Leaving the page or
// restarting destroys it, with all below it; what it made elsewhere, it undoes in OnDestroyed.

#include <string>
#include <vector>

#include "look.h"

namespace Sample {

// The body is Look::kWidth wide.
inline constexpr float kPageHeight = 1060;

struct PageInfo {
    int order = 0;  // on the menu
    std::string name;
    std::string summary;
    std::string icon = "spark";
    Engine::Color accent = Look::kGold;
    bool hasBackdrop = true;  // false lets cameras show through
    const Engine::ComponentKind* component = nullptr;
};

// In the menu's order.
const std::vector<PageInfo>& Pages();
void AddPage(PageInfo page);

// Lists a page as the module is loaded. Each load has statics of its own, and so a list of its own.
template <class Page>
struct PageListing {
    explicit PageListing(PageInfo page) {
        page.component = &Engine::ComponentKind::Of<Page>();
        AddPage(std::move(page));
    }
};

void BuildPage(const Engine::RectTransform& screen, const PageInfo& page,
               Engine::Delegate<> onBack);

}  // namespace Sample
