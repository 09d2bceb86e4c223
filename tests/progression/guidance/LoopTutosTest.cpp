/*
 * A tap hint placed in the game panel appears after a spell without input, and is then dismissed
 * in two ways, by a tap and by setting the game state.
 */
#include "progression/guidance/LoopTutos.h"

#include "screens/hud/GamePanel.h"
#include "support/Gestures.h"
#include "support/WorldTest.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {
namespace {

using LoopTutosTest = WorldTest;

TEST_F(LoopTutosTest, ATapHintComesWithIdlenessAndGoesAtATapOrANewGameState) {
    EditSettings([](GameConfig& config) { config.ui.noInputDurationBeforeTuto = 2; });
    BootWorld();
    SceneObject* source = Content::Get().ParseTemplate(R"(
        rect: {}
        components: [TapLoopTuto: {m_rectVisibility: ./Hint, startVisible: false}]
        children: [{name: Hint, rect: {}, components: [CanvasGroup, MoveFadeRTV]}]
    )",
                                                       "tap_hint");
    // The hint starts hidden, so the search has to include inactive objects.
    const auto hint =
        Instantiate(Ref<SceneObject>(source), UIManager::Instance()->GetPanel<GamePanel>()->GetTransform())
            ->GetComponentInChildren<ARectTransformVisibility>(Inactive::Include);

    const std::function<void()> ways[] = {
        [] {
            // A drag that ends where it began is a tap.
            Gestures::Drag({200, 400}, {200, 400});
        },
        [] { GameManager::Instance()->SetState(GameManager::GameState::Game); },
    };
    // The second pass also shows that a dismissed hint comes back with the next idle spell.
    for (const auto& dismiss : ways) {
        EXPECT_TRUE(StepUntil([&] { return hint->IsVisible(); }, 3));
        dismiss();
        // The wait is shorter than the 2 seconds of idleness set above, so the hint has time to
        // fade but not to return.
        StepSeconds(1.5);
        EXPECT_FALSE(hint->IsVisible());
    }
}

} // namespace
} // namespace Zorvik
