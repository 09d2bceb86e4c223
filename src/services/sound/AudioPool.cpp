/*
 * Lends out audio sources and takes them back by switching their objects on and off.
 * GetAvailableAudioSource activates one, AutoDisableAudioSource may give it a release time, and
 * Update or FreeSound deactivates it. Calls for a source that the pool does not hold change
 * nothing.
 */
#include "services/sound/AudioPool.h"

#include "engine/Essentials.h"

#include <fmt/format.h>

namespace Zorvik {

void AudioPool::FillAudioSourcePool(int poolSize, Transform& parent) {
    if (int(m_pool.size()) >= poolSize)
        return;
    // Growing rebuilds the whole pool, so sources still in use are destroyed too.
    for (const auto& [source, releaseTime] : m_pool) {
        if (source)
            source->DestroyObject();
    }
    m_pool.clear();
    for (int i = 0; i < poolSize; ++i)
        AddSource(parent).SetObjectActive(false);
}

Ref<AudioSource> AudioPool::GetAvailableAudioSource(bool poolCanExpand, Transform& parent) {
    for (const auto& [source, releaseTime] : m_pool) {
        if (source && !source->GetObject().IsActive()) {
            source->SetObjectActive(true);
            return source;
        }
    }
    // A source added here is not switched off, so it is already taken when the caller gets it.
    return poolCanExpand ? &AddSource(parent) : nullptr;
}

bool AudioPool::FreeSound(const Ref<AudioSource>& source) {
    if (!source || !Find(source))
        return false;
    source->SetObjectActive(false);
    return true;
}

void AudioPool::AutoDisableAudioSource(float duration, const Ref<AudioSource>& source) {
    if (Entry* entry = Find(source))
        entry->releaseTime = Time::RealNow() + duration;
}

void AudioPool::CancelAutoDisable(const Ref<AudioSource>& source) {
    if (Entry* entry = Find(source))
        entry->releaseTime.reset();
}

void AudioPool::Update() {
    for (auto& [source, releaseTime] : m_pool) {
        const bool isDue = releaseTime && *releaseTime <= Time::RealNow() + Time::kTolerance;
        // A due time is kept while the sound plays or is paused. A 2-second release set at 10 is
        // due at 12, but waits for the first frame after that which finds the source idle.
        if (!isDue || !source || source->IsPlaying() || source->IsPaused())
            continue;
        releaseTime.reset();
        source->SetObjectActive(false);
    }
}

AudioSource& AudioPool::AddSource(Transform& parent) {
    SceneObject& host = SceneObject::Create(fmt::format("AudioSourcePool_{}", m_pool.size()), parent);
    AudioSource& source = host.AddComponent<AudioSource>();
    m_pool.push_back({source, std::nullopt});
    return source;
}

AudioPool::Entry* AudioPool::Find(const Ref<AudioSource>& source) {
    const auto entry = std::ranges::find(m_pool, source, &Entry::source);
    return entry == m_pool.end() ? nullptr : &*entry;
}

} // namespace Zorvik
