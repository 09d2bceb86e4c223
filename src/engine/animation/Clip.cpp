/*
 * Turns the keyframes written for each bone into evenly spaced offsets while a clip is read, so
 * that playing it needs only a blend of two neighbouring samples. Clip::Read fills a ClipSource,
 * ReadKeys makes a curve of each channel, and Bake evaluates the curves into the samples of a
 * track. Curves live only during reading; Track::Sample works on the baked samples. Cues stay
 * apart from the tracks and are sorted by phase at the end.
 */
#include "engine/animation/Clip.h"

#include "engine/content/Fields.h"
#include "engine/tween/Ease.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Zorvik {
namespace {

constexpr float kSamplesPerSecond = 60;
constexpr int kMinIntervals = 32;
constexpr int kMaxIntervals = 240;

struct Key {
    float phase = 0;
    float value = 0;
    /// Of the way to this key; without one the curve runs smoothly through its keys.
    std::optional<Ease> ease;
};

using Keys = std::vector<Key>;

/// Flat where the curve turns, so that it never swings past a key.
float SlopeAt(const Keys& keys, size_t index) {
    if (index == 0 || index + 1 == keys.size())
        return 0;
    const float before = (keys[index].value - keys[index - 1].value) / (keys[index].phase - keys[index - 1].phase);
    const float after = (keys[index + 1].value - keys[index].value) / (keys[index + 1].phase - keys[index].phase);
    // The harmonic mean leans to the gentler side: slopes of 1 and 3 give 1.5, not 2. Slopes of
    // opposite sign, or one that is flat, give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// Needs keys in strictly rising phases. Before the first key and after the last the curve holds
// that key's value.
float Evaluate(const Keys& keys, float phase, float restValue) {
    if (keys.empty())
        return restValue;
    // The first key strictly after the phase, so a phase exactly on a key begins the stretch that
    // leaves it.
    const size_t next = std::ranges::upper_bound(keys, phase, {}, &Key::phase) - keys.begin();
    if (next == 0 || next == keys.size())
        return next == 0 ? keys.front().value : keys.back().value;

    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.phase - from.phase;
    const float t = (phase - from.phase) / span;
    if (to.ease)
        return LerpUnclamped(from.value, to.value, Eased(*to.ease, t));
    // The slope part of a cubic Hermite curve. It is zero at t = 0 and t = 1, so the curve still
    // meets both keys exactly.
    const float bend = (SlopeAt(keys, next - 1) * (1 - t) - SlopeAt(keys, next) * t) * t * (1 - t) * span;
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

/// Repeats the keys before and after the clip, so that the curve crosses the seam of a loop as it crosses any key.
Keys Looped(const Keys& keys) {
    // Keys that already span a whole lap sit at both 0 and 1. Copies of them would put two keys at
    // one phase, and Evaluate would divide by a span of 0.
    if (keys.empty() || keys.back().phase - keys.front().phase >= 1)
        return keys;
    Keys looped;
    // Keys at 0 and 0.5 become -1, -0.5, 0, 0.5, 1 and 1.5.
    for (const float lap : {-1.0f, 0.0f, 1.0f}) {
        for (const Key& key : keys)
            looped.push_back({key.phase + lap, key.value, key.ease});
    }
    return looped;
}

/// The phase that is the key of a map's entry.
float ReadPhase(const DataNode& entry, ContentReader& reader) {
    // The map key is text, so it is wrapped as a scalar for the reader to parse, with the entry's
    // place for its errors.
    DataNode key = DataNode::Scalar(entry.key);
    key.where = entry.where;
    float phase = 0;
    reader.Read(phase, key);
    if (phase < 0 || phase > 1)
        reader.Error(entry, fmt::format("{} is no phase: they run from 0 to 1", entry.key));
    // A phase out of range is reported and then clamped, so callers can rely on 0 to 1.
    return Clamp01(phase);
}

Key ReadKey(const DataNode& node, float phase, ContentReader& reader) {
    Key key{phase, 0, {}};
    // A list of two is a value and its ease; otherwise the node itself is the value.
    const bool hasEase = node.IsList() && node.items.size() == 2;
    reader.Read(key.value, hasEase ? node.items[0] : node);
    if (hasEase)
        reader.Read(key.ease, node.items[1]);
    return key;
}

Keys ReadKeys(const DataNode& node, bool loops, ContentReader& reader) {
    // A bare value is one key, which Evaluate holds over the whole clip.
    if (node.IsScalar())
        return {ReadKey(node, 0, reader)};

    Keys keys;
    // Four items lie at 0, 1/3, 2/3 and 1, but in a loop at 0, 0.25, 0.5 and 0.75, since its end
    // is its start again. The minimum of 1 keeps a single item from dividing by 0.
    const int intervals = std::max(1, int(node.items.size()) - (loops ? 0 : 1));
    for (const DataNode& item : node.items) {
        const float phase = node.IsMap() ? ReadPhase(item, reader) : float(keys.size()) / float(intervals);
        // A key out of order is reported and dropped, which keeps the phases strictly rising for
        // Evaluate and SlopeAt.
        if (!keys.empty() && phase <= keys.back().phase)
            reader.Error(item, "keys must be in the order of their phases");
        else
            keys.push_back(ReadKey(item, phase, reader));
    }
    return loops ? Looped(keys) : keys;
}

/// One bone's entry, as it is written.
struct BoneSource {
    enum Channel { X, Y, Z, Rx, Ry, Rz, Sx, Sy, Sz, S, kChannelCount };
    static constexpr std::array<std::string_view, kChannelCount> kNames{"x",  "y",  "z",  "rx", "ry",
                                                                        "rz", "sx", "sy", "sz", "s"};

    void Describe(Fields& fields) {
        for (size_t i = 0; i < channels.size(); ++i)
            fields(kNames[i], channels[i]);
        fields("like", like);
        fields("mirror", mirror);
        fields("shift", shift);
        fields("repeat", repeat);
    }

    // Kept as raw nodes, because a channel that was not written is what gets copied from another
    // bone.
    std::array<DataNode, kChannelCount> channels;
    std::string like;
    std::string mirror;
    float shift = 0;
    int repeat = 1;
};

struct ClipSource {
    void Describe(Fields& fields) {
        fields("length", length);
        fields("loop", loops);
        fields("bones", bones);
        fields("events", events);
    }

    float length = 1;
    bool loops = false;
    OrderedMap<std::string, BoneSource> bones;
    DataNode events;
};

/// The bone's own channels, and for the rest those of the bone that it copies.
std::array<Keys, BoneSource::kChannelCount> ReadChannels(const BoneSource& bone, const BoneSource* original, bool loops,
                                                         ContentReader& reader) {
    using enum BoneSource::Channel;
    std::array<Keys, BoneSource::kChannelCount> channels;
    for (size_t i = 0; i < channels.size(); ++i) {
        // Copying goes one step deep: only channels written on the original itself are found, not
        // those that it copies in turn.
        const bool isCopied = original && bone.channels[i].IsNull();
        channels[i] = ReadKeys((isCopied ? *original : bone).channels[i], loops, reader);
        // Mirroring left to right flips the sideways position and the turns about y and z.
        // Channels written on the bone itself are taken as they stand.
        if (!isCopied || bone.mirror.empty() || (i != X && i != Ry && i != Rz))
            continue;
        for (Key& key : channels[i])
            key.value = -key.value;
    }
    return channels;
}

std::vector<BoneOffset> Bake(const BoneSource& bone, const BoneSource* original, const ClipSource& clip,
                             ContentReader& reader) {
    using enum BoneSource::Channel;
    const auto channels = ReadChannels(bone, original, clip.loops, reader);
    // A clip of 0.2 seconds gets 32 intervals rather than 12, one of 1 second gets 60, and one of
    // 10 seconds stops at 240.
    const int intervals = std::clamp(int(clip.length * kSamplesPerSecond), kMinIntervals, kMaxIntervals);

    std::vector<BoneOffset> samples;
    for (int i = 0; i <= intervals; ++i) {
        // With repeat 2 and shift 0.25, the middle of the clip reads the keys at 0.5 * 2 - 0.25 =
        // 0.75.
        float phase = float(i) / float(intervals) * float(bone.repeat) - bone.shift;
        // Exactly 1 is not wrapped, so an unshifted clip that runs once ends on its last key.
        // Before 0, a clip that does not loop waits on its first key.
        if (phase > 1 || (phase < 0 && clip.loops))
            phase = Repeat(phase, 1);
        const auto triple = [&](int first, float rest) {
            return Vec3(Evaluate(channels[first], phase, rest), Evaluate(channels[first + 1], phase, rest),
                        Evaluate(channels[first + 2], phase, rest));
        };
        // The uniform scale multiplies each axis: sx 1.2 with s 2 gives a growth of 1.4. Unwritten
        // scales rest at 1 and so give 0.
        samples.push_back({triple(X, 0), triple(Rx, 0), triple(Sx, 1) * Evaluate(channels[S], phase, 1) - 1.0f});
    }
    return samples;
}

} // namespace

// Needs at least two samples, which Bake's minimum of intervals guarantees.
BoneOffset Clip::Track::Sample(float phase) const {
    const float place = Clamp01(phase) * float(samples.size() - 1);
    // Of 61 samples, phase 0.51 falls at 30.6: index 30 with a share of 0.6. The cap makes phase 1
    // the pair 59 and 60 with a share of 1, instead of reading past the end.
    const size_t index = std::min(size_t(place), samples.size() - 2);
    const float share = place - float(index);
    BoneOffset offset;
    offset.Add(samples[index], 1 - share);
    offset.Add(samples[index + 1], share);
    return offset;
}

void Clip::Read(const DataNode& node, ContentReader& reader) {
    ClipSource source;
    reader.Read(source, node);
    // Players divide by the length, so a clip without a usable one keeps its default length and
    // gets no tracks.
    if (source.length <= 0) {
        reader.Error(node, "a clip's length must be above 0");
        return;
    }
    m_length = source.length;
    m_loops = source.loops;

    for (const auto& [name, bone] : source.bones) {
        // When both are written, mirror wins over like.
        const std::string& copied = bone.mirror.empty() ? bone.like : bone.mirror;
        const BoneSource* original = source.bones.Find(copied);
        if (!copied.empty() && !original)
            reader.Error(*node.Find("bones")->Find(name), fmt::format("this clip has no bone '{}' to copy", copied));
        // A bone whose original is missing still gets a track, from its own channels.
        m_tracks.push_back({name, Bake(bone, original, source, reader)});
    }

    if (!reader.Expect(source.events, DataNode::Kind::Map))
        return;
    for (const DataNode& entry : source.events.items) {
        Cue& cue = m_cues.emplace_back(Cue{ReadPhase(entry, reader), {}});
        reader.Read(cue.event, entry);
    }
    // Stable, so that events at one phase keep the order in which they were written.
    std::ranges::stable_sort(m_cues, {}, &Cue::phase);
}

} // namespace Zorvik
