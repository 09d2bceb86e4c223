/*
 * Checks which events a mission counts, where contexts get their wording, when gains and losses
 * are passed on, and which target is offered as the nearest. Contexts are compared through a
 * predicate, and the same predicate filters both the currency events and the search for targets.
 * Tally plays the listener and the need at once, so one object shows that progress moves
 * immediately while needs wait for the end of the frame.
 */
#include "support/WorldTest.h"
#include "world/entities/Inventories.h"
#include "world/missions/ContextInfo.h"
#include "world/missions/MissionManager.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {
namespace {

using enum CurrencyType;
using enum StructureContext::StructureLayer;

// The mission is captured by copy, because callers pass temporaries and the predicate is kept by
// subscriptions after this returns.
MissionEvent::Predicate Matching(const GenericContext& mission) {
    return [mission](const GenericContext& other) { return mission.GetCurrentContext()->IsContextMatching(other); };
}

/// Stands for a mission controller and for its one need.
struct Tally : Object, IMissionListener, ICurrencyNeed {
    void UpdateEventCount(uint64_t amount) override { progress += amount; }
    bool HasMissionEvent() const override { return isRunning; }
    Ref<IMissionListener> Listener() const override { return self; }
    // Negating an unsigned amount wraps round, and adding it wraps back: 5 + (-2) gives 3. The sum
    // also comes out right if the loss arrives before the gain.
    void UpdateAmountNeeded(uint64_t amount, bool add) override { gathered += add ? amount : -amount; }

    Ref<Tally> self = this;
    uint64_t progress = 0;
    uint64_t gathered = 0;
    bool isRunning = true;
};

class MissionEvents : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        BootWorld();
    }

    MissionTarget& PlaceTarget(std::string_view key, float x, std::string_view method = "WhileEnabled") {
        return *Place<MissionTarget>(fmt::format(R"(
            position: [{}, 0, 0]
            components:
              - MissionTarget:
                  m_initializationMethod: {}
                  verbType: Buy
                  context: {{contextType: Structure, m_structureContext: {{key: {}}}}}
        )",
                                                 x, method, key));
    }
    static Ref<MissionTarget> Nearest(VerbType verb = VerbType::Buy) {
        return MissionManager::Instance()->GetNearestMissionTarget(verb, ContextType::Structure,
                                                                   Matching(StructureContext("mill")));
    }
};

// A part left open on either side fits, such as a removal mode or a structure's key, but two that
// are both given have to agree. AnyMoney stands for MoneyWorld001 in both directions and not for
// MoneyWorld000. Numbers are not compared for equality: a mill mission with 2 counts an event with
// 3 but not one with 1, while a speed mission with 4 counts 3 but not 5.
TEST_F(MissionEvents, AMissionCountsOnlyWhatMatchesItsContext) {
    const struct {
        GenericContext mission, event;
        bool counts;
    } cases[] = {
        {CurrencyContext(AnyMoney), CurrencyContext(MoneyWorld001), true},
        {CurrencyContext(MoneyWorld001), CurrencyContext(AnyMoney), true},
        {CurrencyContext(AnyMoney), CurrencyContext(MoneyWorld000), false},
        {CurrencyContext(Wheat, 1, CurrencyRemoveMode::Spent), CurrencyContext(Wheat, 1, CurrencyRemoveMode::Feed),
         false},
        {CurrencyContext(Wheat), CurrencyContext(Wheat, 1, CurrencyRemoveMode::Feed), true},
        {CurrencyContext(Wheat, 1, CurrencyRemoveMode::Feed), CurrencyContext(Wheat), true},
        {StructureContext("mill"), StructureContext(), true},
        {StructureContext(WORLD_MAP), StructureContext(WORLD_MAP), true},
        {StructureContext(TRAVEL_CAR), StructureContext(WORLD_MAP), false},
        {StructureContext("mill"), StructureContext("coop"), false},
        {StructureContext("mill", 2), StructureContext("mill", 1), false},
        {StructureContext("mill", 1), StructureContext("mill", 2), false},
        {StructureContext("mill", 2), StructureContext("mill", 3), true},
        {PlayerContext("speed", 4), PlayerContext("speed", 5), false},
        {PlayerContext("speed", 4), PlayerContext("speed", 3), true},
        {PlayerContext("speed", 4), PlayerContext("income", 3), false},
        {PlayerContext(), PlayerContext("speed", 5), true},
        {CharacterContext(DialogCharacterName::Nubo), CharacterContext(DialogCharacterName::Nubo), true},
        {CharacterContext(DialogCharacterName::Nubo), CharacterContext(DialogCharacterName::Bastrel), false},
        {StructureContext(), CurrencyContext(Wheat), false},
    };
    for (int i = 0; const auto& [mission, event, counts] : cases)
        EXPECT_EQ(Matching(mission)(event), counts) << "row " << i++;
}

TEST_F(MissionEvents, ContextsTakeTheirWordsFromTheSettings) {
    AddFile("assets/test_words.yaml", R"(
        type: ContextInfoLibrairy
        contextConfigDictionary:
          Currency:
            contextInfo:
              type: CurrencyContextInfo
              currencyContextConfig: {MoneyWorld001: {wording: bill, pluralWording: bills}}
          Structure: {contextInfo: {type: StructureContextInfo, structureContextConfig: {WATER_WHEEL: {wording: wheel}}}}
          Player: {contextInfo: {type: PlayerContextInfo, workerContextConfig: {wording: helper}}}
    )");
    // The wording is looked up through the current settings, so the library has to be in place
    // before any context is asked for its words.
    GameConfig::current().mission.contextInfoLibrairy = Content::Get().Load<ContextInfoLibrairy>("test_words");

    EXPECT_EQ(CurrencyContext(MoneyWorld001, 1).ContextWording(), " 1 bill");
    EXPECT_EQ(CurrencyContext(MoneyWorld001, 2).ContextWording(), " 2 bills");
    EXPECT_EQ(StructureContext(WATER_WHEEL).ContextWording(), "Build a wheel");
    // AnyMoney has no entry in the file and finds the one for MoneyWorld001. A player context
    // takes the worker entry whatever its key. A currency without an entry gives no config, and a
    // context type the dictionary lacks gives no info at all.
    EXPECT_EQ(GenericContext(CurrencyContext(AnyMoney)).GetCurrentContextConfig()->wording, "bill");
    EXPECT_EQ(GenericContext(PlayerContext("unlisted")).GetCurrentContextConfig()->wording, "helper");
    EXPECT_FALSE(GenericContext(CurrencyContext(Egg)).GetCurrentContextConfig());
    EXPECT_FALSE(GenericContext(CharacterContext()).GetContextInfo());
}

TEST_F(MissionEvents, GainsAdvanceAMissionAtOnceAndANeedAtTheEndOfTheFrame) {
    Tally tally;
    const auto isWood = Matching(CurrencyContext(Wood));
    const auto need = [&](bool add) {
        // Captures by copy, since the returned matcher is used after this call has ended. It says
        // both whether the event fits and whether it adds to the need or takes from it.
        return [=](const GenericContext& event) { return CurrencyNeedMatch{isWood(event), add}; };
    };
    MissionManager::onCurrencyGot.Subscribe(tally, isWood).SubscribeToCurrencyNeed(tally, need(true));
    MissionManager::onCurrencySpent.SubscribeToCurrencyNeed(tally, need(false));
    AEntityInventoryEM& inventory = *Player().inventory();

    inventory.AddCurrency(Wood, 5);
    inventory.AddCurrency(Stone, 7);
    inventory.SpendCurrency(Wood, 2, CurrencyRemoveMode::Spent);
    // Progress counts gains only, so the 2 spent do not lower it, and the Stone fits neither
    // filter. The need is still untouched here and gets 5 - 2 = 3 with the next frame.
    EXPECT_EQ(tally.progress, 5U);
    EXPECT_EQ(tally.gathered, 0U);
    Step();
    EXPECT_EQ(tally.gathered, 3U);

    // Spending stops at what is held and returns the amount really taken. That loss falls in a
    // frame in which the listener has no mission event, so it is dropped and the need stays at 3.
    EXPECT_EQ(inventory.SpendCurrency(Wood, 99, CurrencyRemoveMode::Spent), 3U);
    tally.isRunning = false;
    Step();
    tally.isRunning = true;
    // One call ends both the progress and the need subscription on this event. The listener is
    // running again by now, so nothing else could hold back the 5 Wood that follow.
    MissionManager::onCurrencyGot.UnSubscribe(tally);
    inventory.AddCurrency(Wood, 5);
    Step();
    EXPECT_EQ(tally.progress, 5U);
    EXPECT_EQ(tally.gathered, 3U);
}

// The coop is closest but does not match, and the two mills at 5 and -5 tie, which goes to the one
// placed first.
TEST_F(MissionEvents, TheNearestFittingTargetIsChosenUntilItGoes) {
    PlaceTarget("coop", 1);
    MissionTarget& older = PlaceTarget("mill", 5);
    MissionTarget& newer = PlaceTarget("mill", -5);
    MissionTarget& lasting = PlaceTarget("mill", 9, "WholeLife");
    int departures = 0;
    for (MissionTarget* target : {&older, &newer, &lasting})
        target->onTargetDisable.Add(Player(), [&] { ++departures; });
    EXPECT_FALSE(Nearest(VerbType::Get));

    // Off and on again within one frame cancels out: the target sends no departure and keeps its
    // place.
    older.SetObjectActive(false);
    older.SetObjectActive(true);
    Step();
    older.SetObjectActive(false);
    lasting.SetObjectActive(false);
    // Switching off takes effect with the next frame, so the older target is still offered until
    // then. Only its departure is counted afterwards, because the WholeLife target stays
    // registered while inactive.
    EXPECT_EQ(Nearest(), &older);
    Step();
    EXPECT_EQ(Nearest(), &newer);
    EXPECT_EQ(departures, 1);

    newer.DestroyObject();
    Step(2);
    // Still offered although it is switched off; only its destruction removes it and brings the
    // departures to 3.
    EXPECT_EQ(Nearest(), &lasting);
    lasting.DestroyObject();
    Step(2);
    EXPECT_FALSE(Nearest());
    EXPECT_EQ(departures, 3);
}

} // namespace
} // namespace Zorvik
