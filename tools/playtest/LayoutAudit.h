#pragma once

#include <string>
#include <vector>

namespace Zorvik {

/// Reads the picture that was drawn last from the layout of the interface, not from its pixels, and tells what a player
/// could not read or tell apart there, one fault to a line: a text or a bubble cut by the edge of the safe area; texts,
/// bubbles, buttons, plates, hands or arrows under something that is not meant to lie over them; two texts of one
/// window over each other; two hands at once, or a hand away from what it points at or pointing at nothing.
/// In motion, windows may be on their way in or out and cross each other as they are meant to, and arrows follow their
/// targets under them: only the interface that stands in the world is read, the bubbles, plates and what is on them.
std::vector<std::string> AuditLayout(bool isInMotion = false);
/// The guidance hands that are out, seen or not: a hand can come long after its window, and go with another.
int CountGuidanceHands();

} // namespace Zorvik
