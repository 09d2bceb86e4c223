#pragma once

#include "engine/base/Enum.h"

namespace Zorvik {

/// Which reactions of a Feedback may run.
enum class FeedbackFlags { Everything = -1, None = 0, Haptic = 1, Sound = 2, Shake = 4, Flash = 8 };

template <>
inline constexpr bool kIsFlags<FeedbackFlags> = true;

} // namespace Zorvik
