/*
 * Runs the errands of a playtest bot: it decides what is worth doing, walks there and stays while
 * something comes of it. The earning methods try to sell, serve or collect first and otherwise
 * pick a good that customers want. `Obtain`, `Supply` and `Resupply` then call each other back
 * along the chain of production, with `depth` bounding the descent, until one useful step is
 * found. The walking and standing methods carry that step out through `m_fingers`, choosing their
 * spots and ways through `stance` when there is one. Loops are bounded by deadlines in real time,
 * and many calls end after a single step, so progress comes from repeated calls.
 */
#include "playtest/Farmhand.h"

#include "characters/customers/CustomerEM.h"
#include "characters/customers/CustomerLine.h"
#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "core/utility/VectorExtensions.h"
#include "engine/Essentials.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationSurface.h"
#include "playtest/Survey.h"
#include "stations/animals/CatchBehaviorEM.h"
#include "stations/animals/PaddockManager.h"
#include "stations/converters/CurrencyConverter.h"
#include "stations/fields/FieldInteractables.h"
#include "stations/fields/FieldsManager.h"
#include "stations/fishing/DockBoat.h"
#include "stations/fishing/DockManager.h"
#include "stations/selling/CashierPointInteractable.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "stations/selling/SellingPoint.h"
#include "stations/selling/SellingPointInteractable.h"
#include "stations/selling/TrashInteractable.h"
#include "world/entities/Entity.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/interaction/InteractionZone.h"
#include "world/missions/MissionTarget.h"
#include "world/missions/VerbType.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

using namespace Survey;

/// A walk or a stay that takes longer has gone wrong; the bot gives it up and thinks again.
constexpr double kLongestWalk = 25;
// `Use` leaves a place after this time even if it could go on there; `ServeCustomers` allows
// itself twice as long.
constexpr double kLongestStay = 12;
/// Deeper than any chain of production.
constexpr int kDeepestChain = 5;
// For a paddock input without a hopper: one animal still counts as short, two do not.
constexpr int kSmallestFlock = 2;
/// A quit loses animals, stocks and bills, but not what the player carries. With fewer seconds left than these, animals
/// are not worth catching, goods are better kept than laid out, and the bills must be fetched.
constexpr double kAnimalsPayOff = 60;
// Below this, `EarnInAHurry` no longer tries the counters, even with the wanted good in hand.
constexpr double kLastOrders = 12;
// Below this, collecting bills comes before serving customers.
constexpr double kClosingTime = 6;

// The player must have a stack, as the result is dereferenced unchecked.
const StackEM& Stack() {
    return *Player().Stack();
}

// Serves both to pick a target and, in `Use`, to tell when staying there has nothing more to give.
bool IsOfUse(AInteractable& interactable) {
    return interactable.IsActiveAndEnabled() && interactable.EntityInteractPrediction(Player());
}

// The crop is read from the field's cutting interactable, so a field without one never matches.
// Callers take null to mean that the good is not grown in a field.
Ref<FieldsManager> FieldOf(CurrencyType crop) {
    return Nearest(All<FieldsManager>(), [crop](const FieldsManager& field) {
        const Ref<PlantCutInteractable> patch = field.GetComponentInChildren<PlantCutInteractable>();
        return patch && patch->currencyType == crop;
    });
}

/// The orders of the customers in front.
std::vector<CustomerTrade> OpenOrders(const CustomerLine& line) {
    std::vector<CustomerTrade> orders;
    for (const Ref<CustomerEM>& customer : line.servedCustomers()) {
        // A customer whose requested amount is zero has no open order and is left out.
        if (customer && customer->CurrentTrade().requestAmount > 0)
            orders.push_back(customer->CurrentTrade());
    }
    return orders;
}

// The player is needed if no helper stands at the till and the stock can complete at least one
// open order. Orders that lack goods do not count, since standing there would not fulfil them.
bool NeedsCashier(const CustomerLine& line) {
    const SellingPoint& counter = *line.sellingPoint();
    const auto isInStock = [&](const CustomerTrade& order) { return counter.dropZone()->CanCompleteTrade(order); };
    return !counter.cashierZone()->HasHelper() && std::ranges::any_of(OpenOrders(line), isInStock);
}

/// Whether a good, or anything that goes into it, is made in a paddock.
bool ComesFromAnimals(CurrencyType good) {
    // Judged by the first source alone. A paddock settles it; a converter passes the question on
    // to each good it takes in. The recursion has no depth limit, so it relies on converters not
    // feeding each other in a circle.
    const std::vector<Ref<MissionTarget>> sources = Targets(VerbType::Get, good);
    if (sources.empty() || FieldOf(good))
        return false;
    if (sources.front()->GetComponentInParent<PaddockManager>())
        return true;
    const Ref<CurrencyConverter> converter = sources.front()->GetComponentInParent<CurrencyConverter>();
    return converter && std::ranges::any_of(converter->GetComponentsInChildren<MissionTarget>(), [](const auto& input) {
               return input->verbType == VerbType::Spend && ComesFromAnimals(GoodOf(*input));
           });
}

/// The dearest good that a customer waits for; `Unknown` if nobody waits. Those behind wait just as long.
CurrencyType MostWantedGood(bool hasTimeForAnimals) {
    CurrencyType wanted = CurrencyType::Unknown;
    for (const Ref<CustomerLine>& line : All<CustomerLine>()) {
        for (const CustomerTrade& order : OpenOrders(*line)) {
            if (!hasTimeForAnimals && ComesFromAnimals(order.requestType))
                continue;
            // An order that the stock can already complete needs a cashier, not more goods, so it
            // is passed over. The test for `Unknown` comes first so that its price is never
            // compared, and of two equally dear goods the first found stays.
            if (!line->sellingPoint()->dropZone()->CanCompleteTrade(order) &&
                (wanted == CurrencyType::Unknown ||
                 Currency::Of(order.requestType).sellingPrice > Currency::Of(wanted).sellingPrice))
                wanted = order.requestType;
        }
    }
    return wanted;
}

/// Whether the station behind an input is waiting for more of its good.
bool IsShort(const MissionTarget& input) {
    const Ref<CurrencyStockerInteractable> hopper = InteractableAt(input).As<CurrencyStockerInteractable>();
    const Ref<CurrencyConverter> converter = input.GetComponentInParent<CurrencyConverter>();
    const Ref<PaddockManager> paddock = input.GetComponentInParent<PaddockManager>();
    // A dock is settled before any hopper is looked at: it needs supplies if fish is lacking and
    // no boat is still busy.
    if (const Ref<DockManager> dock = input.GetComponentInParent<DockManager>())
        return dock->LacksFish() &&
               std::ranges::all_of(dock->GetComponentsInChildren<DockBoat>(), &DockBoat::IsAvailable);
    // Without a hopper there is no stock to count: a paddock goes by its animals, and any other
    // input counts as short.
    if (!hopper)
        return !paddock || paddock->AnimalCount() < kSmallestFlock;
    const CurrencyType good = GoodOf(input);
    // Enough is what the converter, or else the paddock, requires of this good. If 3 are required,
    // a hopper holding 2 is short and one holding 3 is not.
    const int enough = converter ? converter->GetRequiredInputCurrencyAmount(good)
                       : paddock ? paddock->GetRequiredInputCurrencyAmount(good)
                                 : 1;
    return hopper->GetAmountOfCurrencyInStock(good) < enough;
}

} // namespace

// Stays for two looks of a quarter second rather than until a prediction ends, which suits places
// such as a growing plant. The place doubles as the helper's spot, since none is given.
void Farmhand::StandAt(const Ref<Transform>& place) {
    onErrand("go to " + place->GetObject().Path());
    WalkToUse(*place, place);
    for (int look = 0; look < 2; ++look) {
        m_fingers.Wait(0.25);
        // Where nothing comes of it, the next visit tries another spot.
        if (stance)
            stance->IsWorthStaying();
    }
}

// Takes one step towards having the good, and the order of the tests matters: ingredients go to
// the machine that needs them before `MakeRoomFor` may hand them in elsewhere or bin them, and
// finished products are taken before anything is made.
void Farmhand::Obtain(CurrencyType good, int depth) {
    if (good == CurrencyType::AnyMoney || good == Currency::CurrentWorldMoney())
        return Earn();
    // Ends the mutual recursion. Each round through `Resupply` and `Supply` adds 2, so a chain
    // begun here at depth 0 comes back at 2 and 4, and gives up at 6.
    if (depth > kDeepestChain)
        return m_fingers.Wait(0.5);
    const std::vector<Ref<MissionTarget>> sources = Targets(VerbType::Get, good);
    // A stack that is full of the ingredients is best emptied into the machine.
    if (!sources.empty() && Stack().IsFull() && HandOverIngredients(StationOf(*sources.front())))
        return;
    if (MakeRoomFor(good))
        return;
    if (const Ref<FieldsManager> field = FieldOf(good))
        return WorkField(*field);

    if (!sources.empty() && sources.front()->GetComponentInParent<CatchBehaviorEM>())
        return Chase(good);
    for (const Ref<MissionTarget>& source : sources) {
        if (const Ref<AInteractable> output = InteractableAt(*source); output && IsOfUse(*output))
            return Use(output);
    }
    // Reached when no source could be used as things stand. Seed in hand is then got rid of first,
    // and the source is tried again on a later call.
    const bool needsTool = good == CurrencyType::Wood || good == CurrencyType::Stone;
    if (needsTool && Carried(CurrencyType::Seed) > 0)
        return PutDownSeed();
    // Must come before the call below, which takes the first source.
    if (sources.empty()) {
        onErrand("find no source of " + EnumName(good));
        return m_fingers.Wait(0.5);
    }
    Resupply(StationOf(*sources.front()), depth);
}

// Fetches the good if none is carried, hands it over if the input takes it, and otherwise tries to
// get the station moving again.
void Farmhand::Supply(const Ref<MissionTarget>& sink, int depth) {
    const CurrencyType good = GoodOf(*sink);
    if (Carried(good) == 0)
        return Obtain(good, depth + 1);
    if (const Ref<AInteractable> input = InteractableAt(*sink); input && IsOfUse(*input))
        return Use(input);
    // It is full: help it along, by selling or by taking its products away, or else by bringing what it lacks to use
    // up what it holds, as the animals of a pen where none are left.
    if (!sink->GetComponentInParent<SellingPoint>()) {
        const SceneObject& station = StationOf(*sink);
        for (const Ref<MissionTarget>& target : station.GetComponentsInChildren<MissionTarget>()) {
            const Ref<AInteractable> output = target->verbType == VerbType::Get ? InteractableAt(*target) : nullptr;
            if (output && GoodOf(*target) != CurrencyType::Unknown && IsOfUse(*output))
                return Use(output);
        }
        // The sink itself is left out because it has just refused the good; another input is what
        // holds the station up.
        const auto isLacking = [&](const Ref<MissionTarget>& input) {
            return input != sink && input->verbType == VerbType::Spend && GoodOf(*input) != CurrencyType::Unknown &&
                   IsShort(*input);
        };
        // Limited to depth 0, because `Resupply` calls `Supply` one level deeper: the two cannot
        // bounce between the inputs of one station.
        if (depth == 0 && std::ranges::any_of(station.GetComponentsInChildren<MissionTarget>(), isLacking))
            return Resupply(station, depth);
    }
    // `Earn` hands no depth on, so going there from within a chain would start the count afresh.
    if (depth > 0)
        return m_fingers.Wait(0.5);
    Earn();
}

void Farmhand::Earn() {
    if (secondsLeft() < kAnimalsPayOff)
        return EarnInAHurry();
    // The bills are worth a walk once they would swell the purse by a good share.
    const int worthTheWalk = 5 + int(GameDatas::current().mainCurrency() / 8);
    // The first of these that finds work ends the call. With 80 in the purse a pile must be worth
    // 5 + 10 = 15 to be fetched here; with an empty purse, 5.
    if (SellWhatIsCarried() || ServeCustomers() || CollectBills(worthTheWalk))
        return;
    // When nobody waits for goods, a pile worth as little as 1 is fetched rather than standing
    // idle.
    if (const CurrencyType wanted = MostWantedGood(true); wanted != CurrencyType::Unknown)
        Obtain(wanted);
    else if (!CollectBills(1))
        m_fingers.Wait(0.5);
}

void Farmhand::EarnInAHurry() {
    if ((secondsLeft() < kClosingTime && CollectBills(1)) || ServeCustomers())
        return;
    // Until the first customers arrive, it goes on with what was wanted before.
    if (const CurrencyType wanted = MostWantedGood(false); wanted != CurrencyType::Unknown)
        m_lastWanted = wanted;
    // `m_lastWanted` outlives the call, so it may name a good that has no source at the moment, or
    // none at all yet.
    if (Targets(VerbType::Get, m_lastWanted).empty() || m_lastWanted == CurrencyType::Unknown)
        return m_fingers.Wait(0.5);
    // With 30 seconds left, a carried good is laid out if a counter takes it, and more is fetched
    // if none does. With 10 left, the first test skips the counters and fetching goes on.
    if (secondsLeft() < kLastOrders || Carried(m_lastWanted) == 0 || !SellWhatIsCarried())
        Obtain(m_lastWanted);
}

// The place is tested and read again at each step, so one that moves is followed. The finger is
// lifted however the walk ends, or the steering would outlast it.
void Farmhand::WalkTo(const Ref<Transform>& place, float tolerance) {
    const double deadline = Time::RealNow() + kLongestWalk;
    double nextCheck = Time::RealNow() + 1;
    Vec3 checkpoint = Player().GetTransform().Position();
    while (place && Time::RealNow() < deadline && StepToward(place->Position(), tolerance))
        Wriggle(checkpoint, nextCheck);
    m_fingers.Lift();
}

// Returns true on arrival and false when time runs out. With no seconds to spend it takes no step
// and returns false, even if already there.
bool Farmhand::WalkToward(Vec3 point, double seconds, float tolerance) {
    const double deadline = Time::RealNow() + std::min(seconds, kLongestWalk);
    double nextCheck = Time::RealNow() + 1;
    Vec3 checkpoint = Player().GetTransform().Position();
    bool isOnTheWay = true;
    while (Time::RealNow() < deadline && (isOnTheWay = StepToward(point, tolerance)))
        Wriggle(checkpoint, nextCheck);
    m_fingers.Lift();
    return !isOnTheWay;
}

void Farmhand::WalkToUse(const Transform& place, const Ref<Transform>& helpersSpot) {
    if (const std::optional<Vec3> spot = stance ? stance->SpotAt(place) : std::nullopt)
        WalkToward(*spot, kLongestWalk);
    else
        WalkTo(helpersSpot);
}

// The caller's loop owns both references. Once a second the position is compared with the one kept
// a second earlier; less than 0.2 apart counts as stuck.
void Farmhand::Wriggle(Vec3& checkpoint, double& nextCheck) {
    if (Time::RealNow() < nextCheck)
        return;
    const Vec3 position = Player().GetTransform().Position();
    // Caught on a corner: wriggle free.
    if (glm::distance(position, std::exchange(checkpoint, position)) < 0.2f) {
        const Vec3 aside = Normalized(Flatten(m_chance.OnUnitSphere()));
        for (int frame = 0; frame < 15; ++frame)
            m_fingers.Steer(aside);
    }
    // Set after the wriggle, so the walk gets a full second before it is judged again.
    nextCheck = Time::RealNow() + 1;
}

// Steers once and returns true, or returns false within the tolerance without steering. A loop
// that goes on after false must therefore wait or steer by itself. The way is found anew at every
// call.
bool Farmhand::StepToward(Vec3 point, float tolerance) {
    constexpr float kCornerCut = 0.25f;
    constexpr float kLeastTilt = 0.4f;
    const Vec3 position = Player().GetTransform().Position();
    const NavigationPath path =
        stance ? stance->FindWay(position, point)
               : Map::Current()->GetComponent<NavigationSurface>()->Mesh().FindPath(position, point);
    // Measured to the end of the way, not to the point, so a goal off the walkable ground counts
    // as reached where the way ends.
    const float distance = glm::length(Flatten((path.corners.empty() ? point : path.corners.back()) - position));
    if (distance < tolerance)
        return false;

    Vec3 next = point;
    const bool keepsToTheWay = !stance || stance->KeepsToTheWay(path);
    // Corner 0 is where the way starts. Corners closer than the cut are skipped so that he does
    // not turn back for them; if all are that close, the last one is the aim.
    for (size_t i = 1; i < path.corners.size() && keepsToTheWay; ++i) {
        next = path.corners[i];
        if (glm::length(Flatten(next - position)) > kCornerCut)
            break;
    }
    // Full tilt from a distance of 1 upwards, less when nearer: 0.6 gives 0.6, while 0.1 is raised
    // to 0.4 so that he does not creep to a halt short of the goal.
    m_fingers.Steer(Normalized(Flatten(next - position)) * std::clamp(distance, kLeastTilt, 1.0f));
    return true;
}

void Farmhand::Use(const Ref<AInteractable>& interactable) {
    onErrand("use " + interactable->GetObject().Path());
    const Ref<InteractionZone> zone = interactable->interactionZone();
    WalkToUse(zone->GetTransform(), zone->interactPosForAI());
    const double deadline = Time::RealNow() + kLongestStay;
    // Waits once before asking whether there is more to do, so that arriving has time to take
    // effect. The stay is timed from arrival, so the first walk does not shorten it.
    do {
        m_fingers.Wait(0.25);
        if (stance && zone && !stance->IsWorthStaying())
            WalkToUse(zone->GetTransform(), zone->interactPosForAI());
    } while (interactable && IsOfUse(*interactable) && Time::RealNow() < deadline);
}

void Farmhand::WorkField(FieldsManager& field) {
    // Looks again at each call, so the harvest moves on to the next patch as soon as one is no
    // longer grown.
    const auto ripe = [&] { return Nearest(field.grownPatches(), [](const PlantingPatch&) { return true; }); };
    if (ripe()) {
        onErrand("harvest " + field.Name());
        const double deadline = Time::RealNow() + kLongestWalk;
        while (ripe() && !Stack().IsFull() && Time::RealNow() < deadline) {
            // On arrival nothing is steered, so the wait is what lets time pass until the patch is
            // cut.
            if (!StepToward(ripe()->GetTransform().Position(), 0.1f))
                m_fingers.Wait(0);
        }
        m_fingers.Lift();
        m_fingers.Wait(0);
    } else if (!field.plantedPatches().empty()) {
        StandAt(field.plantedPatches().front()->GetTransform());
    } else if (Carried(CurrencyType::Seed) > 0) {
        Use(field.GetComponentInChildren<FieldInteractable>());
    } else {
        Obtain(CurrencyType::Seed);
    }
}

// Goes after two at most per call, under one deadline for both. A prey that vanishes uses up a
// turn just like one that is caught.
void Farmhand::Chase(CurrencyType bird) {
    constexpr int kArmful = 2;
    onErrand("chase a " + EnumName(bird));
    const double deadline = Time::RealNow() + kLongestWalk;
    for (int caught = 0; caught < kArmful && !Stack().IsFull() && !Targets(VerbType::Get, bird).empty(); ++caught) {
        const Ref<MissionTarget> prey = Targets(VerbType::Get, bird).front();
        const int before = Carried(bird);
        // A catch is noticed by the carried count changing, not by anything the prey reports.
        while (prey && prey->IsActiveAndEnabled() && Carried(bird) == before && Time::RealNow() < deadline) {
            if (!StepToward(prey->GetTransform().Position(), 0.3f))
                m_fingers.Steer(Vec3(0));
        }
    }
    m_fingers.Lift();
    m_fingers.Wait(0);
}

void Farmhand::Resupply(const SceneObject& station, int depth) {
    std::vector<Ref<MissionTarget>> inputs = station.GetComponentsInChildren<MissionTarget>();
    std::erase_if(inputs, [](const Ref<MissionTarget>& input) {
        return input->verbType != VerbType::Spend || GoodOf(*input) == CurrencyType::Unknown || !IsShort(*input);
    });
    // Nothing is short, so the station has what it needs and its product is a matter of time.
    if (inputs.empty()) {
        onErrand("wait for " + station.Name());
        return m_fingers.Wait(0.5);
    }
    const auto isCarried = [](const Ref<MissionTarget>& input) { return Carried(GoodOf(*input)) > 0; };
    // A good already in hand saves a trip: if two inputs are short and the second one's good is
    // carried, the second is served first.
    const auto carried = std::ranges::find_if(inputs, isCarried);
    Supply(carried == inputs.end() ? inputs.front() : *carried, depth + 1);
}

bool Farmhand::HandOverIngredients(const SceneObject& station) {
    for (const Ref<MissionTarget>& target : station.GetComponentsInChildren<MissionTarget>()) {
        const Ref<AInteractable> input = target->verbType == VerbType::Spend ? InteractableAt(*target) : nullptr;
        if (input && IsOfUse(*input)) {
            Use(input);
            return true;
        }
    }
    return false;
}

// Returns false if there is room, or if the good takes none on the stack. True means that this
// turn was spent, perhaps just on waiting, and the caller should stop.
bool Farmhand::MakeRoomFor(CurrencyType good) {
    if (!Currency::Of(good).isStackable || !Stack().IsFull())
        return false;
    for (const CurrencyInstance& item : Stack().Items()) {
        for (const Ref<MissionTarget>& sink : Targets(VerbType::Spend, item.currencyType)) {
            if (const Ref<AInteractable> input = InteractableAt(*sink); input && IsOfUse(*input)) {
                // Handing over changes the stack being looped over, so the loop must be left right
                // after it.
                Use(input);
                return true;
            }
        }
    }
    if (const Ref<TrashInteractable> bin = Nearest(All<TrashInteractable>(), IsOfUse))
        Use(bin);
    else if (!ServeCustomers())
        m_fingers.Wait(0.5);
    return true;
}

// Sowing is tried before the bin, so seed is thrown away only when no field takes it.
void Farmhand::PutDownSeed() {
    if (const Ref<FieldInteractable> field = Nearest(All<FieldInteractable>(), IsOfUse))
        return Use(field);
    if (const Ref<TrashInteractable> bin = Nearest(All<TrashInteractable>(), IsOfUse))
        return Use(bin);
    m_fingers.Wait(0.5);
}

// Picks the nearest pile that is worth enough, not the richest. True means that a pile was
// visited, not that its bills were picked up.
bool Farmhand::CollectBills(int leastWorth) {
    const Ref<MoneyStackInteractable> pile =
        Nearest(All<MoneyStackInteractable>(),
                [&](const MoneyStackInteractable& bills) { return bills.Worth() >= leastWorth; });
    if (pile)
        StandAt(pile->interactionZone()->GetTransform());
    return bool(pile);
}

bool Farmhand::SellWhatIsCarried() {
    const Ref<SellingPointInteractable> counter = Nearest(All<SellingPointInteractable>(), IsOfUse);
    if (counter)
        Use(counter);
    return bool(counter);
}

bool Farmhand::ServeCustomers() {
    const Ref<CustomerLine> line = Nearest(All<CustomerLine>(), NeedsCashier);
    if (!line)
        return false;
    const Ref<SellingPoint> counter = line->sellingPoint();
    onErrand("serve at " + counter->Name());
    const Ref<InteractionZone> zone = counter->cashierZone()->interactionZone();
    WalkToUse(zone->GetTransform(), zone->interactPosForAI());
    // The next customer needs a moment to step up.
    constexpr double kPatience = 2.5;
    const double deadline = Time::RealNow() + 2 * kLongestStay;
    // Each look that finds an order to complete restarts the patience. If the last one is seen at
    // second 10, he leaves at about 12.5; if they never stop, at 24. A helper taking over the till
    // also lets the patience run out.
    for (double busy = Time::RealNow(); Time::RealNow() < std::min(deadline, busy + kPatience); m_fingers.Wait(0.25)) {
        if (NeedsCashier(*line))
            busy = Time::RealNow();
    }
    return true;
}

} // namespace Zorvik
