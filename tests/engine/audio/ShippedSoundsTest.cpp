#include "engine/audio/AudioClip.h"
#include "support/EngineTest.h"

#include <numbers>

namespace Zorvik {
namespace {

using ShippedSoundsTest = EngineTest;

constexpr float kFullScale = 32768;
constexpr float kLongestEffect = 1.5f;

float Loudness(std::span<const int16_t> samples) {
    double sum = 0;
    for (const int16_t sample : samples)
        sum += double(sample) * sample;
    return float(std::sqrt(sum / double(samples.size()))) / kFullScale;
}

/// How sharply the wave bends at a sample, taking the clip as a loop. A click is a sharp bend.
int BendAt(const std::vector<int16_t>& samples, size_t i) {
    const size_t count = samples.size();
    return std::abs(samples[(i + count - 1) % count] - 2 * samples[i] + samples[(i + 1) % count]);
}

TEST_F(ShippedSoundsTest, NoneIsSilentClipsOrClicks) {
    const std::vector<std::string> files = Content::Get().ListFiles("sounds");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Ref<AudioClip> clip = Content::Get().Load<AudioClip>(std::filesystem::path(file).stem().string());
        const std::vector<int16_t>& samples = clip->Samples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_LT(float(std::max(-lowest, +highest)) / kFullScale, 0.9f);
        EXPECT_GT(Loudness(samples), 0.03f);

        if (clip->Length() < kLongestEffect) {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 20);
            continue;
        }
        // A tune still rings at its seam, and bends there no more sharply than it does just before.
        const size_t last = samples.size() - 1;
        EXPECT_GT(Loudness(std::span(samples).last(2000)), 0.01f);
        int usualBend = 0;
        for (size_t i = last - 2000; i < last; ++i)
            usualBend = std::max(usualBend, BendAt(samples, i));
        EXPECT_LE(std::max(BendAt(samples, last), BendAt(samples, 0)), usualBend);
    }
}

/// The frequency of a sine wave whose samples change as fast as these do, in Hz: high for hiss, low for a thud.
float RoughFrequency(const std::vector<int16_t>& samples, int rate) {
    double level = 0, change = 0;
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        level += double(samples[i]) * samples[i];
        change += std::pow(double(samples[i + 1]) - samples[i], 2);
    }
    return float(rate / std::numbers::pi * std::asin(std::min(1.0, std::sqrt(change / level) / 2)));
}

TEST_F(ShippedSoundsTest, TheStepHeardAllDayIsDull) {
    // Two or three a second for hours: any hiss in it wears on the ear.
    const Ref<AudioClip> step = Content::Get().Load<AudioClip>("Footstep");
    EXPECT_LT(RoughFrequency(step->Samples(), step->SampleRate()), 450);
}

} // namespace
} // namespace Zorvik
