/*
 * Checks a world's purchase chain and the ground its player walks on, and reports each problem to
 * a ContentCheck as an error. The helpers that judge one link return a sentence fragment or
 * nothing, and CheckChain puts the link's name and progression index in front of it. Links are
 * judged against the whole list, so its order does not decide whether a predecessor is found. The
 * walking check surveys one navigation mesh with the ruins left out, then tests from the player's
 * position the zones that have to be reached.
 */
#include "progression/branches/WorldChecks.h"

#include "core/economy/AUpgradeAsset.h"
#include "core/sheets/Spreadsheet.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "stations/unlocking/HelperUnlocker.h"
#include "world/interaction/APassiveInteractable.h"
#include "world/interaction/InteractionZone.h"
#include "world/map/Map.h"

namespace Zorvik {
namespace {

using Links = std::vector<Ref<ChainLink>>;
using PayZone = CurrenciesUnlockerInteractable;

/// Metres by which a helper may miss its spot.
constexpr float kSpotTolerance = 0.5f;
// Links of another type cast to null and are skipped, so the test gets a real pay zone and an
// empty list gives false.
bool AnyPayZone(const Links& links, const auto& test) {
    return std::ranges::any_of(links, [&](const Ref<ChainLink>& link) {
        const Ref<PayZone> payZone = link.As<PayZone>();
        return payZone && test(*payZone);
    });
}

/// These say what is wrong with a link; nothing if all is well.
std::optional<std::string> FaultOfPlace(const Ref<ChainLink>& link, const ProgressionIndex& index, const Links& links) {
    const Ref<PayZone> payZone = link.As<PayZone>();
    if (index.branch < 0 && index.side)
        return "hangs from what is owned from the start, which is never bought";
    // An index at branch 0 or below and without a side has nothing before it, so no predecessor is
    // looked for. A link that is not a pay zone fails here, whatever else is right about it.
    if (index.branch <= 0 && !index.side) {
        if (payZone && payZone->interactLevel == 1)
            return std::nullopt;
        return "opens the chain, which only a level-1 pay zone can";
    }

    const std::string previous = index.Previous().ToString();
    // Compares the stored text and not a parsed index, so a predecessor counts only if its index
    // is spelled exactly as ToString writes it.
    const auto isPrevious = [&](const Ref<ChainLink>& other) { return other->progressionIndex == previous; };
    const auto found = std::ranges::find_if(links, isPrevious);
    if (found == links.end())
        return "follows a gap: nothing stands at " + previous;
    // A tool may wait on another tool; only a link of a different type is refused.
    if ((*found)->BalancingType() == ChainLink::kTool && link->BalancingType() != ChainLink::kTool)
        return "waits on a tool level, which may have been bought in another world";
    return std::nullopt;
}

std::optional<std::string> FaultOfPrice(const PayZone& payZone) {
    const auto isOwed = [](const CurrencyTable::Entry& cost) { return cost.second > 0; };
    // Also true of an empty table, so a zone with no costs at all counts as free, just like one
    // whose costs are all 0.
    if (std::ranges::none_of(*payZone.defaultCurrenciesCost, isOwed))
        return "is free, and a pay zone with nothing to take never completes";
    if (payZone.defaultCurrenciesCost->Contains(CurrencyType::AnyMoney))
        return "costs AnyMoney, which nobody holds";
    // The default costs are all there is to judge when no sheet is attached. With one, the zone's
    // row must exist as well and hold more than 0 in at least one of the three columns.
    if (!payZone.spreadsheet)
        return std::nullopt;
    const SmartDatas& sheet = payZone.spreadsheet->smartData();
    const std::string row = payZone.SheetRow();
    const auto hasPrice = [&](std::string_view column) { return sheet.GetValue<uint64_t>(row, column) > 0; };
    if (sheet.GotID(row) && (hasPrice("Money") || hasPrice("Wood") || hasPrice("Stone")))
        return std::nullopt;
    return fmt::format("has no price in the row {} of {}", row, payZone.spreadsheet->url);
}

// Looks just one level down: level 3 needs a zone of level 2 with the same key, and that zone is
// answerable for level 1 when its own turn comes. Level 1 needs nothing below it.
std::optional<std::string> FaultOfLevel(const PayZone& payZone, const Links& links) {
    const auto isLevelBelow = [&](const PayZone& other) {
        return other.Key() == payZone.Key() && other.interactLevel + 1 == payZone.interactLevel;
    };
    if (payZone.interactLevel == 1 || AnyPayZone(links, isLevelBelow))
        return std::nullopt;
    return fmt::format("follows a gap: nothing sells level {} of its key", payZone.interactLevel - 1);
}

std::optional<std::string> FaultOfKey(const HelperUnlocker& helper, const Links& links) {
    // A helper and a pay zone with equal keys would share one saved record, so a single match is
    // enough to report.
    const auto sharesRecord = [&](const PayZone& other) {
        return other.Key() == helper.helperUpgradeAsset()->saveKey();
    };
    if (!AnyPayZone(links, sharesRecord))
        return std::nullopt;
    return "has the save key of a structure";
}

/// A zone that only resizes a label or a bubble need not be entered, and that of an animal moves.
bool MustBeReached(const InteractionZone& zone) {
    // Includes inactive parents, so that a zone under something switched off still finds its
    // owner.
    const Ref<AInteractable> owner = zone.GetComponentInParent<AInteractable>(Inactive::Include);
    return !owner.As<APassiveInteractable>() && !zone.GetComponentInParent<Entity>(Inactive::Include);
}

bool CanBeReached(const InteractionZone& zone, const NavigationMesh& mesh, Vec3 start) {
    // Whoever is not the player walks to the zone's own interaction spot and may miss it by half a
    // metre.
    if (zone.acceptedEntityLayer() != EntityLayer::Player)
        return mesh.CanWalk(start, zone.interactPosForAI()->Position(), kSpotTolerance);
    // The player only has to get inside: the middle of a tree's zone is the tree.
    const ColliderShape shape = zone.GetComponent<Collider>()->WorldShape();
    // The goal lies at the start's height, so a collider centred above the ground does not lift it
    // off the mesh. The smaller extent is the tolerance: with extents of 2 by 1, the walk must end
    // within 1 metre of the middle.
    return mesh.CanWalk(start, {shape.center.x, start.y, shape.center.z}, std::min(shape.extents.x, shape.extents.z));
}

} // namespace

void CheckChain(ContentCheck& check, const Links& links) {
    OrderedSet<std::string> checkpoints;
    for (const Ref<ChainLink>& link : links) {
        // Takes an optional, so that a helper's result can be passed straight in; an empty one
        // reports nothing.
        const auto report = [&](const std::optional<std::string>& fault) {
            if (fault)
                check.Error(fmt::format("{} ({}) {}", link->BalancingName(), link->progressionIndex, *fault));
        };
        const std::optional<ProgressionIndex> index = ProgressionIndex::Parse(link->progressionIndex);
        if (!index) {
            // The checks below need a parsed index, so a link without one gets this single error
            // and the loop moves on.
            report("has no place in the chain yet: run 'authoring sync'");
            continue;
        }
        report(FaultOfPlace(link, *index, links));
        // The type is tested first, so the names of tools are neither compared nor remembered. Of
        // two other links that share a name, the later one is reported.
        if (link->BalancingType() != ChainLink::kTool && !checkpoints.Add(link->BalancingName()))
            report("has the checkpoint name of another purchase");
        // A negative branch marks what is owned from the start, so its price and level are not
        // looked at.
        if (const Ref<PayZone> payZone = link.As<PayZone>(); payZone && index->branch >= 0) {
            report(FaultOfPrice(*payZone));
            report(FaultOfLevel(*payZone, links));
        }
        if (const Ref<HelperUnlocker> helper = link.As<HelperUnlocker>())
            report(FaultOfKey(*helper, links));
    }
}

void CheckZonesCanBeWalkedTo(ContentCheck& check, const Component& partOfWorld) {
    const Ref<Map> world = partOfWorld.GetComponentInParent<Map>(Inactive::Include);
    if (!world)
        return;
    const auto unlockers = world->GetComponentsInChildren<ACurrencyUnlockerInteraction>(Inactive::Include);
    // Leaves out whatever hangs below an unlocker's ruin. The survey and the zone loop share this
    // test, so the mesh and the zones describe the same finished world.
    const auto standsAtTheEnd = [&](const Component& part) {
        return std::ranges::none_of(unlockers, [&](const Ref<ACurrencyUnlockerInteraction>& unlocker) {
            return unlocker->Ruin() && part.GetTransform().IsChildOf(unlocker->Ruin()->GetTransform());
        });
    };
    const std::unique_ptr<NavigationMesh> mesh = world->GetComponent<NavigationSurface>()->Survey(standsAtTheEnd);
    const Vec3 start = world->playerEntity->GetTransform().Position();
    for (const Ref<InteractionZone>& zone : world->GetComponentsInChildren<InteractionZone>(Inactive::Include)) {
        // The two filters come first, so that a walk is searched only for zones that need one.
        if (!MustBeReached(*zone) || !standsAtTheEnd(*zone) || CanBeReached(*zone, *mesh, start))
            continue;
        const Vec3 spot = zone->interactPosForAI()->Position();
        check.Error(
            fmt::format("{} at [{:.1f}, {:.1f}] cannot be walked to", zone->GetObject().Path(), spot.x, spot.z));
    }
}

} // namespace Zorvik
