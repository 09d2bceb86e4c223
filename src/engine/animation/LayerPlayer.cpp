/*
 * Runs the states of one layer and turns them into weighted bone offsets. Advance chooses a state,
 * shifts the weights towards it, then moves the phases on and reports the stretch of the current
 * state's leading clip that was crossed. AddTo changes nothing here: it reads those weights and
 * phases, feeds a Skeleton and closes the layer. Playbacks and states share their indexes, and the
 * parameters belong to the caller, where a taken trigger is cleared.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/animation/Skeleton.h"

#include <algorithm>

namespace Zorvik {
namespace {

constexpr int kNone = AnimationGraph::kNone;

/// The two motions that a state's blend parameter lies between.
struct Mix {
    const AnimationGraph::Motion& Leading() const { return share > 0.5f ? upper : lower; }
    /// Both play at one phase, so that their steps fall together.
    float LapsPerSecond() const { return (1 - share) / lower.clip->length() + share / upper.clip->length(); }

    const AnimationGraph::Motion& lower;
    const AnimationGraph::Motion& upper;
    float share;
};

Mix MixOf(const AnimationGraph::State& state, std::span<const float> parameters) {
    const auto& motions = state.motions;
    if (motions.size() == 1 || state.blendParameter == kNone)
        return {motions[0], motions[0], 0};
    const float value = parameters[state.blendParameter];
    size_t upper = 1;
    // Expects motions in rising order of `at`. For 0, 2 and 6, a value of 3 lies between the last
    // two with a share of 0.25; values beyond either end use the outermost pair.
    while (upper + 1 < motions.size() && motions[upper].at < value)
        ++upper;
    return {motions[upper - 1], motions[upper], InverseLerp(motions[upper - 1].at, motions[upper].at, value)};
}

bool Holds(const AnimationGraph::State& state, std::span<const float> parameters) {
    for (const AnimationGraph::Condition& condition : state.conditions) {
        const float value = parameters[condition.parameter];
        // A value equal to the threshold fails both ways. A state without conditions holds.
        if (condition.wantsAbove ? value <= condition.threshold : value >= condition.threshold)
            return false;
    }
    return true;
}

// The first motion decides for the whole state, whatever it is blended with.
bool Loops(const AnimationGraph::State& state) {
    return state.motions[0].clip->loops();
}

void AddMotion(Skeleton& skeleton, const AnimationGraph::Motion& motion, float phase, float weight) {
    if (weight <= 0)
        return;
    const std::vector<Clip::Track>& tracks = motion.clip->tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (motion.boneOfTrack[i] != kNone)
            skeleton.AddToLayer(motion.boneOfTrack[i], tracks[i].Sample(phase), weight);
    }
}

} // namespace

LayerPlayer::LayerPlayer(const AnimationGraph::Layer& layer, float startPhase)
    : m_layer(&layer), m_playbacks(layer.states.size()), m_startPhase(startPhase) {}

LayerPlayer::Passage LayerPlayer::Advance(float seconds, std::span<float> parameters) {
    // Choosing comes first because entering a state sets the length of the fade. The start is
    // marked only afterwards, since Enter must still see the first step as the first.
    Choose(parameters);
    Fade(seconds);
    m_hasStarted = true;

    Passage passage;
    for (int i = 0; i < int(m_playbacks.size()); ++i) {
        Playback& playback = m_playbacks[i];
        // States that have faded out stand still, but the current one moves even at a weight of 0.
        if (playback.weight <= 0 && i != m_current)
            continue;
        const AnimationGraph::State& state = m_layer->states[i];
        const Mix mix = MixOf(state, parameters);
        const float from = playback.phase;
        const float to = from + seconds * state.speed * mix.LapsPerSecond();
        // A loop from 0.9 to 1.1 stores 0.1, while the passage keeps 1.1 to show that the seam was
        // crossed. A clip that does not loop counts on past 1, which is how IsOver knows it.
        playback.phase = Loops(state) ? to - std::floor(to) : to;
        if (i == m_current)
            passage = {mix.Leading().clip.Get(), from, to};
    }
    return passage;
}

void LayerPlayer::AddTo(Skeleton& skeleton, std::span<const float> parameters) const {
    for (size_t i = 0; i < m_playbacks.size(); ++i) {
        const Playback& playback = m_playbacks[i];
        if (playback.weight <= 0)
            continue;
        const Mix mix = MixOf(m_layer->states[i], parameters);
        AddMotion(skeleton, mix.lower, playback.phase, playback.weight * (1 - mix.share));
        AddMotion(skeleton, mix.upper, playback.phase, playback.weight * mix.share);
    }
    skeleton.CloseLayer(m_layer->isAdditive);
}

const AnimationGraph::State* LayerPlayer::State() const {
    return m_current == kNone ? nullptr : &m_layer->states[m_current];
}

void LayerPlayer::Rewind() {
    std::ranges::fill(m_playbacks, Playback());
    m_current = kNone;
    m_hasStarted = false;
}

// A looping state is wrapped at each step and so does not end by itself; it stays until its
// conditions fail or another trigger is taken.
bool LayerPlayer::IsOver(int state) const {
    return m_playbacks[state].phase > 1;
}

// Earlier states take precedence. The first state that holds and has no trigger ends the search,
// so states after it are not looked at.
void LayerPlayer::Choose(std::span<float> parameters) {
    const std::vector<AnimationGraph::State>& states = m_layer->states;
    int chosen = kNone;
    for (int i = 0; i < int(states.size()); ++i) {
        const AnimationGraph::State& state = states[i];
        if (!Holds(state, parameters))
            continue;
        if (state.trigger == kNone) {
            // A triggered state that is still running, found earlier, wins over this one.
            chosen = chosen == kNone ? i : chosen;
            break;
        }
        if (parameters[state.trigger] != 0) {
            // Cleared only when taken: while the state's conditions fail, the trigger stays set.
            parameters[state.trigger] = 0;
            Enter(i);
            // A trigger starts its state over, even a loop that Enter would let run on.
            m_playbacks[i].phase = m_hasStarted ? 0 : m_startPhase;
            return;
        }
        // A running triggered state is kept, but the search goes on: a trigger further down may still cut in.
        if (i == m_current && !IsOver(i))
            chosen = i;
    }
    if (chosen != m_current)
        Enter(chosen);
}

void LayerPlayer::Enter(int state) {
    // Leaving for no state uses the fade of the state being left. One is current then, as Choose
    // enters kNone only as a change.
    const float fade = m_layer->states[state == kNone ? m_current : state].fade;
    // The first state appears at full weight at once, with nothing to fade from.
    m_fadeSeconds = m_hasStarted ? fade : 0;
    m_current = state;
    if (state == kNone)
        return;
    // A loop that has not faded out yet goes on from where it is; starting it over would show as a jump.
    Playback& playback = m_playbacks[state];
    if (playback.weight <= 0 || !Loops(m_layer->states[state]))
        playback.phase = m_hasStarted ? 0 : m_startPhase;
}

void LayerPlayer::Fade(float seconds) {
    // What is not yet the current state's shrinks evenly; with no state, that is the weight of all the others.
    float total = 0;
    for (const Playback& playback : m_playbacks)
        total += playback.weight;
    const float foreign = m_current == kNone ? total : 1 - m_playbacks[m_current].weight;
    // Also keeps the division by `foreign` below from being one by 0.
    if (foreign <= 0)
        return;

    // With the current state at 0.4, a fade of 0.5 seconds and a step of 0.1, `foreign` falls from
    // 0.6 to 0.4. The other weights shrink by a third, and the current one rises to 0.6.
    const float remaining = m_fadeSeconds > 0 ? std::max(0.0f, foreign - seconds / m_fadeSeconds) : 0;
    for (Playback& playback : m_playbacks)
        playback.weight *= remaining / foreign;
    if (m_current != kNone)
        m_playbacks[m_current].weight = 1 - remaining;
}

} // namespace Zorvik
