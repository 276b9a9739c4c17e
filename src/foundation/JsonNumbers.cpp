/*
 * Carries doubles through JSON so that infinities and NaN survive a round trip: the writer swaps
 * them for fixed texts and the reader maps the same texts back. A text changed on one side must
 * change on the other.
 */
#include "foundation/JsonNumbers.h"

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace solvane {

void FloatingToJson(nlohmann::json& j, double v) {
    if (std::isnan(v))
        j = "NaN";
    else if (std::isinf(v))
        j = v > 0 ? "Infinity" : "-Infinity";
    else
        j = v;
}

double FloatingFromJson(const nlohmann::json& j) {
    if (j.is_number()) return j.get<double>();
    if (j.is_null()) return std::numeric_limits<double>::quiet_NaN();
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    // Reached by any other text too, since matching is exact: "nan" or a quoted "1.5" is refused.
    throw nlohmann::json::type_error::create(
        302, "type must be number, but is " + std::string(j.type_name()), &j);
}

}  // namespace solvane
