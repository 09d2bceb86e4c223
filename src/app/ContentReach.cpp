#include "app/ContentReach.h"

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "progression/guidance/DirectionalLine.h"
#include "stations/forge/ToolUpgrader.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "stations/unlocking/CurrenciesUnlockerVisual.h"
#include "stations/unlocking/StructureUnlockers.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/buttons/ZorvikButtonWorldTouch.h"
#include "world/handover/CurrencyStackInteractable.h"
#include "world/interaction/AInteractable.h"
#include "world/interaction/GroundMarking.h"
#include "world/interaction/InteractionWorldCanvas.h"
#include "world/interaction/InteractionZone.h"
#include "world/missions/MissionTarget.h"

#include <fmt/format.h>

#include <map>

namespace Zorvik {
namespace {

/// Square metres that two areas on the ground may share and still count as side by side.
constexpr float kLeastOverlap = 0.01f;

std::string Area(const Rect& area) {
    return fmt::format("x {:.2f} to {:.2f}, z {:.2f} to {:.2f}", area.min.x, area.max.x, area.min.y, area.max.y);
}

std::string Units(const Rect& area) {
    return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", area.min.x, area.min.y, area.max.x, area.max.y);
}

Rect Union(const Rect& one, const Rect& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// The area that the four corners of a rectangle take once each is moved by `move`.
template <class Move>
Rect MovedArea(const Rect& rect, const Move& move) {
    std::optional<Rect> area;
    for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 point = move(corner);
        area = area ? Union(*area, {point, point}) : Rect{point, point};
    }
    return *area;
}

float OverlapArea(const Rect& one, const Rect& other) {
    const Vec2 size = glm::min(one.max, other.max) - glm::max(one.min, other.min);
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

/// The path below the template's root.
std::string PathIn(const SceneObject& object, const SceneObject& root) {
    std::string path;
    for (const SceneObject* step = &object; step && step != &root; step = step->Parent())
        path = path.empty() ? step->Name() : fmt::format("{}/{}", step->Name(), path);
    return path.empty() ? root.Name() : path;
}

/// A fault met in a base is met again in every template and every place that uses it: it is told once, for the
/// first of them, with the number of the others.
class Findings {
public:
    void Tell() const {
        for (const Finding& finding : m_findings) {
            Log::Error("{}{}", finding.text,
                       finding.others > 0 ? fmt::format(" (and {} more like it)", finding.others) : "");
        }
    }

    /// Where it is written is the file and line of `written`, when that is known, and else the template's file.
    void Add(const std::string& templatePath, const SceneObject& object, const std::string& what,
             const Object* written = nullptr) {
        const auto [known, isNew] = m_byKind.try_emplace(fmt::format("{}: {}", object.Name(), what), m_findings.size());
        if (!isNew) {
            ++m_findings[known->second].others;
            return;
        }
        const DataNode* source = written ? Content::Get().SourceOf(*written) : nullptr;
        const std::string where = source ? source->KeyWhere().ToString() : Content::Get().DisplayPath(templatePath);
        m_findings.push_back({fmt::format("{}: {}: {}", where, PathIn(object, *m_root), what)});
    }
    void SetRoot(const SceneObject& root) { m_root = &root; }

private:
    struct Finding {
        std::string text;
        int others = 0;
    };

    std::vector<Finding> m_findings;
    std::map<std::string, size_t> m_byKind;
    const SceneObject* m_root = nullptr;
};

// ---- Buttons

/// A bare Graphic paints nothing: it only takes touches.
bool IsPainted(const Graphic& graphic) {
    return typeid(graphic) != typeid(Graphic) && graphic.IsEnabled() && graphic.renderAlpha > 0 &&
           graphic.color.a > 0 && !dynamic_cast<const CanvasParticles*>(&graphic);
}

/// Calls `visit` for each graphic on and under the button's object, and not under a control of its own.
template <class Visit>
void WalkButton(const SceneObject& object, const SceneObject& button, const Visit& visit) {
    if (&object != &button && (!object.IsActive() || object.GetComponent<Selectable>()))
        return;
    for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>())
        visit(*graphic);
    for (const auto& child : object.Children())
        WalkButton(*child, button, visit);
}

/// Where a graphic is, in the units of the button's own rectangle.
Rect AreaInButton(const Graphic& graphic, const RectTransform& button) {
    const RectTransform& rect = graphic.GetRect();
    return MovedArea(rect.LocalRect(), [&](Vec2 corner) {
        return Vec2(button.InverseTransformPoint(rect.TransformPoint(Vec3(corner, 0))));
    });
}

// A button in the world takes touches on its whole rectangle, through the collider that is fitted to it; one on the
// screen, on the graphics that are raycast targets.
void CheckButton(const ZorvikButton& button, const std::string& templatePath, Findings& findings) {
    const RectTransform& rect = button.GetRect();
    std::optional<Rect> touched;
    if (button.GetComponent<ZorvikButtonWorldTouch>()) {
        touched = rect.LocalRect();
    } else {
        WalkButton(button.GetObject(), button.GetObject(), [&](const Graphic& graphic) {
            if (graphic.IsEnabled() && graphic.raycastTarget) {
                const Rect area = AreaInButton(graphic, rect);
                touched = touched ? Union(*touched, area) : area;
            }
        });
    }
    if (!touched) {
        findings.Add(templatePath, button.GetObject(), "nothing on it takes a touch");
        return;
    }
    WalkButton(button.GetObject(), button.GetObject(), [&](const Graphic& graphic) {
        const Rect area = AreaInButton(graphic, rect);
        if (IsPainted(graphic) && !Covers(*touched, area)) {
            findings.Add(templatePath, graphic.GetObject(),
                         fmt::format("is drawn over {} of its button, which takes touches only over {}", Units(area),
                                     Units(*touched)));
        }
    });
}

// ---- Zones

/// The station that an object belongs to: the thing that stands at the top of the world, below its groups. A pay zone
/// belongs to the station whose spot it stands on.
const SceneObject* StationOf(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* step = &object; step && step != &root; step = step->Parent()) {
        const Ref<StandOnSpot> stand = step->GetComponent<StandOnSpot>();
        if (stand && stand->Spot() && &stand->Spot()->GetObject() != step)
            return StationOf(stand->Spot()->GetObject(), root);
    }
    const SceneObject* station = &object;
    for (const SceneObject* step = &object; step && step != &root; step = step->Parent()) {
        const bool isGroup = step->Components().size() <= 1;
        if (!isGroup)
            station = step;
        if (step->Parent() == &root)
            break;
    }
    return station;
}

struct Placed {
    const SceneObject* object;
    const SceneObject* station;
    Rect area;
};

/// The ground that a box takes, in the x and z of `space`.
Rect GroundAreaIn(const BoxCollider& box, const Transform& space) {
    return MovedArea(GroundArea(box), [&](Vec2 corner) {
        const Vec3 point = space.InverseTransformPoint(box.GetTransform().TransformPoint({corner.x, 0, corner.y}));
        return Vec2(point.x, point.z);
    });
}

/// The game fits a pay zone's trigger to its plate as the plate lies at rest, measured from the plate's swelling: the
/// box is only right where the swelling and the zone lie alike on the ground.
void CheckPlateFitting(const SceneObject& marking, const InteractionZone& zone, const std::string& templatePath,
                       Findings& findings) {
    const Ref<CurrenciesUnlockerVisual> plate = marking.GetComponent<CurrenciesUnlockerVisual>();
    if (!plate || !plate->scaler)
        return;
    constexpr float kCentimetre = 0.01f;
    const Transform& swell = *plate->scaler;
    for (const Vec3 point : {Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1)}) {
        // The swelling at rest: where it is and how it is turned, at its own size.
        const Vec3 fitted = swell.Position() + swell.Rotation() * point;
        const Vec3 taken = zone.GetTransform().TransformPoint(point);
        if (glm::length(Vec2(fitted.x - taken.x, fitted.z - taken.z)) > kCentimetre) {
            findings.Add(templatePath, zone.GetObject(),
                         fmt::format("its trigger is fitted to the plate {} as if they lay alike, but they are placed "
                                     "or turned apart on the ground",
                                     marking.Name()));
            return;
        }
    }
}

/// What the farmer and the guidance ring measure, as the game has them.
struct Measures {
    /// Of the farmer's collider.
    float farmerRadius = 0;
    /// Of the ring at the end of the guidance line: at scale 1, and the least that it shrinks to.
    float ringReach = 0;
    float leastRingReach = 0;
};

/// Where missions can send the farmer in a template: the targets written in it, and those that the piles, plates and
/// forges make where they stand.
struct Target {
    /// What places it, as it is written.
    const Component* placer;
    Vec3 point;
};

std::vector<Target> TargetsIn(const SceneObject& root) {
    std::vector<Target> targets;
    for (const Ref<MissionTarget>& target : root.GetComponentsInChildren<MissionTarget>(Inactive::Include))
        targets.push_back({target.Get(), target->GetTransform().Position()});
    const auto add = [&](const Component& maker, Vec3 offset) {
        targets.push_back({&maker, maker.GetTransform().TransformPoint(offset)});
    };
    for (const Ref<MoneyStackInteractable>& pile :
         root.GetComponentsInChildren<MoneyStackInteractable>(Inactive::Include))
        add(*pile, pile->MissionTargetOffset());
    for (const Ref<CurrencyStackInteractable>& pile :
         root.GetComponentsInChildren<CurrencyStackInteractable>(Inactive::Include))
        add(*pile, pile->MissionTargetOffset());
    for (const Ref<ToolUpgrader>& forge : root.GetComponentsInChildren<ToolUpgrader>(Inactive::Include))
        add(*forge, forge->MissionTargetOffset());
    return targets;
}

/// The guidance ring fits itself within where the farmer meets the trigger of the zone under it, but never below its
/// least size: a target so near the edge of its trigger is rung with more ground than works.
void CheckRings(const SceneObject& root, const std::string& templatePath, const Measures& measures,
                Findings& findings) {
    const std::vector<Ref<AInteractable>> interactables =
        root.GetComponentsInChildren<AInteractable>(Inactive::Include);
    for (const auto& [placer, point] : TargetsIn(root)) {
        float reach = 0;
        const AInteractable* met = nullptr;
        for (const Ref<AInteractable>& interactable : interactables) {
            const Ref<InteractionZone>& zone = interactable->interactionZone();
            const float here = zone && zone->Admits(EntityLayer::Player)
                                   ? StandingReach(*interactable, point, measures.farmerRadius)
                                   : 0;
            if (here > reach) {
                reach = here;
                met = interactable.Get();
            }
        }
        if (met && reach < std::min(measures.leastRingReach, measures.ringReach)) {
            findings.Add(templatePath, placer->GetObject(),
                         fmt::format("the guidance ring here reaches at least {:.2f} m, but the farmer meets the "
                                     "trigger of {} only within {:.2f} m of it",
                                     std::min(measures.leastRingReach, measures.ringReach),
                                     PathIn(met->interactionZone()->GetObject(), root), reach),
                         placer);
        }
    }
}

void CheckZones(const SceneObject& root, const std::string& templatePath, const Measures& measures,
                Findings& findings) {
    std::vector<Placed> markings;
    std::vector<Placed> triggers;
    for (const Ref<AInteractable>& interactable : root.GetComponentsInChildren<AInteractable>(Inactive::Include)) {
        const Ref<InteractionZone>& zone = interactable->interactionZone();
        const Ref<BoxCollider> box = zone ? zone->GetComponent<BoxCollider>() : nullptr;
        const SceneObject* marking = interactable->GroundMarking();
        if (!box)
            continue;
        const SceneObject* station = StationOf(interactable->GetObject(), root);
        if (!interactable.As<InteractionWorldCanvas>())
            triggers.push_back({&zone->GetObject(), station, GroundAreaIn(*box, root.GetTransform())});
        const std::optional<Rect> area = marking ? GroundMarkingArea(*marking, zone->GetTransform()) : std::nullopt;
        if (!area)
            continue;
        markings.push_back({marking, station, *GroundMarkingArea(*marking, root.GetTransform())});
        CheckPlateFitting(*marking, *zone, templatePath, findings);
        // The farmer meets the trigger with the edge of his collider: a marking may reach past the box by as much.
        const float reach = zone->Admits(EntityLayer::Player) ? measures.farmerRadius : 0;
        if (!IsWithinReach(*box, *area, reach)) {
            findings.Add(templatePath, zone->GetObject(),
                         fmt::format("its trigger takes {} m, short of its marking {}, drawn over {} m, even as the "
                                     "farmer's collider of {:.2f} m meets it",
                                     Area(GroundArea(*box)), marking->Name(), Area(*area), reach),
                         box.Get());
        }
    }
    for (const Placed& marking : markings) {
        for (const Placed& trigger : triggers) {
            const float overlap = OverlapArea(marking.area, trigger.area);
            if (marking.station == trigger.station || overlap < kLeastOverlap)
                continue;
            findings.Add(templatePath, *marking.object,
                         fmt::format("this marking, of {}, lies over {:.2f} m2 of the trigger of {}, of {}",
                                     PathIn(*marking.station, root), overlap, PathIn(*trigger.object, root),
                                     PathIn(*trigger.station, root)));
        }
    }
    CheckRings(root, templatePath, measures, findings);
}

/// As the shipped farmer and guidance have them; nothing where they are missing, which is told elsewhere.
Measures MeasuresOf(Content& content) {
    Measures measures;
    if (const Ref<SceneObject> farmer = content.Load<SceneObject>("characters/player")) {
        if (const Ref<CapsuleCollider> body = farmer->GetComponent<CapsuleCollider>())
            measures.farmerRadius = body->WorldShape().extents.x;
    }
    if (const Ref<SceneObject> guide = content.Load<SceneObject>("loading/tasks")) {
        if (const Ref<DirectionalLine> line = guide->GetComponentInChildren<DirectionalLine>(Inactive::Include)) {
            measures.ringReach = line->SelectorReach();
            measures.leastRingReach = line->LeastSelectorReach();
        }
    }
    return measures;
}

} // namespace

void CheckReach(Content& content) {
    const Measures measures = MeasuresOf(content);
    Findings findings;
    for (const auto& [path, root] : content.Templates()) {
        if (!path.starts_with("templates/"))
            continue;
        findings.SetRoot(*root);
        for (const Ref<ZorvikButton>& button : root->GetComponentsInChildren<ZorvikButton>(Inactive::Include))
            CheckButton(*button, path, findings);
        CheckZones(*root, path, measures, findings);
    }
    findings.Tell();
}

} // namespace Zorvik
