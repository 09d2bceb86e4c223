/*
 * Sails a boat out and back as a routine spread over frames. The boat is marked as away before the
 * starting delay, moves between its stored home pose and the fishing point, then settles and
 * reports to its caller. Init must have run first, since it supplies the home pose and the
 * duration.
 */
#include "stations/fishing/DockBoat.h"

#include "engine/Essentials.h"
#include "stations/common/StationEffects.h"
#include "world/missions/MissionTarget.h"

namespace Zorvik {
namespace {

constexpr float kBobScale = 1.1f;
constexpr float kBobDuration = 0.3f;
constexpr float kSettleDuration = 0.1f;
/// The boat has turned to its course within the first tenth of the way out.
constexpr float kOutwardTurnRate = 10;

} // namespace

void DockBoat::Describe(Fields& fields) {
    fields.Required("m_fishingTRS", m_fishingTRS);
    fields("m_boatParticles", m_boatParticles);
    fields("m_catchTarget", m_catchTarget);
}

void DockBoat::Init(float fishingDuration) {
    m_fishingDuration = fishingDuration;
    // A boat at sea keeps its old home; its present position would otherwise become the berth.
    if (!m_isAvailable)
        return;
    m_startPosition = GetTransform().Position();
    m_startRotation = GetTransform().Rotation();
}

void DockBoat::GoFish(float startDelay, const Callback<>& onFishingDone) {
    StartRoutine(Trip(startDelay, onFishingDone));
}

Routine DockBoat::Trip(float startDelay, Callback<> onFishingDone) {
    // Set before the wait, so that the boat is not chosen again while it is being loaded.
    m_isAvailable = false;
    co_await Seconds(startDelay);

    Transform& boat = GetTransform();
    // Fixed for the whole sail: a duration of 10 gives 5 s each way, and a later Init does not
    // alter a trip under way. With 0, both loops are skipped, and so are their divisions.
    const float half = m_fishingDuration / 2;
    const Quat aim = LookRotation(m_fishingTRS->Position() - m_startPosition);
    StartWake();
    for (float progress = 0; progress < half;) {
        progress += Time::Delta();
        boat.SetPosition(Lerp(m_startPosition, m_fishingTRS->Position(), progress / half));
        boat.SetRotation(Slerp(m_startRotation, aim, Clamp01(progress * kOutwardTurnRate / half)));
        co_await NextFrame();
    }
    for (float progress = 0; progress < half;) {
        progress += Time::Delta();
        boat.SetPosition(Lerp(m_fishingTRS->Position(), m_startPosition, progress / half));
        // Unlike the way out, the turn home takes the full leg.
        boat.SetRotation(Slerp(aim, m_startRotation, Clamp01(progress / half)));
        co_await NextFrame();
    }
    StopWake();

    const auto berth = [this, onFishingDone] {
        // The catch is reported before the boat is free to be sent again.
        onFishingDone();
        m_isAvailable = true;
    };
    // The bobbing is cut off at some scale between 1 and 1.1, which this evens out.
    Tween::Scale(boat, 1, kSettleDuration).OnComplete({this, berth});
}

void DockBoat::StartWake() {
    PlayAll(m_boatParticles);
    // Loops without end, so the handle is kept for StopWake to kill. It is the scale that swings,
    // not the rotation.
    m_boatXRotationSequence = Tween::Scale(GetTransform(), kBobScale, kBobDuration)
                                  .SetEase(Ease::Linear)
                                  .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void DockBoat::StopWake() const {
    StopAll(m_boatParticles);
    m_boatXRotationSequence.Kill();
}

} // namespace Zorvik
