#pragma once

namespace Zorvik {

/// What a mission asks the player to do.
enum class VerbType { Get, Spend, Increase, Interact, Buy };

} // namespace Zorvik
