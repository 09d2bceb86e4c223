#pragma once

#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

/// Takes values to a pose, at once or as the tweens of one sequence, so that an animator lists its values only once.
class PoseChange {
public:
    using Config = ARectTransformVisibility::TweenConfig;

    static float Delay(const Config& config, bool isShow) { return isShow ? config.showDelay : config.hideDelay; }

    /// At once.
    PoseChange() = default;
    /// Over `duration`, or else the configured one. The sequence lasts that long even if nothing moves.
    PoseChange(TweenSequence sequence, const Config& config, bool isShow, std::optional<float> duration);

    /// With the ease of the configuration.
    template <class T>
    void Move(Owner target, auto get, auto set, T end) const {
        if (m_config)
            AddEased(Tween::To(target, get, set, end, m_duration));
        else
            set(end);
    }
    template <class Target, class T>
    void MoveProperty(std::type_identity_t<Ref<Target>> target, T (Target::*get)() const,
                      std::type_identity_t<void (Target::*)(T)> set, std::type_identity_t<T> end) const {
        Move(
            target, [=] { return ((*target).*get)(); }, [=](T value) { ((*target).*set)(value); }, end);
    }
    void Rotate(const Ref<Transform>& target, Quat end) const;
    /// Always linear. `alpha` is a member of the target.
    void Fade(Owner target, float& alpha, float end) const;
    /// Does nothing without a group.
    void Fade(const Ref<CanvasGroup>& group, float end) const;

private:
    void AddEased(Tween tween) const;

    TweenSequence m_sequence;
    const Config* m_config = nullptr;
    bool m_isShow = false;
    float m_duration = 0;
};

} // namespace Zorvik
