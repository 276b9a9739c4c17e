#pragma once
// JSON has no infinities or NaN (a plain writer turns them into null, which then fails to load),
// so floating values that are not finite are written as the texts "Infinity", "-Infinity" and
// "NaN" and read back from them. A null reads as NaN.
#include <nlohmann/json_fwd.hpp>

namespace solvane {

void FloatingToJson(nlohmann::json& j, double v);
// Throws nlohmann::json::type_error for anything else than a number or those texts.
double FloatingFromJson(const nlohmann::json& j);

}  // namespace solvane
