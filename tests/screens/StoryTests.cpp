/*
 * Runs short quests written as YAML inside the tests and follows them through the mission card,
 * the rewards, the characters and the dialogues. BootWith writes the quest, boots the world and
 * waits for the quest controller; goods given to the save then complete the missions. Progress is
 * read back from the save as a milestone and from the screen as label texts. Several tests reboot
 * or change worlds in the middle of a payment, since the reward must then be paid neither twice
 * nor in the wrong place.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "progression/missions/MainQuestManager.h"
#include "progression/story/StoryCharacter.h"
#include "progression/worlds/GameManager.h"
#include "screens/dialogue/DialogueCharacter.h"
#include "screens/dialogue/DialoguePopup.h"
#include "screens/dialogue/NpcDialogueTopCanvas.h"
#include "screens/missions/MissionTopCanvas.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/startup/OfflinePopup.h"
#include "screens/upgrades/UpgradePopup.h"
#include "support/Gestures.h"
#include "support/WorldTest.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "ui/windows/UIManager.h"
#include "world/camera/CameraManager.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {
namespace {

constexpr CurrencyType kMoney = CurrencyType::MoneyWorld001;

/// Plays a library of its own with the shipped card and dialogue windows.
class Story : public WorldTest {
protected:
    // The files have to be in place before BootWorld, which loads them. The missions are joined as
    // plain text, and the doubled braces become single ones in the formatted YAML.
    void BootWith(std::string_view missions, std::string_view objects = {}) {
        AddFile("assets/missions/chores.yaml", fmt::format("{{type: MissionLibrairy, allMissions: [{}]}}", missions));
        AddFile(
            "templates/loading/main_quest.yaml",
            "components: [LoadingElement: {m_priority: 40}, MainQuestManager: {m_questLibrairies: [missions/chores]}]");
        // This text does not pass through fmt, so its braces are single. The first step is 40
        // characters long, which makes its typing slow enough to observe; the second is short.
        AddFile("assets/dialogues/pair.yaml", R"(
            type: DialogueData
            dialogSteps:
              0: {textContent: Forty characters take one whole second.., textSpeed: 0.6, poppinStayDuration: 1, positionOnScreenIndex: BOT_LEFT}
              1: {textContent: So they do., characterName: Nubo, isLeftSide: false, hideOtherSide: false, positionOnScreenIndex: BOT_RIGHT})");
        BootWorld(objects);
        AwaitQuest();
    }
    // The controller appears some time after the boot, and a test that used it earlier would meet
    // an empty reference.
    void AwaitQuest() {
        ASSERT_TRUE(StepUntil([] { return bool(MainQuestManager::Instance()->mainQuestController()); }));
    }
    // Returns one list entry ending in a comma, so that missions can be joined with +. The second
    // argument fills in the mission template, the third adds fields beside it. The reward is 37
    // throughout.
    static std::string Chore(std::string_view kind, std::string_view with, std::string_view more = {}) {
        return fmt::format("missionInfo: {{base: missions/kinds/{}, with: {{icon: goods/wood, reward: 37, {}}}, {}}},",
                           kind, with, more);
    }
    static std::string GetWood(int amount, std::string_view more = {}) {
        return Chore("get", fmt::format("title: Chop {0} logs, good: Wood, amount: {0}", amount), more);
    }
    // The index of the mission the quest has reached: 1 once the first is done, and -1 when none
    // is left.
    static int Milestone() { return Datas().taskSavesDictionary.ValueOr("chores"); }
    static void GainWood(int amount) { Datas().AddCurrency(CurrencyType::Wood, amount); }
    static UIManager& Windows() { return *UIManager::Instance(); }
    static Ref<DialogueData> Dialogue(std::string_view name) { return Content::Get().Load<DialogueData>(name); }

    // Compares whole labels, so "5" is not found in "5/6".
    bool CardSays(std::string_view text) {
        return std::ranges::any_of(FindObject("MissionCard").GetComponentsInChildren<Text>(),
                                   [&](const Ref<Text>& label) { return label->GetText() == text; });
    }
};

TEST_F(Story, TheCardFollowsAMissionPaysItAndPresentsTheNext) {
    BootWith(GetWood(4) + GetWood(5) + GetWood(6));
    const uint64_t money = Balance(kMoney);
    GainWood(3);
    StepSeconds(2);
    EXPECT_TRUE(CardSays("Chop 4 logs") && CardSays("3/4") && CardSays("37"));

    // The second mission is done before it starts, while the card is still frozen on the first.
    GainWood(2);
    StepSeconds(1);
    ASSERT_TRUE(StepUntil([&] { return CardSays("Chop 6 logs"); }));
    StepSeconds(1);
    StepSeconds(3);
    EXPECT_TRUE(CardSays("5/6"));
    // Both rewards have arrived, 74 in all, though the second mission was complete before its
    // turn.
    EXPECT_EQ(Balance(kMoney), money + 2 * 37);

    GainWood(1);
    StepSeconds(6);
    EXPECT_EQ(Milestone(), -1);
    EXPECT_FALSE(Find<MissionTopCanvas>()->Visible());
}

TEST_F(Story, ARewardIsPaidOnceWheneverThePlayerQuits) {
    BootWith(GetWood(1) + GetWood(2) + GetWood(3) + GetWood(99));
    uint64_t expected = Balance(kMoney);
    // Before the claim, as the icons set off, and when some have landed.
    for (const int moment : {0, 1, 2}) {
        StepSeconds(2);
        GainWood(1);
        StepSeconds(1);
        // Decides when to quit: at once, when the milestone has moved on but the icons are still
        // on their way, or when part of the money has been counted.
        const auto isDue = [&] { return moment == 0 || (moment == 1 ? Milestone() == 2 : Balance(kMoney) > expected); };
        ASSERT_TRUE(StepUntil(isDue));
        // Proves that the quit really comes before the full reward; otherwise the reboot would
        // test nothing.
        EXPECT_LT(Balance(kMoney), expected + 37);
        Reboot();
        StepSeconds(10);
        // Whatever was still owed must be paid after the restart, and what had landed must not be
        // paid again.
        expected += 37;
        EXPECT_EQ(Balance(kMoney), expected) << moment;
        EXPECT_EQ(Milestone(), moment + 1);
    }
}

TEST_F(Story, AFinishedMissionThatIsLeftBehindNeitherPaysNorShowsInTheNextWorld) {
    BootWith(GetWood(1) + GetWood(99));
    // The player leaves right after finishing the mission, and then again when the card has had a
    // second to react.
    for (const double seconds : {0.1, 1.0}) {
        GainWood(1);
        StepSeconds(seconds);
        GameManager::Instance()->GoToWorld(1, false);
        // The sum covers both worlds' money, so a reward paid in the wrong currency would be
        // noticed too.
        const uint64_t money = Balance(kMoney) + Balance(CurrencyType::MoneyWorld002);
        StepSeconds(6);
        EXPECT_EQ(Balance(kMoney) + Balance(CurrencyType::MoneyWorld002), money) << seconds;
        EXPECT_FALSE(Find<MissionTopCanvas>()->Visible());
        GameManager::Instance()->GoToWorld(0, false);
        ASSERT_TRUE(StepUntil([] { return MainQuestManager::Instance()->mainQuestController()->IsRunning(); }));
    }
    // Once the player stays in the first world, the finished mission must still be completed.
    EXPECT_TRUE(StepUntil([] { return Milestone() == 1; }));
}

TEST_F(Story, AClaimButtonWaitsForThePlayerAndPaysOnce) {
    EditSettings([](GameConfig& config) { config.mission.mainQuestControllerSettings.useClaimRewardBtn = true; });
    BootWith(GetWood(1) + GetWood(99));
    const uint64_t money = Balance(kMoney);
    GainWood(1);
    StepSeconds(8);
    EXPECT_EQ(Balance(kMoney), money);
    // Both taps come without a frame between them, the quickest double tap possible, and must
    // bring 37 once.
    Gestures::Tap(FindObject("ClaimButton"));
    Gestures::Tap(FindObject("ClaimButton"));
    StepSeconds(4);
    EXPECT_EQ(Balance(kMoney), money + 37);
}

TEST_F(Story, TheCardListsWhatTheTargetLacksAndATapShowsTheWay) {
    BootWith(Chore(
        "build", "title: Build the barn, key: Barn",
        "rewards: {currencyRewards: {Wood: 1, Stone: 2}}, missionDialogs: [{dialogContent: dialogues/first_seeds}]"));
    // The target is made inactive so that its needs can be filled in before it shows itself to the
    // quest. Its key "Barn" is the one the mission asks for.
    MissionTarget& barn = MissionTarget::CreateInactive("Barn", Place("name: Plot").GetTransform(), {1, 0, 7},
                                                        VerbType::Get, StructureContext("Barn", 1));
    barn.currencyNeed = std::make_shared<CurrencyTable>(
        CurrencyTable{{CurrencyType::Wood, 12}, {CurrencyType::Stone, 5}, {kMoney, 1}, {CurrencyType::Egg, 77}});
    barn.SetObjectActive(true);
    StepSeconds(2.5);
    EXPECT_TRUE(CardSays("12") && CardSays("5"));

    GainWood(4);
    Datas().AddCurrency(CurrencyType::Stone, 5);
    StepSeconds(2);
    // Of 12 logs 4 are now held, so 8 are lacking. All 5 stones are there, so that label has to
    // go.
    EXPECT_TRUE(CardSays("8"));
    EXPECT_FALSE(CardSays("5"));

    Gestures::Tap(FindObject("MissionCard"));
    EXPECT_TRUE(CameraManager::Instance()->isMovingToTarget());
}

TEST_F(Story, ATapOnTheCardOfAnUpgradeOpensTheUpgradePopup) {
    BootWith(Chore("upgrade", "title: Earn more, key: Income, level: 1"));
    StepSeconds(2.5);
    // A tap on this kind of mission opens a window; for the barn it moves the camera.
    Gestures::Tap(FindObject("MissionCard"));
    EXPECT_TRUE(Windows().activePopup().As<UpgradePopup>());
}

TEST_F(Story, ACharacterComesWithItsMissionTalksOnceStaysAndLeaves) {
    // With leaves set to 3, the character goes when the third mission is done. The talk is the
    // second mission, so he must appear after the first.
    BootWith(GetWood(1) + Chore("talk", "title: Meet Bastrel, character: Bastrel") + GetWood(2) + GetWood(99),
             "- {base: story/bastrel, with: {dialogue: dialogues/bastrel_welcome, leaves: 3}, position: [0, 0, 5]}");
    // The component itself can be found even while he is away; his visible body is the first
    // child.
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
    // A tap may finish the typing or turn the page, so the number needed depends on the text. The
    // limit of six keeps a dialogue that never closes from hanging the test.
    for (int taps = 0; taps < 6 && Windows().HaveAnActivePopup(); ++taps) {
        Gestures::Tap(FindObject("NextButton"));
        StepSeconds(0.4);
    }
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(StepUntil([] { return Milestone() == 2; }));
    // Walking off before the reboot makes the later walk a fresh approach, which must not start
    // the talk again.
    WalkTo({0, 0, 0});

    Reboot();
    EXPECT_TRUE(isThere());
    AwaitQuest();
    WalkTo({0, 0, 4});
    EXPECT_FALSE(Windows().HaveAnActivePopup());
    // This second log completes the third mission and sends him away, and the next reboot must not
    // bring him back.
    GainWood(1);
    ASSERT_TRUE(StepUntil([&] { return !isThere(); }));
    Reboot();
    EXPECT_FALSE(isThere());
}

TEST_F(Story, ACharacterWhoAppearsBesideThePlayerSpeaks) {
    // The character is placed right beside the start, so the talk has to begin without the player
    // walking up to him.
    BootWith(Chore("talk", "title: Meet Nubo, character: Nubo"),
             "- {base: story/nubo, with: {dialogue: dialogues/pair, leaves: 9}, position: [0, 0, 1]}");
    EXPECT_TRUE(StepUntil([] { return Windows().HaveAnActivePopup(); }, 2));
}

TEST_F(Story, ThePopupTypesHurriesAndTurnsPagesBothWays) {
    BootWith(GetWood(99));
    const Ref<DialoguePopup> popup = DialoguePopup::Open(Dialogue("dialogues/pair"));
    const Text& body = *FindObject("DialoguePopup").GetComponentsInChildren<Text>().front();
    StepSeconds(0.5);
    // Half a second in, about 12 of the 40 characters may show.
    EXPECT_NEAR(body.visibleCharacters, 12, 1);

    Gestures::Tap(FindObject("NextButton"));
    Step();
    // The first tap ends the typing without leaving the page; -1 is the count read once the text
    // is no longer being typed.
    EXPECT_EQ(std::pair(popup->DialogueIndex(), body.visibleCharacters), std::pair(0, -1));
    Gestures::Tap(FindObject("NextButton"));
    StepSeconds(0.6);
    EXPECT_EQ(body.GetText(), "So they do.");
    EXPECT_EQ(Find<Text>("PageCount")->GetText(), "2/2");

    Gestures::Tap(FindObject("PreviousButton"));
    // A page that was already read comes back complete instead of being typed again.
    EXPECT_EQ(std::pair(popup->DialogueIndex(), body.visibleCharacters), std::pair(0, -1));
    // The second step does not hide the other side, so both speakers are on stage.
    EXPECT_EQ(FindObject("DialogueStages").GetComponentsInChildren<DialogueCharacter>().size(), 2);
    Gestures::Tap(FindObject("SkipButton"));
    StepSeconds(0.5);
    EXPECT_THAT(FindObject("DialogueStages").GetComponentsInChildren<DialogueCharacter>(), testing::IsEmpty());
}

TEST_F(Story, AConversationWaitsItsTurnAndLeavesTimeStoppedForTheNextPopup) {
    BootWith(GetWood(99));
    Windows().OpenPopup<SettingsPopup>();
    const Ref<DialoguePopup> popup = DialoguePopup::Open(Dialogue("dialogues/pair"));
    // A conversation still waiting behind the settings must not stop time yet.
    EXPECT_EQ(Time::Scale(), 1);
    Windows().OpenPopup<OfflinePopup>();
    // This closes the settings, the first of three popups, and lets the conversation have its turn
    // before the offline popup.
    Windows().activePopup()->Close();
    StepSeconds(1);
    EXPECT_EQ(Find<Text>("PageCount")->GetText(), "1/2");

    popup->EndDialog();
    ASSERT_TRUE(StepUntil([] { return bool(Windows().activePopup().As<OfflinePopup>()); }));
    // The ending conversation must not set time running again, because the popup after it needs it
    // stopped.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Story, SpeechBoxesGoOnByThemselvesOrByOneStepForEachTap) {
    BootWith(GetWood(99, "missionDialogs: [{dialogContent: dialogues/pair}]"));
    NpcDialogueTopCanvas& boxes = *Find<NpcDialogueTopCanvas>();
    // The first box turns by itself about three seconds in: still 0 at 2.9, already 1 at 3.1.
    StepSeconds(2.9);
    EXPECT_EQ(boxes.DialogueIndex(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(boxes.DialogueIndex(), 1);
    StepSeconds(1);

    boxes.Init(Dialogue("dialogues/pair"));
    // The first tap completes the text of step 0, the second moves on to step 1, and the third
    // completes that text without closing the box.
    for (const int index : {0, 1, 1}) {
        Gestures::Tap(Vec2(300, 1300) * Canvas::ScreenScale());
        Step(2);
        EXPECT_EQ(boxes.DialogueIndex(), index);
    }
    // Without further taps the last box has to close by itself.
    StepSeconds(4.1);
    EXPECT_FALSE(boxes.Visible());
}

TEST_F(Story, AnEndDialogueHeldUpByAPopupIsThatOfItsOwnMission) {
    BootWith(GetWood(1, "missionDialogs: [{trigger: End, dialogContent: dialogues/pair}]") +
             GetWood(99, "missionDialogs: [{trigger: End, dialogContent: dialogues/first_seeds}]"));
    NpcDialogueTopCanvas& boxes = *Find<NpcDialogueTopCanvas>();
    Windows().OpenPopup<SettingsPopup>();
    // The first mission ends while the settings are open, so its closing words have to wait while
    // the quest moves on to the second.
    GainWood(1);
    ASSERT_TRUE(StepUntil([&] { return CardSays("Chop 99 logs"); }));
    EXPECT_FALSE(boxes.Visible());
    Windows().activePopup()->Close();
    ASSERT_TRUE(StepUntil([&] { return boxes.Visible(); }));
    // The text must be that of the finished mission, although the current one has an end dialogue
    // of its own.
    EXPECT_THAT(boxes.CurrentDialogueStep().textContent, testing::StartsWith("Forty"));
}

TEST_F(Story, TheSwipeHintGoesWhenThePlayerWalksAndReturnsWhenHeIdlesWithNoPopup) {
    EditSettings([](GameConfig& config) { config.ui.noInputDurationBeforeTuto = 5; });
    BootWith(GetWood(99));
    const auto hint = FindObject("SwipeHint").GetComponentInChildren<ARectTransformVisibility>(Inactive::Include);
    EXPECT_TRUE(hint->IsVisible());
    Gestures::Drag({200, 400}, {300, 400});
    StepSeconds(3);
    EXPECT_FALSE(hint->IsVisible());

    const Ref<DialoguePopup> popup = DialoguePopup::Open(Dialogue("dialogues/pair"));
    // Six seconds pass without input, more than the five allowed, but under a popup. They must not
    // count, so three seconds after it closes the hint is still hidden, and at six it is back.
    StepSeconds(6);
    popup->EndDialog();
    StepSeconds(3);
    EXPECT_FALSE(hint->IsVisible());
    StepSeconds(3);
    EXPECT_TRUE(hint->IsVisible());
    // A key counts as walking just as a drag does.
    Gestures::Hit(Key::Up);
    Step(2);
    EXPECT_FALSE(hint->IsVisible());
}

} // namespace
} // namespace Zorvik
