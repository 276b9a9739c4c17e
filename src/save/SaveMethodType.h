#pragma once
#include <cstdint>

namespace solvane {

// How a record's file was read: not at all, with the old password, or with the current one.
enum class SaveMethodType : std::int32_t { None = 0, Old = 1, New = 2 };

}  // namespace solvane
