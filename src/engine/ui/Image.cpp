#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

float Image::clampedFill() const { return std::clamp(fillAmount, 0.0f, 1.0f); }

}  // namespace engine
