/*
 * Serves a looping scroll view as both its row source and its data source: rows are rented from a
 * pool, filled through the screen's callback and handed back to the pool. SetUp comes before
 * ReDraw or Refresh, since it registers this object and the row count but draws nothing itself.
 */
#include "ui/LoopScrollUI.h"

namespace solvane {

void LoopScrollUI::SetUp(std::int32_t totalCount,
                         std::function<void(engine::Transform*, std::int32_t)> provideData) {
    provideDataAction = std::move(provideData);
    if (!loopScrollRect) return;
    loopScrollRect->prefabSource = this;
    loopScrollRect->dataSource = this;
    loopScrollRect->totalCount = totalCount;
}

void LoopScrollUI::ReDraw() {
    if (loopScrollRect) loopScrollRect->RefillCells();
}

void LoopScrollUI::Refresh() {
    if (loopScrollRect) loopScrollRect->RefreshCells();
}

bool LoopScrollUI::HasContents() const {
    return loopScrollRect && loopScrollRect->RowCount() > 0;
}

engine::GameObject* LoopScrollUI::GetObject(std::int32_t /*index*/) {
    PoolElement* e = rowObjectPool ? rowObjectPool->Rent() : nullptr;
    return e ? e->gameObject() : nullptr;
}

// A row without a PoolElement is moved under the pool but not marked as returned.
void LoopScrollUI::ReturnObject(engine::Transform* row) {
    if (!rowObjectPool || !row) return;
    row->SetParent(rowObjectPool->transform(), false);
    if (auto* e = row->gameObject()->GetComponent<PoolElement>()) e->Return();
}

void LoopScrollUI::ProvideData(engine::Transform* row, std::int32_t index) {
    if (provideDataAction) provideDataAction(row, index);
}

}  // namespace solvane
