/*
 * Types a text into a label as a coroutine, which a tap can cut short through a flag shared by
 * Type and TryHurry. Type waits for the flag or the tween's end and then writes the whole text
 * itself, so both ways out leave the same label.
 */
#include "screens/dialogue/DialogueTyping.h"

#include "engine/Essentials.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace Zorvik {
namespace {

/// Characters, not the bytes of their UTF-8.
float CharacterCount(std::string_view text) {
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped: "é" is 0xC3 0xA9 and counts as
    // one.
    return float(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

} // namespace

Routine DialogueTyping::Type(Ref<Text> label, const DialogueData::DialogueStep* step, float secondsPerCharacter) {
    m_textTweener.Kill();
    if (!m_skipAnimationEnable) {
        // 40 characters at 0.03 seconds and a textSpeed of 2 take 0.6 seconds.
        const float duration = secondsPerCharacter * CharacterCount(step->textContent) / step->textSpeed;
        m_textTweener = UiTween::Typewriter(label, step->textContent, duration).SetRealTime();
    }
    co_await Until([this] { return m_skipAnimationEnable || !m_textTweener.IsPlaying(); });
    m_skipAnimationEnable = false;
    m_textTweener.Kill();
    label->SetText(step->textContent);
    label->visibleCharacters = -1;
}

bool DialogueTyping::TryHurry() {
    // The exchange returns the old flag, so the first call during a text gives true and a repeat
    // before Type has cleared the flag gives false.
    return m_textTweener.IsPlaying() && !std::exchange(m_skipAnimationEnable, true);
}

} // namespace Zorvik
