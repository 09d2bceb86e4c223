#pragma once

#include "core/settings/GameAssets.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class Image;

/// The icon of a kind of job. Content gives it that of planting, which it starts with.
class JobDisplay : public Component {
public:
    using InteractionType = GameAssets::InteractionAsset::InteractionType;

    void Describe(Fields& fields) override;
    void ChangeIcon(InteractionType type);

private:
    Ref<Image> m_iconImg;
    Ref<Image> m_iconOutlineImg;
    InteractionType m_currentType = InteractionType::PlantSeed;
};

} // namespace Zorvik
