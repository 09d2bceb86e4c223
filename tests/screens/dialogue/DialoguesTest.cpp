/*
 * Checks the two ways a conversation is shown: the popup, which takes its turn among the other
 * windows and stops time, and the speech boxes, which run over the game during a mission. A story
 * world with wood-chopping missions is booted first. Conversations then start directly or through
 * a mission's dialogue entry, and the tests follow the page index, the typed text, the window
 * queue and the time scale.
 */
#include "engine/ui/Canvas.h"
#include "progression/worlds/GameManager.h"
#include "screens/dialogue/DialogueCharacter.h"
#include "screens/dialogue/DialoguePopup.h"
#include "screens/dialogue/NpcDialogueTopCanvas.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/startup/OfflinePopup.h"
#include "support/StoryTest.h"

namespace Zorvik {
namespace {

using Dialogues = StoryTest;

TEST_F(Dialogues, ThePopupTypesHurriesAndTurnsPagesBothWays) {
    BootWith(GetWood(99));
    const Ref<DialoguePopup> popup = DialoguePopup::Open(Dialogue("dialogues/pair"));
    const Text& body = *FindObject("DialoguePopup").GetComponentsInChildren<Text>().front();
    StepSeconds(0.5);
    // Half a second of typing shows about 12 characters, which is roughly 24 a second.
    EXPECT_NEAR(body.visibleCharacters, 12, 1);

    Gestures::Tap(FindObject("NextButton"));
    Step();
    // The first tap finishes the page instead of leaving it: the index stays at 0 and the
    // character limit becomes -1, which shows the whole text. The second tap then turns the page.
    EXPECT_EQ(std::pair(popup->DialogueIndex(), body.visibleCharacters), std::pair(0, -1));
    Gestures::Tap(FindObject("NextButton"));
    StepSeconds(0.6);
    EXPECT_EQ(body.GetText(), "So they do.");
    EXPECT_EQ(Find<Text>("PageCount")->GetText(), "2/2");

    Gestures::Tap(FindObject("PreviousButton"));
    // Going back shows the earlier page in full at once. No frame is stepped between the tap and
    // this check, so a page that started typing again would fail it.
    EXPECT_EQ(std::pair(popup->DialogueIndex(), body.visibleCharacters), std::pair(0, -1));
    EXPECT_EQ(FindObject("DialogueStages").GetComponentsInChildren<DialogueCharacter>().size(), 2);
    Gestures::Tap(FindObject("SkipButton"));
    StepSeconds(0.5);
    EXPECT_THAT(FindObject("DialogueStages").GetComponentsInChildren<DialogueCharacter>(), testing::IsEmpty());
}

TEST_F(Dialogues, AConversationWaitsItsTurnAndLeavesTimeStoppedForTheNextPopup) {
    BootWith(GetWood(99));
    Windows().OpenPopup<SettingsPopup>();
    const Ref<DialoguePopup> popup = DialoguePopup::Open(Dialogue("dialogues/pair"));
    // The conversation is still queued behind the settings, so it must not have stopped time yet.
    EXPECT_EQ(Time::Scale(), 1);
    Windows().OpenPopup<OfflinePopup>();
    // Closing the settings brings up the conversation and not the offline popup, because it was
    // queued first.
    Windows().activePopup()->Close();
    StepSeconds(1);
    EXPECT_EQ(Find<Text>("PageCount")->GetText(), "1/2");

    popup->EndDialog();
    ASSERT_TRUE(StepUntil([] { return bool(Windows().activePopup().As<OfflinePopup>()); }));
    // Both popups want time stopped. If the conversation put the scale back to 1 as it ended, the
    // offline popup that follows would stand over a running game.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Dialogues, SpeechBoxesGoOnByThemselvesOrByOneStepForEachTap) {
    BootWith(GetWood(99, "missionDialogs: [{dialogContent: dialogues/pair}]"));
    NpcDialogueTopCanvas& boxes = *Find<NpcDialogueTopCanvas>();
    // The two waits bracket the time a step stays up: still the first at 2.9 seconds, the second
    // at 3.1.
    StepSeconds(2.9);
    EXPECT_EQ(boxes.DialogueIndex(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(boxes.DialogueIndex(), 1);
    StepSeconds(1);

    boxes.Init(Dialogue("dialogues/pair"));
    // Of the three taps the first leaves the index at 0, the second moves it to 1 and the third
    // leaves it there, so one tap does not skip a step that has just begun.
    for (const int index : {0, 1, 1}) {
        Gestures::Tap(Vec2(300, 1300) * Canvas::ScreenScale());
        Step(2);
        EXPECT_EQ(boxes.DialogueIndex(), index);
    }
    StepSeconds(4.1);
    EXPECT_FALSE(boxes.Visible());
}

TEST_F(Dialogues, AnEndDialogueHeldUpByAPopupIsThatOfItsOwnMission) {
    BootWith(GetWood(1, "missionDialogs: [{trigger: End, dialogContent: dialogues/pair}]") +
             GetWood(99, "missionDialogs: [{trigger: End, dialogContent: dialogues/first_seeds}]"));
    NpcDialogueTopCanvas& boxes = *Find<NpcDialogueTopCanvas>();
    // The settings hold back the end dialogue while the next mission already takes over the card.
    // Both missions have an end dialogue, so boxes that asked for the current mission's one when
    // the popup closes would show the wrong text.
    Windows().OpenPopup<SettingsPopup>();
    GainWood(1);
    ASSERT_TRUE(StepUntil([&] { return CardSays("Chop 99 logs"); }));
    EXPECT_FALSE(boxes.Visible());
    Windows().activePopup()->Close();
    ASSERT_TRUE(StepUntil([&] { return boxes.Visible(); }));
    EXPECT_THAT(boxes.CurrentDialogueStep().textContent, testing::StartsWith("Forty"));
}

TEST_F(Dialogues, SpeechBoxesEndWithTheirWorld) {
    BootWith(GetWood(99, "missionDialogs: [{dialogContent: dialogues/pair}]"));
    const Ref<NpcDialogueTopCanvas> boxes = Find<NpcDialogueTopCanvas>();
    ASSERT_TRUE(StepUntil([&] { return boxes->Visible(); }));
    GameManager::Instance()->GoToWorld(1, false);
    // Four seconds is longer than the three or so that a step stays up, so an index that is still
    // 0 shows that the conversation has stopped and is not merely hidden.
    StepSeconds(4);
    EXPECT_FALSE(boxes->Visible());
    EXPECT_EQ(boxes->DialogueIndex(), 0);
}

TEST_F(Dialogues, OneWithNoStepsGivesTheGameBackAtOnceOrWhenItsTurnComes) {
    // The asset names its type and nothing else, which leaves it without steps. It is opened once
    // directly and once behind another popup, and both times the windows must be free and time
    // must run at 1 afterwards.
    AddFile("assets/dialogues/silence.yaml", "type: DialogueData");
    BootWith(GetWood(99));
    for (const bool isQueued : {false, true}) {
        if (isQueued)
            Windows().OpenPopup<SettingsPopup>();
        DialoguePopup::Open(Dialogue("dialogues/silence"));
        if (isQueued)
            Windows().activePopup()->Close();
        StepSeconds(2);
        EXPECT_FALSE(Windows().HaveAnActivePopup()) << isQueued;
        EXPECT_EQ(Time::Scale(), 1) << isQueued;
    }
}

} // namespace
} // namespace Zorvik
