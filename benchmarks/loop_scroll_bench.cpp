// Scrolling a LoopVerticalScrollView of 1,000,000 items, against one of 1,000.

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "support/scrolling.h"
#include "ui/loop_scroll/loop_scroll_view.h"

using namespace Engine;
using Bench::ScrollScene;

namespace {

void MakeView(const ScrollScene& scene, int count) {
    // With anchors and pivot in the middle of the top edge, the content keeps its top in place and
    // grows downwards as its height changes.
    constexpr Vector2 kTop{0.5f, 1};
    RectTransform& content = scene.content->GetRectTransform();
    content.SetAnchors(kTop, kTop);
    content.SetPivot(kTop);
    scene.content->AddComponent<VerticalLayoutGroup>();
    scene.content->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::Fit::PreferredSize);
    // The fitter sizes the content by preferred heights, so each row must state its own.
    scene.row->AddComponent<LayoutElement>()->SetPreferredHeight(ScrollScene::kRowSize.y);

    const auto view = scene.view->AddComponent<LoopVerticalScrollView>();
    view->content = content;
    view->horizontal = false;
    view->CellLoadType = LoopScrollCellLoadType::Static;
    view->CellSource = scene.row;
    view->CellProvider = &ScrollScene::Label;
    view->Count = count;
    // Comes last, since filling needs the content, source, provider and count set above. It starts
    // halfway, at 500,000 of 1,000,000.
    view->RefillCells(count / 2);
}

}  // namespace

int main() {
    Bench::CompareScrolling("loop_scroll", &MakeView);
}
