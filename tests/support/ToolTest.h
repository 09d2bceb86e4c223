#pragma once

#include "core/economy/UnlockableSavedInfos.h"
#include "stations/forge/ToolLevel.h"
#include "support/StationTest.h"
#include "world/missions/MissionTarget.h"
#include "world/visuals/ToolManagerEM.h"

namespace Zorvik {

/// For the forge and for what its tools are used on.
class ToolTest : public StationTest {
protected:
    /// Within reach of a tree at [-4, 0, 0].
    static constexpr Vec3 kBesideTree{-4, 0, -1.3f};

    /// Puts that tool level into the save of the next boot.
    void OwnTools(uint64_t level) {
        EditSave([level](GameDatas& datas) {
            const auto record = std::make_shared<UnlockableSavedInfos>();
            record->SetCurrentLevel(level);
            datas.unlockableSavedInfosDictionary[std::string(ToolLevel::kRecordKey)] = record;
        });
    }

    /// Whether missions may send the player to the tree or rock of that name.
    bool IsPointedAt(std::string_view node) {
        return FindObject(node).Find("Target")->GetComponent<MissionTarget>()->IsActiveAndEnabled();
    }
    static Tool::Type HeldTool() { return Player().ToolManager()->currentToolType(); }
};

} // namespace Zorvik
