#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Zorvik {

class Canvas;

/// How far each bubble and label in the world sticks out of the screen in the picture drawn last, in pixels.
using Overhangs = std::vector<std::pair<const Canvas*, float>>;

/// Reads the picture that was drawn last from the layout of the interface, not from its pixels, and tells what a player
/// could not read or tell apart there, one fault to a line: a text or a bubble cut by the edge of the safe area; texts,
/// bubbles, buttons, plates, hands or arrows under something that is not meant to lie over them; two texts of one
/// window over each other; two hands at once, or a hand away from what it points at or pointing at nothing.
/// In motion, windows may be on their way in or out and cross each other as they are meant to, and arrows follow their
/// targets under them: only the interface that stands in the world is read, the bubbles, plates and what is on them.
/// A bubble or a label crossing the screen's edge glides through what it passes, cut: on its way out once its own
/// place has left the screen, or on its way in, sticking out less than in the picture before, if that is given, as it
/// is for a picture drawn right after another.
std::vector<std::string> AuditLayout(bool isInMotion = false, const Overhangs* before = nullptr);
/// For the audit of the picture after it.
Overhangs MeasureOverhangs();
/// The guidance hands that are out, seen or not: a hand can come long after its window, and go with another.
int CountGuidanceHands();

} // namespace Zorvik
