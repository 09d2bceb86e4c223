#include "progression/missions/MissionLibrairy.h"

#include "core/sheets/Spreadsheet.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"

namespace Zorvik {

void MissionLibrairy::Mission::Describe(Fields& fields) {
    fields("index", index);
    fields.Required("missionInfo", missionInfo);
}

void MissionLibrairy::Describe(Fields& fields) {
    fields("m_prevMissionLibrary", m_prevMissionLibrary);
    fields("allMissions", allMissions);
    fields("m_purchaseSheet", m_purchaseSheet);
}

void MissionLibrairy::Read(const DataNode& node, ContentReader& reader) {
    Asset::Read(node, reader);
    for (size_t i = 0; i < allMissions.size(); ++i) {
        if (allMissions[i].index < 0)
            allMissions[i].index = float(i);
    }
    for (Ref<MissionLibrairy> earlier = m_prevMissionLibrary; earlier; earlier = earlier->m_prevMissionLibrary) {
        if (earlier == this) {
            reader.Error(node, "the chain of libraries is a cycle");
            m_prevMissionLibrary = nullptr;
        }
    }
}

void MissionLibrairy::Check(ContentCheck& check) {
    for (const Ref<MissionLibrairy>& other : Content::Get().LoadAll<MissionLibrairy>()) {
        if (other != this && other->Name() == Name())
            check.Error(fmt::format("'{}' has the same name, and would share its progress", other->Path()));
    }
    // A saving mission that asks for more or less than the price on the plate misleads the player.
    for (size_t i = 0; i < allMissions.size(); ++i) {
        const MissionInfo& saving = *allMissions[i].missionInfo;
        if (!saving.savesForNextPurchase)
            continue;
        if (!m_purchaseSheet) {
            check.Error(
                fmt::format("'{}' saves for a purchase, but m_purchaseSheet names no sheet of prices", saving.title()));
            continue;
        }
        std::string row;
        const std::optional<uint64_t> price = NextPurchasePrice(i, row);
        const uint64_t amount = saving.CurrentMissionTargetValue();
        if (!price)
            check.Error(fmt::format("'{}' saves for a purchase, but no mission after it names one that {} prices",
                                    saving.title(), m_purchaseSheet->Path()));
        else if (*price != amount)
            check.Error(fmt::format("'{}' asks for {}, but {} costs {}", saving.title(), amount, row, *price));
    }
}

std::optional<uint64_t> MissionLibrairy::NextPurchasePrice(size_t saving, std::string& row) const {
    const SmartDatas& prices = m_purchaseSheet->smartData();
    for (size_t i = saving + 1; i < allMissions.size(); ++i) {
        const auto* purchase = allMissions[i].missionInfo->GetCurrentContext<StructureContext>();
        if (!purchase || purchase->key.empty())
            continue;
        // A station's level, or a level of the tools.
        for (const std::string& id : {fmt::format("{}_{}", purchase->key, purchase->level),
                                      fmt::format("{}_Upgrade_{}", purchase->key, purchase->level)}) {
            if (prices.GotID(id)) {
                row = id;
                return prices.GetValue<uint64_t>(id, "Money");
            }
        }
    }
    return std::nullopt;
}

int MissionLibrairy::GetIndexOffset() const {
    const Ref<MissionLibrairy>& previous = m_prevMissionLibrary;
    return previous ? previous->GetIndexOffset() + int(previous->allMissions.size()) : 0;
}

int MissionLibrairy::GlobalStep(const Mission& mission) const {
    return RoundToInt(mission.index) + GetIndexOffset();
}

void MissionLibrairy::UpdateIndexes() {
    if (std::ranges::any_of(allMissions, &Mission::indexChanged))
        std::ranges::stable_sort(allMissions, {}, &Mission::index);
}

void MissionLibrairy::RefreshAll() {
    for (const Mission& mission : allMissions)
        mission.missionInfo->RefreshAutoTitle();
}

void MissionsToTextExporter::Describe(Fields& fields) {
    fields("lastMissionLibrairy", lastMissionLibrairy);
}

void MissionsToTextExporter::Print() {
    text.clear();
    Print(lastMissionLibrairy);
    Log::Info("{}", text);
}

int MissionsToTextExporter::Print(const Ref<MissionLibrairy>& library) {
    if (!library)
        return 0;
    int number = Print(library->prevMissionLibrary());
    for (const MissionLibrairy::Mission& mission : library->allMissions)
        text += fmt::format("{} - {}\n", number++, mission.missionInfo->title());
    return number;
}

} // namespace Zorvik
