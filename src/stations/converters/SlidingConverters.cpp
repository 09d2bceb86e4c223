/*
 * Plays a conversion as a small show that follows its progress. The first call of
 * PlayProgressEffect creates a display item and starts the machine; later calls shape the item,
 * then slide it to the output, and at full progress Convert runs and EndShow clears up. The item's
 * model doubles as the sign that a show is on. The subclasses supply the product, the place where
 * it appears and the machine's movements, each through the visual type it expects in
 * m_currentVisual.
 */
#include "stations/converters/SlidingConverters.h"

#include "engine/Essentials.h"
#include "engine/render/ModelRenderer.h"
#include "stations/converters/ConverterVisuals.h"
#include "stations/converters/CurrencyConverterUI.h"
#include "world/slots/CurrencySlotManager.h"

namespace Zorvik {
namespace {

/// The share of a conversion after which the product starts to slide.
constexpr float kSlideStart = 0.5f;
constexpr float kFullBagWeight = 100;
constexpr float kDoorOpenScale = 30;
constexpr float kDoorShutScale = 100;
constexpr float kDoorDuration = 0.25f;

void MoveDoor(const Ref<Transform>& door, float scale) {
    // Opening and shutting tween the same scale axis, so the earlier tween has to go or both would
    // write to it.
    Tween::KillAll(door);
    Tween::ScaleAxis(door, 1, scale, kDoorDuration).SetEase(Ease::Linear);
}

ModelRenderer& BagOf(const CurrencyInstance& item) {
    return *item.currencyModel->GetRenderer<ModelRenderer>();
}

} // namespace

void ASlidingConverter::OnInitStart() {
    CurrencyConverter::OnInitStart();
    EndShow();
}

void ASlidingConverter::PlayProgressEffect(float progression) {
    // The item is created before StartMachine, because the mill's version turns the bag's model
    // and would otherwise find none.
    if (!m_currentInConversionCurrency.currencyModel) {
        m_currentInConversionCurrency = CreateItem(Product(), ApparitionPoint());
        PlayConvertingEffects();
        StartMachine();
    }

    // The two halves each map to a share from 0 to 1: progress 0.25 shapes the product with 0.5,
    // and progress 0.75 puts it halfway along the slide.
    if (progression < kSlideStart) {
        ShapeProduct(progression / kSlideStart);
    } else if (progression < 1) {
        const float share = (progression - kSlideStart) / (1 - kSlideStart);
        const Vec3 position = glm::mix(ApparitionPoint(), m_currentVisual->OutputCurrencyTRS()->Position(), share);
        m_currentInConversionCurrency.currencyModel->GetTransform().SetPosition(position);
    } else {
        Convert();
        EndShow();
    }
}

void ASlidingConverter::EndShow() {
    StopConvertingEffects();
    // With no show on, as at a first start, only the effects are stopped; StopMachine thus runs
    // only after a StartMachine.
    if (!m_currentInConversionCurrency.currencyModel)
        return;
    m_currentInConversionCurrency.currencyModel->DestroyObject();
    // Clearing the item lets the next call of PlayProgressEffect begin a new show.
    m_currentInConversionCurrency = {};
    StopMachine();
}

Vec3 BakeryConverter::ApparitionPoint() const {
    return m_currentVisual.As<BakeryVisual>()->CakeApparitionTRS()->Position();
}

Vec3 EggToEggPackCurrencyConverter::ApparitionPoint() const {
    return m_currentVisual.As<EggToEggPackVisual>()->EggPackApparitionTRS()->Position();
}

void EggToEggPackCurrencyConverter::StartMachine() {
    m_currentVisual.As<MachineVisual>()->StartTurning(kForward, kUp);
}

void EggToEggPackCurrencyConverter::StopMachine() {
    m_currentVisual.As<MachineVisual>()->StopTurning();
}

Vec3 KetchupConverter::ApparitionPoint() const {
    return m_currentVisual.As<KetchupConverterVisual>()->m_ketchupTRS->Position();
}

void KetchupConverter::StartMachine() {
    const KetchupConverterVisual& press = *m_currentVisual.As<KetchupConverterVisual>();
    MoveDoor(press.m_converterDoor, kDoorOpenScale);
    press.StartTurning(kForward, kRight);
}

void KetchupConverter::StopMachine() {
    const KetchupConverterVisual& press = *m_currentVisual.As<KetchupConverterVisual>();
    MoveDoor(press.m_converterDoor, kDoorShutScale);
    press.StopTurning();
}

Vec3 WheatToFlourCurrencyConverter::ApparitionPoint() const {
    return m_currentVisual.As<WheatToFlourVisual>()->FlourBagApparitionTRS()->Position();
}

void WheatToFlourCurrencyConverter::StartMachine() {
    BagOf(m_currentInConversionCurrency).GetTransform().SetEuler({0, 180, 0});
    m_currentVisual.As<MachineVisual>()->StartTurning(kUp, kRight);
}

void WheatToFlourCurrencyConverter::StopMachine() {
    m_currentVisual.As<MachineVisual>()->StopTurning();
}

void WheatToFlourCurrencyConverter::ShapeProduct(float share) {
    BagOf(m_currentInConversionCurrency).blendWeight = share * kFullBagWeight;
}

void WheatToFlourCurrencyConverter::CreateOutputCurrency(CurrencyType currency) {
    // With no empty slot nothing is created, reported or counted.
    if (!m_slotManager->HasEmptySlot())
        return;
    const CurrencyInstance bag = CreateItem(currency, m_currentVisual->OutputCurrencyTRS()->Position());
    // This is a new bag, not the one that ShapeProduct filled for show, so it has to be set to
    // full itself.
    BagOf(bag).blendWeight = kFullBagWeight;
    m_slotManager->FillEmptySlot(bag);
    m_converterUI->OnCurrencyInStockerChanged(currency);
    IncrementElectricityProduction(currency);
}

} // namespace Zorvik
