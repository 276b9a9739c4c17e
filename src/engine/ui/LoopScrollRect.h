#pragma once
// A vertical list over a scroll view that keeps only the rows on screen: rows come from a row
// source, are placed by their item index at a fixed pitch, filled by a data source, and handed
// back to the row source once they scroll out. The content's height follows the item count, so
// the scroll view scrolls as if every row existed.
#include <cstdint>
#include <deque>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class LoopScrollPrefabSource {
public:
    virtual ~LoopScrollPrefabSource() = default;
    // A row object for an item; null when none is free (the row is then skipped).
    virtual GameObject* GetObject(std::int32_t index) = 0;
    virtual void ReturnObject(Transform* row) = 0;
};

class LoopScrollDataSource {
public:
    virtual ~LoopScrollDataSource() = default;
    virtual void ProvideData(Transform* row, std::int32_t index) = 0;
};

class LoopScrollRect : public Behaviour {
public:
    ScrollRect* scrollRect = nullptr;  // the scroll view whose content holds the rows
    LoopScrollPrefabSource* prefabSource = nullptr;
    LoopScrollDataSource* dataSource = nullptr;
    std::int32_t totalCount = 0;
    float rowHeight = 100;  // the pitch of the rows, spacing included

    // Rebuilds the rows from item 0, the list at its top.
    void RefillCells();
    // Fills the present rows again; the scroll position stays.
    void RefreshCells();
    // Places, fetches and returns rows for the present scroll position (also run every frame).
    void UpdateRows();
    // How many rows the content holds now.
    std::int32_t RowCount() const { return static_cast<std::int32_t>(rows_.size()); }
    // The item index of the first row shown (-1 without rows).
    std::int32_t FirstIndex() const { return rows_.empty() ? -1 : rows_.front().index; }

protected:
    void LateUpdate() override { UpdateRows(); }

private:
    struct Row {
        std::int32_t index;
        WeakRef<Transform> transform;
    };
    void Place(Transform* row, std::int32_t index);
    // How many rows show with the list at its top.
    std::int32_t VisibleRows() const;
    void ReturnAll();
    bool Fetch(std::int32_t index, bool atFront);
    std::deque<Row> rows_;
};

}  // namespace engine
