#pragma once

#include "engine/animation/Clip.h"

#include <string>
#include <vector>

namespace Zorvik {

/// The states of an Animator. Each layer is in the first of its states whose conditions hold, and moves only the
/// bones that the state's clips name; later layers lie over earlier ones.
class AnimationGraph final : public Asset {
public:
    static constexpr std::string_view kFolder = "animators";
    static constexpr int kNone = -1;

    /// A parameter held against a threshold; a bool is 0 or 1.
    struct Condition {
        int parameter = kNone;
        bool wantsAbove = true;
        float threshold = 0.5f;
    };

    struct Motion {
        Ref<Clip> clip;
        /// The value of the state's blend parameter at which this clip plays alone.
        float at = 0;
        /// For each of the clip's tracks, its place in `bones()`; kNone where the layer's mask leaves it out.
        std::vector<int> boneOfTrack;
    };

    struct State {
        std::string name;
        /// In ascending order of `at`.
        std::vector<Motion> motions;
        std::vector<Condition> conditions;
        /// A state with a trigger is entered only by it, and lasts until its clip has ended.
        int trigger = kNone;
        int blendParameter = kNone;
        float speed = 1;
        /// Seconds of the cross-fade into this state, and out of it when no state follows.
        float fade = 0.15f;
    };

    struct Layer {
        std::vector<State> states;
        /// Adds to the layers below instead of taking their place.
        bool isAdditive = false;
    };

    void Read(const DataNode& node, ContentReader& reader) override;
    /// Makes this a graph that plays one clip and nothing else.
    void SetSingleClip(const Ref<Clip>& clip);

    const std::vector<Layer>& layers() const { return m_layers; }
    /// The names of all parameters and bones that the states use.
    const std::vector<std::string>& parameters() const { return m_parameters; }
    const std::vector<std::string>& bones() const { return m_bones; }

private:
    State ReadState(const DataNode& node, const std::vector<std::string>& mask, ContentReader& reader);
    Condition ReadCondition(const DataNode& node, ContentReader& reader);
    Motion MakeMotion(const Ref<Clip>& clip, float at, const std::vector<std::string>& mask);

    std::vector<Layer> m_layers;
    std::vector<std::string> m_parameters;
    std::vector<std::string> m_bones;
};

} // namespace Zorvik
