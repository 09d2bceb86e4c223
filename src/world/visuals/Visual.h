#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class Animator;
class ParticleSystem;
class Renderer;

/// The model of an actor or a thing, as one unit. By default it is every renderer on and below its object.
class Visual : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Show() { SetVisible(true); }
    virtual void Hide() { SetVisible(false); }
    /// Switches the renderers; the objects stay active.
    virtual void SetVisible(bool visible);
    /// Leaves its effect, if it has one, playing where it stands.
    virtual void PlayDestroyEffect();

    const Ref<Transform>& center() const { return m_center; }
    const std::vector<Ref<Renderer>>& renderers() const { return m_renderers; }

protected:
    void OnLink() override;

private:
    Ref<Transform> m_center;
    std::vector<Ref<Renderer>> m_renderers;
    Ref<ParticleSystem> m_destroyEffectTemplate;
};

/// A model with an animator: by default the first on or below its object.
class AnimatedVisual : public Visual {
public:
    void Describe(Fields& fields) override;

    const Ref<Animator>& animator() const { return m_animator; }

protected:
    void OnLink() override;

private:
    Ref<Animator> m_animator;
};

enum class ChickenType { BROWN, GREY };
enum class DuckType { WHITE, BROWN };

class ChickenVisual final : public AnimatedVisual {
public:
    void Describe(Fields& fields) override;

    ChickenType chickenType = ChickenType::BROWN;
};

class DuckVisual final : public AnimatedVisual {
public:
    void Describe(Fields& fields) override;

    DuckType duckType = DuckType::WHITE;
};

} // namespace Zorvik
