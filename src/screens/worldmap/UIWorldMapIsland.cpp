/*
 * Draws one island of the world map from its saved record and lets the player buy it or travel to
 * it. UpdateStatus reads the record's state and switches padlock, price bubble, hold area, travel
 * button and hand to match. A press starts Hold, which calls Pay on a steady beat. Pay lowers the
 * record at once, while a separate copy of the costs, which drives the mask, falls in
 * OnIconArrived as the icons land. The first landing after the full price is paid plays the
 * unlock. The completion gauge works apart from this, catching up with the save when asked.
 */
#include "screens/worldmap/UIWorldMapIsland.h"

#include "core/economy/Currency.h"
#include "core/loading/ApplicationManager.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "engine/Essentials.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "progression/branches/ProgressionManager.h"
#include "progression/worlds/GameManager.h"
#include "screens/hud/GamePanel.h"
#include "stations/unlocking/ACurrencyUnlockerInteraction.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/animation/RectTransformMultiAnimation.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/currency/MultiCurrencyDisplay.h"
#include "ui/flying/UIFlyToTargetManager.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "ui/widgets/PointerAreas.h"
#include "ui/windows/UIManager.h"
#include "world/interaction/AInteractable.h"
#include "world/map/MapConfig.h"

namespace Zorvik {
namespace {

constexpr float kHandScale = 2;
constexpr float kHandPulseScale = 2.5f;
constexpr float kHandPulseDuration = 0.3f;
constexpr float kPressDuration = 0.07f;
/// The button comes at once, and the hand after it.
constexpr float kHandMoveDuration = 0.35f;
constexpr float kMistLiftDuration = 0.9f;
// Shares closer than this count as equal, so float rounding alone does not start a gauge
// animation.
constexpr float kGaugeTolerance = 1e-5f;

// Amounts of different currencies are added as plain numbers: 30 of one and 20 of another make 50.
uint64_t Sum(const CurrencyTable& costs) {
    uint64_t sum = 0;
    for (const auto& [type, amount] : costs)
        sum += amount;
    return sum;
}

// Clearing first drops the particles of an earlier run, so the effect starts afresh even while it
// is still playing.
void Restart(ParticleSystem& effect) {
    effect.Stop(ParticleStop::Clear);
    effect.Play();
}

} // namespace

void UIWorldMapIsland::Describe(Fields& fields) {
    fields("m_index", m_index);
    fields("m_startFillDelay", m_startFillDelay);
    fields("m_spawnCoinFrq", m_spawnCoinFrq);
    fields("m_percentageOfCurrencyToTake", m_percentageOfCurrencyToTake);
    fields("m_fillPSMinDuration", m_fillPSMinDuration);
    fields("m_horizontalgaugeCompletionDuration", m_horizontalgaugeCompletionDuration);
    fields("m_minMaxClickScale", m_minMaxClickScale);
    fields.Required("m_neededCurrencyBubbleRtv", m_neededCurrencyBubbleRtv);
    fields.Required("m_neededCurrencyDisplay", m_neededCurrencyDisplay);
    fields.Required("m_lockPadRtv", m_lockPadRtv);
    fields.Required("m_lockPadAnim", m_lockPadAnim);
    fields.Required("m_lockPadImg", m_lockPadImg);
    fields.Required("m_lockPadSpriteClosedOpen", m_lockPadSpriteClosedOpen);
    fields.Required("m_anchorMinYMaskRectTfm", m_anchorMinYMaskRectTfm);
    fields.Required("m_unlockPS", m_unlockPS);
    fields.Required("m_fillPS", m_fillPS);
    fields.Required("m_horizontalGaugeCompletedPS", m_horizontalGaugeCompletedPS);
    fields.Required("m_fillFXParent", m_fillFXParent);
    fields.Required("m_bounceRtmAnim", m_bounceRtmAnim);
    fields.Required("m_completionBubbleRectAnim", m_completionBubbleRectAnim);
    fields.Required("m_completionBubbleFadeRtv", m_completionBubbleFadeRtv);
    fields.Required("m_completionBubbleScaleRtv", m_completionBubbleScaleRtv);
    fields.Required("m_completionAnchorMaxXRtm", m_completionAnchorMaxXRtm);
    fields.Required("m_gaugeColorArray", m_gaugeColorArray);
    fields.Required("m_gaugeInnerColorArray", m_gaugeInnerColorArray);
    fields.Required("m_gaugeGraphic", m_gaugeGraphic);
    fields.Required("m_gaugeInnerGraphic", m_gaugeInnerGraphic);
    fields.Required("m_completionText", m_completionText);
    fields.Required("m_btn", m_btn);
    fields.Required("m_glowRtv", m_glowRtv);
    fields.Required("m_isleScaleRtv", m_isleScaleRtv);
    fields.Required("m_resourceBubbleRtv", m_resourceBubbleRtv);
    fields.Required("m_holdArea", m_holdArea);
    fields.Required("m_handImageTRS", m_handImageTRS);
    fields("m_handAtTravel", m_handAtTravel);
    fields("m_handAtIsle", m_handAtIsle);
    fields.Required("m_flyDirectPI", m_flyDirectPI);
    fields.Required("m_clickScaleRtm", m_clickScaleRtm);
}

void UIWorldMapIsland::OnCreate() {
    m_holdArea->onPointerDown.Add(this, &UIWorldMapIsland::OnPressed);
    m_btn->onClick.Add(this, &UIWorldMapIsland::Travel);
}

const MapConfig& UIWorldMapIsland::Config() const {
    return *GameAssets::current().mapConfigArray.at(m_index);
}

UnlockableSavedInfos& UIWorldMapIsland::SavedInfo() const {
    return *GameDatas::current().unlockableSavedInfosDictionary.At(Config().saveKey);
}

// The copy is taken by the first call that finds it empty, so that call has to come before Pay
// lowers the record. For a playable world UpdateStatus sees to it through RefreshCosts.
CurrencyTable& UIWorldMapIsland::LocalCurrentCosts() {
    if (m_localCurrentCosts.empty())
        m_localCurrentCosts = *SavedInfo().CurrentCosts();
    return m_localCurrentCosts;
}

void UIWorldMapIsland::UpdateStatus(bool highlighted, bool instant) {
    // Has to come before the button is switched off below for an island that loses the highlight.
    if (!highlighted && m_btn->GetObject().IsActive())
        m_btn->OnPointerUpBounceScale(false);
    m_glowRtv->SetVisible(highlighted, instant);
    m_isleScaleRtv->SetVisible(highlighted, instant);
    m_completionBubbleScaleRtv->SetVisible(highlighted, instant);
    RefreshCosts();

    // None is out of reach and Locked is for sale; whatever other state the record holds counts as
    // open. The three flags exclude each other, so hold area and travel button are never active
    // together.
    const bool isOutOfReach = SavedInfo().State() == UnlockableState::None;
    const bool isForSale = SavedInfo().State() == UnlockableState::Locked;
    const bool isOpen = !isOutOfReach && !isForSale;
    m_holdArea->SetObjectActive(isForSale && highlighted);
    m_btn->SetObjectActive(isOpen && highlighted);
    m_lockPadRtv->SetVisible(isOutOfReach, instant);
    m_completionBubbleFadeRtv->SetVisible(isOpen, instant);
    m_neededCurrencyBubbleRtv->SetObjectActive(isForSale);
    m_neededCurrencyBubbleRtv->SetVisible(isForSale, instant);
    m_resourceBubbleRtv->SetVisible(isOpen && highlighted, instant);
    // Comes last because PlaceHand asks whether the travel button is active, which was settled
    // just above.
    PlaceHand(instant);
}

void UIWorldMapIsland::RefreshCosts() {
    if (!Config().isPlayable)
        return m_anchorMinYMaskRectTfm->SetAnchorMin({0, 0});

    const UnlockableSavedInfos& record = SavedInfo();
    // The numbers come from the record and drop as soon as Pay runs; the mask below uses the local
    // copy and follows the icons.
    for (const auto& [type, amount] : *record.CurrentCosts())
        m_neededCurrencyDisplay->ShowCurrency(type, float(amount));

    const auto price = double(Sum(*record.OriginalCosts()));
    double owed = 0;
    for (const auto& [type, amount] : *record.OriginalCosts())
        owed += double(LocalCurrentCosts().ValueOr(type));
    // With a price of 200 and 50 still owed in the local copy, paid is 0.75, and a range of 0.2 to
    // 0.6 puts the anchor at 0.5. A price of zero cannot be divided by, so the state decides: 1
    // when unlocked, otherwise 0.
    const double paid = price > 0 ? 1 - owed / price : double(record.State() == UnlockableState::Unlocked);
    const Vec2 range = Config().maskAnchorMinYLowHighPos;
    m_anchorMinYMaskRectTfm->SetAnchorMin({0, std::lerp(range.x, range.y, std::clamp(float(paid), 0.0f, 1.0f))});
}

// Old tweens are killed and the scale reset first, so that the endless pulse swings between
// kHandScale and kHandPulseScale however often this is called. The hand is then put in place
// without a glide.
void UIWorldMapIsland::PlayHandTween(bool play) {
    Tween::KillAll(m_handImageTRS);
    m_handImageTRS->SetLocalScale(kHandScale);
    m_handImageTRS->SetObjectActive(play);
    PlaceHand(true);
    if (play)
        Tween::Scale(m_handImageTRS, kHandPulseScale, kHandPulseDuration).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void UIWorldMapIsland::PlaceHand(bool instant) {
    const Vec2 aim = m_btn->GetObject().IsActive() ? m_handAtTravel : m_handAtIsle;
    // UpdateStatus calls this often; an unchanged aim leaves a glide in progress alone instead of
    // starting it again.
    if (!instant && m_handAim == aim)
        return;
    m_handAim = aim;
    m_handMove.Kill();
    const Ref<RectTransform> hand = m_handImageTRS.As<RectTransform>();
    // A hidden hand jumps, as nobody would see it glide.
    if (instant || !hand->GetObject().IsActive())
        hand->SetAnchoredPosition(aim);
    else
        m_handMove = UiTween::AnchoredPosition(hand, aim, kHandMoveDuration).SetEase(Ease::OutQuad).SetRealTime();
}

void UIWorldMapIsland::PlaySetToLockedAnimation() {
    // Index 1 is the open padlock.
    m_lockPadImg->sprite = m_lockPadSpriteClosedOpen.at(1);
    m_lockPadAnim->PlayAnimation();
    // The mist lifts as the padlock goes, rather than vanish at the next refresh.
    const Vec2 misted = m_anchorMinYMaskRectTfm->AnchorMin();
    RefreshCosts();
    // The tween starts from the old anchor and ends at the one RefreshCosts has just set, which is
    // why the old one is read before that call. The caller has to set the record's new state
    // beforehand, since a world without a price takes its anchor from the state.
    UiTween::AnchorMin(m_anchorMinYMaskRectTfm, misted, kMistLiftDuration).From().SetRealTime();
}

void UIWorldMapIsland::Travel() {
    // The player is already in this world, so the map just gives way to the game and no journey
    // starts.
    if (m_index == GameDatas::current().currentMapIndex) {
        UIManager::Instance()->OpenPanel<GamePanel>();
        return;
    }
    GameManager& game = *GameManager::Instance();
    // A journey that is refused would never lift the block.
    if (game.HasWorld(m_index)) {
        onCanClick(false);
        PlayHandTween(false);
        AInteractable::onInteractMissionEvent.Invoke(StructureContext(Config().saveKey));
    }
    game.GoToWorld(m_index, true);
}

// One routine runs at a time. A finger that lifts and returns between two beats only flips
// m_isPressed, and the running Hold carries on without a new start delay.
void UIWorldMapIsland::OnPressed(bool isPressed) {
    m_isPressed = isPressed;
    if (isPressed && !m_hold.IsRunning() && SavedInfo().State() == UnlockableState::Locked)
        m_hold = StartRoutine(Hold());
}

// Pays in beats while the finger stays down. The loop ends on release, when Pay has unlocked the
// world, or when UpdateStatus switches the hold area off because the island lost its highlight.
Routine UIWorldMapIsland::Hold() {
    Squeeze(m_minMaxClickScale.x);
    std::optional<uint64_t> totalAtStart;
    float heldFor = 0;
    while (m_isPressed && SavedInfo().State() == UnlockableState::Locked && m_holdArea->GetObject().IsActive()) {
        heldFor += m_spawnCoinFrq;
        // A short tap pays nothing. With the header's defaults, a beat of 0.05 and a delay of 0.2,
        // the first four beats only wait and the fifth, at 0.25, begins to pay.
        if (!totalAtStart && heldFor > m_startFillDelay) {
            // Taken once per hold, so the step in Pay keeps its size; measured anew on each beat
            // it would shrink along with the debt.
            totalAtStart = Sum(*SavedInfo().CurrentCosts());
            if (!PayableCurrencies().empty())
                onFill(true);
        }
        if (totalAtStart)
            Pay(*totalAtStart);
        co_await RealSeconds(m_spawnCoinFrq);
    }
    Squeeze(1);
    // Sent even if the hold never began to pay, so listeners have to accept a false without a true
    // before it.
    onFill(false);
}

// A press and a quick release would otherwise leave two tweens pulling at the same scale.
void UIWorldMapIsland::Squeeze(float scale) {
    m_pressTween.Kill();
    m_pressTween = Tween::Scale(m_clickScaleRtm, scale, kPressDuration).SetEase(Ease::Linear);
}

std::vector<CurrencyType> UIWorldMapIsland::PayableCurrencies() const {
    std::vector<CurrencyType> payable;
    for (const auto& [type, owed] : *SavedInfo().CurrentCosts()) {
        // Pay relies on this test: with something owed and something in the purse, its amounts are
        // at least 1.
        if (type != CurrencyType::Unknown && owed > 0 && GameDatas::current().currencies.ValueOr(type) > 0)
            payable.push_back(type);
    }
    return payable;
}

// Takes one beat's payment, split evenly over the payable currencies. The record and the purse
// change here, before the icons fly, so a hold that breaks off loses no payment.
void UIWorldMapIsland::Pay(uint64_t totalAtStart) {
    GameDatas& datas = GameDatas::current();
    UnlockableSavedInfos& record = SavedInfo();
    CurrencyTable& costs = *record.CurrentCosts();
    const std::vector<CurrencyType> chosen = PayableCurrencies();
    // Rounded up, so a small debt still moves: 25 owed at 10 percent gives a step of 3. Two
    // payable currencies then pay 1 each, as the division drops the rest.
    const auto step = uint64_t(std::ceil(double(totalAtStart) * m_percentageOfCurrencyToTake / 100));
    for (const CurrencyType type : chosen) {
        // At least 1, because a step smaller than the number of currencies would divide to 0 and
        // the hold would never finish.
        const uint64_t share = std::max<uint64_t>(step / chosen.size(), 1);
        const uint64_t amount = std::min({share, costs.At(type), datas.currencies.At(type)});
        costs.At(type) -= amount;
        datas.RemoveCurrency(type, amount);
        // Can only be met at the last chosen currency, because the others in the list still owe
        // something until their turn.
        if (Sum(costs) == 0) {
            record.SetState(UnlockableState::Unlocked);
            record.SetCurrentLevel(1);
            ApplicationManager::RequestSave();
            ACurrencyUnlockerInteraction::onStructureUnlocked.Invoke(StructureContext(Config().saveKey));
            PlayHandTween(true);
            // Taps stay blocked while the last icons fly; OnIconArrived lifts the block when it
            // plays the unlock.
            onCanClick(false);
        }
        // One icon stands for the whole amount and carries it along, so the local copy falls by
        // exactly what was paid.
        UIFlyToTargetManager::Instance()->Spawn(
            UIManager::Instance()->GetTopCanvasCurrencyIconRtfm(type), m_fillFXParent, Currency::Of(type).icon, 1,
            {this, [this, type, amount] { OnIconArrived(type, amount); }}, {}, 0, m_flyDirectPI);
    }
}

void UIWorldMapIsland::OnIconArrived(CurrencyType type, uint64_t amount) {
    uint64_t& shown = LocalCurrentCosts()[type];
    // The amounts are unsigned, so the subtraction stops at 0 rather than wrap round to a huge
    // debt.
    shown -= std::min(shown, amount);
    RefreshCosts();

    // Each landing refills the time, so a stream of icons keeps one effect going and it ends
    // m_fillPSMinDuration after the last.
    m_fillTimeLeft = m_fillPSMinDuration;
    if (!m_fillEffect.IsRunning())
        m_fillEffect = StartRoutine(RunFillEffect());

    // The record reaches 0 before its last icons land, so several landings can get this far. The
    // flag is set only once nothing is owed, and lets the first of them through; the later ones
    // just lower the picture.
    if (Sum(*SavedInfo().CurrentCosts()) > 0 || std::exchange(m_hasPlayedUnlock, true))
        return;
    // Reads the state Pay has set, which brings out the travel button and sends the hand gliding
    // to it.
    UpdateStatus(true, false);
    m_bounceRtmAnim->DoPunchScale();
    onCanClick(true);
    Restart(*m_unlockPS);
}

Routine UIWorldMapIsland::RunFillEffect() {
    Restart(*m_fillPS);
    while (m_fillTimeLeft > 0) {
        co_await NextFrame();
        m_fillTimeLeft -= Time::RealDelta();
    }
    m_fillPS->Stop();
}

std::optional<float> UIWorldMapIsland::Completion() const {
    const std::vector<int>& purchases = GameDatas::current().currentAmountOfUnlockedAndUpgradedStructures;
    const Ref<ProgressionManager> chain = Config().progressionManager;
    if (!Config().isPlayable || !chain || m_index >= std::ssize(purchases))
        return std::nullopt;
    // 3 purchases out of 12 give 0.25. A chain that counts nothing divides by 1 instead of 0.
    return float(purchases[m_index]) / float(std::max(chain->GetTotalAmountOfUnlockerCountedInProgression(), 1));
}

// Also repaints the gauge for the share it shows now, so it is more than a plain question.
bool UIWorldMapIsland::HasCompletionToUpdate() {
    const std::optional<float> completion = Completion();
    if (!completion)
        return false;
    PaintGauge();
    return std::abs(*completion - GaugeShare()) >= kGaugeTolerance;
}

void UIWorldMapIsland::AnimateHCompletion(bool animate) {
    const std::optional<float> completion = Completion();
    // An animation with nothing to catch up on leaves before the kill, so it does not disturb a
    // running tween.
    if (!completion || (animate && !HasCompletionToUpdate()))
        return;
    m_gaugeTween.Kill();
    if (!animate) {
        SetGaugeShare(*completion);
        PaintGauge();
        return;
    }
    m_gaugeTween = Tween::Value(this, GaugeShare(), *completion, m_horizontalgaugeCompletionDuration,
                                [this](float share) { SetGaugeShare(share); })
                       .SetEase(Ease::Linear)
                       .SetRealTime()
                       .OnComplete({this, &UIWorldMapIsland::OnGaugeFilled});
}

float UIWorldMapIsland::GaugeShare() const {
    // The anchor itself holds the shown share; there is no other copy to keep in step.
    return m_completionAnchorMaxXRtm->AnchorMax().x;
}

void UIWorldMapIsland::SetGaugeShare(float share) {
    m_completionAnchorMaxXRtm->SetAnchorMax({share, 1});
    // Rounds to the nearest whole number, halves upward: 0.125 reads 13%.
    m_completionText->SetText(fmt::format("{}%", std::lround(share * 100)));
}

void UIWorldMapIsland::PaintGauge() {
    // Only exactly 1 is full, which a division of equal counts gives.
    const size_t shade = GaugeShare() == 1 ? 1 : 0;
    m_gaugeGraphic->color = m_gaugeColorArray.at(shade);
    m_gaugeInnerGraphic->color = m_gaugeInnerColorArray.at(shade);
}

// Runs after every animated fill, but the colour change, punch and particles are kept for a full
// gauge.
void UIWorldMapIsland::OnGaugeFilled() {
    if (GaugeShare() != 1)
        return;
    PaintGauge();
    m_completionBubbleRectAnim->DoPunchScale();
    Restart(*m_horizontalGaugeCompletedPS);
}

} // namespace Zorvik
