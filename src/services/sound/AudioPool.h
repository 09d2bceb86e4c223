#pragma once

#include "engine/audio/AudioSource.h"

#include <optional>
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

    /// Has Update free the source after some real seconds, or later if it has not finished by then.
    void AutoDisableAudioSource(float duration, const Ref<AudioSource>& source);
    /// Takes that back, for a source that goes on to another sound.
    void CancelAutoDisable(const Ref<AudioSource>& source);
    /// Once a frame. The pool keeps times rather than routines, so that playing a sound allocates nothing.
    void Update();

private:
    struct Entry {
        Ref<AudioSource> source;
        /// In real time; nothing while the source is free or kept.
        std::optional<double> releaseTime;
    };

    AudioSource& AddSource(Transform& parent);
    /// Null for a source that is not one of the pool's.
    Entry* Find(const Ref<AudioSource>& source);

    std::vector<Entry> m_pool;
};

} // namespace Zorvik
