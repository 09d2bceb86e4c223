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
        FadeManager::onFadeInFinishedAction.Add(m_ui, [&] { story += "once "; });
        FadeManager::FadeIn(effect, 0, {m_ui, [&] { story += "covered "; }});
        StepSeconds(1);
        EXPECT_TRUE(blocker.IsActive());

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
    FadeManager::ShowBlackScreen();
    StepSeconds(1);
    EXPECT_FALSE(wasRevealed);
    EXPECT_EQ(Find<Image>("Simple")->color.a, 1);
}

TEST_F(Fades, TheIrisPlaysItsVoyageOnlyOnceClosedAndDropsItAsItOpens) {
    const auto voyage = Find<CanvasGroup>("Voyage");
    FadeManager::FadeIn(FadeEffect::Logo);
    StepSeconds(0.5);
    EXPECT_EQ(voyage->alpha, 0) << "it would be drawn over the world in the opening";
    StepSeconds(1.5);
    EXPECT_EQ(voyage->alpha, 1);
    FadeManager::FadeOut(FadeEffect::Logo);
    Step();
    EXPECT_EQ(voyage->alpha, 0);
}

} // namespace
} // namespace Zorvik
