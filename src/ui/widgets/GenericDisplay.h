#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class ARectTransformVisibility;
class Image;
class RectTransformAnimation;
class Text;

/// Names the parts of a small titled picture, for whoever shows it.
class GenericDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Text> titleText;
    Ref<Image> image;
    Ref<ARectTransformVisibility> rtv;
    Ref<RectTransformAnimation> rectTfmAnim;
};

} // namespace Zorvik
