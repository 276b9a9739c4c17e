#pragma once
// A grab-bag of generic helpers: random vectors, rounding, snake case, modulo with the sign of
// the divisor, deep copies and a stable in-place insertion sort.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine
#include "foundation/DateTime.h"

namespace solvane {

namespace detail {
template <class T>
bool IsNone(const T& v) {
    if constexpr (std::is_pointer_v<T>)
        return v == nullptr;
    else if constexpr (requires { v.has_value(); })
        return !v.has_value();
    else if constexpr (requires {
                           typename T::element_type;
                           v == nullptr;
                       })
        return v == nullptr;
    else
        return false;
}

// a compared with b: CompareTo when the type has one, else its ordering; a pointer compares its
// target, and anything compares above none.
template <class T>
int CompareValues(const T& a, const T& b) {
    if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
        if (IsNone(b)) return IsNone(a) ? 0 : 1;
        return CompareValues(*a, *b);
    } else if constexpr (requires { a.CompareTo(b); }) {
        return a.CompareTo(b);
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}
}  // namespace detail

class GenericUtils {
public:
    // Engine uniform draws from min to max (both included), for x, then y, then z.
    static engine::Vector3 RandomVector3(float min, float max);
    static engine::Vector2 RandomVector2(float min, float max);

    // The float rounded to a whole number with halves away from zero (2.5 -> 3, -2.5 -> -3);
    // beyond the integer range it saturates.
    static std::int32_t MidRound(float fVal);

    // Every lower-then-upper letter pair gets an underscore between, then all is lower case:
    // PlayerData -> player_data, aBcD -> a_bc_d. Only ASCII letters change case.
    static std::string ToSnakeCase(std::string_view str);

    // UTC plus 9 hours.
    static DateTime ToJstTime(DateTime utc) { return utc.AddHours(9); }

    // The world point relative to the canvas centre, in canvas units: its viewport position from
    // the camera times the canvas rectangle's size, minus half that size. A canvas without a
    // rectangle counts as size 0 (the centre).
    static engine::Vector2 ToCanvasPosition(engine::Vector3 worldPos, const engine::Camera& camera,
                                            const engine::Canvas& canvas);

    // Remainders with the sign of m; a zero divisor is the caller's fault.
    static std::int32_t mod(std::int32_t x, std::int32_t m) { return ((x % m) + m) % m; }
    static float fmod(float a, float b);

    // An independent copy made through the type's JSON form (every type in the graph must have
    // one); none when that form reads back as null.
    template <class T>
    static std::optional<T> DeepClone(const T& obj) {
        const nlohmann::json j = obj;
        if (j.is_null()) return std::nullopt;
        return j.get<T>();
    }

    // Stable ascending insertion sort in place. None elements (null pointers, empty optionals)
    // end at the front.
    template <class List>
    static void InsertSort(List& a) {
        InsertSortImpl(
            a, [](const auto& e) -> const auto& { return e; });
    }
    // The same, ordered by key(element).
    template <class List, class Key>
    static void InsertSort(List& a, Key key) {
        InsertSortImpl(a, key);
    }

    template <class T>
    static void Swap(T& lhs, T& rhs) {
        T tmp = std::move(lhs);
        lhs = std::move(rhs);
        rhs = std::move(tmp);
    }

private:
    template <class List, class Key>
    static void InsertSortImpl(List& a, Key&& key) {
        const std::size_t n = std::size(a);
        for (std::size_t i = 1; i < n; ++i) {
            for (std::size_t j = i;; --j) {
                auto& prev = a[j - 1];
                auto& cur = a[j];
                if (!detail::IsNone(prev) && detail::CompareValues(key(prev), key(cur)) <= 0) break;
                if (!detail::IsNone(cur) && detail::CompareValues(key(cur), key(prev)) > 0) break;
                Swap(prev, cur);
                if (j == 1) break;
            }
        }
    }
};

}  // namespace solvane
