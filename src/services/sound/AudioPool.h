#pragma once

#include "engine/audio/AudioSource.h"

#include <vector>

namespace Zorvik {

/// Audio sources kept for reuse, each on an object of its own. A source is free while its object is inactive.
class AudioPool {
public:
    /// Starts afresh with that many sources, unless there are enough already.
    void FillAudioSourcePool(int poolSize, Transform& parent);
    /// Takes a free source; absent when there is none and the pool may not grow.
    Ref<AudioSource> GetAvailableAudioSource(bool poolCanExpand, Transform& parent);
    /// Stops the source and frees it. False if it is not one of the pool's.
    bool FreeSound(const Ref<AudioSource>& source);

    /// Frees the source after some real seconds, or later if it has not finished by then.
    /// Start it on the source itself, so that it ends when the source is freed in some other way.
    static Routine AutoDisableAudioSource(float duration, Ref<AudioSource> source);

private:
    AudioSource& AddSource(Transform& parent);

    std::vector<Ref<AudioSource>> m_pool;
};

} // namespace Zorvik
