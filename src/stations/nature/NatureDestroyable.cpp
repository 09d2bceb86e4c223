/*
 * Keeps the hit points of a tree or rock and makes its parts, collider and mission target follow
 * them. Hit restarts the heal routine, plays the effects and lowers the points through
 * SetHealthPoints; when the routine runs out undisturbed, Heal fills them up again.
 * SetHealthPoints takes the body down at zero but doesn't stand it up again, which is left to
 * Heal.
 */
#include "stations/nature/NatureDestroyable.h"

#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "services/rewards/InteractableRVManager.h"
#include "stations/forge/ToolLevel.h"
#include "world/interaction/InteractionCircularFill.h"
#include "world/missions/MissionTarget.h"
#include "world/visuals/InstancedRenderer.h"

namespace Zorvik {
namespace {

constexpr float kPunchDuration = 0.3f;

constexpr std::string_view kBrightness = "_Brightness";
constexpr float kFlashBrightness = 0.25f;
constexpr float kFlashInDuration = 0.05f;
constexpr float kFlashOutDuration = 0.15f;

constexpr int kLeastHealTurn = 45;
constexpr int kHalfTurn = 180;
constexpr float kHealTurnDuration = 0.3f;

} // namespace

void NatureDestroyable::Describe(Fields& fields) {
    fields("m_maxHealthPoints", m_maxHealthPoints);
    fields("m_timeToHeal", m_timeToHeal);
    fields("m_destroyablePartsGO", m_destroyablePartsGO);
    fields("m_punch", m_punch);
    fields.Required("m_punchScaleTFM", m_punchScaleTFM);
    fields("m_instancedRenderer", m_instancedRenderer);
    fields.Required("m_onHitPS", m_onHitPS);
    fields.Required("m_collider", m_collider);
    fields("m_circularFillResources", m_circularFillResources);
    fields.Required("m_missionTarget", m_missionTarget);
}

void NatureDestroyable::Check(ContentCheck& check) {
    // With none, the body would start out fallen, and as Hit returns early then, no heal routine
    // would start to raise it.
    if (m_maxHealthPoints < 1)
        check.Error("a tree or rock needs at least one hit point");
}

void NatureDestroyable::OnCreate() {
    m_baseTreeScale = m_punchScaleTFM->LocalScale();
    SetHealthPoints(m_maxHealthPoints);
}

void NatureDestroyable::SetHealthPoints(int points) {
    // Clamped at both ends: a hit of 5 on 3 points leaves 0, not -2.
    m_healthPoints = points < 0 ? 0 : std::min(points, m_maxHealthPoints);
    if (m_healthPoints == 0)
        SetStanding(false);

    const int shown = ShownParts();
    for (int i = 0; i < std::ssize(m_destroyablePartsGO); ++i)
        m_destroyablePartsGO[i]->SetActive(i < shown);
}

int NatureDestroyable::Hit(CurrencyType good) {
    if (m_healthPoints < 1)
        return 0;

    // The routine stopped below won't reach its own Hide, so the fill is put away here.
    if (m_healRoutine.IsRunning() && m_circularFillResources)
        m_circularFillResources->Hide();
    m_healRoutine.Stop();
    // The routine waits for the end of the frame before it looks at the points, so it sees the
    // damage dealt further down.
    m_healRoutine = StartRoutine(HealWhenLeftAlone());

    Punch();
    m_onHitPS->Play();
    Flash();

    // Counted before the damage: with 3 parts and 3 points, a hit of 2 leaves 1 part and returns
    // 2.
    const int shownBefore = ShownParts();
    const float multiplier = InteractableRVManager::Instance()->ToolDamageMultiplier();
    SetHealthPoints(m_healthPoints - RoundToInt(multiplier * float(ToolLevel::Damage(good, ToolLevel::Current()))));
    return shownBefore - ShownParts();
}

void NatureDestroyable::Heal() {
    const int degrees = Random::Range(kLeastHealTurn, kHalfTurn);
    const int turn = Random::Range(0, 2) == 0 ? degrees : -degrees;
    Tween::Rotate(m_punchScaleTFM, FromEuler(m_punchScaleTFM->Euler() + kUp * float(turn)), kHealTurnDuration);
    Punch();
    SetHealthPoints(m_maxHealthPoints);
    SetStanding(true);
}

void NatureDestroyable::ResetTree() {
    m_punchScaleTFM->SetLocalScale(m_baseTreeScale);
    m_punchScaleTween.Kill();
}

int NatureDestroyable::ShownParts() const {
    if (m_healthPoints < 1)
        return 0;
    const int parts = int(m_destroyablePartsGO.size());
    // Rounds up, so a body with points left still shows a part: with 3 parts and a maximum of 10,
    // 5 points show (15 + 9) / 10 = 2 parts, and 1 point shows 1.
    return (m_healthPoints * parts + m_maxHealthPoints - 1) / m_maxHealthPoints;
}

void NatureDestroyable::SetStanding(bool isStanding) const {
    m_collider->SetEnabled(isStanding);
    m_missionTarget->SetObjectActive(isStanding);
}

void NatureDestroyable::Punch() {
    // Starts from the base scale, so that quick hits don't build on a half-finished punch.
    ResetTree();
    m_punchScaleTween = Tween::PunchScale(m_punchScaleTFM, m_punch, kPunchDuration, 0, 1);
}

void NatureDestroyable::Flash() {
    if (!m_instancedRenderer)
        return;
    const auto fade = [this] { m_instancedRenderer->DOFloat(0, kBrightness, kFlashOutDuration); };
    m_instancedRenderer->DOFloat(kFlashBrightness, kBrightness, kFlashInDuration).OnComplete({this, fade});
}

Routine NatureDestroyable::HealWhenLeftAlone() {
    co_await EndOfFrame();
    // Settled once per run: a body that still stands heals without showing the fill.
    const bool showsRegrowth = m_healthPoints <= 0 && m_circularFillResources;
    if (showsRegrowth)
        m_circularFillResources->Show();

    float timer = 0;
    // A time of 0 skips the loop, and the division with it, and heals right away.
    while (timer < m_timeToHeal) {
        if (showsRegrowth)
            m_circularFillResources->SetFillAmount(timer / m_timeToHeal);
        timer += Time::Delta();
        co_await NextFrame();
    }

    if (m_circularFillResources)
        m_circularFillResources->Hide();
    Heal();
}

} // namespace Zorvik
