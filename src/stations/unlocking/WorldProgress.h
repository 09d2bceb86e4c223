#pragma once

/// What purchases tell the world map.
namespace Zorvik::WorldProgress {

/// Adds one to the completion of the current world.
void CountPurchase();
/// Has the world map reveal the next world when it is next opened.
void AnnounceNextWorld();

} // namespace Zorvik::WorldProgress
