#pragma once
// The base of the lane's view pools: views made once at the pool's creation step and lent in
// ring order. When every view is out, 10 more are made. A view of a row with a view template of
// its own is made apart, kept in `specialElements` and destroyed when it comes back. Views are
// never destroyed during play otherwise.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/ActorPool.h"
#include "battle/CharaViews.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace solvane {

class World;

template <class T>
class CharaPoolBase {
public:
    virtual ~CharaPoolBase() = default;

    // The creation step: `poolSize` views, each set up with the world and returned.
    virtual void Create(World* ownWorld) {
        world = ownWorld;
        elements.clear();
        elements.reserve(static_cast<std::size_t>(std::max(poolSize, 0)));
        ScaleUp(poolSize);
        currentIndex = 0;
    }

    // The search starts one past the last view handed out, so a fresh pool lends 1, 2, ..., 0
    // and a returned view waits until the search comes round to it again. A whole turn without
    // a free view makes 10 more and lends the first new one; currentIndex then stays where the
    // search began. The view is rented and returns to OnReturn.
    T& Rent() {
        DropReturnedSpecials();
        if (elements.empty()) ScaleUp(10);  // the ring search needs at least one view
        const int32_t n = static_cast<int32_t>(elements.size());
        currentIndex = ((currentIndex % n) + n + 1) % n;
        const int32_t start = currentIndex;
        int32_t chosen = currentIndex;
        while (elements[static_cast<std::size_t>(currentIndex)]->isRent()) {
            currentIndex = (currentIndex + 1) % n;
            if (currentIndex == start) {
                ScaleUp(10);
                chosen = n;
                break;
            }
            chosen = currentIndex;
        }
        return RentAt(chosen);
    }

    // A view apart from the lists' ring (a row's own template): set up, returned, rented and
    // appended to specialElements.
    T& RentSpecial(std::unique_ptr<T> made) {
        DropReturnedSpecials();
        T& view = *made;
        view.name = "Special " + std::to_string(specialElements.size());
        view.Setup(world);
        view.Return();
        view.Rent();
        SetReturnCallback(view);
        specialElements.push_back(std::move(made));
        return view;
    }

    // Every rented view of both lists, elements first.
    template <class F>
    void ForEach(F&& f) {
        for (auto& e : elements)
            if (e->isRent()) f(*e);
        for (auto& e : specialElements)
            if (e->isRent()) f(*e);
    }

    void ReturnAllViews() {
        for (auto& e : elements)
            if (e->isRent()) e->Return();
        for (std::size_t i = specialElements.size(); i-- > 0;)
            if (specialElements[i]->isRent()) specialElements[i]->Return();
        DropReturnedSpecials();
    }

    std::size_t RentedCount() const {
        std::size_t n = 0;
        for (const auto& e : elements) n += e->isRent() ? 1 : 0;
        for (const auto& e : specialElements) n += e->isRent() ? 1 : 0;
        return n;
    }

    int32_t poolSize = 300;
    int32_t currentIndex = 0;
    std::vector<std::unique_ptr<T>> elements;
    std::vector<std::unique_ptr<T>> specialElements;
    World* world = nullptr;

protected:
    virtual std::unique_ptr<T> InstantiateElement() = 0;

    // The view came back: a special view leaves its list (destroyed once its return is over).
    virtual void OnViewReturned(T& view) {
        for (auto& e : specialElements)
            if (e.get() == &view) {
                pendingDrop_ = true;
                break;
            }
    }

    void SetReturnCallback(T& view) {
        view.onReturn = [this](ConsoleBattleView& v) { OnViewReturned(static_cast<T&>(v)); };
    }

public:
    // `count` more views, made as at the creation step.
    void ScaleUp(int32_t count) {
        for (int32_t k = 0; k < count; ++k) {
            std::unique_ptr<T> view = InstantiateElement();
            view->name = "Element " + std::to_string(elements.size());
            view->Setup(world);
            view->Return();
            elements.push_back(std::move(view));
        }
    }

private:
    T& RentAt(int32_t i) {
        T& view = *elements[static_cast<std::size_t>(i)];
        view.Rent();
        SetReturnCallback(view);
        return view;
    }

    // A returned special view is still inside its own Return when the pool hears of it, so it
    // is destroyed at the pool's next step instead.
    void DropReturnedSpecials() {
        if (!pendingDrop_) return;
        pendingDrop_ = false;
        std::erase_if(specialElements, [](const std::unique_ptr<T>& e) { return !e->isRent(); });
    }

protected:
    void DropReturnedSpecialsNow() { DropReturnedSpecials(); }

private:
    bool pendingDrop_ = false;
};

}  // namespace solvane
