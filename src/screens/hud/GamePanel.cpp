/*
 * Connects the buttons of the game's HUD to their actions when the panel is created. Some put a
 * fixed gift into the player's inventory, one opens the settings and one is passed on to
 * GameManager. The electricity indicator starts hidden and follows the availability notices of
 * Electricity.
 */
#include "screens/hud/GamePanel.h"

#include "core/economy/Currency.h"
#include "core/utility/ObjectsExtensions.h"
#include "engine/Essentials.h"
#include "progression/worlds/GameManager.h"
#include "screens/settings/SettingsPopup.h"
#include "stations/electricity/Electricity.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"
#include "world/entities/Inventories.h"

namespace Zorvik {

namespace {

constexpr uint64_t kDebugGift = 1000;
constexpr float kElectricityShowDuration = 1;

void GiveToPlayer(CurrencyType type) {
    // Expects a map with a player on it at the time of the click, as neither is checked here.
    GameManager::Instance()->map->playerEntity->inventory()->AddCurrency(type, kDebugGift);
}

} // namespace

void GamePanel::Describe(Fields& fields) {
    AUIPanel::Describe(fields);
    fields.Required("m_upgradeBtn", m_upgradeBtn);
    fields.Required("m_settingsBtn", m_settingsBtn);
    fields.Required("m_softButton", m_softButton);
    fields.Required("m_woodButton", m_woodButton);
    fields.Required("m_rockButton", m_rockButton);
    fields.Required("m_renovButton", m_renovButton);
    fields.Required("m_switchWorldButton", m_switchWorldButton);
    fields.Required("m_electricityDisplay", m_electricityDisplay);
    // Not required, unlike the fields above: a panel may come without debug buttons.
    fields("m_debugBtnArray", m_debugBtnArray);
}

void GamePanel::OnCreate() {
    AUIPanel::OnCreate();
    m_softButton->onClick.Add(this, &GamePanel::OnSoftButtonClicked);
    m_woodButton->onClick.Add(this, &GamePanel::OnWoodButtonClicked);
    m_rockButton->onClick.Add(this, &GamePanel::OnRockButtonClicked);
    m_renovButton->onClick.Add(this, &GamePanel::OnRenovButtonClicked);
    m_switchWorldButton->onClick.Add(this, &GamePanel::OnSwitchWorldButtonClicked);
    // Hidden until a notice arrives and Electricity confirms that it is available.
    m_electricityDisplay->SetActive(false);
    Electricity::onElectricityAvailable.Add(this, &GamePanel::OnElectricityAvailable);
    m_settingsBtn->onClick.Add(this, [] { UIManager::Instance()->OpenPopup<SettingsPopup>(); });
    // The setting is read once here. After a change to showDebugBtnInGamePanel, this has to be
    // called again for the buttons to follow.
    UpdateDebugBtnVisibility();
}

void GamePanel::SetUpgradeBtnVisible(bool visible, std::optional<float> duration, float delay,
                                     const Callback<>& onFinishedAction) {
    // An empty duration is handed on as it is, which leaves the choice of a default to the button.
    m_upgradeBtn->SetVisible(visible, duration, delay, onFinishedAction);
}

void GamePanel::UpdateDebugBtnVisibility() {
    ObjectsExtensions::SetActive(m_debugBtnArray, GameConfig::current().app.showDebugBtnInGamePanel);
}

void GamePanel::OnSoftButtonClicked() {
    // The currency is looked up at each click, so the gift follows the current world, while wood
    // and stone are fixed.
    GiveToPlayer(Currency::CurrentWorldMoney());
}

void GamePanel::OnWoodButtonClicked() {
    GiveToPlayer(CurrencyType::Wood);
}

void GamePanel::OnRockButtonClicked() {
    GiveToPlayer(CurrencyType::Stone);
}

void GamePanel::OnRenovButtonClicked() {
    GameManager::onRenovButtonClick();
}

void GamePanel::OnElectricityAvailable() {
    // Otherwise a second notice would take a half-grown scale for the indicator's own.
    m_electricityTween.Complete();
    // The notice carries no value, so the state is asked for here, and the same handler both shows
    // and hides the indicator. When it hides, the tween has already been completed, so the
    // indicator keeps its full scale for the next time.
    m_electricityDisplay->SetActive(Electricity::IsAvailable());
    if (!Electricity::IsAvailable())
        return;
    // From without a value turns the tween round: 0 becomes the start and the scale the object has
    // now becomes the end, so it grows into place over one second.
    m_electricityTween = Tween::Scale(m_electricityDisplay->GetTransform(), 0.0f, kElectricityShowDuration)
                             .From()
                             .SetEase(Ease::OutSine);
}

} // namespace Zorvik
