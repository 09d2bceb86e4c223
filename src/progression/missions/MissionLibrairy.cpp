/*
 * Loads, orders, numbers and validates the missions of one world, and links each library to the
 * one before it. Reading fills in absent indexes and cuts a chain that leads back to its own
 * start; the recursive walks in GetIndexOffset and Print need a chain that ends. Checking compares
 * what a saving mission asks for with a price that NextPurchasePrice adds up from the purchase
 * sheet. The exporter walks the same chain, earliest library first, to number the titles.
 */
#include "progression/missions/MissionLibrairy.h"

#include "core/sheets/Spreadsheet.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"

namespace Zorvik {

void MissionLibrairy::Mission::Describe(Fields& fields) {
    fields("index", index).InRange(-1, 1000000);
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
        // A negative index stands for one left out. The position counts from 0, so the third entry
        // gets 2, whatever indexes its neighbours state.
        if (allMissions[i].index < 0)
            allMissions[i].index = float(i);
    }
    for (Ref<MissionLibrairy> earlier = m_prevMissionLibrary; earlier; earlier = earlier->m_prevMissionLibrary) {
        if (earlier == this) {
            reader.Error(node, "the chain of libraries is a cycle");
            // Clearing the link also ends the walk: `earlier` is this library, so the loop's next
            // step reads the null just written.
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
        // NextPurchasePrice dereferences the sheet, so a library without one has to be turned away
        // before the call.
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

namespace {

/// The sheet's row of a station's level, or of a level of the tools; empty if it has neither.
std::string PriceRow(const SmartDatas& prices, const std::string& key, uint64_t level) {
    // For a key K at level 2 this tries K_2, then K_Upgrade_2. When the sheet has both, the first
    // wins.
    for (std::string id : {fmt::format("{}_{}", key, level), fmt::format("{}_Upgrade_{}", key, level)}) {
        if (prices.GotID(id))
            return id;
    }
    return {};
}

} // namespace

// Takes the first later mission whose structure has a row in the sheet for its level; unpriced
// structures are passed over. `row` is written only when a price is returned.
std::optional<uint64_t> MissionLibrairy::NextPurchasePrice(size_t saving, std::string& row) const {
    const SmartDatas& prices = m_purchaseSheet->smartData();
    for (size_t i = saving + 1; i < allMissions.size(); ++i) {
        const auto* purchase = allMissions[i].missionInfo->GetCurrentContext<StructureContext>();
        if (!purchase || purchase->key.empty() || PriceRow(prices, purchase->key, purchase->level).empty())
            continue;
        // The levels in between, that no mission asks for, are bought on the way: the tools go 1, 4, 5...
        std::optional<uint64_t> lastBought;
        // If missions before the saving one asked for levels 1 and 4 and the purchase is level 6,
        // `lastBought` ends at 4 and the price is the rows of 5 and 6 together.
        for (size_t earlier = 0; earlier < saving; ++earlier) {
            const auto* bought = allMissions[earlier].missionInfo->GetCurrentContext<StructureContext>();
            if (bought && bought->key == purchase->key && bought->level < purchase->level)
                lastBought = std::max(lastBought.value_or(0), bought->level);
        }
        // With no earlier mission for this key, only the purchase's own level is priced.
        const uint64_t from = lastBought ? *lastBought + 1 : purchase->level;
        uint64_t price = 0;
        for (uint64_t level = from; level <= purchase->level; ++level) {
            const std::string id = PriceRow(prices, purchase->key, level);
            // A level in between that has no row adds nothing to the sum.
            price += id.empty() ? 0 : prices.GetValue<uint64_t>(id, "Money");
        }
        row = PriceRow(prices, purchase->key, purchase->level);
        if (from < purchase->level)
            row = fmt::format("{} to {}", PriceRow(prices, purchase->key, from), row);
        return price;
    }
    return std::nullopt;
}

// Sums the sizes of all earlier libraries: behind libraries of 10 and 12 missions the offset is
// 22, and with none before it 0.
int MissionLibrairy::GetIndexOffset() const {
    const Ref<MissionLibrairy>& previous = m_prevMissionLibrary;
    return previous ? previous->GetIndexOffset() + int(previous->allMissions.size()) : 0;
}

int MissionLibrairy::GlobalStep(const Mission& mission) const {
    return RoundToInt(mission.index) + GetIndexOffset();
}

void MissionLibrairy::UpdateIndexes() {
    // The stable sort leaves missions with equal indexes in their existing order.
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

// Recursing before printing puts the earliest world first. A null library returns 0, so three
// missions in the first library print as 0 to 2 and the next library goes on from 3.
int MissionsToTextExporter::Print(const Ref<MissionLibrairy>& library) {
    if (!library)
        return 0;
    int number = Print(library->prevMissionLibrary());
    for (const MissionLibrairy::Mission& mission : library->allMissions)
        text += fmt::format("{} - {}\n", number++, mission.missionInfo->title());
    return number;
}

} // namespace Zorvik
