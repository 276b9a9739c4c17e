#pragma once
// Ease curves of the tweening library: each maps the elapsed fraction t in [0, 1] to the eased
// fraction (which may leave [0, 1] for the back and elastic curves).
#include <string_view>

namespace engine {

enum class Ease {
    Unset = 0,  // the library's default ease: OutQuad
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace EaseCurve {
// Unset evaluates as the default ease, OutQuad.
float Evaluate(Ease ease, float t);
// The ease of a name such as "OutBack" (scene data keeps eases by name); Unset when unknown.
Ease FromName(std::string_view name);
// The bounce curve itself, unclamped: four parabolas meeting at 1 / 2.75, 2 / 2.75 and 2.5 / 2.75.
// Every bounce ease of the game is built on it.
float OutBounce(float t);
}  // namespace EaseCurve

}  // namespace engine
