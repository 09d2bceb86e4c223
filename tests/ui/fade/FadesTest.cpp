/*
 * Runs fades on a freshly loaded interface and checks when input is blocked, which callbacks run,
 * and what the iris leaves on screen. The fixture keeps the interface in m_ui, which also serves
 * as the owner handed over with the callbacks.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/InterfaceTest.h"
#include "ui/fade/FadeManager.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {
namespace {

class Fades : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        m_ui = LoadInterface();
    }

    Ref<UIManager> m_ui;
};

TEST_F(Fades, EveryFadeBlocksInputWhileItCoversAndCanBeChainedFromItsCallback) {
    const SceneObject& blocker = *FindObject("Fades").Find("Blocker");
    for (const FadeEffect effect : EnumValues<FadeEffect>()) {
        SCOPED_TRACE(EnumName(effect));
        std::string story;
        // The chained cover below finishes a second fade in, yet the story holds a single "once ",
        // so a listener added here serves for one fade only.
        FadeManager::onFadeInFinishedAction.Add(m_ui, [&] { story += "once "; });
        FadeManager::FadeIn(effect, 0, {m_ui, [&] { story += "covered "; }});
        StepSeconds(1);
        EXPECT_TRUE(blocker.IsActive());

        // This cover starts from inside the fade out's own callback, so the blocker has to be
        // active again at the end although a reveal has just finished.
        const auto coverAgain = [&] { FadeManager::FadeIn(effect, 0, {m_ui, [&] { story += "again"; }}); };
        FadeManager::FadeOut(effect, 0, {m_ui, coverAgain});
        StepSeconds(2);
        EXPECT_EQ(story, "covered once again");
        EXPECT_TRUE(blocker.IsActive());

        FadeManager::FadeOut(effect);
        StepSeconds(1);
        EXPECT_FALSE(blocker.IsActive());
    }
}

TEST_F(Fades, AFadeStartedByACallbackCanStillBeReplaced) {
    bool wasRevealed = false;
    FadeManager::FadeIn(0, {m_ui, [&] { FadeManager::FadeOut(0, {m_ui, [&] { wasRevealed = true; }}); }});
    StepSeconds(1);
    // The reveal begun by the callback is still under way here. Replacing it must also drop its
    // callback, or wasRevealed would turn true during the next second.
    FadeManager::ShowBlackScreen();
    StepSeconds(1);
    EXPECT_FALSE(wasRevealed);
    EXPECT_EQ(Find<Image>("Simple")->color.a, 1);
}

TEST_F(Fades, TheIrisCoverNeverSitsBare) {
    const auto voyage = Find<CanvasGroup>("Voyage");
    const RectTransform& hole = *RectTransform::Of(FindObject("Opening"));
    const Vec2 screen(Screen::size());
    // Both points are taken to the screen first, so any scaling of the opening counts and the
    // result can be compared with the screen size.
    const auto radius = [&] {
        const Rect area = hole.LocalRect();
        return glm::distance(hole.LocalToScreen(area.Center()).value(),
                             hole.LocalToScreen({area.max.x, area.Center().y}).value());
    };
    // On each frame the rim of the porthole, or the crossing, is there to be seen moving.
    int bareFrames = 0;
    const auto play = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            // The comparison adds 1 for a bare frame. With a shorter side of 1000, that is a
            // radius under 30 while the crossing is less than half opaque.
            bareFrames += radius() < 0.03f * std::min(screen.x, screen.y) && voyage->alpha < 0.5f;
        }
    };
    FadeManager::FadeIn(FadeEffect::Logo);
    play();
    EXPECT_EQ(voyage->alpha, 1);
    FadeManager::FadeOut(FadeEffect::Logo);
    play();
    EXPECT_EQ(bareFrames, 0);
    EXPECT_EQ(voyage->alpha, 0) << "it would lie over the world";
    // A centred circle clears the corners once its radius passes half the diagonal, which is 1000
    // on a screen of 1600 by 1200.
    EXPECT_GT(radius(), glm::length(screen) / 2) << "the opening would leave the corners covered";
}

} // namespace
} // namespace Zorvik
