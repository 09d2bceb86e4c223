#include "playtest/HumanHand.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "playtest/Survey.h"
#include "progression/guidance/TaskManager.h"
#include "progression/guidance/TaskTutorialUI.h"
#include "progression/missions/MainQuestManager.h"
#include "screens/missions/MissionTopCanvas.h"
#include "stations/fields/FieldsManager.h"
#include "stations/fishing/DockBoat.h"
#include "stations/fishing/DockManager.h"
#include "stations/selling/CashierPointInteractable.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "stations/selling/SellingPoint.h"
#include "stations/unlocking/CurrenciesUnlockerInteractable.h"
#include "stations/unlocking/RenovationInteractableVisual.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"
#include "world/entities/Entity.h"
#include "world/interaction/AInteractable.h"
#include "world/interaction/APassiveInteractable.h"
#include "world/interaction/InteractionZone.h"
#include "world/missions/MissionTarget.h"
#include "world/movement/AMovementEM.h"
#include "world/stacks/StackEM.h"

#include <bit>

namespace Zorvik {
namespace {

/// A person takes this long, in seconds, to take in something new.
constexpr float kQuickest = 0.3f;
constexpr float kSlowest = 0.6f;
/// How far a finger drifts off the way it means, in degrees, and how much it wanders in a frame.
constexpr float kMostDrift = 10;
constexpr float kDriftStep = 1.5f;
/// A stick pushed at least this far means to walk; after this long, a farmer who barely moves is held up.
constexpr float kMeantPush = 0.5f;
constexpr double kStartingUp = 0.3;
constexpr float kBarelyMoving = 0.15f;
/// Standing with nothing happening for this long counts as idle, all of it; this long, and a person tries another
/// point of the marking; after this many tries, the marking is left alone for a while.
constexpr double kNothingHappens = 1.5;
constexpr double kNudgeAfter = 2;
/// How long a stand lasts after the last look at whether it is worth it.
constexpr double kStandLasts = 0.3;
constexpr int kMostNudges = 2;
constexpr double kLeftAlone = 10;
/// How near a marking must lie to what the guidance points at, and how near a button to it, in metres.
constexpr float kPointedReach = 0.5f;
constexpr float kButtonReach = 4;
/// Where nothing is marked, how near is near enough, and how long a leg of a guided walk is, in seconds.
constexpr float kNear = 2;
constexpr double kLeg = 1;
constexpr float kLookAhead = 4;
/// Pixels around the pointing hand's fingertip in which the button it shows is looked for.
constexpr float kFingertipReach = 60;
/// Held up this long, a person goes round by the way for a while.
constexpr double kGivesWay = 0.5;
constexpr double kGoesRound = 3;
/// How far ahead, in metres, a person steers round what he sees standing in his way.
constexpr float kSeesAhead = 6;
/// How far from where the guidance points a thing without a marking is taken for what it shows, in metres.
constexpr float kThingReach = 2.5f;
/// Seconds without progress that are worth telling.
constexpr double kLongWithoutProgress = 40;
/// How often a person taps a new mission's card as it leaves the middle, and how long he reads it at most.
constexpr float kTapsLeavingCard = 0.35f;
constexpr double kReadsCard = 4;
/// How often he looks up at the card right after a hire, and for how long it may take to come into sight.
constexpr float kLooksUpAfterHire = 0.5f;
constexpr double kLooksUp = 1;
/// Pixels that a drawn thing moves in a frame before a person sees it move, and how near the middle of the screen a
/// card is presented, as a share of the screen's width.
constexpr float kStill = 2;
constexpr float kMiddle = 0.1f;
/// Stands and hold-ups shorter than these are not told, nor spans without guidance shorter than the last.
constexpr double kWorthTelling = 1;
constexpr double kHeldUpLong = kGivesWay;
constexpr double kLongUnguided = 5;

Static<bool> isClicked;

void OnClicked() {
    isClicked = true;
}

uint64_t Mix(uint64_t hash, uint64_t value) {
    return (hash ^ value) * 0x100000001B3;
}

/// The running main quest; null between worlds.
Ref<MissionController> RunningQuest() {
    const Ref<MainQuestManager> manager = MainQuestManager::Instance();
    const Ref<MissionController> quest = manager ? manager->mainQuestController() : nullptr;
    return quest && quest->IsRunning() ? quest : nullptr;
}

/// Whether the mission card shows that something is still to be earned or fetched before the target can be used.
bool MustEarnFirst(const MissionController& quest) {
    if (std::ranges::any_of(quest.currentCurrencyNeeds, [](const auto& need) { return need->amountNeeded() > 0; }))
        return true;
    const MissionInfo& mission = *quest.currentMission->missionInfo;
    const auto* currency = mission.GetCurrentContext<CurrencyContext>();
    if (!currency || mission.verb != VerbType::Spend)
        return false;
    const CurrencyType good = Currency::Resolve(currency->currencyType);
    return good == Currency::CurrentWorldMoney() ? GameDatas::current().mainCurrency() == 0
                                                 : Survey::Carried(good) == 0;
}

/// The main quest's card, which takes a tap anywhere on it to show the way; null while it offers no hint.
Ref<ZorvikButton> MissionCard() {
    const Ref<MissionTopCanvas> top = UIManager::Instance()->GetTopCanvas<MissionTopCanvas>();
    if (!top)
        return nullptr;
    for (const Ref<ZorvikButton>& button : top->GetComponentsInChildren<ZorvikButton>()) {
        if (button->Name().find("Hint") != std::string::npos)
            return button;
    }
    return nullptr;
}

/// Where a button is drawn on the screen, if it can be seen and touched.
std::optional<Vec2> SeenAt(const Ref<ZorvikButton>& button) {
    if (!button || !Fingers::Reach(button->GetObject()))
        return std::nullopt;
    return RectTransform::Of(button->GetObject())->ScreenCenter();
}

/// Whether the target of a mission shows by itself whether it can serve: goods on its shelf to fetch, or room for the
/// good carried to it, as a full trough shows.
bool IsSeenToServe(const MissionController& quest) {
    const MissionInfo& mission = *quest.currentMission->missionInfo;
    if (mission.verb == VerbType::Get)
        return true;
    const auto* currency = mission.GetCurrentContext<CurrencyContext>();
    return mission.verb == VerbType::Spend && currency &&
           Currency::Resolve(currency->currencyType) != Currency::CurrentWorldMoney();
}

std::string Where(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}) in {}", point.x, point.z, Map::Current()->mapID);
}

/// Whether the station of a marking shows that there is something to get there: goods on its shelf, fish in the
/// water, room on the stack for them. Its own forecast stands for what a person reads off the screen.
bool IsOfUse(const Eyes::Marking& marking) {
    for (const SceneObject* object = &marking.front().canvas->GetObject(); object; object = object->Parent()) {
        std::vector<Ref<AInteractable>> uses = object->GetComponents<AInteractable>();
        // A marking's own trigger only swells it.
        std::erase_if(uses, [](const Ref<AInteractable>& use) { return bool(use.As<APassiveInteractable>()); });
        if (uses.empty())
            continue;
        return std::ranges::any_of(uses, [](const Ref<AInteractable>& use) {
            const Ref<InteractionZone>& zone = use->interactionZone();
            return zone && zone->IsActiveAndEnabled() && use->EntityInteractPrediction(Survey::Player());
        });
    }
    return true;
}

/// Whether a pay zone takes anything that the player has.
bool TakesWhatIsHeld(const CurrenciesUnlockerInteractable& payZone) {
    const SharedCosts& costs = payZone.currentCurrenciesCosts();
    return costs && std::ranges::any_of(*costs, [](const auto& cost) {
               return cost.second > 0 && GameDatas::current().currencies.ValueOr(cost.first) > 0;
           });
}

/// Whether a field gives something, or soon will, or takes the seed that is carried.
bool IsOfUse(const FieldsManager& field) {
    return !field.grownPatches().empty() || !field.plantedPatches().empty() ||
           (field.CanPlantSeed() && Survey::Carried(CurrencyType::Seed) > 0);
}

/// Whether a boat of the dock can be seen out at sea: the dock is at work on its own.
bool IsBoatOutInSight(const DockManager& dock) {
    const Ref<Camera> camera = Camera::Main();
    for (const Ref<DockBoat>& boat : dock.GetComponentsInChildren<DockBoat>()) {
        const Vec3 pixel = camera ? camera->WorldToScreenPoint(boat->GetTransform().Position()) : Vec3(-1);
        if (!boat->IsAvailable() && pixel.z > 0 && pixel.x >= 0 && pixel.y >= 0 && pixel.x < float(Screen::size().x) &&
            pixel.y < float(Screen::size().y) && !Eyes::IsUnderInterface(Vec2(pixel)))
            return true;
    }
    return false;
}

/// Whether what the guidance points at can be used now, or is at work on its own: what a person reads off the
/// screen, from the station's forecast, its gauges and its crops. A place that it cannot tell is given the benefit.
bool CanServe(Vec3 point) {
    const Eyes::Marking marking = Eyes::MarkingNear(point, kPointedReach);
    if (!marking.empty()) {
        const SceneObject& object = marking.front().canvas->GetObject();
        const Ref<CurrenciesUnlockerInteractable> payZone =
            object.GetComponentInParent<CurrenciesUnlockerInteractable>();
        const Ref<FieldsManager> field = object.GetComponentInParent<FieldsManager>();
        const Ref<DockManager> dock = object.GetComponentInParent<DockManager>();
        return IsOfUse(marking) || Eyes::GaugesShownAt(marking) > 0 || (field && IsOfUse(*field)) ||
               (payZone && TakesWhatIsHeld(*payZone)) || (dock && IsBoatOutInSight(*dock));
    }
    Ref<AInteractable> nearest;
    float nearestDistance = kThingReach;
    for (const Ref<AInteractable>& thing : Survey::All<AInteractable>()) {
        const Ref<InteractionZone>& zone = thing->interactionZone();
        if (thing.As<APassiveInteractable>() || !zone || !zone->IsActiveAndEnabled())
            continue;
        if (const float distance = glm::length(Flatten(zone->GetTransform().Position() - point));
            distance < nearestDistance) {
            nearest = thing;
            nearestDistance = distance;
        }
    }
    if (const Ref<FieldsManager> field = nearest ? nearest->GetComponentInParent<FieldsManager>() : nullptr)
        return IsOfUse(*field);
    return !nearest || nearest->EntityInteractPrediction(Survey::Player());
}

/// Whether the building site of the running mission shows its countdown on the screen: the place is in sight, and
/// that there is nothing to do there but wait.
bool IsCountdownInSight(const MissionController& quest) {
    const auto* structure = quest.currentMission->missionInfo->GetCurrentContext<StructureContext>();
    if (!structure)
        return false;
    for (const Ref<RenovationInteractableVisual>& site : Survey::All<RenovationInteractableVisual>()) {
        const Ref<CurrenciesUnlockerInteractable> unlocker =
            site->GetComponentInParent<CurrenciesUnlockerInteractable>();
        if (!unlocker || unlocker->Key() != structure->key || !site->renovationTimeText)
            continue;
        // Where it is drawn matters, not which pixel: the look takes nothing from the hand's own chance.
        RandomStream look(1);
        if (Eyes::PointOn(site->renovationTimeText->GetObject(), look))
            return true;
    }
    return false;
}

/// Whether the player is left to find his own way: a mission runs in the world, and nothing that is drawn shows a
/// place that can serve it. A window or a pointing hand on the screen is guidance of its own, and so is a building
/// site's countdown in sight. The reason is what was seen: the place that cannot serve, or that nothing was shown.
bool IsUnguided(std::string* reason = nullptr) {
    const Ref<MissionController> quest = RunningQuest();
    if (!quest || !quest->HasMissionEvent() || UIManager::Instance()->HaveAnActivePopup() ||
        TaskManager::Instance()->IsUsingHand())
        return false;
    const Eyes::Guidance seen = Eyes::ReadGuidance();
    if (seen.pointedAt) {
        if (CanServe(*seen.pointedAt))
            return false;
        if (reason) {
            const Eyes::Marking marking = Eyes::MarkingNear(*seen.pointedAt, kPointedReach);
            *reason = fmt::format("the arrow over {} at {}",
                                  marking.empty() ? "no marking" : marking.front().canvas->GetObject().Path(),
                                  Where(*seen.pointedAt));
        }
        return true;
    }
    if (reason)
        *reason = "nothing shown";
    return !seen.heading && !IsCountdownInSight(*quest);
}

} // namespace

HumanHand::HumanHand(Fingers& fingers, Farmhand& farmhand, uint64_t seed)
    : m_fingers(fingers), m_farmhand(farmhand), m_chance(seed * 0x9E3779B97F4A7C15 + 1) {}

std::optional<Vec2> HumanHand::PointOn(const SceneObject& object) {
    return Eyes::PointOn(object, m_chance);
}

double HumanHand::Moment() {
    return m_chance.Range(kQuickest, kSlowest);
}

void HumanHand::OnTapBegin(const SceneObject& object) {
    if (m_tapped)
        m_tapped->onClick.RemoveStatic(&OnClicked);
    m_tapped = object.GetComponentInParent<ZorvikButton>();
    // A greyed button is seen not to work; a tap on it is no surprise.
    if (m_tapped && !m_tapped->isInteractable())
        m_tapped = nullptr;
    if (!m_tapped)
        return;
    isClicked = false;
    m_tapped->onClick.AddStatic(&OnClicked);
}

void HumanHand::OnTapEnd() {
    const Ref<ZorvikButton> button = std::exchange(m_tapped, nullptr);
    if (!button)
        return;
    button->onClick.RemoveStatic(&OnClicked);
    if (isClicked && button->Name() == "HireButton") {
        const Ref<MissionController> quest = RunningQuest();
        m_hiredAt = Time::RealNow();
        m_hiredFor = quest ? uintptr_t(quest->currentMission) : 0;
    }
    if (isClicked)
        return;
    ++m_missedTaps;
    fmt::print("           a tap on {} did nothing\n", button->GetObject().Path());
}

Vec3 HumanHand::Sway(Vec3 direction) {
    m_drift = std::clamp(m_drift + m_chance.Range(-kDriftStep, kDriftStep), -kMostDrift, kMostDrift);
    return glm::angleAxis(glm::radians(m_drift), kUp) * direction;
}

std::optional<Vec3> HumanHand::SpotAt(const Transform& place) {
    const Eyes::Marking marking = Eyes::MarkingOf(place);
    if (marking.empty()) {
        m_spot.reset();
        return std::nullopt;
    }
    m_usingUntil = Time::RealNow() + kStandLasts;
    return ChooseSpot(marking);
}

bool HumanHand::IsWorthStaying() {
    m_usingUntil = Time::RealNow() + kStandLasts;
    if (m_idleOnSpot < kNudgeAfter)
        return true;
    m_idleOnSpot = 0;
    m_wantsNewSpot = true;
    return false;
}

bool HumanHand::KeepsToTheWay(const NavigationPath& way) {
    if (Time::RealNow() < m_roundUntil)
        return true;
    // What stands in the way is in plain sight: where the way turns round it a few steps ahead, so does a person. Past
    // that, he heads for where he goes across the open ground, and turns once he comes near.
    const Vec3 feet = Survey::Player().GetTransform().Position();
    for (size_t i = 1; i + 1 < way.corners.size(); ++i) {
        if (glm::length(Flatten(way.corners[i] - feet)) <= kSeesAhead)
            return true;
    }
    return false;
}

NavigationPath HumanHand::FindWay(Vec3 from, Vec3 to) {
    // What is built or pulled down is seen at once.
    const Ref<NavigationSurface> surface = Map::Current()->GetComponent<NavigationSurface>();
    if (const int revision = surface->Mesh().Revision();
        !m_ground || m_groundOf != surface || revision != m_groundRevision) {
        m_ground = Eyes::GroundAsSeen(*surface);
        m_groundOf = surface;
        m_groundRevision = revision;
    }
    return m_ground->FindPath(from, to);
}

Vec3 HumanHand::ChooseSpot(const Eyes::Marking& marking) {
    const Vec3 feet = Survey::Player().GetTransform().Position();
    const bool isSame = m_spot && m_spot->marking.front().canvas == marking.front().canvas;
    if (!isSame)
        m_nudges = 0;
    if (isSame && !std::exchange(m_wantsNewSpot, false) && Eyes::IsOn(marking, feet))
        return m_spot->point;
    m_spot = Spot{marking, Eyes::PointOn(marking, m_chance)};
    return m_spot->point;
}

void HumanHand::Watch(double now) {
    const double delta = m_lastNow < 0 ? 0 : now - m_lastNow;
    m_lastNow = now;
    const Entity& player = Survey::Player();
    const Vec3 feet = player.GetTransform().Position();
    const float moved = glm::length(Flatten(feet - std::exchange(m_lastFeet, feet)));

    const bool isMeantToWalk = m_fingers.Push() >= kMeantPush && player.movement()->allowedToMove();
    m_pushedFor = isMeantToWalk ? m_pushedFor + delta : 0;
    const bool isBlocked =
        m_pushedFor > kStartingUp && moved < kBarelyMoving * player.movement()->GetMaxSpeed() * float(delta);
    if (isBlocked) {
        m_blocked += delta;
        m_blockedStreak += delta;
        if (m_blockedStreak >= kGivesWay)
            m_roundUntil = Time::RealNow() + kGoesRound;
    } else if (const double streak = std::exchange(m_blockedStreak, 0); streak >= kHeldUpLong) {
        fmt::print("           held up for {:.1f} s at {}\n", streak, Where(feet));
    }

    // Paying is something happening; money coming in from bills behind the farmer's back is not.
    const uint64_t purse = GameDatas::current().mainCurrency();
    const bool hasPaid = purse < std::exchange(m_lastPurse, purse);
    if (const uint64_t happenings = Happenings();
        happenings != std::exchange(m_lastHappenings, happenings) || hasPaid || Eyes::IsProgressShown()) {
        m_lastHappening = now;
        m_nudges = 0;
    }
    // A wait between two goods is no idling: a stand counts once nothing at all has come of it for a while.
    const bool isWaiting =
        m_spot && moved < kBarelyMoving * float(delta) && m_lastHappening < now && Eyes::IsOn(m_spot->marking, feet);
    m_idleOnSpot = isWaiting ? m_idleOnSpot + delta : 0;
    if (m_idleOnSpot >= kNothingHappens) {
        // Only while it means to use the spot: it may also stand there waiting for something else.
        const double idle = Time::RealNow() >= m_usingUntil ? 0 : m_idleStreak == 0 ? m_idleOnSpot : delta;
        m_stoodIdle += idle;
        m_idleStreak += idle;
    } else {
        if (const double streak = std::exchange(m_idleStreak, 0); streak >= kWorthTelling)
            fmt::print("           stood {:.1f} s on {} with nothing happening, at {}\n", streak,
                       m_spot ? m_spot->marking.front().canvas->GetObject().Path() : "a marking", Where(feet));
    }

    if (const uint64_t progress = Progress(); progress != std::exchange(m_lastProgress, progress)) {
        if (now - m_progressAt >= kLongWithoutProgress)
            fmt::print("           {:.0f} s without progress until {:.1f}, at {}\n", now - m_progressAt, now,
                       Where(feet));
        m_progressAt = now;
    }
    m_longestWithoutProgress = std::max(m_longestWithoutProgress, now - m_progressAt);
    if (m_aloneDepth > 0)
        m_leaning += delta;
    std::string reason;
    if (IsUnguided(&reason)) {
        m_unguided += delta;
        if (m_unguidedStreak == 0) {
            const Ref<MissionController> quest = RunningQuest();
            m_unguidedWhy = fmt::format("at \"{}\", {}", quest->currentMission->missionInfo->title(), reason);
        }
        m_unguidedStreak += delta;
    } else if (const double streak = std::exchange(m_unguidedStreak, 0); streak >= kLongUnguided) {
        fmt::print("           unguided for {:.1f} s until {:.1f} {}\n", streak, now, m_unguidedWhy);
    }
}

void HumanHand::TapHand() {
    const Ref<HandHotSpot> hand = World::Get().FindFirst<HandHotSpot>();
    if (!hand)
        return;
    const Vec2 tip(hand->GetTransform().Position());
    Ref<ZorvikButton> button = Eyes::ButtonAt(tip);
    // The fingertip stops short of what it shows: look around it.
    for (float reach = kFingertipReach / 2; !button && reach <= kFingertipReach; reach += kFingertipReach / 2) {
        for (int step = 0; step < 8 && !button; ++step) {
            const float angle = glm::radians(45.0f * float(step));
            button = Eyes::ButtonAt(tip + reach * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    if (button && button->AdButton())
        m_fingers.Hit(Key::Back);
    else if (!button || !m_fingers.Tap(button->GetObject()))
        m_fingers.Tap(tip + Vec2(m_chance.Range(-8.0f, 8.0f), m_chance.Range(-8.0f, 8.0f)));
}

bool HumanHand::FollowGuidance(const MissionController& quest) {
    const Ref<MissionTarget> target = quest.CurrentTarget();
    if (!target || !target->GetTransform().IsChildOf(Map::Current()->GetTransform()) || MustEarnFirst(quest))
        return false;
    const Eyes::Guidance seen = Eyes::ReadGuidance();
    const Vec3 feet = Survey::Player().GetTransform().Position();
    if (seen.pointedAt) {
        const Eyes::Marking marking = Eyes::MarkingNear(*seen.pointedAt, kPointedReach);
        if (!marking.empty())
            return (!IsSeenToServe(quest) || IsOfUse(marking)) && StandOn(marking);
        if (TapWorldButtonNear(*seen.pointedAt))
            return true;
        // Near enough to use it as the farmhand does, or as near as the way goes.
        return glm::length(Flatten(*seen.pointedAt - feet)) > kNear &&
               !m_farmhand.WalkToward(*seen.pointedAt, kLeg, kNear);
    }
    return seen.heading && !m_farmhand.WalkToward(feet + *seen.heading * kLookAhead, kLeg);
}

void HumanHand::ReadNewCard() {
    if (m_chance.Value() >= kTapsLeavingCard)
        return;
    // It is read while it rests in the middle, and tapped the moment it is seen to leave.
    std::optional<Vec2> last;
    std::optional<Vec2> restsAt;
    for (const double end = Time::RealNow() + kReadsCard; Time::RealNow() < end; m_fingers.Wait(0)) {
        const Ref<ZorvikButton> card = MissionCard();
        const std::optional<Vec2> at = SeenAt(card);
        if (!at) {
            if (restsAt)
                return;
            last.reset();
            continue;
        }
        const bool isStill = last && glm::distance(*at, *last) < kStill;
        last = at;
        if (isStill && std::abs(at->x - float(Screen::size().x) / 2) < kMiddle * float(Screen::size().x))
            restsAt = at;
        else if (restsAt && !isStill) {
            m_fingers.Tap(card->GetObject());
            return;
        }
    }
}

bool HumanHand::LookUpAfterHire() {
    const double hiredAt = std::exchange(m_hiredAt, -1);
    if (hiredAt < 0 || m_chance.Value() >= kLooksUpAfterHire)
        return false;
    const UIManager& windows = *UIManager::Instance();
    if (windows.HaveAnActivePopup() && windows.activePopup()->BackInputAllowed())
        m_fingers.Hit(Key::Back);
    // The card is looked at once it is in sight and still; the finger comes down on it a moment later.
    std::optional<Vec2> last;
    for (; Time::RealNow() < hiredAt + kLooksUp; m_fingers.Wait(0)) {
        const Ref<MissionController> quest = RunningQuest();
        if (!quest || uintptr_t(quest->currentMission) != m_hiredFor)
            return true;
        const Ref<ZorvikButton> card = MissionCard();
        const std::optional<Vec2> at = SeenAt(card);
        const bool isStill = at && last && glm::distance(*at, *last) < kStill;
        last = at;
        const std::optional<Vec2> point = isStill ? PointOn(card->GetObject()) : std::nullopt;
        if (!point)
            continue;
        m_fingers.Ponder();
        // Gone from under the finger, it is tapped all the same; moved, the finger follows it; covered by a window
        // that came meanwhile, it is let be.
        if (!card->GetObject().IsActiveInHierarchy() || Eyes::ButtonAt(*point) == card)
            m_fingers.TapWhereSeen(card->GetObject(), *point);
        else if (SeenAt(card))
            m_fingers.Tap(card->GetObject());
        return true;
    }
    return true;
}

bool HumanHand::StandOn(const Eyes::Marking& marking) {
    const double now = Time::RealNow();
    if (now < m_patientAgainAt && m_spot && m_spot->marking.front().canvas == marking.front().canvas)
        return false;

    const Vec3 spot = ChooseSpot(marking);
    m_usingUntil = now + kStandLasts;
    if (!m_farmhand.WalkToward(spot, kLeg))
        return true;
    if (TapWorldButtonNear(spot))
        return true;
    if (m_idleOnSpot >= kNudgeAfter) {
        m_idleOnSpot = 0;
        m_wantsNewSpot = true;
        if (++m_nudges > kMostNudges) {
            m_patientAgainAt = now + kLeftAlone;
            return false;
        }
    }
    m_fingers.Wait(0.25);
    return true;
}

bool HumanHand::TapWorldButtonNear(Vec3 place) {
    for (const Ref<ZorvikButton>& button : Eyes::WorldButtons()) {
        if (glm::length(Flatten(button->GetTransform().Position() - place)) > kButtonReach)
            continue;
        m_fingers.Ponder();
        if (button && m_fingers.Tap(button->GetObject())) {
            m_fingers.Wait(1);
            return true;
        }
    }
    return false;
}

uint64_t HumanHand::Happenings() const {
    uint64_t hash = 0xCBF29CE484222325;
    for (const int bought : GameDatas::current().currentAmountOfUnlockedAndUpgradedStructures)
        hash = Mix(hash, uint64_t(bought));
    hash = Mix(hash, Survey::Player().Stack()->Items().size());
    // Standing at a till, the sales are what happens: they land as bills on the pile of that counter.
    const Canvas* marking = m_spot ? m_spot->marking.front().canvas.Get() : nullptr;
    const Ref<SellingPoint> counter = marking ? marking->GetComponentInParent<SellingPoint>() : nullptr;
    if (counter && marking->GetTransform().IsChildOf(counter->cashierZone()->GetTransform()))
        hash = Mix(hash, counter->moneyStack()->Worth());
    // Waiting at a machine or a pen while its gauge fills is watching it work.
    if (m_spot)
        hash = Mix(hash, std::bit_cast<uint32_t>(Eyes::GaugesShownAt(m_spot->marking)));
    if (const Ref<MissionController> quest = RunningQuest())
        hash = Mix(Mix(hash, uintptr_t(quest->currentMission)), quest->Current());
    return hash;
}

uint64_t HumanHand::Progress() const {
    uint64_t hash = 0xCBF29CE484222325;
    for (const int bought : GameDatas::current().currentAmountOfUnlockedAndUpgradedStructures)
        hash = Mix(hash, uint64_t(bought));
    if (const Ref<MissionController> quest = RunningQuest()) {
        hash = Mix(Mix(hash, uintptr_t(quest->currentMission)), quest->Current());
        for (const auto& need : quest->currentCurrencyNeeds)
            hash = Mix(hash, need->CurrentAmount());
        // Saving up, money earned counts as soon as it lies on the piles.
        if (Survey::IsSavingUp(*quest)) {
            for (const Ref<MoneyStackInteractable>& pile : Survey::All<MoneyStackInteractable>())
                hash = Mix(hash, pile->Worth());
        }
    }
    return hash;
}

void HumanHand::Report(nlohmann::ordered_json& figures) const {
    const auto tenths = [](double seconds) { return Round(seconds * 10) / 10; };
    figures["missed_taps"] = m_missedTaps;
    figures["stood_idle_seconds"] = tenths(m_stoodIdle);
    figures["blocked_seconds"] = tenths(m_blocked);
    figures["unguided_seconds"] = tenths(m_unguided);
    figures["farmhand_seconds"] = tenths(m_leaning);
    figures["longest_without_progress_seconds"] = tenths(m_longestWithoutProgress);
}

} // namespace Zorvik
