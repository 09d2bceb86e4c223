#pragma once

#include "engine/base/Event.h"
#include "progression/missions/MissionInfo.h"

namespace Zorvik {

class Spreadsheet;

/// The missions of one world, in order. Its name is the key of its progress in the save.
class MissionLibrairy : public Asset {
public:
    struct Mission {
        void Describe(Fields& fields);
        void OnIndexChanged() { indexChanged = true; }
        void Remove() { onRemove(*this); }

        Event<Mission&> onRemove;
        /// Its number in ids and analytics. Left out of the content, it is the position in the list.
        float index = -1;
        bool indexChanged = false;
        Ref<MissionInfo> missionInfo;
    };

    void Describe(Fields& fields) override;
    void Read(const DataNode& node, ContentReader& reader) override;
    void Check(ContentCheck& check) override;

    Ref<MissionLibrairy> prevMissionLibrary() const { return m_prevMissionLibrary; }
    /// How many missions the libraries before this one hold.
    int GetIndexOffset() const;
    /// The number of a mission across all worlds.
    int GlobalStep(const Mission& mission) const;

    /// Sorts by index, if any was changed.
    void UpdateIndexes();
    void RefreshAll();

    std::vector<Mission> allMissions;

private:
    /// The price of the purchase that a saving mission is for, with the levels of it that no earlier mission asked
    /// for; null if no mission after it names one.
    std::optional<uint64_t> NextPurchasePrice(size_t saving, std::string& row) const;

    Ref<MissionLibrairy> m_prevMissionLibrary;
    /// The world's sheet of purchases, whose prices the saving missions must ask for.
    Ref<Spreadsheet> m_purchaseSheet;
};

/// Lists the titles of a whole chain of libraries, for designers.
class MissionsToTextExporter : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Fills `text` and logs it.
    void Print();

    Ref<MissionLibrairy> lastMissionLibrairy;
    std::string text;

private:
    /// Returns the number of the next mission.
    int Print(const Ref<MissionLibrairy>& library);
};

} // namespace Zorvik
