#include "characters/customers/CustomerEM.h"
#include "characters/customers/CustomerLine.h"
#include "core/economy/UnlockableSavedInfos.h"
#include "core/utility/VectorExtensions.h"
#include "engine/scene/World.h"
#include "progression/guidance/IndicatorArrows.h"
#include "progression/missions/MainQuestManager.h"
#include "stations/fields/FieldsManager.h"
#include "stations/fields/SeedGeneratorInteractable.h"
#include "stations/selling/SellingPoint.h"
#include "stations/selling/SellingPointInteractable.h"
#include "support/WorldTest.h"
#include "world/interaction/InteractionZone.h"
#include "world/interaction/TimeInteractionZone.h"
#include "world/missions/MissionTarget.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

/// The shipped meadow, with the mill just built: crops are not saved, so the fields lie bare.
class MissionLead : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        EditSave([](GameDatas& datas) {
            const std::pair<const char*, int> bought[] = {{"m_001_FarmStall", 1},
                                                          {"m_001_WheatField", 2},
                                                          {"m_001_Mill", 1},
                                                          {"m_001_FirstCashier", 1},
                                                          {"m_001_WheatHand", 1}};
            for (const auto& [key, level] : bought) {
                const auto record = datas.unlockableSavedInfosDictionary[key] =
                    std::make_shared<UnlockableSavedInfos>();
                record->SetCurrentLevel(level);
                record->SetState(UnlockableState::Unlocked);
            }
            datas.progressionSave = {"00.05"};
            datas.currencyStackOneTimeUse = {"FTUESoftStack"};
            datas.currentAmountOfUnlockedAndUpgradedStructures = {5, 0};
            datas.taskSavesDictionary["Upgrade Stat FTUE"] = GameDatas::kCompletedMilestone;
            datas.taskSavesDictionary["Hire Helper FTUE"] = GameDatas::kCompletedMilestone;
        });
    }

    void StartAt(const std::string& title) {
        const int index = MissionIndex(title);
        EditSave([index](GameDatas& datas) { datas.taskSavesDictionary["meadow"] = index; });
        Boot();
        ASSERT_TRUE(StepUntil([&] {
            const Ref<MissionController> quest = MainQuestManager::Instance()->mainQuestController();
            return quest && quest->IsRunning() && quest->currentMission &&
                   quest->currentMission->missionInfo->title() == title;
        }));
        StepSeconds(1);
    }

    static int MissionIndex(const std::string& title) {
        const auto library = Content::Get().Load<MissionLibrairy>("missions/meadow");
        const auto& missions = library->allMissions;
        const auto found = std::ranges::find_if(
            missions, [&](const MissionLibrairy::Mission& mission) { return mission.missionInfo->title() == title; });
        return int(found - missions.begin());
    }

    /// Where the arrow that bobs over the world stands, along the ground.
    static Vec3 Arrow() {
        const std::vector<Ref<PointingDownArrow>> arrows = World::Get().FindAll<PointingDownArrow>();
        EXPECT_EQ(arrows.size(), 1u);
        return arrows.empty() ? Vec3(HUGE_VALF) : Flatten(arrows.front()->GetTransform().Position());
    }
    static bool IsOver(const Component& place) {
        return glm::length(Arrow() - Flatten(place.GetTransform().Position())) < 0.5f;
    }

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
    const SceneObject& sack = *World::Get().FindFirst<SeedGeneratorInteractable>()->GetObject().Parent();
    const Ref<FieldsManager> field = World::Get().FindFirst<FieldsManager>();
    EXPECT_TRUE(IsOver(TargetIn(sack, VerbType::Get)));

    Teleport(Player(),
             World::Get().FindFirst<SeedGeneratorInteractable>()->interactionZone()->GetTransform().Position());
    ASSERT_TRUE(StepUntil([] { return Player().Stack()->IsCarrying(CurrencyType::Seed); }, 5));
    StepSeconds(0.5);
    EXPECT_TRUE(IsOver(TargetIn(field->GetObject(), VerbType::Get)));

    // Sown, it is the field itself that will give the wheat.
    Teleport(Player(), field->timeInteractionZone->GetTransform().Position());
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
    ASSERT_TRUE(StepUntil(
        [&] {
            return std::ranges::any_of(line->servedCustomers(), [](const Ref<CustomerEM>& customer) {
                return customer && customer->IsWaitingForTrade();
            });
        },
        60));
    StepSeconds(0.5);
    const SceneObject& sack = *World::Get().FindFirst<SeedGeneratorInteractable>()->GetObject().Parent();
    EXPECT_TRUE(IsOver(TargetIn(sack, VerbType::Get)));

    Give(Player(), CurrencyType::Wheat, 2);
    StepSeconds(0.5);
    EXPECT_TRUE(IsOver(TargetIn(stall->dropZone()->GetObject(), VerbType::Spend)));
}

} // namespace
} // namespace Zorvik
