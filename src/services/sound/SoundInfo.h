#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "services/sound/SoundManagerTracks.h"

namespace Zorvik {

/// What is left to chance in a sound, and whether it loops.
enum class SoundType { Default = 0, RandomVolume = 1, RandomPitch = 2, RandomClip = 4, Loop = 8 };

template <>
inline constexpr bool kIsFlags<SoundType> = true;

/// One sound of the game. The asset's name is its key.
class SoundInfo : public Asset {
public:
    struct RandomClip {
        void Describe(Fields& fields);

        Ref<AudioClip> clip;
        float weight = 1;
    };

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    void AddRandomClip() { randomClips.emplace_back(); }
    void RemoveRandomClip();
    /// Asks whoever lists this sound to drop it.
    void Remove() { onRemove(*this); }
    /// Plays it once, outside the pool and the mixer.
    void Preview() const;

    const std::string& displayName() const { return m_name; }

    Event<SoundInfo&> onRemove;
    SoundType soundType = SoundType::Default;
    Ref<AudioClip> clip;
    std::vector<RandomClip> randomClips = std::vector<RandomClip>(1);
    SoundManagerTracks track = SoundManagerTracks::Sfx;
    float volume = 0.8f;
    /// Least and most, with RandomVolume.
    Vec2 volumeRange{0.8f, 0.8f};
    /// Least and most, with RandomPitch.
    Vec2 pitch{1, 1};

private:
    std::string m_name;
};

/// The list of every sound.
class SoundLibrairyInfo : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<SoundInfo>> GetAllTrackSound(SoundManagerTracks track) const;
    /// The first sound with that asset name; absent, with a warning, if there is none.
    Ref<SoundInfo> Find(std::string_view name) const;
    void RemoveElement(const SoundInfo& sound) const;

    std::vector<Ref<SoundInfo>> allSounds;
};

} // namespace Zorvik
