/*
 * Shows conversions at the grill and in the kitchens with effects, a prop fish and a cook's
 * animation. CurrencyConverter::OnUpdate calls PlayProgressEffect with the share done, and these
 * overrides must call Convert once it reaches 1, since OnUpdate does not do so itself. Init runs
 * OnInitStart first, which stops the effects of a conversion that it drops.
 */
#include "stations/converters/CookingConverters.h"

#include "core/economy/Currency.h"
#include "engine/Essentials.h"
#include "world/entities/Entity.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/visuals/CharacterAnimationEM.h"

namespace Zorvik {
namespace {

/// The share of a conversion in which its effects are lit.
constexpr float kLightingShare = 0.1f;
constexpr float kPlateRadius = 0.25f;
constexpr float kPlateShrink = 1.5f;

} // namespace

void FishToGrilledFishCurrencyConverter::Describe(Fields& fields) {
    CurrencyConverter::Describe(fields);
    fields.Required("m_fakeFish", m_fakeFish);
}

void FishToGrilledFishCurrencyConverter::OnCreate() {
    CurrencyConverter::OnCreate();
    m_fakeFish->SetActive(false);
}

void FishToGrilledFishCurrencyConverter::OnInitStart() {
    CurrencyConverter::OnInitStart();
    PutOut();
}

void FishToGrilledFishCurrencyConverter::PlayProgressEffect(float progression) {
    // True on each frame of the first tenth, not just once: in a 5 s conversion, for the first 0.5
    // s. Between that and the end neither branch runs and the grill stays as it is.
    if (progression < kLightingShare) {
        m_fakeFish->SetActive(true);
        PlayConvertingEffects();
    } else if (progression >= 1) {
        PutOut();
        Convert();
    }
}

void FishToGrilledFishCurrencyConverter::PutOut() const {
    m_fakeFish->SetActive(false);
    StopConvertingEffects();
}

void AKitchenConverter::Describe(Fields& fields) {
    CurrencyConverter::Describe(fields);
    fields.Required("m_cookWorkerEntity", m_cookWorkerEntity);
    fields.Required("m_sendingCurrencyFinalPosTRS", m_sendingCurrencyFinalPosTRS);
    fields("m_ingredientCookingTRS", m_ingredientCookingTRS);
}

void AKitchenConverter::OnInitStart() {
    CurrencyConverter::OnInitStart();
    StopConvertingEffects();
}

void AKitchenConverter::OnInitDone() {
    // SetUpZones gave the stocker the landing place of the level's model during Init, so the
    // counter has to be set after it, and again for each level.
    m_currencyStockerInteractable->SetCurrencyFinalPos(m_sendingCurrencyFinalPosTRS);
    CurrencyConverter::OnInitDone();
}

void AKitchenConverter::PlayProgressEffect(float progression) {
    if (progression <= kLightingShare) {
        PlayConvertingEffects();
        SetCooking(true);
    } else if (progression >= 1) {
        StopConvertingEffects();
        SetCooking(false);
        Convert();
    }
}

void AKitchenConverter::SetCooking(bool isCooking) const {
    m_cookWorkerEntity->CharacterAnimation()->animator()->SetBool("IsCooking", isCooking);
}

void AKitchenConverter::CreateFakeCurrencyVisualsOnPlate(CurrencyType good) const {
    // x and z are drawn separately, so items lie in a square 0.5 wide around the mark, not in a
    // circle.
    const Vec3 offset{Random::Range(-kPlateRadius, kPlateRadius), 0, Random::Range(-kPlateRadius, kPlateRadius)};
    Transform& item = CreateItem(good, m_sendingCurrencyFinalPosTRS->Position() + offset).currencyModel->GetTransform();
    // CreateItem makes items unrotated, so the rotation of the good's own model is put back.
    item.SetRotation(Currency::Of(good).model->GetTransform().Rotation());
    item.SetLocalScale(item.LocalScale() / kPlateShrink);
}

} // namespace Zorvik
