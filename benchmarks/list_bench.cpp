// Scrolling a ListViewAdapter of 1,000,000 items, against one of 1,000.

#include <numeric>

#include "support/scrolling.h"
#include "ui/lists/list_view_adapter.h"

using namespace Engine;
using namespace Framework::Widgets;
using Bench::ScrollScene;

namespace {

// Shows the item's number as the row's label, so each item that a row is given costs a change of
// text, as in a real list.
class Row : public ListViewComponentAdapter {
    void OnCreated() override {
        RegisterDelegate([this](const ListItem& item, bool) {
            ScrollScene::Label(*this, *item->data.As<int>());
        });
    }
};

void MakeList(const ScrollScene& scene, int count) {
    const auto scroller = scene.view->AddComponent<ScrollRect>();
    scroller->content = scene.content->GetRectTransform();
    scroller->horizontal = false;

    const auto list = scene.view->AddComponent<ListViewAdapter>();
    list->DefaultItem = scene.row->AddComponent<Row>();
    // The numbers run from 0 to count - 1, so each item's value is its own index.
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    list->AddDataRange(numbers);
    // Starts halfway, at 500,000 or 500, with items to scroll to on either side.
    list->ScrollTo(count / 2);
}

}  // namespace

int main() {
    Bench::CompareScrolling("list", &MakeList);
}
