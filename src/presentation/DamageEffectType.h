#pragma once
// The kind of a hit as the damage numbers show it. The battle's fighter views own this type;
// it sits here until they are built.
#include <cstdint>

namespace solvane {

enum class DamageEffectType : int32_t {
    Normal = 0,
    Heal = 1,
    Critical = 2,
    Critical100 = 3,
    BufSpdUp = 4
};

}  // namespace solvane
