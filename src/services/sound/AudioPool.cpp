#include "services/sound/AudioPool.h"

#include "engine/Essentials.h"

#include <fmt/format.h>

namespace Zorvik {

void AudioPool::FillAudioSourcePool(int poolSize, Transform& parent) {
    if (int(m_pool.size()) >= poolSize)
        return;
    for (const Ref<AudioSource>& source : m_pool) {
        if (source)
            source->DestroyObject();
    }
    m_pool.clear();
    for (int i = 0; i < poolSize; ++i)
        AddSource(parent).SetObjectActive(false);
}

Ref<AudioSource> AudioPool::GetAvailableAudioSource(bool poolCanExpand, Transform& parent) {
    for (const Ref<AudioSource>& source : m_pool) {
        if (source && !source->GetObject().IsActive()) {
            source->SetObjectActive(true);
            return source;
        }
    }
    return poolCanExpand ? &AddSource(parent) : nullptr;
}

bool AudioPool::FreeSound(const Ref<AudioSource>& source) {
    if (!source || !Contains(m_pool, source))
        return false;
    source->SetObjectActive(false);
    return true;
}

Routine AudioPool::AutoDisableAudioSource(float duration, Ref<AudioSource> source) {
    co_await RealSeconds(duration);
    co_await Until([&] { return !source->IsPlaying() && !source->IsPaused(); });
    source->SetObjectActive(false);
}

AudioSource& AudioPool::AddSource(Transform& parent) {
    SceneObject& host = SceneObject::Create(fmt::format("AudioSourcePool_{}", m_pool.size()), parent);
    return *m_pool.emplace_back(host.AddComponent<AudioSource>());
}

} // namespace Zorvik
