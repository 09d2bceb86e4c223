#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavigationPath.h"
#include "playtest/Fingers.h"

#include <string>
#include <vector>

namespace Zorvik {

class AInteractable;
class FieldsManager;
class MissionTarget;
class Transform;

/// How a hand of its own stands to use things. Without one, the farmhand goes where helpers go.
class Stance {
public:
    /// Where to stop to use what stands at a place; absent to go to the place itself.
    virtual std::optional<Vec3> SpotAt(const Transform& place) = 0;
    /// Asked while it stands at a spot to use something: false to try another spot of the same place.
    virtual bool IsWorthStaying() = 0;
    /// Whether to keep to the way round what stands between; else it heads straight for where it goes. The way runs
    /// from the feet, and its corners are where it turns round what stands or ends.
    virtual bool KeepsToTheWay(const NavigationPath& way) = 0;
    /// The way that it sees from one point to another, round what it sees standing between.
    virtual NavigationPath FindWay(Vec3 from, Vec3 to) = 0;

protected:
    ~Stance() = default;
};

/// The bot's legs and its sense of the farm. It finds its way by the targets that missions point at, so a new station
/// needs nothing here. Each errand is short and does the next useful thing; the bot then thinks again.
class Farmhand {
public:
    explicit Farmhand(Fingers& fingers) : m_fingers(fingers) {}

    /// Goes somewhere and stands there for a moment.
    void StandAt(const Ref<Transform>& place);
    /// Works toward having more of a good or of the world's money, whatever that takes first.
    void Obtain(CurrencyType good, int depth = 0);
    /// Works toward handing a good over at that target.
    void Supply(const Ref<MissionTarget>& sink, int depth = 0);
    void Earn();
    /// Walks along the way to a point for at most that long; true once it is there.
    bool WalkToward(Vec3 point, double seconds, float tolerance = 0.3f);

    /// Called with what it is about to do.
    std::function<void(const std::string&)> onErrand;
    /// Until the game is quit; infinite if it never is.
    std::function<double()> secondsLeft;
    Stance* stance = nullptr;

private:
    void WalkTo(const Ref<Transform>& place, float tolerance = 0.3f);
    /// To the stance's spot for a place, if it has one; else to where a helper would stand.
    void WalkToUse(const Transform& place, const Ref<Transform>& helpersSpot);
    /// Unsticks it from a corner, once a second.
    void Wriggle(Vec3& checkpoint, double& nextCheck);
    /// Steers for one frame along the way to a point; false if it is there.
    bool StepToward(Vec3 point, float tolerance);
    /// Stands in a zone for as long as that is of use.
    void Use(const Ref<AInteractable>& interactable);

    /// Works on one order at a time, and on none that would outlast the sitting.
    void EarnInAHurry();
    void WorkField(FieldsManager& field);
    void Chase(CurrencyType bird);
    void Resupply(const SceneObject& station, int depth);
    /// Puts in whatever it carries that the station takes; false if there is nothing.
    bool HandOverIngredients(const SceneObject& station);
    /// Gets rid of what is on the stack, but for one good; false if there is enough room as it is.
    bool MakeRoomFor(CurrencyType good);
    /// Frees its hands for a tool.
    void PutDownSeed();
    bool CollectBills(int leastWorth);
    bool SellWhatIsCarried();
    bool ServeCustomers();

    Fingers& m_fingers;
    RandomStream m_chance;
    CurrencyType m_lastWanted = CurrencyType::Unknown;
};

} // namespace Zorvik
