/*
 * Checks that a story character shows up, talks and leaves in step with the quest and the save.
 * Each test joins missions into a list and places a character whose "leaves" value is the
 * milestone at which he goes. Visibility is read from his first child, because the StoryCharacter
 * itself can be found even while he is hidden.
 */
#include "progression/story/StoryCharacter.h"

#include "support/StoryTest.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {
namespace {

using StoryCharacters = StoryTest;

TEST_F(StoryCharacters, ACharacterComesWithItsMissionTalksOnceStaysAndLeaves) {
    // The talk has index 1 and he leaves at 3. The second wood, gained after the talk, completes
    // the mission at index 2 and so sends him away.
    BootWith(GetWood(1) + Chore("talk", "title: Meet Bastrel, character: Bastrel") + GetWood(2) + GetWood(99),
             "- {base: story/bastrel, with: {dialogue: dialogues/bastrel_welcome, leaves: 3}, position: [0, 0, 5]}");
    const auto isThere = [this] {
        return Find<StoryCharacter>()->GetTransform().Child(0).GetObject().IsActiveInHierarchy();
    };
    EXPECT_FALSE(isThere());
    GainWood(1);
    ASSERT_TRUE(StepUntil(isThere));
    StepSeconds(4);
    EXPECT_TRUE(MainQuestManager::Instance()->mainQuestController()->CurrentTarget());

    Teleport(Player(), {0, 0, 4});
    StepSeconds(0.5);
    ASSERT_TRUE(Windows().HaveAnActivePopup());
    EXPECT_EQ(Time::Scale(), 0);
    // Six taps at most, so a dialogue that will not close fails below instead of looping forever.
    for (int taps = 0; taps < 6 && Windows().HaveAnActivePopup(); ++taps) {
        Gestures::Tap(FindObject("NextButton"));
        StepSeconds(0.4);
    }
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(StepUntil([] { return Milestone() == 2; }));
    WalkTo({0, 0, 0});

    Reboot();
    // Asked before the quest is awaited, so his presence must come from the save.
    EXPECT_TRUE(isThere());
    AwaitQuest();
    WalkTo({0, 0, 4});
    EXPECT_FALSE(Windows().HaveAnActivePopup());
    GainWood(1);
    ASSERT_TRUE(StepUntil([&] { return !isThere(); }));
    Reboot();
    EXPECT_FALSE(isThere());
}

// The saved flag is the character's: he may have appeared in another world since he left this one.
TEST_F(StoryCharacters, ACharacterWhoHasLeftAWorldStaysAwayFromIt) {
    // Both a later index and the completed marker lie past his leaving at 1.
    for (const int milestone : {2, GameDatas::kCompletedMilestone}) {
        EditSave([milestone](GameDatas& datas) {
            datas.taskSavesDictionary["chores"] = milestone;
            datas.taskSavesDictionary["Bastrel has appeared"] = GameDatas::kCompletedMilestone;
        });
        BootWith(
            Chore("talk", "title: Meet Bastrel, character: Bastrel") + GetWood(1) + GetWood(99),
            "- {base: story/bastrel, with: {dialogue: dialogues/bastrel_welcome, leaves: 1}, position: [0, 0, 5]}");
        StepSeconds(3);
        EXPECT_FALSE(Find<StoryCharacter>()->GetTransform().Child(0).GetObject().IsActiveInHierarchy()) << milestone;
        EXPECT_TRUE(Datas().taskSavesDictionary.Contains("Bastrel has appeared"));
        Restart();
    }
}

TEST_F(StoryCharacters, ACharacterWhoAppearsBesideThePlayerSpeaks) {
    // He stands one unit from the origin, so the player need not walk up to him.
    BootWith(Chore("talk", "title: Meet Nubo, character: Nubo"),
             "- {base: story/nubo, with: {dialogue: dialogues/pair, leaves: 9}, position: [0, 0, 1]}");
    EXPECT_TRUE(StepUntil([] { return Windows().HaveAnActivePopup(); }, 2));
}

} // namespace
} // namespace Zorvik
