/*
 * Opens, queues and closes panels, popups and top layers through the interface manager and checks
 * which windows are drawn. The fixture registers small window classes and loads an interface that
 * contains them, with HomePanel as the first panel. Most checks compare the names of the windows
 * whose canvas is enabled, either at once or after a second for the animations to finish.
 */
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "support/Gestures.h"
#include "support/InterfaceTest.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {
namespace {

using namespace Gestures;
using testing::ElementsAre;
using testing::IsEmpty;

class HomePanel : public AUIPanel {};
// Unlike HomePanel, this one lets the back key close it and runs the panel routine, so tests can
// leave it by key.
class AtlasPanel : public AUIPanel {
    bool BackInputAllowed() const override { return true; }
    bool UsesPanelRoutine() const override { return true; }
};
class NotePopup : public AClosablePopup {};
class ShopPopup : public AClosablePopup {};
// It derives from AUIPopup rather than AClosablePopup, so no tap or back key closes it, only a
// call.
class StubbornPopup : public AUIPopup {};
// Neither registered nor placed in the interface, so that asking for it has to fail.
class UnlistedPopup : public AUIPopup {};
// The layer names its own rectangle as the Wheat icon, so two layers of this class claim the same
// currency.
class WheatLayer : public AUITopCanvas {
    OrderedMap<CurrencyType, Ref<RectTransform>> CurrencyIcons() override {
        return {{CurrencyType::Wheat, GetComponent<RectTransform>()}};
    }
};

class Windows : public InterfaceTest {
protected:
    // The templates in SetUp refer to these classes by name, so they must be registered for the
    // interface to load.
    void RegisterTypes(TypeRegistry& types) override {
        InterfaceTest::RegisterTypes(types);
        types.Add<HomePanel>();
        types.Add<AtlasPanel>();
        types.Add<NotePopup>();
        types.Add<ShopPopup>();
        types.Add<StubbornPopup>();
        types.Add<WheatLayer>();
    }

    void SetUp() override {
        InterfaceTest::SetUp();
        m_ui = LoadInterface(R"(
            components: [UIManager: {m_firstPanelToOpen: $HomePanel}]
            overrides:
              Panels:
                children:
                  - {base: ui/kit/panel, with: {class: HomePanel}}
                  - {base: ui/kit/panel, with: {class: AtlasPanel}}
              Popups:
                children:
                  - {base: ui/kit/closable_popup, with: {class: NotePopup}}
                  - {base: ui/kit/closable_popup, with: {class: ShopPopup}}
                  - {base: ui/kit/popup, with: {class: StubbornPopup}}
              TopCanvases:
                children:
                  - base: ui/kit/top_canvas
                    with: {class: WheatLayer}
                    components: [WheatLayer: {m_setCanvasEnableWithVisibility: true}])");
    }

    /// The windows that are drawn once everything has settled.
    std::vector<std::string> Settled() {
        StepSeconds(1);
        return Shown();
    }

    // Runs no step, so it gives the state of this very moment, even in the middle of a transition.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const Ref<AUIWindow>& window : World::Get().FindAll<AUIWindow>()) {
            if (window->CanvasEnabled())
                names.push_back(window->Name());
        }
        return names;
    }

    Ref<UIManager> m_ui;
};

TEST_F(Windows, QueuedPopupsShowInTurnAndCloseByCrossTapBesideAndBackKeyWhileTimeStandsStill) {
    Time::SetScale(0);
    const auto note = m_ui->OpenPopup<NotePopup>();
    m_ui->OpenPopup<ShopPopup>();
    m_ui->OpenPopup<StubbornPopup>();
    // Asking again for a popup gives null and an error, with one message for the popup on show and
    // another for one still waiting.
    EXPECT_FALSE(m_ui->OpenPopup<NotePopup>());
    EXPECT_FALSE(m_ui->OpenPopup<ShopPopup>());
    EXPECT_EQ(TakeErrors("Popup NotePopup already opened"), 1);
    EXPECT_EQ(TakeErrors("Popup ShopPopupis already in queue"), 1);

    const Vec2 beside{10, 10};
    Tap(beside);
    Tap(note->GetObject());
    EXPECT_THAT(Settled(), ElementsAre("HomePanel", "NotePopup")) << "Taps during the show do not count.";
    Tap(note->GetObject());
    EXPECT_THAT(Settled(), ElementsAre("HomePanel", "NotePopup")) << "Nor does one on the card.";

    Tap(*note->GetObject().FindDescendant("CloseButton"));
    EXPECT_THAT(Settled(), ElementsAre("HomePanel", "ShopPopup"));
    // Once closed, the same popup may be asked for again. It joins the end of the queue, behind
    // StubbornPopup.
    m_ui->OpenPopup<NotePopup>();
    Tap(beside);
    EXPECT_THAT(Settled(), ElementsAre("HomePanel", "StubbornPopup"));
    // Neither the key nor the tap gets past StubbornPopup, and NotePopup keeps waiting until the
    // call below closes it.
    Hit(Key::Back);
    Tap(beside);
    EXPECT_THAT(Settled(), ElementsAre("HomePanel", "StubbornPopup"));
    m_ui->ClosePopup(typeid(StubbornPopup));
    EXPECT_THAT(Settled(), ElementsAre("HomePanel", "NotePopup"));
    Hit(Key::Back);
    EXPECT_THAT(Settled(), ElementsAre("HomePanel"));
    EXPECT_FALSE(m_ui->HaveAnActivePopup());
}

TEST_F(Windows, AnInstantCloseLeavesTheNextPopupActiveAndAWithdrawnOneNeverShows) {
    m_ui->OpenPopup<StubbornPopup>();
    m_ui->OpenPopup<ShopPopup>();
    const auto note = m_ui->OpenPopup<NotePopup>();
    // StubbornPopup is on show, with ShopPopup and NotePopup waiting. Taking ShopPopup out leaves
    // NotePopup as the next in turn.
    EXPECT_TRUE(m_ui->RemovePopupFromQueue(typeid(ShopPopup)));

    m_ui->CloseActivePopup(true);
    // No step runs after the instant close, so the next popup must be active and drawn before the
    // call returns.
    EXPECT_EQ(m_ui->activePopup(), note);
    EXPECT_THAT(Shown(), ElementsAre("HomePanel", "NotePopup"));
}

TEST_F(Windows, TheBackKeyReturnsThroughTheHistoryAndNeverEmptiesTheScreen) {
    const auto home = m_ui->GetPanel<HomePanel>();
    // In the second round the back key comes after 0.05 seconds, while the atlas is still opening.
    // The way back must end in the same state, with the home panel open to clicks.
    for (const float secondsOnTheAtlas : {1.0f, 0.05f}) {
        m_ui->OpenPanel<AtlasPanel>();
        StepSeconds(secondsOnTheAtlas);
        Hit(Key::Back);
        EXPECT_THAT(Settled(), ElementsAre("HomePanel")) << secondsOnTheAtlas;
        EXPECT_EQ(m_ui->currentPanel(), home);
        EXPECT_TRUE(home->CanClick());
    }

    // The root panel refuses to be closed and only logs a warning. Opening it again and going back
    // twice must not add it to the history or leave the screen without a panel.
    m_ui->ClosePanel(home);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "You attempting to close manually the root panel"), 1);
    m_ui->OpenPanel(home);
    m_ui->ReOpenPreviousPanel();
    m_ui->ReOpenPreviousPanel();
    EXPECT_THAT(Settled(), ElementsAre("HomePanel"));
    EXPECT_THAT(m_ui->previousPanels(), IsEmpty());
}

TEST_F(Windows, APanelCanWaitForTheOldOneOrComeFromBehindTheFade) {
    const auto atlas = m_ui->OpenPanel<AtlasPanel>({.closeAndOpenSimultaneous = false});
    // The atlas has been asked for but waits, so only the old panel is drawn. When the atlas
    // canvas comes on, the home panel is already gone.
    EXPECT_THAT(Shown(), ElementsAre("HomePanel"));
    ASSERT_TRUE(StepUntil([&] { return atlas->CanvasEnabled(); }));
    EXPECT_THAT(Shown(), ElementsAre("AtlasPanel"));
    EXPECT_TRUE(atlas->CanClick()) << "The panel routine does not block a first show.";

    const Ref<Image> cover = Find<Image>("Simple");
    std::vector<std::string> shownUnderCover;
    // The callback runs while the cover is fully opaque and the panels have already been swapped,
    // so the player does not see the change.
    m_ui->OpenPanelWithFade<HomePanel>({m_ui, [&] {
                                            EXPECT_EQ(cover->color.a, 1);
                                            shownUnderCover = Shown();
                                        }});
    StepSeconds(2);
    EXPECT_THAT(shownUnderCover, ElementsAre("HomePanel"));
    EXPECT_FALSE(cover->GetObject().IsActive());
}

TEST_F(Windows, AskingForAClassThatIsNotThereThrowsAndAPopupNeedsNoPanel) {
    // A class missing from the interface throws rather than giving null, unlike a popup that is
    // already open.
    EXPECT_THAT([&] { m_ui->OpenPopup<UnlistedPopup>(); },
                testing::ThrowsMessage<std::exception>("UIManager - Do not have popup [UnlistedPopup]."));

    m_ui->DestroyObject();
    Step();
    // This interface has no panels at all, so a popup must open and close without one beneath it.
    m_ui = LoadInterface("overrides: {Popups: {children: [{base: ui/kit/popup, with: {class: StubbornPopup}}]}}");
    m_ui->OpenPopup<StubbornPopup>()->Close();
    EXPECT_THAT(Settled(), IsEmpty());
}

TEST_F(Windows, APanelThatHasBeenClosedNoLongerCountsAsOpen) {
    for (const bool additive : {false, true}) {
        m_ui->OpenPanel<AtlasPanel>({.additive = additive});
        StepSeconds(1);
        // An additive panel opens beside the home panel and makes two. Otherwise it takes its
        // place, and one is open. The back key leaves just the home panel in both cases.
        EXPECT_EQ(m_ui->HasMultiplePanelsOpen(), additive);
        Hit(Key::Back);
        StepSeconds(1);
        EXPECT_FALSE(m_ui->HasMultiplePanelsOpen());
        EXPECT_TRUE(m_ui->GetPanel<HomePanel>()->CanClick());
    }
}

TEST_F(Windows, ALayerHiddenTwiceAndShownAgainKeepsItsCanvas) {
    // Two hides are followed by a show with no step between. A hide switches the canvas off when
    // it ends, so the show must cancel both, or the layer would vanish a moment later.
    const auto layer = m_ui->HideTopCanvas<WheatLayer>();
    layer->SetVisible(false);
    layer->SetVisible(true);
    StepSeconds(1);
    EXPECT_TRUE(layer->CanvasEnabled());

    // A hide that nobody interrupts does switch the canvas off, which proves that the check above
    // could fail.
    layer->SetVisible(false);
    StepSeconds(1);
    EXPECT_FALSE(layer->CanvasEnabled());
}

TEST_F(Windows, ACurrencyInTwoLayersStaysWithTheFirst) {
    m_ui->DestroyObject();
    Step();
    m_ui = LoadInterface(R"(
        overrides:
          TopCanvases:
            children:
              - {name: First, base: ui/kit/top_canvas, with: {class: WheatLayer}}
              - {name: Second, base: ui/kit/top_canvas, with: {class: WheatLayer}})");

    EXPECT_EQ(TakeErrors("It seems that the currency : Wheat is in two topcanvases !"), 1);
    // The clash is reported while loading, and the first layer in the list keeps the icon. A
    // currency that no layer shows throws instead of giving null.
    EXPECT_EQ(m_ui->GetTopCanvasCurrencyIconRtfm(CurrencyType::Wheat)->Name(), "First");
    EXPECT_THROW(m_ui->GetTopCanvasCurrencyIconRtfm(CurrencyType::Stone), std::out_of_range);
}

} // namespace
} // namespace Zorvik
