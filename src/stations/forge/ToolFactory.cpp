/*
 * Runs the forge: it refreshes the upgrade bubble, and unlocks the displayed tools that the new
 * level makes useful. A level from the save hides those tools quietly, while a bought one plays
 * either a short text and effect or the full show. The show is a chain of callbacks: the camera
 * zooms in, the tool is thrown and caught, the camera zooms out, and EndShow gives control back.
 * m_alignMethodBeforeShow both keeps the player's former facing and marks a show as running.
 */
#include "stations/forge/ToolFactory.h"

#include "engine/Essentials.h"
#include "engine/animation/Animator.h"
#include "services/sound/SoundInfo.h"
#include "stations/common/StationEffects.h"
#include "stations/forge/ToolLevel.h"
#include "stations/forge/ToolUnlockerInteractable.h"
#include "stations/forge/UpgradeBubble.h"
#include "world/camera/CameraManager.h"
#include "world/map/Map.h"
#include "world/movement/AMovementEM.h"
#include "world/stacks/StackEM.h"
#include "world/visuals/CharacterAnimationEM.h"
#include "world/visuals/ToolManagerEM.h"

namespace Zorvik {
namespace {

constexpr std::string_view kIsUnlockingTool = "IsUnlockingTool";

constexpr float kHandEmptyingDuration = 0.15f;
constexpr float kZoomDegrees = 7;
constexpr float kZoomDuration = 0.5f;
// Longer than kThrowDuration, so the tool is caught before the zoom out ends the show.
constexpr float kCloseUpDuration = 2.25f;
constexpr Vec3 kSpin{360, 0, 0};
constexpr float kSpinDuration = 0.4f;
constexpr float kThrowHeight = 2;
constexpr float kThrowDuration = 1;

Entity& Player() {
    return *Map::Current()->playerEntity;
}

} // namespace

void ToolFactory::Describe(Fields& fields) {
    fields.Required("m_buildTarget", m_buildTarget);
    fields.Required("m_upgradeBubble", m_upgradeBubble);
}

void ToolFactory::Build() {
    m_upgradeBubble->UpdateInfoFromData();
}

Ref<SceneObject> ToolFactory::GetBuildTarget() {
    return m_buildTarget->GetObject();
}

void ToolFactoryUpgrade::Describe(Fields& fields) {
    fields.Required("m_upgradeBubble", m_upgradeBubble);
    fields("m_toolToUnlocks", m_toolToUnlocks);
    fields("m_unlockNewToolFX", m_unlockNewToolFX);
    fields("m_upgradeSound", m_upgradeSound);
    fields("m_newToolSound", m_newToolSound);
}

void ToolFactoryUpgrade::Upgrade(uint64_t level) {
    m_upgradeBubble->UpdateInfoFromData();
    CheckIfNewToolIsUnlocked(level, false);
    PlayWithinEarshot(m_upgradeSound, GetTransform());
}

void ToolFactoryUpgrade::InitUpgradeLevel(uint64_t level) {
    SetObjectActive(true);
    m_upgradeBubble->UpdateInfoFromData();
    CheckIfNewToolIsUnlocked(level, true);
}

// Uses the level it is given, because ToolUpgrader raises the shared record only after this call
// returns.
void ToolFactoryUpgrade::CheckIfNewToolIsUnlocked(uint64_t level, bool isFromData) {
    for (const Ref<ToolUnlockerInteractable>& spot : m_toolToUnlocks) {
        // A tool counts as unlocked once its damage is above zero. With damages of 0, 0, 3, level
        // 1 leaves it on display and level 2 unlocks it.
        if (spot && ToolLevel::Damage(spot->CurrencyToFarmWithTool(), level) > 0)
            UnlockNewTool(*spot, isFromData);
    }
}

void ToolFactoryUpgrade::UnlockNewTool(ToolUnlockerInteractable& spot, bool isFromData) {
    // Read before the flag is set, as it decides between the full show and the short text.
    const bool wasUnlocked = spot.IsUnlocked();
    spot.SetIsUnlocked(true);
    if (isFromData)
        spot.SetObjectActive(false);
    else if (wasUnlocked)
        PlayUpgradedToolAnimation();
    else
        StartRoutine(PlayNewTookUnlockedAnimation(spot));
}

void ToolFactoryUpgrade::PlayUpgradedToolAnimation() const {
    Player().ToolManager()->ShowToolUpgradedText();
    PlayAt(m_unlockNewToolFX, Player().GetTransform().Position());
}

// The spot comes as a Ref by value, because the coroutine goes on after its caller has returned.
Routine ToolFactoryUpgrade::PlayNewTookUnlockedAnimation(Ref<ToolUnlockerInteractable> spot) {
    // A show that began during another would take that one's zoom and facing for the ordinary ones.
    while (m_alignMethodBeforeShow)
        co_await NextFrame();

    Entity& player = Player();
    EmptyHands();
    player.movement()->AllowMovement(false);
    // Saved before the facing is changed below. From here on, another show waits in the loop
    // above.
    m_alignMethodBeforeShow = player.forwardMover()->CurrentAlignMethod();
    player.forwardMover()->SetCurrentAlignMethod(ForwardMoverEM::AlignMethod::AlignToCamera);

    CameraManager& camera = *CameraManager::Instance();
    // The zoom is relative to the current view and returns to it: from 60 degrees it goes to 53
    // and back to 60.
    const float fieldOfView = camera.GetCurrentCameraFOV();
    const Callback<> onZoomedIn(this, [this, spot] { ThrowToPlayer(spot); });
    const Callback<> onZoomedOut(this, &ToolFactoryUpgrade::EndShow);
    const Ref<Transform> focus = player.GetTransform();
    camera.AddTargetToTargetsQueue(
        {focus, CameraTarget::kFocusWeight, 0,
         std::make_shared<ZoomSettings>(fieldOfView - kZoomDegrees, 0.0f, kZoomDuration, Ease::OutQuad, onZoomedIn),
         std::make_shared<ZoomSettings>(fieldOfView, kCloseUpDuration, kZoomDuration, Ease::OutQuad, onZoomedOut)});
}

// Shrinks the carried item and then destroys it, so the hands are free for the new tool.
void ToolFactoryUpgrade::EmptyHands() const {
    StackEM& stack = *Player().Stack();
    if (!stack.CarriedCurrency())
        return;
    const auto discard = [&stack] {
        // Asks the stack again when the tween ends, since the item may have left the hands in the
        // meantime.
        if (const std::optional<CurrencyInstance> item = stack.TakeCarriedCurrency())
            item->currencyModel->DestroyObject();
    };
    Tween::Scale(stack.CarriedCurrency()->currencyModel->GetTransform(), 0.0f, kHandEmptyingDuration)
        .SetEase(Ease::InSine)
        .OnComplete({stack, discard});
}

void ToolFactoryUpgrade::ThrowToPlayer(const Ref<ToolUnlockerInteractable>& spot) {
    Transform& tool = spot->GetTransform();
    tool.LookAt(Player().GetTransform().Position());
    // Linear easing joins the full turns without a pause. The loop has no end of its own;
    // CatchTool stops it.
    Tween::LocalRotateBy(tool, kSpin, kSpinDuration).SetEase(Ease::Linear).SetLoops(Tween::kEndless);
    // The hand's position is read once, at the start. The throw can rely on it because the
    // player's movement is blocked during the show.
    Tween::Jump(tool, Player().ToolManager()->toolHandlerTRS()->Position(), kThrowHeight, 1, kThrowDuration)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this, spot] { CatchTool(*spot); }});
}

void ToolFactoryUpgrade::CatchTool(ToolUnlockerInteractable& spot) const {
    Entity& player = Player();
    player.CharacterAnimation()->animator()->SetBool(kIsUnlockingTool, true);
    player.ToolManager()->SetTool(spot.ToolType(), false);
    player.ToolManager()->ShowNewToolUnlockedText(spot.ToolType());
    // Ends the endless spin, which would otherwise keep running on the hidden tool.
    Tween::KillAll(spot.GetTransform());
    spot.SetObjectActive(false);
    PlayAt(m_unlockNewToolFX, player.GetTransform().Position());
    PlayWithinEarshot(m_newToolSound, player.GetTransform());
}

// Undoes what the show changed on the player: animation flag, tool in hand, movement and facing.
void ToolFactoryUpgrade::EndShow() {
    Entity& player = Player();
    player.CharacterAnimation()->animator()->SetBool(kIsUnlockingTool, false);
    player.ToolManager()->SetTool(Tool::Type::None, true);
    player.movement()->AllowMovement(true);
    player.forwardMover()->SetCurrentAlignMethod(m_alignMethodBeforeShow.value());
    // Comes last, as an empty value lets the next waiting show begin, and that one must find the
    // ordinary facing restored.
    m_alignMethodBeforeShow.reset();
}

} // namespace Zorvik
