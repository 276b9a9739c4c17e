#pragma once
// The one way a flow reaches a screen or a view: every interface in this folder is registered by
// the main scene's builder (the real screen, or its stand-in until the screen is built) and
// found here. Screens are process-wide slots, so tests set a fake for a scope with
// `engine::ScopedService<IScreen>` and every test starts with none.
#include "engine/Service.h"

namespace solvane {

class Screens {
public:
    // The registered screen of the interface, or null (headless tests without a scene).
    template <class T>
    static T* Find() noexcept {
        return engine::Service<T>::Find();
    }
    // The registered screen; throws std::logic_error "<T> is not set up" when there is none.
    template <class T>
    static T& Get() {
        return engine::Service<T>::Get();
    }
    template <class T>
    static void Set(T* screen) {
        engine::Service<T>::Set(screen);
    }
    // Registers a scene's screen unless the slot holds a screen of another kind (a test's fake
    // keeps its slot). One of the same kind is the scene being replaced, which the new scene is
    // built beside before it goes: it gives way. Screens registered this way clear their slot in
    // their destructor too, so the slot never holds a freed screen, whichever way the screen
    // goes.
    template <class T, class S>
    static void SetUnlessFaked(S* screen) {
        T* current = Find<T>();
        if (current && !dynamic_cast<S*>(current)) return;
        Set<T>(screen);
    }
    // Clears the slot only while it still holds `screen` (a newer registration stays).
    template <class T>
    static void Clear(const T* screen) {
        engine::Service<T>::Clear(screen);
    }
};

}  // namespace solvane
