#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Zorvik {

class AnimationGraph;
class Clip;
class LayerPlayer;
class Skeleton;

enum class Hand { Right, Left };

/// Plays clips on the objects below its own: those of a `graph`, or one `clip` alone. States and events run whether or
/// not anything is drawn; the bones are moved only while a camera sees them.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;

    /// Any name can be set; one that the graph does not use changes nothing.
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// A trigger stays set until a state takes it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// Whether some layer is in, or fading into, the state of that name.
    bool IsInState(std::string_view name) const;

    /// The clip event of that name: `animator->On("OnStep").Add(this, &Walker::OnStep)`.
    Event<>& On(std::string_view clipEvent) { return m_clipEvents[std::string(clipEvent)]; }

    /// Bends an arm so that the bone RightHand or LeftHand reaches for a point in the world, in the next pose only.
    void SetHandGoal(Hand hand, Vec3 point, float weight);
    /// Turns the bone Head towards a point in the world, likewise.
    void SetLookGoal(Vec3 point, float weight);

    /// Moves the bones to where the clips have them now, seen or not.
    void ApplyPose();

    float speed = 1;
    /// Ignores the time scale.
    bool isRealTime = false;
    /// Raised when the clips have posed the bones: the moment to set the goals of the hands and the head.
    Event<> onIkPass;

protected:
    void OnLink() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    void Advance();
    /// Those from one phase up to, but not at, the other.
    void RaiseClipEvents(const Clip& clip, float from, float to);

    Ref<AnimationGraph> m_graph;
    Ref<Clip> m_clip;
    OrderedMap<std::string, float> m_firstValues;
    /// The phase at which the first states begin; at random, so that a herd does not move as one.
    float m_startAt = 0;
    bool m_startsAtRandom = false;
    /// How far the animated parts reach from the object, for telling whether a camera sees them.
    float m_radius = 3;

    std::unique_ptr<AnimationGraph> m_singleClipGraph;
    /// The graph's parameters come first, in its order.
    std::vector<std::string> m_parameterNames;
    std::vector<float> m_parameterValues;
    std::vector<LayerPlayer> m_layers;
    std::unique_ptr<Skeleton> m_skeleton;
    OrderedMap<std::string, Event<>> m_clipEvents;
    bool m_wasSeen = false;
    bool m_isPoseStale = true;
};

} // namespace Zorvik
