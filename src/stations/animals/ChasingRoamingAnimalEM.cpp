/*
 * While chasing is allowed and the stack has room, each update rebuilds the list of animals inside
 * a flat wedge ahead of the actor; otherwise the list is emptied. The cone picture then follows
 * whether the list has entries, and each listed animal is told if it is being chased. An animal
 * that drops out must be told so before the list is cleared, as nothing else here remembers it.
 */
#include "stations/animals/ChasingRoamingAnimalEM.h"

#include "engine/Essentials.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "stations/animals/CatchBehaviorEM.h"
#include "world/stacks/StackEM.h"

namespace Zorvik {
namespace {

constexpr float kConeAlpha = 0.6f;
constexpr float kConeFadeDuration = 0.33f;
constexpr float kUnitsPerMetre = 100;

} // namespace

void ChasingRoamingAnimalEM::Describe(Fields& fields) {
    fields.Required("m_visionConeImage", m_visionConeImage);
    fields.Required("m_entityLayerMask", m_entityLayerMask);
    fields("m_entityLayer", m_entityLayer);
    fields.Required("m_wantedAngle", m_wantedAngle);
    fields("m_coneWantedRotationY", m_coneWantedRotationY);
    fields("m_coneRadiusSize", m_coneRadiusSize);
}

void ChasingRoamingAnimalEM::AttachModule() {
    linkedEntity()->AttachModule(this);
}

void ChasingRoamingAnimalEM::OnCreate() {
    ShapeCone();
    ShowCone(false);
}

void ChasingRoamingAnimalEM::ShapeCone() const {
    RectTransform& rect = *m_visionConeImage->GetComponent<RectTransform>();
    // A filled circle is cut down to a wedge: an angle of 90 fills 0.25 of it.
    m_visionConeImage->fillAmount = m_wantedAngle / 360;
    rect.SetLocalEuler({90, m_coneWantedRotationY, 0});
    // The side of the square is the diameter, so a radius of 3 gives 600 canvas units.
    rect.SetSizeDelta(Vec2(2 * m_coneRadiusSize * kUnitsPerMetre));
}

void ChasingRoamingAnimalEM::ShowCone(bool show) {
    m_isConeShowed = show;
    // A fade still running would pull the alpha towards its old goal.
    Tween::KillAll(m_visionConeImage);
    UiTween::Fade(m_visionConeImage, show ? kConeAlpha : 0, kConeFadeDuration);
}

void ChasingRoamingAnimalEM::OnUpdate() {
    const StackEM& stack = *linkedEntity()->Stack();
    if (AllowedToChaseRoamingAnimals && !stack.IsFull())
        Scan();
    else
        LetAllGo();

    // Equal flags mean a mismatch: shown with nobody listed, or hidden with somebody listed. The
    // fade therefore starts only on a change, not every frame.
    if (m_isConeShowed == m_currentlyChasingChickens.empty())
        ShowCone(!m_isConeShowed);
    // A catch can fill the stack for the birds after it.
    for (const Ref<Entity>& animal : m_currentlyChasingChickens)
        animal->CatchBehavior()->SetIsBeingChased(!stack.IsFull());
}

void ChasingRoamingAnimalEM::Scan() {
    for (const Ref<Entity>& animal : m_currentlyChasingChickens) {
        if (animal && !IsInCone(*animal))
            animal->CatchBehavior()->SetIsBeingChased(false);
    }
    m_currentlyChasingChickens.clear();

    // The sphere only narrows the candidates, to at most the array's ten colliders; IsInCone
    // decides.
    const int hits =
        Physics::OverlapSphere(GetTransform().Position(), m_coneRadiusSize, *closeEntityArray, m_entityLayerMask);
    for (const Ref<Collider>& hit : std::span(*closeEntityArray).first(hits)) {
        const Ref<Entity> animal = hit->GetComponentInParent<Entity>();
        const bool isChasable = animal && animal->layer == m_entityLayer && animal->CatchBehavior();
        // One animal may own several colliders, so it is listed only once.
        if (isChasable && IsInCone(*animal) && !Contains(m_currentlyChasingChickens, animal))
            m_currentlyChasingChickens.push_back(animal);
    }
}

bool ChasingRoamingAnimalEM::IsInCone(const Entity& animal) const {
    const Vec3 offset = animal.GetTransform().Position() - GetTransform().Position();
    // Squared lengths spare a square root. The range includes its edge, the angle does not.
    return SqrLength(offset) <= m_coneRadiusSize * m_coneRadiusSize &&
           Angle(GetTransform().Forward(), Normalized(offset)) < m_wantedAngle;
}

void ChasingRoamingAnimalEM::LetAllGo() {
    for (const Ref<Entity>& animal : m_currentlyChasingChickens) {
        if (animal)
            animal->CatchBehavior()->SetIsBeingChased(false);
    }
    m_currentlyChasingChickens.clear();
}

} // namespace Zorvik
