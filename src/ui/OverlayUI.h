#pragma once
// Screens that open over the HUD and the stack that orders them. The stack keeps the shown
// screens bottom first, gives each newly shown screen a canvas sorting order above the others,
// tells the screen below when it is covered and uncovered, and destroys screens it created at
// run time once they have left it and finished fading out.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Camera;
}

namespace solvane {

class OverlayStackUI;

class OverlayUI : public engine::Behaviour {
public:
    enum class State : std::int32_t { Hidden = 0, Shown = 1 };

    // Scene data.
    float showAnimationSecs = 0;
    float hideAnimationSecs = 0;
    bool onlyCanvasEnabled = false;
    bool canBack = false;

    // Run on every show (after the canvas is on) and at the end of every hide.
    engine::Event<> OnShownAction;
    engine::Event<> OnHideAction;

    OverlayStackUI* parentStack = nullptr;
    engine::Tween tween;
    State currentState = State::Hidden;
    bool isFragile = false;

    bool IsShown() const { return currentState == State::Shown; }
    bool IsHidden() const { return currentState == State::Hidden; }
    std::int32_t SortingOrder();
    engine::Canvas* canvas();
    engine::CanvasGroup* canvasGroup();

    void Setup(OverlayStackUI* parent);
    void Show() { ShowInternal(false); }
    void ShowInstantly() { ShowInternal(true); }
    // Shows with the fade-in, then completes once the screen has been hidden again.
    engine::Task<> ShowAsync();
    void Hide();

    // The screen's class name as the crash report shows it; screens name themselves.
    virtual std::string ScreenName() const { return "OverlayUI"; }

    virtual void OnBeforeShown() {}
    virtual void OnActivated() {}
    virtual void OnAfterShown() {}
    virtual void OnDeactivated() {}
    virtual void OnBeforeDeactivated() {}
    virtual void OnHidden() {}
    virtual engine::Tween PlayShow();
    virtual engine::Tween PlayHide();

private:
    friend class OverlayStackUI;
    void ShowInternal(bool instantShow);
    void EndHide();

    engine::WeakRef<engine::Canvas> canvas_;
    engine::WeakRef<engine::CanvasGroup> cg_;
    // Set when a fragile screen left the stack: it is destroyed once its fade-out has ended.
    bool destroyAfterHide_ = false;
};

class OverlayStackUI : public engine::Behaviour {
public:
    engine::Event<OverlayUI*, OverlayStackUI*> onOverlayAdded;
    engine::Event<OverlayUI*, OverlayStackUI*> onOverlayHidden;
    std::int32_t baseSortingOrder = 100;
    std::vector<OverlayUI*> stack;
    std::int32_t currentMaxSortingOrder = -1;

    OverlayUI* current() const { return stack.empty() ? nullptr : stack.back(); }
    bool IsAnyShown() const { return !stack.empty(); }
    std::int32_t CountOfStack() const { return static_cast<std::int32_t>(stack.size()); }
    std::int32_t CurrentMaxSortingOrder() const { return currentMaxSortingOrder; }

    void Push(OverlayUI* ui);
    bool Hide(OverlayUI* removedUI);
    void HideAll();

    // A fragile copy of a screen template, set up hidden under the stack.
    template <class T>
    T* InstantiateUI(const T* original) {
        T* ui = engine::Object::Instantiate<T>(original, transform());
        if (ui) Adopt(ui);
        return ui;
    }
    // A copy of a scene-object template and its screen of type T; null (the copy stays) when
    // the template carries no such screen.
    template <class T>
    T* InstantiateUI(const engine::GameObject* original) {
        engine::GameObject* go = engine::Object::Instantiate(original, transform());
        T* ui = go ? go->GetComponent<T>() : nullptr;
        if (ui) Adopt(ui);
        return ui;
    }
    // A copy of a template built in code; as above.
    template <class T>
    T* InstantiateUI(const engine::Template& original) {
        engine::GameObject* go = engine::Object::Instantiate(original, transform());
        T* ui = go ? go->GetComponent<T>() : nullptr;
        if (ui) Adopt(ui);
        return ui;
    }
    template <class T>
    T* InstantiateAndShow(const T* original) {
        T* ui = InstantiateUI(original);
        if (ui) ui->Show();
        return ui;
    }

    // The stack's canvas draws through the UI camera.
    void BindCamera(engine::Camera* camera);

protected:
    void Awake() override;

private:
    void Adopt(OverlayUI* ui);
};

// A fading element with the screens' show and hide shape that never joins the stack.
class NonStackedOverlayUI : public engine::Behaviour {
public:
    enum class State : std::int32_t { Hidden = 0, Shown = 1 };

    float showAnimationSecs = 0;
    float hideAnimationSecs = 0;
    engine::Event<> OnHideAction;
    engine::Tween tween;
    State currentState = State::Hidden;

    bool IsShown() const { return currentState == State::Shown; }
    bool IsHidden() const { return currentState == State::Hidden; }
    engine::Canvas* canvas();
    engine::CanvasGroup* canvasGroup();
    void Show();
    void Hide();

    virtual void OnHidden() {}
    virtual engine::Tween PlayShow();
    virtual engine::Tween PlayHide();

protected:
    void Awake() override;

private:
    engine::WeakRef<engine::Canvas> canvas_;
    engine::WeakRef<engine::CanvasGroup> cg_;
};

// Switches its own scene object on and off with a parent screen.
class ActivatorByParentOverlayUI : public engine::Behaviour {
public:
    OverlayUI* parentOverlayUI = nullptr;  // scene data, set before the component wakes

    void OnShown() { gameObject()->SetActive(true); }
    void OnHidden() { gameObject()->SetActive(false); }

protected:
    void Awake() override;
};

}  // namespace solvane
