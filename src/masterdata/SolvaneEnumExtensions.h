#pragma once
// A scene component that scenes carry beside the enumeration helpers; it holds nothing and does
// nothing (its creation and per-frame steps are the empty defaults).
#include "engine/Behaviour.h"

namespace solvane {

class SolvaneEnumExtensions : public engine::Behaviour {};

}  // namespace solvane
