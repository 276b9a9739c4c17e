#include "engine/ui/LoopScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LoopScrollRect::Place(Transform* row, std::int32_t index) {
    auto* rect = row->gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    // Rows hang from the content's top edge, one pitch apart. A row already where it belongs is
    // left alone: every setter marks the canvas for a new layout pass over its whole tree, which
    // a list redrawn in place would otherwise pay each frame.
    const Vector2 top{0, 1};
    const Vector2 topRight{1, 1};
    const Vector2 pivot{0.5f, 1};
    const Vector2 size{0, rowHeight};
    const Vector2 at{0, -rowHeight * static_cast<float>(index)};
    if (rect->anchorMin() != top) rect->SetAnchorMin(top);
    if (rect->anchorMax() != topRight) rect->SetAnchorMax(topRight);
    if (rect->pivot() != pivot) rect->SetPivot(pivot);
    if (rect->sizeDelta() != size) rect->SetSizeDelta(size);
    if (rect->anchoredPosition() != at) rect->SetAnchoredPosition(at);
}

void LoopScrollRect::ReturnAll() {
    while (!rows_.empty()) {
        Row row = rows_.back();
        rows_.pop_back();
        if (Transform* t = row.transform.get(); t && prefabSource) prefabSource->ReturnObject(t);
    }
}

bool LoopScrollRect::Fetch(std::int32_t index, bool atFront) {
    if (!prefabSource || !scrollRect || !scrollRect->content()) return false;
    GameObject* go = prefabSource->GetObject(index);
    if (!go) return false;
    Transform* t = go->transform();
    t->SetParent(scrollRect->content()->transform(), false);
    Place(t, index);
    if (dataSource) dataSource->ProvideData(t, index);
    if (atFront) {
        rows_.push_front(Row{index, t});
    } else {
        rows_.push_back(Row{index, t});
    }
    return true;
}

void LoopScrollRect::RefillCells() {
    if (scrollRect) {
        scrollRect->StopMovement();
        if (RectTransform* content = scrollRect->content()) {
            if (content->anchoredPosition().y != 0)
                content->SetAnchoredPosition({content->anchoredPosition().x, 0});
        }
    }
    // The rows in place show the first items now: placed and filled for them rather than handed
    // back and fetched anew, which would switch each one off and on again.
    std::erase_if(rows_, [](const Row& row) { return row.transform.get() == nullptr; });
    const std::int32_t wanted =
        rowHeight > 0 && scrollRect && scrollRect->content() ? VisibleRows() : 0;
    while (!rows_.empty() && static_cast<std::int32_t>(rows_.size()) > wanted) {
        Row row = rows_.back();
        rows_.pop_back();
        if (Transform* t = row.transform.get(); t && prefabSource) prefabSource->ReturnObject(t);
    }
    std::int32_t index = 0;
    for (Row& row : rows_) {
        row.index = index++;
        Transform* t = row.transform.get();
        // As a row fetched anew: shown, whatever was done to it meanwhile.
        if (!t->gameObject()->activeSelf()) t->gameObject()->SetActive(true);
        Place(t, row.index);
        if (dataSource) dataSource->ProvideData(t, row.index);
    }
    UpdateRows();
}

std::int32_t LoopScrollRect::VisibleRows() const {
    // As UpdateRows counts them with the list at its top.
    RectTransform* viewport = scrollRect->viewport();
    if (!viewport) viewport = scrollRect->GetComponent<RectTransform>();
    const float viewHeight = viewport ? viewport->rect().height : 0;
    const std::int32_t last =
        std::min(static_cast<std::int32_t>(std::ceil(viewHeight / rowHeight)) - 1, totalCount - 1);
    return totalCount <= 0 || last < 0 ? 0 : last + 1;
}

void LoopScrollRect::RefreshCells() {
    if (!dataSource) return;
    for (const Row& row : rows_) {
        if (Transform* t = row.transform.get()) dataSource->ProvideData(t, row.index);
    }
}

void LoopScrollRect::UpdateRows() {
    if (!scrollRect || rowHeight <= 0) return;
    RectTransform* content = scrollRect->content();
    if (!content) return;
    const float height = rowHeight * static_cast<float>(std::max(totalCount, 0));
    if (content->sizeDelta().y != height) content->SetSizeDelta({content->sizeDelta().x, height});

    RectTransform* viewport = scrollRect->viewport();
    if (!viewport) viewport = scrollRect->GetComponent<RectTransform>();
    const float viewHeight = viewport ? viewport->rect().height : 0;
    const float offset = std::max(0.0f, content->anchoredPosition().y);
    std::int32_t first = static_cast<std::int32_t>(std::floor(offset / rowHeight));
    std::int32_t last = static_cast<std::int32_t>(std::ceil((offset + viewHeight) / rowHeight)) - 1;
    first = std::clamp(first, 0, std::max(totalCount - 1, 0));
    last = std::min(last, totalCount - 1);
    if (totalCount <= 0 || last < first) {
        ReturnAll();
        return;
    }
    // Rows that left the window go back first, so the new ones can reuse them.
    while (!rows_.empty() && (rows_.front().index < first || rows_.front().index > last)) {
        Row row = rows_.front();
        rows_.pop_front();
        if (Transform* t = row.transform.get(); t && prefabSource) prefabSource->ReturnObject(t);
    }
    while (!rows_.empty() && (rows_.back().index > last || rows_.back().index < first)) {
        Row row = rows_.back();
        rows_.pop_back();
        if (Transform* t = row.transform.get(); t && prefabSource) prefabSource->ReturnObject(t);
    }
    if (rows_.empty()) {
        for (std::int32_t i = first; i <= last; ++i)
            if (!Fetch(i, false)) break;
        return;
    }
    for (std::int32_t i = rows_.front().index - 1; i >= first; --i)
        if (!Fetch(i, true)) break;
    for (std::int32_t i = rows_.back().index + 1; i <= last; ++i)
        if (!Fetch(i, false)) break;
}

}  // namespace engine
