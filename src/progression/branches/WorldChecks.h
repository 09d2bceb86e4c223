#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class ChainLink;

/// Reports whatever would keep a player from buying every link of a world's chain, or spoil its analytics.
void CheckChain(ContentCheck& check, const std::vector<Ref<ChainLink>>& links);
/// Reports the zones that cannot be reached from where the player starts, once everything is built, in the world that
/// the component is part of.
void CheckZonesCanBeWalkedTo(ContentCheck& check, const Component& partOfWorld);
/// Reports the obstacles of that world, built or not, that stand so close together that the player would stick between
/// them: a crack that takes nobody is a seam, and every other gap a way that he can walk through.
void CheckRoomToPass(ContentCheck& check, const Component& partOfWorld);

} // namespace Zorvik
