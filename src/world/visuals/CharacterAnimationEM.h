#pragma once

#include "engine/animation/Animator.h"
#include "world/entities/EntityModule.h"

namespace Zorvik {

/// A character's animator, by default the first below its entity, and its carrying pose.
class CharacterAnimationEM : public EntityModule {
public:
    static constexpr std::string_view kIsCarrying = "IsCarrying";

    void Describe(Fields& fields) override;

    const Ref<Animator>& animator() const { return m_animator; }
    /// Whether something is held in the hands, apart from the pile.
    bool IsCarrying() const { return m_isCarrying; }
    void SetIsCarrying(bool isCarrying);

    /// Where carried goods fly to and hang.
    Ref<Transform> carryTransform;

protected:
    void OnLink() override;
    void AttachModule() override;

private:
    Ref<Animator> m_animator;
    bool m_isCarrying = false;
};

} // namespace Zorvik
