#pragma once

namespace Zorvik {

/// The characters of the story.
enum class DialogCharacterName { Bastrel, Nubo, Lirenne, Quennet };

} // namespace Zorvik
