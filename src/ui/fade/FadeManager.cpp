/*
 * Routes cover, reveal and black-screen requests to one of three effects, picked by enum value or
 * by the shared DefaultFadeEffect. The manager must have been created before the first request,
 * because the effects are read from Instance(). If the chosen effect is empty, nothing happens and
 * onComplete is not called from here.
 */
#include "ui/fade/FadeManager.h"

#include "engine/Essentials.h"
#include "ui/fade/FadeEffects.h"

namespace Zorvik {

void FadeManager::Describe(Fields& fields) {
    fields("m_defaultFadeEffect", m_defaultFadeEffect);
    fields.Required("m_logoFadeEffect", m_logoFadeEffect);
    fields.Required("m_simpleFadeEffect", m_simpleFadeEffect);
    fields.Required("m_freezeScreenEffect", m_freezeScreenEffect);
}

void FadeManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate stops here, so it neither overwrites the shared default nor covers the screen
    // again.
    if (!IsInstance())
        return;
    // Set before ShowBlackScreen(), which takes no argument here and reads this default.
    DefaultFadeEffect = m_defaultFadeEffect;
    ShowBlackScreen();
}

Ref<BaseFadeEffect> FadeManager::Effect(FadeEffect effect) {
    switch (effect) {
    case FadeEffect::Simple:
        return Instance()->m_simpleFadeEffect;
    case FadeEffect::Logo:
        return Instance()->m_logoFadeEffect;
    case FadeEffect::FreezeScreen:
        return Instance()->m_freezeScreenEffect;
    }
    // Reached only by a value outside the enumerators; the empty Ref makes the callers skip the
    // request.
    return {};
}

void FadeManager::FadeIn(float fadeDelay, const Callback<>& onComplete) {
    FadeIn(DefaultFadeEffect, fadeDelay, onComplete);
}

void FadeManager::FadeIn(FadeEffect effect, float fadeDelay, const Callback<>& onComplete) {
    if (const Ref<BaseFadeEffect> player = Effect(effect))
        player->FadeIn(fadeDelay, onComplete);
}

void FadeManager::FadeOut(float fadeDelay, const Callback<>& onComplete) {
    FadeOut(DefaultFadeEffect, fadeDelay, onComplete);
}

void FadeManager::FadeOut(FadeEffect effect, float fadeDelay, const Callback<>& onComplete) {
    if (const Ref<BaseFadeEffect> player = Effect(effect))
        player->FadeOut(fadeDelay, onComplete);
}

void FadeManager::ShowBlackScreen(FadeEffect effect) {
    if (const Ref<BaseFadeEffect> player = Effect(effect))
        player->ShowBlackScreen();
}

} // namespace Zorvik
