/*
 * Plays a generated tone through the mixer and measures what comes out: how loud, when and for how
 * long. SetUp switches the mixer to a loopback device, which hands over its samples when Render is
 * called. Play spawns a source with the given fields, and Listen steps the engine and renders one
 * frame of sound at a time, so game time and sound time stay together. Times are counted in whole
 * frames, which is why the checks allow a frame or two of error.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

constexpr float kFrame = 1.0f / 60;

/// Half a second of a 441 Hz tone as a WAV file.
std::string ToneFile() {
    constexpr uint32_t kRate = 44100;
    std::string bytes;
    // Appends the raw bytes of the value, so its type decides the width in the file: four bytes
    // for the header words and two for a sample, hence the int16_t cast below.
    const auto put = [&](auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    bytes += "RIFF";
    // kRate doubles as the size of the data: 22050 samples of two bytes are 44100 bytes.
    put(36 + kRate);
    bytes += "WAVEfmt ";
    // The format chunk in little-endian words: its size of 16, then PCM and one channel packed
    // together, the sample rate, the bytes per second, and last two bytes per sample with 16 bits.
    for (const uint32_t word : {16u, 0x0001'0001u, kRate, kRate * 2, 0x0010'0002u})
        put(word);
    bytes += "data";
    put(kRate);
    // 100 samples make one cycle, so the tone is 44100 / 100 = 441 Hz.
    for (uint32_t i = 0; i < kRate / 2; ++i)
        put(int16_t(8000 * std::sin(2 * kPi * float(i % 100) / 100)));
    return bytes;
}

// What Listen measured. If nothing was heard, start stays -1 and length 0.
struct Heard {
    /// The peak of each channel.
    float left = 0;
    float right = 0;
    /// When sound was first heard, and for how long in all.
    float start = -1;
    float length = 0;
};

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddFile("sounds/tone.wav", ToneFile());
        m_device = &AudioMixer::Get().UseLoopback();
    }

    Ref<AudioSource> Play(std::string_view fields, float delay = 0) {
        // The doubled braces are fmt's escapes for single ones. Empty fields leave a trailing
        // comma, which YAML accepts.
        const auto source = Spawn<AudioSource>(fmt::format("components: [AudioSource: {{clip: tone, {}}}]", fields));
        source->Play(delay);
        return source;
    }

    /// Runs frames and mixes the sound of each.
    Heard Listen(float seconds) {
        Heard heard;
        // One frame of stereo samples, left and right in turn.
        std::vector<float> samples(2 * AudioDevice::kLoopbackRate / 60);
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            Step();
            m_device->Render(samples);
            Vec2 peak;
            for (size_t i = 0; i < samples.size(); i += 2)
                peak = glm::max(peak, glm::abs(Vec2(samples[i], samples[i + 1])));
            heard.left = std::max(heard.left, peak.x);
            heard.right = std::max(heard.right, peak.y);
            // A frame this quiet counts as silence and adds nothing to the length, so gaps are
            // left out.
            if (peak.x + peak.y < 0.001f)
                continue;
            heard.start = heard.start < 0 ? float(frame) * kFrame : heard.start;
            heard.length += kFrame;
        }
        return heard;
    }

    AudioDevice* m_device = nullptr;
};

TEST_F(AudioTest, LevelAndLengthFollowVolumeGroupAndPitch) {
    Play("");
    // The later levels are ratios to this one, taken before the volumes change, so the tone's own
    // amplitude does not matter.
    const float full = Listen(1).left;
    ASSERT_GT(full, 0.1f);

    // -6.02 dB is a factor of 0.5 and -12.04 dB a factor of 0.25. Groups lie under Master, so
    // Music gives 0.25 * 0.5 = 0.125, while a source with no group ignores Master. The 99 dB is
    // limited: a level of 2 from 0.4 * 0.5 means a gain of 10, or 20 dB.
    AudioMixer::Get().SetDecibels("MasterVolume", -6.02f);
    AudioMixer::Get().SetDecibels("MusicVolume", -12.04f);
    AudioMixer::Get().SetDecibels("SfxVolume", 99);
    AudioMixer::Get().SetDecibels("UIVolume", -80);
    const struct {
        const char* fields;
        float level;
        float length;
    } cases[] = {
        {"volume: 0.5", 0.5f, 0.5f},
        {"group: Master", 0.5f, 0.5f},
        {"group: Music", 0.125f, 0.5f},
        {"group: Sfx, volume: 0.4", 2, 0.5f},
        {"group: UI", 0, 0},
        {"mute: true", 0, 0},
        {"pitch: 2", 1, 0.25f},
        {"pitch: 0.5", 1, 1},
        {"loop: true", 1, 1.5f},
    };
    // The looping case has to stay last, since nothing stops its source and it would be heard in
    // any case after it.
    for (const auto& [fields, level, length] : cases) {
        Play(fields);
        const Heard heard = Listen(1.5f);
        EXPECT_NEAR(heard.left / full, level, 0.02f + 0.08f * level) << fields;
        EXPECT_NEAR(heard.length, length, 2 * kFrame) << fields;
    }
}

TEST_F(AudioTest, DelayPauseAndStopRunOnRealTime) {
    // With game time stopped, the delay and the playback must still advance.
    Time::SetScale(0);
    const Ref<AudioSource> source = Play("", 0.25f);
    const Heard first = Listen(0.45f);
    EXPECT_NEAR(first.start, 0.25f, 1.5f * kFrame);

    source->Pause();
    EXPECT_LE(Listen(1).length, kFrame);
    source->Play();
    // Play after Pause resumes: the two parts add up to the tone's 0.5 s, where a restart would
    // give more.
    EXPECT_NEAR(first.length + Listen(1).length, 0.5f, 3 * kFrame);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    Listen(0.1f);
    source->DestroyObject();
    EXPECT_LE(Listen(1).length, 2 * kFrame);
}

TEST_F(AudioTest, SoundsAreHeardFromWhereTheyStand) {
    Play("pan: -1");
    const Heard panned = Listen(1);
    EXPECT_GT(panned.left, 2 * panned.right);

    // The listener is turned to face +x, so its right side points to -z and its left to +z.
    Spawn("{rotation: [0, 90, 0], components: [AudioListener]}");
    const auto from = [&](float z) {
        Play("spatialBlend: 1, rolloff: Linear, minDistance: 1, maxDistance: 5")->GetTransform().SetPosition({0, 0, z});
        return Listen(1);
    };
    const Heard near = from(-1);
    EXPECT_GT(near.right, 2 * near.left);
    // Linear rolloff between 1 and 5 leaves (5 - 3) / (5 - 1) = half at distance 3, on the other
    // ear. Beyond 5 there is silence.
    EXPECT_NEAR(from(3).left, near.right / 2, 0.01f);
    EXPECT_EQ(from(6).length, 0);
}

TEST_F(AudioTest, WithNoDeviceASourceKeepsTheSameTime) {
    const auto framesPlayed = [&] {
        const Ref<AudioSource> source = Play("pitch: 1.3", 0.1f);
        int frames = 0;
        // The limit of 600 frames ends the test if a source never finishes.
        for (; source->IsPlaying() && frames < 600; ++frames)
            Step();
        return frames;
    };
    const int withDevice = framesPlayed();
    EXPECT_NEAR(withDevice, (0.1 + 0.5 / 1.3) * 60, 2.5);
    Restart();
    // The loopback is not requested again after Restart. The count uses Step alone and not Listen,
    // so m_device is not touched from here on.
    EXPECT_EQ(framesPlayed(), withDevice);
}

TEST_F(AudioTest, ABrokenSoundFileIsAContentMistake) {
    // 30 bytes end inside the format chunk, before there is any sample data.
    AddFile("sounds/broken.wav", ToneFile().substr(0, 30));
    Content::Get().Load<AudioClip>("broken");
    EXPECT_EQ(TakeErrors("sounds/broken.wav:1: not a WAV file"), 1);
}

} // namespace
} // namespace Zorvik
