#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class ARectTransformVisibility;
class Image;

/// The progress ring over an actor's head.
class InteractionCircularFill : public Component {
public:
    void Describe(Fields& fields) override;

    /// Pops in from hidden, even if it is showing.
    void Show();
    void Hide();
    void SetFillAmount(float fill);

protected:
    void OnCreate() override;

private:
    Ref<Image> m_circularFill;
    Ref<ARectTransformVisibility> m_rtv;
};

} // namespace Zorvik
