/*
 * Plays the layers of an animation graph on a skeleton, with one system serving all enabled
 * animators. In the animation phase the system advances each animator, which makes its pose stale;
 * before a view is drawn, it poses those in sight that are still stale. Parameters set by name
 * reach the layers as a list of values whose first entries follow the graph's order.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/Essentials.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Roster.h"

namespace Zorvik {

/// Advances every enabled Animator, and poses those that cameras see.
class AnimationSystem : public Object {
public:
    AnimationSystem() {
        Engine::Get().On(FramePhase::Animation).Add(this, &AnimationSystem::Advance);
        Rendering::onBeforeDraw.Add(this, &AnimationSystem::PoseSeen);
    }

    Roster<Animator> animators;

private:
    void Advance() {
        animators.Tidy();
        animators.ForEach([](Animator& animator) {
            animator.Advance();
            // Posing now, and not only before the draw, lets late updates follow the bones without a frame's lag.
            if (std::exchange(animator.m_wasSeen, false))
                animator.ApplyPose();
        });
    }

    void PoseSeen(const View& view) {
        animators.ForEach([&](Animator& animator) {
            const Transform& transform = animator.GetTransform();
            // The radius grows with the vertical scale alone, and a mirrored scale counts as
            // positive: radius 2 at a scale of -1.5 tests a sphere of 3.
            if (!view.frustum.Sees(transform.Position(), animator.m_radius * std::abs(transform.WorldScale().y)))
                return;
            animator.m_wasSeen = true;
            // A second view in the same frame finds the pose fresh and does not compute it again.
            if (animator.m_isPoseStale)
                animator.ApplyPose();
        });
    }
};

Animator::Animator() : m_skeleton(std::make_unique<Skeleton>()) {}

// Destroying the skeleton through its unique_ptr needs the complete type, which is included here.
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields("graph", m_graph);
    fields("clip", m_clip);
    fields("values", m_firstValues);
    fields("speed", speed);
    fields("realTime", isRealTime);
    fields("startAt", m_startAt);
    fields("startAtRandom", m_startsAtRandom);
    fields("radius", m_radius);
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = IndexOf(m_parameterNames, name);
    if (index >= 0) {
        m_parameterValues[index] = value;
        return;
    }
    // A name the graph does not use goes to the end, so the indices of the graph's own parameters
    // do not shift.
    m_parameterNames.emplace_back(name);
    m_parameterValues.push_back(value);
}

float Animator::GetFloat(std::string_view name) const {
    const int index = IndexOf(m_parameterNames, name);
    return index >= 0 ? m_parameterValues[index] : 0;
}

bool Animator::IsInState(std::string_view name) const {
    return std::ranges::any_of(m_layers,
                               [&](const LayerPlayer& layer) { return layer.State() && layer.State()->name == name; });
}

void Animator::SetHandGoal(Hand hand, Vec3 point, float weight) {
    m_skeleton->handGoals[size_t(hand)] = {point, weight};
}

void Animator::SetLookGoal(Vec3 point, float weight) {
    m_skeleton->lookGoal = {point, weight};
}

// Binds the skeleton on first use, then adds the layers in order, later over earlier. Goals are
// reached last, so those that an onIkPass listener sets still count in this pose.
void Animator::ApplyPose() {
    if (!m_skeleton->IsBound())
        m_skeleton->Bind(GetObject(), m_graph ? m_graph->bones() : std::span<const std::string>());
    for (LayerPlayer& layer : m_layers) {
        // A view may need the pose before the first Advance; a step of zero seconds starts the
        // layer without moving time.
        if (!layer.HasStarted())
            layer.Advance(0, m_parameterValues);
        layer.AddTo(*m_skeleton, m_parameterValues);
    }
    m_skeleton->Apply();
    onIkPass();
    m_skeleton->ReachGoals();
    m_isPoseStale = false;
}

void Animator::OnLink() {
    // With a clip of its own the animator drops the graph in OnCreate, so the graph's parameters
    // are not taken over.
    if (m_graph && !m_clip) {
        m_parameterNames = m_graph->parameters();
        m_parameterValues.assign(m_parameterNames.size(), 0);
    }
    // Has to follow the assign above, which would reset these values to 0.
    for (const auto& [name, value] : m_firstValues)
        SetFloat(name, value);
}

void Animator::OnCreate() {
    if (m_clip) {
        m_singleClipGraph = std::make_unique<AnimationGraph>();
        m_singleClipGraph->SetSingleClip(m_clip);
        // The reference points to the graph that m_singleClipGraph owns, so the two must live
        // equally long.
        m_graph = *m_singleClipGraph;
    }
    if (!m_graph)
        return;
    // Drawn once for all layers, so that they start at the same phase.
    const float startPhase = m_startsAtRandom ? Random::Value() : m_startAt;
    for (const AnimationGraph::Layer& layer : m_graph->layers())
        m_layers.emplace_back(layer, startPhase);
}

void Animator::OnEnable() {
    Engine::Get().System<AnimationSystem>().animators.Add(*this);
    m_isPoseStale = true;
}

void Animator::OnDisable() {
    Engine::Get().System<AnimationSystem>().animators.Remove(*this);
    for (LayerPlayer& layer : m_layers)
        layer.Rewind();
}

void Animator::Advance() {
    const float seconds = (isRealTime ? Time::RealDelta() : Time::Delta()) * std::max(speed, 0.0f);
    m_isPoseStale = true;
    for (LayerPlayer& layer : m_layers) {
        const LayerPlayer::Passage passage = layer.Advance(seconds, m_parameterValues);
        if (!passage.clip || passage.clip->cues().empty())
            continue;
        RaiseClipEvents(*passage.clip, passage.from, passage.to);
        // A listener may have disabled this animator, and OnDisable has then rewound the layers;
        // advancing the rest would undo that.
        if (!IsActiveAndEnabled())
            return;
    }
}

void Animator::RaiseClipEvents(const Clip& clip, float from, float to) {
    // For a looping clip, `to` counts on past 1 with each lap. From 0.9 to 2.1 the laps are 0, 1
    // and 2, and a cue at 0.05 is raised twice, at 1.05 and 2.05.
    const int lastLap = clip.loops() ? int(to) : 0;
    for (int lap = 0; lap <= lastLap; ++lap) {
        for (const Clip::Cue& cue : clip.cues()) {
            // In a looping clip the end is the start of the next lap, so a cue at 1 counts as 0:
            // from 0.9 to 1.1 it is raised once, at 1.0.
            const float phase = float(lap) + (clip.loops() && cue.phase == 1 ? 0 : cue.phase);
            const Event<>* event = from <= phase && phase < to ? m_clipEvents.Find(cue.event) : nullptr;
            if (event)
                (*event)();
        }
    }
}

} // namespace Zorvik
