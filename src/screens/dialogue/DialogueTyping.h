#pragma once

#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "screens/dialogue/DialogueData.h"

namespace Zorvik {

class Text;

/// Types the text of a step on real time, unless the reader is in a hurry.
class DialogueTyping {
public:
    /// Ends with the whole text shown.
    Routine Type(Ref<Text> label, const DialogueData::DialogueStep* step, float secondsPerCharacter);
    /// Has the running text completed. False if there is nothing left to hurry.
    bool TryHurry();

    /// The running text, or else the next, is shown at once.
    bool m_skipAnimationEnable = false;

private:
    Tween m_textTweener;
};

} // namespace Zorvik
