#pragma once

#include "engine/base/Object.h"

#include <cstdint>
#include <optional>

namespace Zorvik {

class SceneObject;
class StructuresUpgrades;

/// A structure that an unlocker can make appear.
class IBuildableStructure {
public:
    virtual ~IBuildableStructure() = default;

    /// Appears at level 1, with its effects.
    virtual void Build() = 0;
    /// Reaches the same state in silence, because the save already holds the purchase.
    virtual void BuildFromLoad() = 0;
    /// What the renovation bubble and the camera point at.
    virtual Ref<SceneObject> GetBuildTarget() = 0;
};

/// A structure whose level an unlocker can raise. Levels count from 1.
class IUpgradableStructure {
public:
    virtual ~IUpgradableStructure() = default;

    /// Switches to the level, with its effects.
    virtual void Upgrade(uint64_t level) = 0;
    /// Reaches the same state in silence, at load.
    virtual void InitUpgradeLevel(uint64_t level) = 0;
    /// What the unlocker of that level points at.
    virtual Ref<SceneObject> GetObjectToUpgrade(uint64_t level) = 0;
    /// How many rows its table has, for `authoring check`; nothing for a structure that has no table.
    virtual std::optional<size_t> LevelCount(const StructuresUpgrades&) const { return std::nullopt; }
};

} // namespace Zorvik
