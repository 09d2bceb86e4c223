/*
 * Runs a station that turns stocked goods into products in slots, from the set-up of a level to
 * each finished conversion. Build and Upgrade go through Init, which drops the running conversion,
 * loads the level's row, shows its model and sets up the zones. OnInitDone follows when the model
 * has grown, and sets m_isInit, without which OnUpdate converts nothing. OnUpdate then adds up the
 * elapsed time and hands the share done to PlayProgressEffect, which calls Convert at the end.
 */
#include "stations/converters/CurrencyConverter.h"

#include "core/economy/Currency.h"
#include "core/settings/GameAssets.h"
#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "services/sound/SoundInfo.h"
#include "stations/common/StationEffects.h"
#include "stations/converters/ConverterVisuals.h"
#include "stations/converters/CurrencyConverterUI.h"
#include "stations/electricity/Electricity.h"
#include "stations/electricity/ElectricityStructure.h"
#include "world/handover/CurrencyStockerInteractable.h"
#include "world/handover/SlotInteractables.h"
#include "world/interaction/InteractableManager.h"
#include "world/missions/MissionTarget.h"
#include "world/slots/CurrencySlotManager.h"

namespace Zorvik {
namespace {

constexpr float kGrowDuration = 0.5f;

} // namespace

void CurrencyConverter::Describe(Fields& fields) {
    fields.Required("m_slotManager", m_slotManager);
    fields.Required("m_currencyStockerInteractable", m_currencyStockerInteractable);
    fields.Required("m_takeCurrencyFromSlotInteractable", m_takeCurrencyFromSlotInteractable);
    fields("m_outputTarget", m_outputTarget);
    fields("m_visuals", m_visuals);
    fields.Required("m_converterUI", m_converterUI);
    fields.Required("m_buildTarget", m_buildTarget);
    fields("m_convertingParticleSystems", m_convertingParticleSystems);
    fields("m_buildParticles", m_buildParticles);
    fields("m_upgradeParticles", m_upgradeParticles);
    fields("m_electricityFX", m_electricityFX);
    fields("m_workSound", m_workSound);
    fields("m_doneSound", m_doneSound);
    fields("m_electricityStructure", m_electricityStructure);
    fields("m_inputCurrency", m_inputCurrency);
    fields("m_outputCurrency", m_outputCurrency);
}

void CurrencyConverter::Check(ContentCheck& check) {
    // Each table is checked, because the one to use is read from the current game assets only when
    // Init runs.
    for (const Ref<StructuresUpgrades>& table : Content::Get().LoadAll<StructuresUpgrades>())
        CheckLevels(GetStructureUpgrades(*table), check);
}

void CurrencyConverter::CheckLevels(const StructuresUpgrades::Levels& levels, ContentCheck& check) const {
    // ShowVisual takes the model at level - 1, so each row needs a model at its own index.
    if (levels.size() != m_visuals.size())
        check.Error(fmt::format("the converter has {} visuals for {} rows of levels", m_visuals.size(), levels.size()));
    for (size_t i = 0; i < levels.size(); ++i) {
        const StructureUpgrade& row = levels[i];
        if (row.inputList.empty() || row.outputList.empty()) {
            check.Error(fmt::format("level {} needs an input and an output", i + 1));
            // The tests below read the row's output, so a row without one goes no further.
            continue;
        }
        // OnInitDone opens as many slots as the row stores, so the grid must have at least that
        // many.
        if (m_slotManager && row.DefaultOutput().storage > m_slotManager->Capacity()) {
            check.Error(fmt::format("level {} stores {} products, but the grid has {} slots", i + 1,
                                    row.DefaultOutput().storage, m_slotManager->Capacity()));
        }
        // The register files a converter under the keys of m_inputCurrency alone, so a search by a
        // good missing there would pass it by.
        if (!std::ranges::all_of(row.inputList, [this](CurrencyType type) { return m_inputCurrency.Contains(type); }))
            check.Error(fmt::format("level {} takes a good that m_inputCurrency does not name", i + 1));
    }
}

void CurrencyConverter::OnCreate() {
    Electricity::onElectricityStart.Add(this, &CurrencyConverter::OnElectricityStart);
    Electricity::onElectricityEnd.Add(this, &CurrencyConverter::OnElectricityEnd);
    // This class never clears the flag that the event sets, so a converter stays connected through
    // later upgrades.
    if (m_electricityStructure)
        m_electricityStructure->onElectricityConnected.Add(this, &CurrencyConverter::OnElectricityConnected);
}

void CurrencyConverter::OnEnable() {
    if (const Ref<InteractableManager> registry = InteractableManager::Instance())
        registry->SetAvailable(*this, true);
}

void CurrencyConverter::OnDisable() {
    if (const Ref<InteractableManager> registry = InteractableManager::Instance())
        registry->SetAvailable(*this, false);
}

// The particles belong to a build during play: BuildFromLoad calls Init alone.
void CurrencyConverter::Build() {
    Init(1);
    PlayAll(m_buildParticles);
}

Ref<SceneObject> CurrencyConverter::GetBuildTarget() {
    return m_buildTarget->GetObject();
}

void CurrencyConverter::Upgrade(uint64_t level) {
    Init(int(level));
    PlayAll(m_upgradeParticles);
}

// OnInitStart comes first, to keep OnUpdate from converting while the level changes. The row and
// the model must both be in place before SetUpZones, which takes goods and storage from the one
// and the landing place from the other.
void CurrencyConverter::Init(int levelToInit) {
    OnInitStart();
    structureUpgrade =
        StructuresUpgrades::RowOf(GetStructureUpgrades(*GameAssets::current().structuresUpgrades), levelToInit);
    ShowVisual(levelToInit);
    SetUpZones();
    m_converterUI->Init(*this);
    // ShowVisual left the model at scale 0. It grows to 1 in half a second, and nothing is
    // converted until OnInitDone has run.
    m_growTween = Tween::Scale(m_currentVisual->GetTransform(), 1, kGrowDuration)
                      .SetEase(Ease::OutBack)
                      .OnComplete({this, &CurrencyConverter::OnInitDone});
}

void CurrencyConverter::OnInitStart() {
    Tween::KillAll(&GetTransform());
    // A growth still under way must end here, or its OnComplete would call OnInitDone before the
    // next model has grown.
    m_growTween.Kill();
    m_isInit = false;
    m_currentConversionProgression = 0;
    m_isConversionDone = false;
    m_converterUI->HideGauge();
}

void CurrencyConverter::ShowVisual(int level) {
    for (const Ref<CurrencyConverterVisual>& visual : m_visuals)
        visual->SetObjectActive(false);
    // Level 1 is at index 0. For a level without a model, 0 included, at throws.
    m_currentVisual = m_visuals.at(level - 1);
    m_currentVisual->GetTransform().SetLocalScale(0);
    m_currentVisual->SetObjectActive(true);

    if (m_currentVisual->ConvertingFXs().empty())
        return;
    // The old effects are cleared before the list is replaced, as nothing here could reach them
    // afterwards. A model without effects leaves the list as it was.
    StopAll(m_convertingParticleSystems, ParticleStop::Clear);
    m_convertingParticleSystems = m_currentVisual->ConvertingFXs();
}

void CurrencyConverter::SetUpZones() {
    OrderedMap<CurrencyType, int> unitsPerItem;
    for (const CurrencyType type : structureUpgrade.inputList)
        unitsPerItem[type] = 1;
    // The zone gets one storage limit and one duration for all the goods of the level.
    const auto& input = structureUpgrade.DefaultInput();
    m_currencyStockerInteractable->Setup(unitsPerItem, m_currentVisual->InputCurrencyTRS(), input.storage,
                                         input.inputDuration);
    m_takeCurrencyFromSlotInteractable->SetSlotManagerAndWantedTypes(m_slotManager, structureUpgrade.outputList);
}

void CurrencyConverter::OnInitDone() {
    // The slot count changes only now, so while the model grows the grid keeps its former size.
    m_slotManager->UpdateTotalAmountOfSlots(structureUpgrade.DefaultOutput().storage, false);
    m_isInit = true;
}

// With a duration of 2 s and frames of 0.5 s, the ratios are 0.25, 0.5, 0.75 and 1. The fourth
// frame converts and sets m_isConversionDone. If the stock and slots allow another conversion, the
// fifth only sets the time back to 0 and the sixth starts anew.
void CurrencyConverter::OnUpdate() {
    ShowWhatIsWanted();
    // A conversion held up here keeps its seconds and goes on from them once it can.
    if (!IsAbleToConvert())
        return;
    m_converterUI->ShowGauge();
    const float limit = ConversionDuration();
    // While the time stands at 0, as in a paused game, this runs on every frame, so an override
    // must bear repeated calls.
    if (m_currentConversionProgression == 0)
        OnConvertionStart();
    if (std::exchange(m_isConversionDone, false)) {
        m_currentConversionProgression = 0;
        return;
    }
    // A paused game stays at the start of a conversion for many frames.
    if (m_currentConversionProgression == 0 && Time::Delta() > 0)
        PlayWithinEarshot(m_workSound, GetTransform());
    m_currentConversionProgression += Time::Delta();
    // Power that comes on late can put a conversion past its new end at once: it ends on this frame.
    const float ratio = m_currentConversionProgression / limit;
    PlayProgressEffect(ratio);
    // PlayProgressEffect has converted by now if the ratio reached 1. The flag keeps the next
    // frame from converting the same conversion again.
    m_isConversionDone = ratio >= 1;
    m_converterUI->SetGaugeFillAmount(ratio);
}

// One free slot is enough to go on, however many products a conversion makes.
bool CurrencyConverter::IsAbleToConvert() const {
    if (!m_isInit || !m_slotManager->HasEmptySlot() || m_currencyStockerInteractable->StockedCurrencies().empty())
        return false;
    return std::ranges::all_of(structureUpgrade.inputList, [this](CurrencyType type) {
        const int stock = m_currencyStockerInteractable->GetAmountOfCurrencyInStock(type);
        // The amount may be a fraction and is compared unrounded: 1.4 asks for 2 in stock, of
        // which 1 is then taken. Rounding to the nearest never takes more than this test asked
        // for.
        return structureUpgrade.inputSettings.At(type).amountRequired <= float(stock);
    });
}

bool CurrencyConverter::IsPowered() const {
    return m_electricityConnected && Electricity::IsActive();
}

// Read anew on each frame, so power counts as soon as it comes on. With 4 s and a multiplier of 2
// the limit drops to 2 s, and a conversion 3 s in jumps from a ratio of 0.75 to 1.5. A multiplier
// of 0 or less leaves the duration alone and is never divided by.
float CurrencyConverter::ConversionDuration() const {
    const float duration = structureUpgrade.DefaultOutput().conversionDuration;
    const float multiplier = GameConfig::current().game.electricityProductionMultiplier;
    return IsPowered() && multiplier > 0 ? duration / multiplier : duration;
}

void CurrencyConverter::PlayProgressEffect(float progression) {
    if (progression >= 1)
        Convert();
}

// Tests neither time nor stock, so the caller must have made sure of the inputs. They are taken
// whatever room there is: with 2 products due and 1 free slot, the full input is used for one
// product.
void CurrencyConverter::Convert() {
    RemoveInputCurrencyFromStockedCurrency();
    CreateOutputCurrencies();
    PlayWithinEarshot(m_doneSound, GetTransform());
}

int CurrencyConverter::GetRequiredInputCurrencyAmount(CurrencyType type) const {
    return RoundToInt(structureUpgrade.inputSettings.ValueOr(type).amountRequired);
}

int CurrencyConverter::GetSingleOutputCurrencyAmount(CurrencyType type) const {
    return structureUpgrade.outputSettings.ValueOr(type).amount;
}

void CurrencyConverter::RemoveInputCurrencyFromStockedCurrency() {
    for (const CurrencyType type : structureUpgrade.inputList)
        m_currencyStockerInteractable->RemoveFromStock(type, GetRequiredInputCurrencyAmount(type));
}

void CurrencyConverter::CreateOutputCurrencies() {
    for (const CurrencyType type : structureUpgrade.outputList) {
        for (int made = 0; made < GetSingleOutputCurrencyAmount(type); ++made)
            CreateOutputCurrency(type);
    }
}

void CurrencyConverter::CreateOutputCurrency(CurrencyType currency) {
    if (!m_slotManager->HasEmptySlot())
        return;
    m_slotManager->FillEmptySlot(CreateItem(currency, m_currentVisual->OutputCurrencyTRS()->Position()));
    // Reached only for a product that found a slot, so dropped ones are not announced.
    IncrementElectricityProduction(currency);
}

CurrencyInstance CurrencyConverter::CreateItem(CurrencyType type, Vec3 position) const {
    return {type, Instantiate(Currency::Of(type).model, position, Quat(), GetTransform())};
}

void CurrencyConverter::PlayConvertingEffects() const {
    PlayAll(m_convertingParticleSystems);
}

void CurrencyConverter::StopConvertingEffects() const {
    // Without a second argument the particles are left to fade, unlike the clearing in ShowVisual.
    StopAll(m_convertingParticleSystems);
}

void CurrencyConverter::ShowWhatIsWanted() {
    if (!m_outputTarget)
        return;
    // Bit i stands for input i of the level's list: if the first and third are short, the mask is
    // 1 + 4 = 5. A converter that is not idle skips the loop and keeps 0.
    uint32_t shortInputs = 0;
    const bool isIdle = m_isInit && m_currentConversionProgression == 0 && m_slotManager->IsEmpty();
    for (size_t i = 0; isIdle && i < std::min<size_t>(structureUpgrade.inputList.size(), 32); ++i) {
        const CurrencyType type = structureUpgrade.inputList[i];
        if (m_currencyStockerInteractable->GetAmountOfCurrencyInStock(type) < GetRequiredInputCurrencyAmount(type))
            shortInputs |= 1u << i;
    }
    // The exchange stores the new mask while comparing it with the last one, so a table is built
    // only on a frame when the mask has changed.
    if (shortInputs == std::exchange(m_shortInputs, shortInputs))
        return;
    // The mask has just fallen to 0, so the need shown before is withdrawn.
    if (shortInputs == 0)
        return m_outputTarget->SetCurrencyNeed(nullptr);
    // Some of each is enough to set it going.
    auto wanted = std::make_shared<CurrencyTable>();
    for (size_t i = 0; i < structureUpgrade.inputList.size(); ++i) {
        if (shortInputs & (1u << i))
            (*wanted)[structureUpgrade.inputList[i]] = 1;
    }
    m_outputTarget->SetCurrencyNeed(std::move(wanted));
}

void CurrencyConverter::IncrementElectricityProduction(CurrencyType type) const {
    // Power counts at the moment the product is made, not over the time spent on it.
    if (IsPowered())
        onCurrencyProducedFromElectricity(type);
}

void CurrencyConverter::OnElectricityStart() {
    // The event is shared by all converters, so one without a connection has to ignore it.
    if (m_electricityConnected)
        PlayAll(m_electricityFX);
}

void CurrencyConverter::OnElectricityEnd(bool) {
    if (m_electricityConnected)
        StopAll(m_electricityFX);
}

} // namespace Zorvik
