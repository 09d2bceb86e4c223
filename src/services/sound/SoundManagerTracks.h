#pragma once

namespace Zorvik {

/// The mixer track that a sound plays on.
enum class SoundManagerTracks { Sfx, Master, Music, UI };

} // namespace Zorvik
