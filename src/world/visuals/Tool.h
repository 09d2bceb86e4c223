#pragma once

#include "core/settings/Feedback.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class ParticleSystem;
class SoundInfo;
class Sprite;

/// A tool in a character's hand.
class Tool : public Component {
public:
    enum class Type { None, Sickle, Axe, Pickaxe, FishingRod };

    void Describe(Fields& fields) override;

    /// A swing has landed.
    void PlayOnHitFeedbacks() const;
    /// Where the left hand grips; absent for a tool held in one hand.
    const Ref<Transform>& LeftHandIkTarget() const { return m_leftHandIkTarget; }

    Type toolType = Type::None;
    std::string toolName;
    /// The animator's bool that is set while the tool is being used.
    std::string toolAnimBoolName;
    Ref<Sprite> toolSprite;
    Ref<Sprite> toolSpriteOutline;
    Ref<SoundInfo> onStartUseSound;

private:
    Ref<Transform> m_leftHandIkTarget;
    Feedback m_feedbackOnUse;
    Ref<ParticleSystem> m_particleSystem;
};

} // namespace Zorvik
