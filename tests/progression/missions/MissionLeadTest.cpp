/*
 * Boots the meadow from a prepared save and checks which mission target the guiding arrow stands
 * over as the player's situation changes. Changes to the save come first, through EditSave or Own,
 * because StartAt then writes the mission's index, boots the world from that save and waits until
 * the mission runs. From there a test hands out goods, teleports the farmer or a helper, and
 * compares the arrow with a target picked by TargetIn or with a wild animal. The short steps
 * before most checks give the guidance time to move the arrow after a change.
 */
#include "characters/customers/CustomerEM.h"
#include "characters/customers/CustomerLine.h"
#include "core/economy/UnlockableSavedInfos.h"
#include "core/utility/VectorExtensions.h"
#include "engine/scene/World.h"
#include "progression/guidance/IndicatorArrows.h"
#include "progression/missions/MainQuestManager.h"
#include "stations/animals/AnimalInPaddockEM.h"
#include "stations/animals/Paddocks.h"
#include "stations/fields/FieldsManager.h"
#include "stations/fields/SeedGeneratorInteractable.h"
#include "stations/selling/CashierPointInteractable.h"
#include "stations/selling/MoneyStackInteractable.h"
#include "stations/selling/SellingPoint.h"
#include "stations/selling/SellingPointInteractable.h"
#include "support/WorldTest.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/interaction/InteractionZone.h"
#include "world/interaction/TimeInteractionZone.h"
#include "world/missions/MissionTarget.h"
#include "world/slots/CurrencySlotManager.h"
#include "world/stacks/Items.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

/// The shipped meadow, with the mill just built: crops are not saved, so the fields lie bare.
class MissionLead : public WorldTest {
protected:
    // Only the save is prepared here; the world boots later in StartAt, so a test can still add or
    // remove buildings in between.
    void SetUp() override {
        WorldTest::SetUp();
        EditSave([](GameDatas& datas) {
            const std::pair<const char*, int> bought[] = {{"m_001_FarmStall", 1},
                                                          {"m_001_WheatField", 2},
                                                          {"m_001_Mill", 1},
                                                          {"m_001_FirstCashier", 1},
                                                          {"m_001_WheatHand", 1}};
            for (const auto& [key, level] : bought) {
                // The chained assignment puts a new record into the dictionary and keeps a second
                // pointer to the same one, so the two setters below change the saved entry itself.
                const auto record = datas.unlockableSavedInfosDictionary[key] =
                    std::make_shared<UnlockableSavedInfos>();
                record->SetCurrentLevel(level);
                record->SetState(UnlockableState::Unlocked);
            }
            datas.progressionSave = {"00.05"};
            datas.currencyStackOneTimeUse = {"FTUESoftStack"};
            // The five matches the number of entries in the table above. Nothing derives it from
            // there, so a building added to the table has to be counted here by hand.
            datas.currentAmountOfUnlockedAndUpgradedStructures = {5, 0};
            // This is the same marker that a finished mission library leaves in this dictionary,
            // so both tasks count as done at boot.
            datas.taskSavesDictionary["Upgrade Stat FTUE"] = GameDatas::kCompletedMilestone;
            datas.taskSavesDictionary["Hire Helper FTUE"] = GameDatas::kCompletedMilestone;
        });
    }

    // Saves the index under the library's name, boots, and returns once the running quest shows
    // this very title. It is void because the ASSERT macros need that, and a failed one leaves
    // only this helper, not the calling test.
    void StartAt(const std::string& title) {
        const int index = MissionIndex(title);
        EditSave([index](GameDatas& datas) { datas.taskSavesDictionary["meadow"] = index; });
        Boot();
        // In the first frames there may be no controller, or one without a current mission, so
        // each is tested before the next is read. Comparing the title also proves that the saved
        // index was the one the quest resumed from.
        ASSERT_TRUE(StepUntil([&] {
            const Ref<MissionController> quest = MainQuestManager::Instance()->mainQuestController();
            return quest && quest->IsRunning() && quest->currentMission &&
                   quest->currentMission->missionInfo->title() == title;
        }));
        StepSeconds(1);
    }

    // Looking the index up by title keeps the tests valid when missions are inserted or reordered.
    // A title that is not in the library yields the number of missions, because find_if then
    // returns the end.
    static int MissionIndex(const std::string& title) {
        const auto library = Content::Get().Load<MissionLibrairy>("missions/meadow");
        const auto& missions = library->allMissions;
        const auto found = std::ranges::find_if(
            missions, [&](const MissionLibrairy::Mission& mission) { return mission.missionInfo->title() == title; });
        return int(found - missions.begin());
    }

    /// Where the arrow that bobs over the world stands, along the ground.
    static Vec3 Arrow() {
        // Exactly one arrow is expected, and that is checked at each call, so a caller that polls
        // records a failure for every look at which the count differs. With no arrow the result is
        // infinitely far away, which makes any distance test against it false instead of reading
        // an empty vector.
        const std::vector<Ref<PointingDownArrow>> arrows = World::Get().FindAll<PointingDownArrow>();
        EXPECT_EQ(arrows.size(), 1u);
        return arrows.empty() ? Vec3(HUGE_VALF) : Flatten(arrows.front()->GetTransform().Position());
    }
    // Both points are flattened first, so the height at which the arrow bobs does not count. An
    // arrow 0.3 to the side of the place passes, one 0.6 away does not.
    static bool IsOver(const Component& place) {
        return glm::length(Arrow() - Flatten(place.GetTransform().Position())) < 0.5f;
    }

    // Puts a fresh record at level 1 in place of whatever the save held under that key. It has to
    // run before StartAt, which boots from the save.
    void Own(std::string_view key) {
        EditSave([key](GameDatas& datas) {
            const auto record = datas.unlockableSavedInfosDictionary[std::string(key)] =
                std::make_shared<UnlockableSavedInfos>();
            record->SetCurrentLevel(1);
            record->SetState(UnlockableState::Unlocked);
        });
    }

    /// Whether the arrow stands over a wild animal of that kind, which may run.
    static bool IsOverAWild(CurrencyType animal) {
        // Inactive targets are skipped, and so are those below a PaddockManager, since an animal
        // in a pen is no longer wild. The context is tested for null because a target may hold one
        // of another kind. The reach is 1 instead of the 0.5 of IsOver, as the arrow may trail an
        // animal on the move.
        return std::ranges::any_of(World::Get().FindAll<MissionTarget>(Inactive::Skip), [&](const auto& target) {
            const auto* good = target->context.template GetCurrentContext<CurrencyContext>();
            return target->verbType == VerbType::Get && good && good->currencyType == animal &&
                   !target->template GetComponentInParent<PaddockManager>() &&
                   glm::length(Arrow() - Flatten(target->GetTransform().Position())) < 1;
        });
    }

    // The good is needed where one station has several targets with the same verb: a pen has a
    // Spend target for hens at the gate and another for wheat at the trough. The first match in
    // child order wins, and finding none throws, which fails the test with the station's path.
    static const MissionTarget& TargetIn(const SceneObject& station, VerbType verb, CurrencyType good) {
        for (const Ref<MissionTarget>& target : station.GetComponentsInChildren<MissionTarget>()) {
            const auto* context = target->context.GetCurrentContext<CurrencyContext>();
            if (target->verbType == verb && context && context->currencyType == good)
                return *target;
        }
        throw std::runtime_error("no such target in " + station.Path());
    }

    /// Walks the farmer through the pen's gate and waits for the one hen in his arms to go in.
    void LeadTheHenIn(ChickenPaddockManager& pen) {
        Teleport(Player(), pen.GetObject().Find("Entrance")->GetTransform().Position());
        // The count has to become exactly one, so the pen must be empty before the call.
        ASSERT_TRUE(StepUntil([&] { return pen.AnimalCount() == 1; }, 5));
        StepSeconds(0.5);
    }

    // Takes the first target with the verb, whatever its good, so it suits stations where the verb
    // alone settles the choice.
    static const MissionTarget& TargetIn(const SceneObject& station, VerbType verb) {
        for (const Ref<MissionTarget>& target : station.GetComponentsInChildren<MissionTarget>()) {
            if (target->verbType == verb)
                return *target;
        }
        throw std::runtime_error("no such target in " + station.Path());
    }
};

TEST_F(MissionLead, ABareFieldLeadsToTheSeedAndThenBackToTheField) {
    StartAt("Gather wheat");
    // The search starts at the generator's parent, so targets that are siblings of the generator
    // are found as well.
    const SceneObject& sack = *World::Get().FindFirst<SeedGeneratorInteractable>()->GetObject().Parent();
    const Ref<FieldsManager> field = World::Get().FindFirst<FieldsManager>();
    EXPECT_TRUE(IsOver(TargetIn(sack, VerbType::Get)));

    Teleport(Player(),
             World::Get().FindFirst<SeedGeneratorInteractable>()->interactionZone()->GetTransform().Position());
    ASSERT_TRUE(StepUntil([] { return Player().Stack()->IsCarrying(CurrencyType::Seed); }, 5));
    StepSeconds(0.5);
    // With seed in his arms the farmer is sent to the field's Get target, and the same target is
    // expected again after sowing: the arrow must not jump back to the sack once the seed is used.
    EXPECT_TRUE(IsOver(TargetIn(field->GetObject(), VerbType::Get)));

    // Sown, it is the field itself that will give the wheat.
    Teleport(Player(), field->timeInteractionZone->GetTransform().Position());
    // One planted patch is enough to go on; the whole field need not be sown.
    ASSERT_TRUE(StepUntil([&] { return !field->plantedPatches().empty(); }, 5));
    StepSeconds(0.5);
    EXPECT_TRUE(IsOver(TargetIn(field->GetObject(), VerbType::Get)));
}

TEST_F(MissionLead, CustomersWhoWaitInVainLeadToWhereTheirGoodComesFromAndThenToTheCounter) {
    // Nobody else brings wheat to the stall.
    EditSave([](GameDatas& datas) { datas.unlockableSavedInfosDictionary.Remove("m_001_WheatHand"); });
    StartAt("Save up for hens");
    const Ref<SellingPoint> stall = World::Get().FindFirst<SellingPoint>();
    const Ref<CustomerLine> line = World::Get().FindFirst<CustomerLine>();
    // Up to a minute is allowed for a customer to arrive and reach the point of trading. The
    // served places may hold null, so each is tested before it is asked.
    ASSERT_TRUE(StepUntil(
        [&] {
            return std::ranges::any_of(line->servedCustomers(), [](const Ref<CustomerEM>& customer) {
                return customer && customer->IsWaitingForTrade();
            });
        },
        60));
    StepSeconds(0.5);
    const SceneObject& sack = *World::Get().FindFirst<SeedGeneratorInteractable>()->GetObject().Parent();
    // The stall lacks wheat and the field is bare, so the trail goes back to its first step, the
    // seed.
    EXPECT_TRUE(IsOver(TargetIn(sack, VerbType::Get)));

    Give(Player(), CurrencyType::Wheat, 2);
    StepSeconds(0.5);
    EXPECT_TRUE(IsOver(TargetIn(stall->dropZone()->GetObject(), VerbType::Spend)));
}

TEST_F(MissionLead, WhileTheCashierSellsAndNoBillsLieTheArrowWaitsOverThePileWhereTheyWillLand) {
    StartAt("Save up for hens");
    const Ref<SellingPoint> stall = World::Get().FindFirst<SellingPoint>();
    const MoneyStackInteractable& pile = *stall->moneyStack();
    // The cashier has to be at his post first, because the sales must go on while the farmer is
    // elsewhere.
    ASSERT_TRUE(StepUntil([&] { return stall->cashierZone()->HasHelper(); }, 30));
    // Eight are meant to outlast the first sale: the case needs wheat still on the counter after
    // its bills are collected, which the ASSERT_FALSE further down confirms.
    Give(Player(), CurrencyType::Wheat, 8);
    Teleport(Player(), stall->dropZone()->GetTransform().Position());
    ASSERT_TRUE(StepUntil([&] { return pile.Worth() > 0; }, 60));

    // The first sale's bills are picked up; the next are on their way.
    Teleport(Player(), pile.GetTransform().Position());
    ASSERT_TRUE(StepUntil([&] { return pile.Worth() == 0; }, 5));
    // He steps away from the pile, so that he does not pick up the next bills the moment they
    // land.
    Teleport(Player(), Vec3(0, 0, -10));
    StepSeconds(0.5);
    ASSERT_FALSE(stall->dropZone()->IsEmpty());
    EXPECT_TRUE(IsOver(TargetIn(pile.GetObject(), VerbType::Get))) << pile.Worth() << " bills";
}

TEST_F(MissionLead, AnEmptyPenLeadsToTheHensAndTheirFoodAndThenToTheEggs) {
    Own("m_001_ChickenHouse");
    StartAt("Collect the eggs");
    const Ref<ChickenPaddockManager> pen = World::Get().FindFirst<ChickenPaddockManager>();
    const SceneObject& sack = *World::Get().FindFirst<SeedGeneratorInteractable>()->GetObject().Parent();
    // The pen is empty and his arms are too, so the first thing missing is a hen, and any wild one
    // will do.
    ASSERT_TRUE(StepUntil([] { return IsOverAWild(CurrencyType::Chicken); }, 30));

    // With a hen in his arms, the meal is what is missing: the field lies bare, so the seed first.
    Give(Player(), CurrencyType::Chicken, 1);
    StepSeconds(0.5);
    EXPECT_TRUE(IsOver(TargetIn(sack, VerbType::Get)));
    Give(Player(), CurrencyType::Wheat, 2);
    StepSeconds(0.5);
    // Now he holds both hen and wheat, and the hen comes first: the gate is expected, not the
    // trough.
    EXPECT_TRUE(IsOver(TargetIn(pen->GetObject(), VerbType::Spend, CurrencyType::Chicken)));

    LeadTheHenIn(*pen);
    EXPECT_TRUE(IsOver(TargetIn(pen->GetObject(), VerbType::Spend, CurrencyType::Wheat)));

    // Fed, the hen will lay where the eggs are collected.
    Teleport(Player(), pen->FeederCurrencyStocker()->GetTransform().Position());
    // The first animal found is the right one because a single hen was led in.
    ASSERT_TRUE(StepUntil([] { return World::Get().FindFirst<AnimalInPaddockEM>()->HasMeal(); }, 10));
    StepSeconds(0.5);
    EXPECT_TRUE(IsOver(TargetIn(pen->GetObject(), VerbType::Get, CurrencyType::Egg)));
}

TEST_F(MissionLead, AFullTroughLeadsToAHenThatWillEatFromItAndOnToTheGate) {
    Own("m_001_ChickenHouse");
    StartAt("Feed the hens");
    const Ref<ChickenPaddockManager> pen = World::Get().FindFirst<ChickenPaddockManager>();
    const CurrencyStockerInteractable& trough = *pen->FeederCurrencyStocker();
    // A helper fills it before the first hen comes, and the mission counts only what the player pours.
    Entity& helper = PlaceWalker(trough.GetTransform().Position());
    // Wheat is handed over one at a time and the next waits for empty arms, so the helper is not
    // left holding any when the trough reaches its limit.
    while (trough.GetAmountOfCurrencyInStock(CurrencyType::Wheat) < trough.MaxStockAmount()) {
        Give(helper, CurrencyType::Wheat, 1);
        ASSERT_TRUE(StepUntil([&] { return helper.Stack()->Items().empty(); }, 5));
    }
    // The helper leaves so that he cannot pour again once the hen has eaten.
    Teleport(helper, Vec3(0, 0, -20));
    Give(Player(), CurrencyType::Wheat, 1);
    ASSERT_TRUE(StepUntil([] { return IsOverAWild(CurrencyType::Chicken); }, 30));

    Give(Player(), CurrencyType::Chicken, 1);
    StepSeconds(0.5);
    // The farmer has carried wheat since before the hen, yet a full trough cannot take it, so the
    // gate is the only useful way on.
    EXPECT_TRUE(IsOver(TargetIn(pen->GetObject(), VerbType::Spend, CurrencyType::Chicken)));

    // Once the hen is in, the trough takes wheat again as soon as she has eaten.
    LeadTheHenIn(*pen);
    EXPECT_TRUE(IsOver(TargetIn(pen->GetObject(), VerbType::Spend, CurrencyType::Wheat)));
}

TEST_F(MissionLead, AFullTroughInAFullPenWhosePalletIsFullLeadsToTheEggs) {
    Own("m_001_ChickenHouse");
    StartAt("Feed the hens");
    const Ref<ChickenPaddockManager> pen = World::Get().FindFirst<ChickenPaddockManager>();
    const CurrencyStockerInteractable& trough = *pen->FeederCurrencyStocker();
    CurrencySlotManager& pallet = *pen->ProducedCurrencySlotManager();
    while (pallet.HasEmptySlot())
        pallet.FillEmptySlot(SpawnItem(CurrencyType::Egg, pallet.GetTransform().Position()));
    // The hen house holds three at its first level.
    const Vec3 gate = pen->GetObject().Find("Entrance")->GetTransform().Position();
    // Each round waits for more animals than the rounds before it: at least one in the first,
    // three in the last. He goes back out in between, so every hen is delivered on a new arrival
    // at the gate.
    for (int count = 0; count < 3; ++count) {
        Give(Player(), CurrencyType::Chicken, 1);
        Teleport(Player(), gate);
        ASSERT_TRUE(StepUntil([&] { return pen->AnimalCount() > count; }, 5));
        Teleport(Player(), Vec3(0, 0, -20));
    }
    // A helper fills the trough until every hen has eaten and it takes no more.
    Entity& helper = PlaceWalker(trough.GetTransform().Position());
    // A full trough alone is not enough, since a hen without a meal would soon eat from it and
    // make room again. Hens that belong to another paddock are left out of the count.
    const auto isSated = [&] {
        return trough.GetAmountOfCurrencyInStock(CurrencyType::Wheat) >= trough.MaxStockAmount() &&
               std::ranges::all_of(World::Get().FindAll<AnimalInPaddockEM>(), [&](const Ref<AnimalInPaddockEM>& hen) {
                   return hen->LinkedPaddock() != pen || hen->HasMeal();
               });
    };
    // The limit of 20 loads ends the loop even if the pen is never sated; the assertion after it
    // then reports that.
    for (int load = 0; load < 20 && !isSated(); ++load) {
        Give(helper, CurrencyType::Wheat, 1);
        // The last load may find no room and stay in his arms, so being sated also ends the wait.
        ASSERT_TRUE(StepUntil([&] { return helper.Stack()->Items().empty() || isSated(); }, 10));
    }
    ASSERT_TRUE(isSated());
    Teleport(helper, Vec3(0, 0, -20));
    StepSeconds(0.5);
    // There is no place for another hen and no room for wheat, so emptying the pallet is the one
    // thing left that gets the pen going again.
    EXPECT_TRUE(IsOver(TargetIn(pen->GetObject(), VerbType::Get, CurrencyType::Egg)));
}

} // namespace
} // namespace Zorvik
