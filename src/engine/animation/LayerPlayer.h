#pragma once

#include "engine/animation/AnimationGraph.h"

#include <span>
#include <vector>

namespace Zorvik {

class Skeleton;

/// One layer of one Animator: which state it is in, and how far each state has played and faded.
class LayerPlayer {
public:
    /// The part of a clip that one step went over. Phases go on counting past 1 as the clip loops.
    struct Passage {
        const Clip* clip = nullptr;
        float from = 0;
        float to = 0;
    };

    LayerPlayer(const AnimationGraph::Layer& layer, float startPhase);

    /// Chooses the state, taking its trigger from `parameters`, and plays on.
    Passage Advance(float seconds, std::span<float> parameters);
    void AddTo(Skeleton& skeleton, std::span<const float> parameters) const;
    /// Null while no state's conditions hold.
    const AnimationGraph::State* State() const;
    bool HasStarted() const { return m_hasStarted; }
    /// Back to before the first step.
    void Rewind();

private:
    struct Playback {
        float phase = 0;
        float weight = 0;
    };

    bool IsOver(int state) const;
    void Choose(std::span<float> parameters);
    void Enter(int state);
    void Fade(float seconds);

    const AnimationGraph::Layer* m_layer;
    /// One for each state.
    std::vector<Playback> m_playbacks;
    int m_current = AnimationGraph::kNone;
    float m_fadeSeconds = 0;
    float m_startPhase;
    bool m_hasStarted = false;
};

} // namespace Zorvik
