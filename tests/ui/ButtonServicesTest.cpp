/*
 * Drives buttons that depend on adverts, the analytics journal or a place in the world, and checks
 * what a player could do with them. The VideoButtons cases run on InterfaceTest and set flags or
 * config by hand, while the ButtonsInTheGame cases run on ManagersTest and wait for AdsManager to
 * offer a video. Each case spawns its button from YAML, steps frames so that it settles, then
 * reads its state or the clicks it gathered.
 */
#include "engine/render/Camera.h"
#include "services/ads/AdsManager.h"
#include "services/backends/AnalyticsJournal.h"
#include "support/Gestures.h"
#include "support/InterfaceTest.h"
#include "ui/buttons/ZorvikButton.h"

#include <fstream>
#include <sstream>

namespace Zorvik {
namespace {

using ButtonsInTheGame = ManagersTest;
using VideoButtons = InterfaceTest;

constexpr std::string_view kVideoButton = R"(
    rect: {}
    components: [Canvas: {sortOrder: 200}, Raycaster]
    children: [{name: Offer, base: ui/kit/video_button}])";

TEST_F(VideoButtons, OnlyTheFreeFirstUseWorksWithoutAVideo) {
    const auto button = Spawn<ZorvikButton>(kVideoButton);
    Step();
    EXPECT_FALSE(button->isInteractable());

    button->useFakeRV = true;
    for (const bool isUsed : {false, true}) {
        // The used flag goes in before SetAdButton, so the state read below is worked out with it:
        // false leaves the button usable with Gift showing, true leaves neither.
        button->SetFakeRVAlreadyUsed(isUsed);
        button->SetAdButton(true);
        EXPECT_NE(button->isInteractable(), isUsed);
        EXPECT_NE(FindObject("Gift").IsActive(), isUsed);
    }
}

TEST_F(VideoButtons, TheyGoAwayWhenAdvertsAreSwitchedOff) {
    GameConfig::current().app.enableAds = false;
    const auto button = Spawn<ZorvikButton>(kVideoButton);
    Step();
    EXPECT_FALSE(button->GetObject().IsActive());
}

TEST_F(ButtonsInTheGame, AVideoButtonFollowsTheAdvertServiceAndItsClickIsReported) {
    const auto button = Spawn<ZorvikButton>(kVideoButton);
    button->onClick.Add(button, [] { AdsManager::ShowRewardedVideo({}, "Offer"); });
    ASSERT_TRUE(StepUntil([] { return AdsManager::rewardedIsAvailable(); }));
    Step();
    Tap(button->GetObject());
    EXPECT_TRUE(StepUntil([&] { return !button->isInteractable(); }, 1));

    std::stringstream journal;
    journal << std::ifstream(AnalyticsJournal::Path()).rdbuf();
    // The class [^\n] keeps the match within one line, so the event and the button name must stand
    // in the same journal entry.
    EXPECT_THAT(journal.str(), testing::ContainsRegex("button_clicked[^\n]*\"button_name\": ?\"Offer\""));
}

TEST_F(ButtonsInTheGame, OneWorldButtonCannotUnhookAnother) {
    const Transform& eye = Camera::Main()->GetTransform();
    std::string clicks;
    const auto spawn = [&](std::string name, float side) {
        SceneObject& canvas = Spawn("{base: ui/kit/world_canvas, children: [base: ui/kit/world_button]}");
        canvas.GetTransform().SetPosition(eye.TransformPoint({side, 0, 30}));
        const auto button = canvas.GetComponentInChildren<ZorvikButton>();
        // The name is copied because the handler outlives this call, while clicks belongs to the
        // test and is shared by both buttons.
        button->onClick.Add(button, [&clicks, name] { clicks += name; });
        return button;
    };
    const auto left = spawn("L", -1.5f);
    const auto right = spawn("R", 1.5f);
    StepSeconds(0.1);
    Tap(left->GetObject());
    Tap(right->GetObject());
    EXPECT_EQ(clicks, "LR");

    left->SetIsInteractable(false);
    // Runs the left button's change handler once more. If that removed more than its own hook, the
    // right tap would be lost and the text would stay "LR".
    left->OnInteractableChange();
    Tap(left->GetObject());
    Tap(right->GetObject());
    EXPECT_EQ(clicks, "LRR");
}

} // namespace
} // namespace Zorvik
