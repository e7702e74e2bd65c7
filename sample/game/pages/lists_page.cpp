// Four ways to show many things: pages that turn, a carousel, a long list and a tree.

#include <array>
#include <numeric>

#include "engine/ui/canvas/rect_mask.h"
#include "page.h"
#include "ui/carousels/ui_round_animation.h"
#include "ui/lists/list_view_adapter.h"
#include "ui/lists/tree_view_adapter.h"
#include "ui/pages/scroll_rect_page_view.h"

namespace Sample {
namespace {

using namespace Engine;
using namespace Framework::Widgets;
using namespace Look;

constexpr std::array kAccents{kGold, kTeal, kCoral, kViolet, kSky};
constexpr std::array kNews{"The pass is open", "A comet tonight", "Market day"};
constexpr std::array kHeroes{"Warden", "Ranger", "Oracle", "Smith",
                             "Herald", "Scout",  "Monk",   "Bard"};
constexpr int kPlayers = 100'000;

// Two columns side by side leave a gap of 640 - 2 * 308 = 24.
constexpr Vector2 kColumn{308, 492};
constexpr float kInset = 16;
constexpr Rect kRow{0, 0, kColumn.x - 2 * kInset, 56};

// Colours repeat after five: index 7 gives 7 % 5 = 2, kCoral. The index must not be negative, as
// it is converted to unsigned for the remainder.
Color AccentOf(int index) {
    return kAccents[index % kAccents.size()];
}

// A row's second child, after its edge, holds what it shows: a picture and a label.
template <class T>
T& PartOf(const Component& row) {
    // Finds the first T below the body, so a picture added before the disc would be picked in its
    // place. Inactive objects are included, so a hidden row can be filled too.
    return *row.GetTransform().GetChild(1).Owner().GetComponentInChildren<T>(Inactive::Include);
}

class PlayerRow : public ListViewComponentAdapter {
    void OnCreated() override {
        // Colour and text are both set from the item alone, so nothing of an item shown earlier
        // remains. The data must hold an int, as AddRanking supplies.
        RegisterDelegate([this](const ListItem& item, bool) {
            // Ranks count from 1 and accents from 0: rank 1 takes kGold, and rank 6 takes it
            // again.
            const int rank = *item->data.As<int>();
            PartOf<Image>(*this).color = AccentOf(rank - 1);
            PartOf<Text>(*this).SetText(fmt::format("Rank {}", rank));
        });
    }
};

// One row type serves groups and the things in them; the template index tells which it is showing.
class BagRow : public TreeViewComponentAdapter {
    void OnCreated() override {
        OnSetData = [this](const TreeItem& item, const Ref<Transform>&) {
            const bool isGroup = item->templateIndex == 0;
            Image& icon = PartOf<Image>(*this);
            icon.SetSprite(GetSprite(isGroup ? "next" : "spark"));
            icon.color = isGroup ? kMuted : kGold;
            // The angle is written in both cases, so a row that was turned for an open group goes
            // back to 0 for anything else.
            icon.GetTransform().SetLocalEulerAngles({0, 0, Node()->IsExpanded() ? -90 : 0});
            PartOf<Text>(*this).SetText(*item->data.As<std::string>());
        };
    }
};

// Stacks news, heroes and the two columns, 24 apart: 184 + 360 = 544, and the columns start at
// 1060 - 492 = 568.
class ListsPage : public Component {
    void OnCreated() override {
        AddNews();
        AddHeroes();
        AddRanking();
        AddBag();
    }

    void AddNews() const {
        constexpr Rect kCard{0, 0, kWidth, 160};
        SceneObject& view = AddArea(*this, "News", kCard).Owner();
        view.AddComponent<RectMask>();
        const auto pages = view.AddComponent<ScrollRectPageView>();
        // The cell size equals the view and the card, so one card fills the view at a time.
        pages->mCellSize = kCard.Size();
        pages->mSpacing = {20, 0};
        pages->mTweenStepNum = 15;
        pages->mDrag = pages->mAutoLoop = true;
        pages->mLoopSpaceTime = 4;

        for (int index = 0; index < std::ssize(kNews); ++index) {
            // Each card is built in full as a child of the page, then handed to the page view.
            const Image& card = AddPanel(*this, "Card", kCard);
            AddImage(card, "spark", {36, 44, 72, 72}, AccentOf(index));
            AddLabel(card, kNews[index], {136, 34, 480, 52}, kHeading);
            AddLabel(card, fmt::format("Page {} of {}: swipe, or wait", index + 1, kNews.size()),
                     {136, 86, 480, 36}, kCaption);
            pages->AddChild(card.GetRectTransform());
        }
    }

    void AddHeroes() const {
        const Image& stage = AddPanel(*this, "Heroes", {0, 184, kWidth, 360});
        // Made ahead of the carousel because the highlight callback captures it; it stays empty
        // until that reports a hero.
        const Ref<Text> chosen = AddLabel(stage, "", {0, 300, kWidth, 48}, kBody.Centered());

        const auto round =
            AddArea(stage, "Track", {0, 0, kWidth, 300}).Owner().AddComponent<UIRoundAnimation>();
        round->Owner().AddComponent<Image>()->color = Color::Clear();  // to be dragged anywhere
        round->MarginX = 10;
        round->Curve = {{0, 0, 2, 2}, {1, 1}};
        // This curve and the next mirror themselves about 0.5, with end slopes of opposite sign:
        // 0.6 falls to 0.15 and returns, while 0.1 rises to 0.38 and returns. Change both ends
        // together to keep the halves alike.
        round->TopCurve = {{0, 0.6f, -1.6f, -1.6f}, {0.5f, 0.15f}, {1, 0.6f, 1.6f, 1.6f}};
        round->BackCurve = {{0, 0.1f, 1, 1}, {0.5f, 0.38f}, {1, 0.1f, -1, -1}};
        round->TopScaleCoe = 0;
        round->SetCreateCallback([](SceneObject& item, int index, int) {
            const Image& token =
                AddImage(item.GetTransform(), "disc", {-10, -10, 120, 120}, AccentOf(index));
            // Takes just the first character as the token's letter: "Warden" gives "W".
            AddLabel(token, std::string(kHeroes[index], 1), {0, 0, 120, 120},
                     kTitle.Centered().In(kInk));
        });
        // Both callbacks are in place before ReloadData, so it can use them for the first items.
        round->SetHighlightCallback([chosen](int index) { chosen->SetText(kHeroes[index]); });
        round->ReloadData(kHeroes.size(), true);
    }

    void AddRanking() const {
        const auto list = AddColumn<ListViewAdapter, PlayerRow>("Ranking", 0);
        // The mark is added after the edge and the body. It must not come before them, since
        // PartOf takes the body by its position as second child.
        const Image& mark = AddImage(*list->DefaultItem, "outline", kRow, kGold);
        list->DefaultItem->stateSelected = mark.Owner();

        std::vector<int> ranks(kPlayers);
        // Fills in 1 to 100,000, the ranks themselves, so a row needs no other data.
        std::iota(ranks.begin(), ranks.end(), 1);
        list->AddDataRange(ranks);
    }

    void AddBag() const {
        const auto tree = AddColumn<TreeViewAdapter, BagRow>("Bag", kWidth - kColumn.x);
        // Only the body is indented, so the row's edge keeps its full width.
        tree->DefaultItem->indented = tree->DefaultItem->GetTransform().GetChild(1).AsRect();
        tree->AddNode("Weapons", 0, std::array{"Longbow", "Spear", "Sling"});
        tree->AddNode("Armour", 0, std::array{"Helm", "Cloak"});
        tree->AddNode("Potions", 0, std::array{"Healing", "Haste", "Night sight"});
        (*tree->Nodes())[0]->SetExpanded(true);
    }

    // A titled panel with a scroll view, and a widget on that whose default item is a Row.
    template <class Widget, class Row>
    Ref<Widget> AddColumn(const std::string& title, float x) const {
        // The view gets 492 - 68 - 16 = 408 in height. With rows of 56 and a spacing of 8, a
        // little over six show at once.
        constexpr float kHead = 68;
        const Image& panel =
            AddPanel(*this, title, {x, kPageHeight - kColumn.y, kColumn.x, kColumn.y});
        AddLabel(panel, title, {24, 12, 260, 44}, kCaption);

        RectTransform& view =
            AddArea(panel, "View", {kInset, kHead, kRow.width, kColumn.y - kHead - kInset});
        view.Owner().AddComponent<RectMask>();
        // A clear image gives the view something for pointers to hit between and below the rows.
        view.Owner().AddComponent<Image>()->color = Color::Clear();
        const auto scroller = view.Owner().AddComponent<ScrollRect>();
        scroller->content = AddArea(view, "Content", {});
        scroller->horizontal = false;
        scroller->scrollSensitivity = kRow.height;

        // This row is the pattern for the widget's items and sits in the view, not in the content.
        // The body must be its second child, and hold the disc and the label, for PartOf to work.
        const Image& row = AddPanel(view, "Row", kRow, kRaised);
        const RectTransform& body = AddArea(row, "Body", kRow);
        AddImage(body, "disc", {18, 16, 24, 24});
        AddLabel(body, "", {56, 0, 200, kRow.height});

        Ref<Widget> widget = view.Owner().AddComponent<Widget>();
        widget->spacing = {0, 8};
        // Set before the widget is returned, because both callers go on to change the default item
        // and only then add data.
        widget->DefaultItem = row.Owner().AddComponent<Row>();
        return widget;
    }
};

// The constructor of this static puts the page on the menu; nothing else has to name the class.
const PageListing<ListsPage> kListing({.order = 30,
                                       .name = "Lists",
                                       .summary = "Pages, a carousel, a long list and a tree",
                                       .icon = "lists",
                                       .accent = kSky});

}  // namespace
}  // namespace Sample
