#pragma once
// Easing curves by their usual names: a curve maps the share of a tween's time that has passed
// (0..1) to the share of the way its value has gone (0 at the start, 1 at the end; Back and Elastic
// leave that range on the way).
#include <optional>
#include <string_view>

namespace Velmora {

enum class Ease {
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

// The eased share for t (clamped to 0..1). Every curve gives exactly 0 at t = 0 and exactly 1 at
// t = 1, so a finished tween lands on its end value.
float EaseValue(Ease ease, float t);

// "OutBounce" -> Ease::OutBounce (letter case ignored); nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace Velmora
