#pragma once
// The list screens' adapter over the looping scroll view: it lends the view pooled row
// objects, takes them back, and forwards each request to fill a row to the screen's callback.
#include <cstdint>
#include <functional>

#include "engine/Behaviour.h"
#include "engine/ui/LoopScrollRect.h"
#include "foundation/scene/ObjectPool.h"

namespace solvane {

class LoopScrollUI : public engine::Behaviour,
                     public engine::LoopScrollPrefabSource,
                     public engine::LoopScrollDataSource {
public:
    engine::LoopScrollRect* loopScrollRect = nullptr;
    ObjectPool* rowObjectPool = nullptr;
    std::function<void(engine::Transform*, std::int32_t)> provideDataAction;

    void SetUp(std::int32_t totalCount,
               std::function<void(engine::Transform*, std::int32_t)> provideData);
    void ReDraw();
    void Refresh();
    bool HasContents() const;

    // The component T of the first rented row (in pool order) that the predicate accepts.
    template <class T>
    T* Find(const std::function<bool(T*)>& predicate) const {
        return rowObjectPool ? rowObjectPool->First<T>(predicate) : nullptr;
    }

    engine::GameObject* GetObject(std::int32_t index) override;
    void ReturnObject(engine::Transform* row) override;
    void ProvideData(engine::Transform* row, std::int32_t index) override;
};

}  // namespace solvane
