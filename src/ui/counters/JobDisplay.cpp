/*
 * Swaps the icon and optional outline of a job display when the interaction type changes.
 */
#include "ui/counters/JobDisplay.h"

#include "engine/Essentials.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Zorvik {

void JobDisplay::Describe(Fields& fields) {
    fields.Required("m_iconImg", m_iconImg);
    fields("m_iconOutlineImg", m_iconOutlineImg);
    fields("m_currentType", m_currentType);
}

void JobDisplay::ChangeIcon(InteractionType type) {
    // The exchange stores the new type and yields the old; asking for PlantSeed first therefore
    // leaves the sprites from content untouched.
    if (std::exchange(m_currentType, type) == type)
        return;
    const GameAssets::InteractionAsset& job = GameAssets::current().interactionAssets.At(type);
    m_iconImg->sprite = job.icon;
    if (m_iconOutlineImg)
        m_iconOutlineImg->sprite = job.outline;
}

} // namespace Zorvik
