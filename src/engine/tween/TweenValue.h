#pragma once
// The typed part of a tween: reads the start value, writes the interpolated value. A value type
// tweens when TweenTraits knows how to interpolate and add it; arithmetic types work out of the
// box, the engine's vector and colour types are added in TweenMath.h.
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <class T, class Enable = void>
struct TweenTraits;

template <class T>
struct TweenTraits<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static T Lerp(T a, T b, float t) { return static_cast<T>(a + (b - a) * static_cast<T>(t)); }
    static T Add(T a, T b) { return a + b; }
};

namespace tween_detail {

struct ValueBase {
    virtual ~ValueBase() = default;
    // Reads the start value; with relative set, the end value is an offset from it.
    virtual void Capture(bool relative) = 0;
    // eased: the eased fraction; cycle: the number of whole changes to add (incremental loops).
    virtual void Apply(float eased, int cycle) = 0;
};

template <class T>
struct TweenValue final : ValueBase {
    using Traits = TweenTraits<T>;
    TweenValue(std::function<T()> g, std::function<void(T)> s, T endValue)
        : getter(std::move(g)), setter(std::move(s)), endParam(endValue) {}
    void Capture(bool relative) override {
        start = getter ? getter() : T{};
        end = relative ? Traits::Add(start, endParam) : endParam;
    }
    void Apply(float eased, int cycle) override {
        if (!setter) return;
        if (cycle == 0) {
            setter(Traits::Lerp(start, end, eased));
            return;
        }
        // Incremental loops: each cycle runs start + cycle * change .. start + (cycle + 1) *
        // change.
        T s = Traits::Lerp(start, end, static_cast<float>(cycle));
        T e = Traits::Lerp(start, end, static_cast<float>(cycle + 1));
        setter(Traits::Lerp(s, e, eased));
    }
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endParam{};
    T start{};
    T end{};
};

}  // namespace tween_detail
}  // namespace engine
