#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

#include <string>
#include <vector>

namespace Zorvik {

/// How far a bone is from its rest pose. All zero is at rest, so offsets blend by plain addition.
struct BoneOffset {
    void Add(const BoneOffset& other, float weight) {
        position += other.position * weight;
        degrees += other.degrees * weight;
        growth += other.growth * weight;
    }

    Vec3 position;
    Vec3 degrees;
    /// The factor on the rest scale, less one.
    Vec3 growth;
};

/// The keyframed motion of some named bones, and the events along it. Time is a phase: 0 at the start, 1 at the end.
class Clip final : public Asset {
public:
    static constexpr std::string_view kFolder = "clips";

    struct Track {
        BoneOffset Sample(float phase) const;

        std::string bone;
        /// Evenly spaced, both ends included.
        std::vector<BoneOffset> samples;
    };

    struct Cue {
        float phase = 0;
        std::string event;
    };

    void Read(const DataNode& node, ContentReader& reader) override;

    /// In seconds.
    float length() const { return m_length; }
    bool loops() const { return m_loops; }
    const std::vector<Track>& tracks() const { return m_tracks; }
    /// In the order of their phases.
    const std::vector<Cue>& cues() const { return m_cues; }

private:
    float m_length = 1;
    bool m_loops = false;
    std::vector<Track> m_tracks;
    std::vector<Cue> m_cues;
};

} // namespace Zorvik
