/*
 * Describes sounds and their library to the content system, checks that a sound has something to
 * play, and plays previews. Preview draws its values through SoundManager::ReadSoundInfo, as real
 * playback does, but on an object of its own that EndPreview later destroys. The library searches
 * its list in order and passes over empty entries.
 */
#include "services/sound/SoundInfo.h"

#include "engine/Essentials.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "services/sound/SoundManager.h"

namespace Zorvik {

namespace {

Routine EndPreview(Ref<AudioSource> source) {
    // A looping sound is cut off here too, after one length of the clip.
    co_await RealSeconds(source->Duration());
    SoundManager::allPreviewSource->Remove(source);
    source->DestroyObject();
}

} // namespace

void SoundInfo::RandomClip::Describe(Fields& fields) {
    fields("clip", clip);
    fields("weight", weight).InRange(0, 1000);
}

void SoundInfo::Describe(Fields& fields) {
    fields("m_name", m_name);
    fields("soundType", soundType);
    fields("clip", clip);
    fields("randomClips", randomClips);
    fields("track", track);
    fields("volume", volume).InRange(0, 1);
    fields("volumeRange", volumeRange).InRange(0, 1);
    fields("pitch", pitch).InRange(0.1, 4);
}

void SoundInfo::Check(ContentCheck& check) {
    // With RandomClip set but no entries, GetRandomClip falls back to the single clip, so that is
    // what must be there.
    const bool isDrawn = HasAnyFlag(soundType, SoundType::RandomClip) && !randomClips.empty();
    if (isDrawn ? std::ranges::any_of(randomClips, [](const RandomClip& entry) { return !entry.clip; }) : !clip)
        check.Error("the sound has no clip to play");
}

void SoundInfo::RemoveRandomClip() {
    if (!randomClips.empty())
        randomClips.pop_back();
}

void SoundInfo::Preview() const {
    const SoundManager::Reading reading = SoundManager::ReadSoundInfo(*this);
    AudioSource& source = SceneObject::Create("EditorTestAS_WillAutoDestroy").AddComponent<AudioSource>();
    source.clip = reading.clip;
    source.volume = reading.volume;
    source.pitch = reading.pitch;
    source.loop = reading.loop;
    source.Play();
    SoundManager::allPreviewSource->Add(source);
    source.StartRoutine(EndPreview(source));
}

void SoundLibrairyInfo::Describe(Fields& fields) {
    fields("allSounds", allSounds);
}

std::vector<Ref<SoundInfo>> SoundLibrairyInfo::GetAllTrackSound(SoundManagerTracks track) const {
    // Works on a copy, so the library keeps its own list whole.
    std::vector<Ref<SoundInfo>> sounds = allSounds;
    std::erase_if(sounds, [&](const Ref<SoundInfo>& sound) { return !sound || sound->track != track; });
    return sounds;
}

Ref<SoundInfo> SoundLibrairyInfo::Find(std::string_view name) const {
    for (const Ref<SoundInfo>& sound : allSounds) {
        // Compares the asset's name, not the m_name that displayName returns.
        if (sound && sound->Name() == name)
            return sound;
    }
    Log::Warning("Key {} has not been found in selected sound library", name);
    return {};
}

void SoundLibrairyInfo::RemoveElement(const SoundInfo&) const {
    Log::Debug("Element Removed");
}

} // namespace Zorvik
