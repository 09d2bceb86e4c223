#pragma once

#include "engine/base/Event.h"

namespace Zorvik {

/// Calls back on a later frame, after some real seconds, the way an outside service answers.
void AnswerLater(const Callback<>& answer, float seconds = 0);

} // namespace Zorvik
