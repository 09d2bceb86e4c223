#include "progression/branches/WorldChecks.h"

#include "core/economy/AUpgradeAsset.h"
#include "core/sheets/Spreadsheet.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "stations/unlocking/HelperUnlocker.h"
#include "world/interaction/APassiveInteractable.h"
#include "world/interaction/InteractionZone.h"
#include "world/map/Map.h"

#include <limits>

namespace Zorvik {
namespace {

using Links = std::vector<Ref<ChainLink>>;
using PayZone = CurrenciesUnlockerInteractable;

/// Metres by which a helper may miss its spot.
constexpr float kSpotTolerance = 0.5f;
/// A way between two obstacles is this many of the player's widths at least, so that a clumsy hand gets through.
constexpr float kWidthsToPass = 1.5f;
/// A crack narrower than this share of his width is a seam: it takes no body, and he slides over its mouth.
constexpr float kSeamInWidths = 0.15f;
/// Whatever starts above his head is no obstacle, nor a floor that rises less than a step.
constexpr float kHeadHeight = 1.6f;
constexpr float kStepHeight = 0.1f;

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
    if (index.branch <= 0 && !index.side) {
        if (payZone && payZone->interactLevel == 1)
            return std::nullopt;
        return "opens the chain, which only a level-1 pay zone can";
    }

    const std::string previous = index.Previous().ToString();
    const auto isPrevious = [&](const Ref<ChainLink>& other) { return other->progressionIndex == previous; };
    const auto found = std::ranges::find_if(links, isPrevious);
    if (found == links.end())
        return "follows a gap: nothing stands at " + previous;
    if ((*found)->BalancingType() == ChainLink::kTool && link->BalancingType() != ChainLink::kTool)
        return "waits on a tool level, which may have been bought in another world";
    return std::nullopt;
}

std::optional<std::string> FaultOfPrice(const PayZone& payZone) {
    const auto isOwed = [](const CurrencyTable::Entry& cost) { return cost.second > 0; };
    if (std::ranges::none_of(*payZone.defaultCurrenciesCost, isOwed))
        return "is free, and a pay zone with nothing to take never completes";
    if (payZone.defaultCurrenciesCost->Contains(CurrencyType::AnyMoney))
        return "costs AnyMoney, which nobody holds";
    if (!payZone.spreadsheet)
        return std::nullopt;
    const SmartDatas& sheet = payZone.spreadsheet->smartData();
    const std::string row = payZone.SheetRow();
    const auto hasPrice = [&](std::string_view column) { return sheet.GetValue<uint64_t>(row, column) > 0; };
    if (sheet.GotID(row) && (hasPrice("Money") || hasPrice("Wood") || hasPrice("Stone")))
        return std::nullopt;
    return fmt::format("has no price in the row {} of {}", row, payZone.spreadsheet->url);
}

std::optional<std::string> FaultOfLevel(const PayZone& payZone, const Links& links) {
    const auto isLevelBelow = [&](const PayZone& other) {
        return other.Key() == payZone.Key() && other.interactLevel + 1 == payZone.interactLevel;
    };
    if (payZone.interactLevel == 1 || AnyPayZone(links, isLevelBelow))
        return std::nullopt;
    return fmt::format("follows a gap: nothing sells level {} of its key", payZone.interactLevel - 1);
}

std::optional<std::string> FaultOfKey(const HelperUnlocker& helper, const Links& links) {
    const auto sharesRecord = [&](const PayZone& other) {
        return other.Key() == helper.helperUpgradeAsset()->saveKey();
    };
    if (!AnyPayZone(links, sharesRecord))
        return std::nullopt;
    return "has the save key of a structure";
}

/// A zone that only resizes a label or a bubble need not be entered, and that of an animal moves.
bool MustBeReached(const InteractionZone& zone) {
    const Ref<AInteractable> owner = zone.GetComponentInParent<AInteractable>(Inactive::Include);
    return !owner.As<APassiveInteractable>() && !zone.GetComponentInParent<Entity>(Inactive::Include);
}

bool CanBeReached(const InteractionZone& zone, const NavigationMesh& mesh, Vec3 start) {
    if (zone.acceptedEntityLayer() != EntityLayer::Player)
        return mesh.CanWalk(start, zone.interactPosForAI()->Position(), kSpotTolerance);
    // The player only has to get inside: the middle of a tree's zone is the tree.
    const ColliderShape shape = zone.GetComponent<Collider>()->WorldShape();
    return mesh.CanWalk(start, {shape.center.x, start.y, shape.center.z}, std::min(shape.extents.x, shape.extents.z));
}

/// What an obstacle covers of the ground: the corners of a box, or a centre and a radius.
struct Obstacle {
    const Collider* collider;
    std::vector<Vec2> corners;
    float radius = 0;
};

std::optional<Obstacle> ObstacleOf(const Collider& collider) {
    const ColliderShape shape = collider.WorldShape();
    if (shape.kind == ColliderShape::Kind::Ground || shape.IsEmpty() ||
        shape.center.y - shape.extents.y > kHeadHeight || shape.center.y + shape.extents.y < kStepHeight)
        return std::nullopt;
    if (shape.kind != ColliderShape::Kind::Box)
        return Obstacle{&collider, {{shape.center.x, shape.center.z}}, shape.extents.x};
    Obstacle obstacle{&collider, {}};
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 point = shape.center + shape.rotation * (Vec3(corner.x, 0, corner.y) * shape.extents);
        obstacle.corners.emplace_back(point.x, point.z);
    }
    return obstacle;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    const float t = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0;
    return glm::distance(point, from + along * t);
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether a point is inside a convex outline, whichever way round it goes.
bool IsInside(Vec2 point, const std::vector<Vec2>& outline) {
    if (outline.size() < 3)
        return false;
    bool hasLeft = false;
    bool hasRight = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        const Vec2 toPoint = point - outline[i];
        (Cross(edge, toPoint) > 0 ? hasLeft : hasRight) = true;
    }
    return !(hasLeft && hasRight);
}

bool Crosses(Vec2 from, Vec2 to, Vec2 otherFrom, Vec2 otherTo) {
    const float a = Cross(to - from, otherFrom - from);
    const float b = Cross(to - from, otherTo - from);
    const float c = Cross(otherTo - otherFrom, from - otherFrom);
    const float d = Cross(otherTo - otherFrom, to - otherFrom);
    return a * b < 0 && c * d < 0;
}

/// The room between two footprints; zero when they meet.
float Gap(const Obstacle& a, const Obstacle& b) {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        const std::vector<Vec2>& outline = other->corners;
        for (size_t c = 0; c < one->corners.size(); ++c) {
            const Vec2 corner = one->corners[c];
            const Vec2 nextCorner = one->corners[(c + 1) % one->corners.size()];
            if (IsInside(corner, outline))
                return 0;
            for (size_t i = 0; i < outline.size(); ++i) {
                const Vec2 next = outline[(i + 1) % outline.size()];
                if (Crosses(corner, nextCorner, outline[i], next))
                    return 0;
                nearest = std::min(nearest, DistanceToSegment(corner, outline[i], next));
            }
        }
    }
    return std::max(0.0f, nearest - a.radius - b.radius);
}

} // namespace

void CheckChain(ContentCheck& check, const Links& links) {
    OrderedSet<std::string> checkpoints;
    for (const Ref<ChainLink>& link : links) {
        const auto report = [&](const std::optional<std::string>& fault) {
            if (fault)
                check.Error(fmt::format("{} ({}) {}", link->BalancingName(), link->progressionIndex, *fault));
        };
        const std::optional<ProgressionIndex> index = ProgressionIndex::Parse(link->progressionIndex);
        if (!index) {
            report("has no place in the chain yet: run 'authoring sync'");
            continue;
        }
        report(FaultOfPlace(link, *index, links));
        if (link->BalancingType() != ChainLink::kTool && !checkpoints.Add(link->BalancingName()))
            report("has the checkpoint name of another purchase");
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
    const auto standsAtTheEnd = [&](const Component& part) {
        return std::ranges::none_of(unlockers, [&](const Ref<ACurrencyUnlockerInteraction>& unlocker) {
            return unlocker->Ruin() && part.GetTransform().IsChildOf(unlocker->Ruin()->GetTransform());
        });
    };
    const std::unique_ptr<NavigationMesh> mesh = world->GetComponent<NavigationSurface>()->Survey(standsAtTheEnd);
    const Vec3 start = world->playerEntity->GetTransform().Position();
    for (const Ref<InteractionZone>& zone : world->GetComponentsInChildren<InteractionZone>(Inactive::Include)) {
        if (!MustBeReached(*zone) || !standsAtTheEnd(*zone) || CanBeReached(*zone, *mesh, start))
            continue;
        const Vec3 spot = zone->interactPosForAI()->Position();
        check.Error(
            fmt::format("{} at [{:.1f}, {:.1f}] cannot be walked to", zone->GetObject().Path(), spot.x, spot.z));
    }
}

void CheckRoomToPass(ContentCheck& check, const Component& partOfWorld) {
    const Ref<Map> world = partOfWorld.GetComponentInParent<Map>(Inactive::Include);
    const Ref<CapsuleCollider> body =
        world && world->playerEntity ? world->playerEntity->GetComponent<CapsuleCollider>() : nullptr;
    if (!body)
        return;
    const float width = 2 * body->WorldShape().extents.x;
    const auto unlockers = world->GetComponentsInChildren<ACurrencyUnlockerInteraction>(Inactive::Include);
    const auto isRuin = [&](const Collider& collider) {
        return std::ranges::any_of(unlockers, [&](const Ref<ACurrencyUnlockerInteraction>& unlocker) {
            return unlocker->Ruin() && collider.GetTransform().IsChildOf(unlocker->Ruin()->GetTransform());
        });
    };
    std::vector<Obstacle> obstacles;
    for (const Ref<Collider>& collider : world->GetComponentsInChildren<Collider>(Inactive::Include)) {
        if (collider->IsTrigger() || collider->GetComponentInParent<Rigidbody>(Inactive::Include) || isRuin(*collider))
            continue;
        if (std::optional<Obstacle> obstacle = ObstacleOf(*collider))
            obstacles.push_back(std::move(*obstacle));
    }
    const size_t count = obstacles.size();
    std::vector<float> gaps(count * count);
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < count; ++j)
            gaps[i * count + j] = i < j ? Gap(obstacles[i], obstacles[j]) : gaps[j * count + i];
    }
    const auto meet = [&](size_t i, size_t j) { return i != j && gaps[i * count + j] < kSeamInWidths * width; };
    // A third one that meets both closes the way between them.
    const auto isClosed = [&](size_t i, size_t j) {
        for (size_t k = 0; k < count; ++k) {
            if (meet(i, k) && meet(j, k))
                return true;
        }
        return false;
    };
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            const float gap = gaps[i * count + j];
            if (gap < kSeamInWidths * width || gap >= kWidthsToPass * width || isClosed(i, j))
                continue;
            check.Error(fmt::format("{} and {} leave {:.2f} m between them, where a way needs {:.2f} m and a seam at "
                                    "most {:.2f} m",
                                    obstacles[i].collider->GetObject().Path(),
                                    obstacles[j].collider->GetObject().Path(), gap, kWidthsToPass * width,
                                    kSeamInWidths * width));
        }
    }
}

} // namespace Zorvik
