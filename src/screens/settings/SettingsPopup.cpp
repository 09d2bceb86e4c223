/*
 * Shows and changes the music volume, the effects volume and the haptics switch. Opening copies
 * the saved values into the sliders, and moving a slider sends its value to the save, to the sound
 * tracks and to a percentage label that soon fades. The toggle works the same way with the save
 * and the haptics engine. Both labels are hidden on load, on each opening and once the popup has
 * gone.
 */
#include "screens/settings/SettingsPopup.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTween.h"
#include "services/sound/SoundManager.h"
#include "ui/buttons/ZorvikButton.h"

namespace Zorvik {

namespace {

// The label stays full for 1 and then fades for 1, so it is gone 2 after the last change.
constexpr float kLabelStayDuration = 1;
constexpr float kLabelFadeDuration = 1;

// A value of 0.456 reads "46%". While a slider is dragged this runs again and again, so the
// earlier fade is killed first; otherwise it would go on lowering the alpha that is set to 1 here.
void FlashPercentage(Text& label, const Ref<CanvasGroup>& group, float value) {
    label.SetText(fmt::format("{}%", RoundToInt(value * 100)));
    Tween::KillAll(group);
    group->alpha = 1;
    UiTween::Fade(group, 0, kLabelFadeDuration).SetDelay(kLabelStayDuration);
}

} // namespace

void SettingsPopup::Describe(Fields& fields) {
    AUIPopup::Describe(fields);
    fields.Required("m_closeBtn", m_closeBtn);
    fields.Required("m_musicSlider", m_musicSlider);
    fields.Required("m_musicValue", m_musicValue);
    fields.Required("m_musicValueCanvasGroup", m_musicValueCanvasGroup);
    fields.Required("m_sfxSlider", m_sfxSlider);
    fields.Required("m_sfxValue", m_sfxValue);
    fields.Required("m_sfxValueCanvasGroup", m_sfxValueCanvasGroup);
    fields.Required("m_hapticBtn", m_hapticBtn);
}

void SettingsPopup::OnLoad() {
    HideLabels();
    m_closeBtn->onClick.Add(this, &SettingsPopup::OnCloseBtnClicked);
    m_musicSlider->onValueChanged.Add(this, &SettingsPopup::OnMusicSliderValueChanged);
    m_sfxSlider->onValueChanged.Add(this, &SettingsPopup::OnSFXSliderValueChanged);
    // Set before the handler is added, and silently, so that loading does not count as a click by
    // the player.
    m_hapticBtn->SetOnSilently(gameData().app.hapticEnabled);
    m_hapticBtn->onValueChanged.Add(this, &SettingsPopup::OnHapticBtnClicked);
}

void SettingsPopup::OnEnable() {
    const GameDatas::App& preferences = gameData().app;
    m_musicSlider->SetValue(preferences.musicVolume);
    m_sfxSlider->SetValue(preferences.sfxVolume);
    // Comes after the sliders are set, because a handler that runs in response to SetValue would
    // flash its label. The popup opens with both labels hidden either way.
    HideLabels();
    Haptics::Get().isEnabled = preferences.hapticEnabled;
}

void SettingsPopup::OnHideFinished() {
    HideLabels();
    AUIPopup::OnHideFinished();
}

void SettingsPopup::OnMusicSliderValueChanged(float value) {
    gameData().app.musicVolume = value;
    SoundManager::Instance()->SetVolumeTrack(SoundManagerTracks::Music, value);
    FlashPercentage(*m_musicValue, m_musicValueCanvasGroup, value);
}

void SettingsPopup::OnSFXSliderValueChanged(float value) {
    gameData().app.sfxVolume = value;
    // One slider drives two tracks, so interface sounds and game effects keep the same volume.
    SoundManager::Instance()->SetVolumeTrack(SoundManagerTracks::UI, value);
    SoundManager::Instance()->SetVolumeTrack(SoundManagerTracks::Sfx, value);
    FlashPercentage(*m_sfxValue, m_sfxValueCanvasGroup, value);
}

void SettingsPopup::OnHapticBtnClicked(bool value) {
    gameData().app.hapticEnabled = value;
    Haptics::Get().isEnabled = value;
    // Clearing the flag alone need not end a vibration that is already playing, so it is stopped
    // as well.
    if (!value)
        Haptics::Get().Stop();
}

void SettingsPopup::HideLabels() {
    for (const Ref<CanvasGroup>& group : {m_musicValueCanvasGroup, m_sfxValueCanvasGroup}) {
        // A fade still running or waiting would write the alpha again after it is set to 0.
        Tween::KillAll(group);
        group->alpha = 0;
    }
}

} // namespace Zorvik
