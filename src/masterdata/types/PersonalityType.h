#pragma once
// The personality of a unique soldier; it picks the lines the soldier speaks.
#include <vector>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_PERSONALITY_TYPE(X) \
    X(None, 0)                      \
    X(Kind, 1) X(Irritable, 2) X(Dark, 3) X(Energetic, 4) X(Carefree, 5) X(Confident, 6) X(Shy, 7)
SOLVANE_ENUM(PersonalityType, SOLVANE_PERSONALITY_TYPE)

class PersonalityTypeExtensions {
public:
    // Every personality but None, in value order (built once).
    static const std::vector<PersonalityType>& All();
};

}  // namespace solvane
