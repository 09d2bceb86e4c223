#pragma once

#include "core/loading/Singleton.h"

namespace Zorvik {

class BaseFadeEffect;

enum class FadeEffect { Simple, Logo, FreezeScreen };

/// Covers the screen (FadeIn) and reveals it (FadeOut). It starts covered. A fade that is replaced never calls back.
class FadeManager : public Singleton<FadeManager> {
public:
    static inline Static<FadeEffect> DefaultFadeEffect;
    /// Raised once, after the callback of the next cover or reveal to complete, and then emptied.
    static inline StaticEvent<> onFadeInFinishedAction;
    static inline StaticEvent<> onFadeOutFinishedAction;
    /// True while a frozen frame holds the screen.
    static inline Static<bool> isFading;

    void Describe(Fields& fields) override;

    static void FadeIn(float fadeDelay = 0, const Callback<>& onComplete = {});
    static void FadeIn(FadeEffect effect, float fadeDelay = 0, const Callback<>& onComplete = {});
    static void FadeOut(float fadeDelay = 0, const Callback<>& onComplete = {});
    static void FadeOut(FadeEffect effect, float fadeDelay = 0, const Callback<>& onComplete = {});
    /// Covers the screen at once.
    static void ShowBlackScreen() { ShowBlackScreen(DefaultFadeEffect); }
    static void ShowBlackScreen(FadeEffect effect);

    static void SimpleFadeIn(float delay, const Callback<>& done) { FadeIn(FadeEffect::Simple, delay, done); }
    static void LogoFadeIn(float delay, const Callback<>& done) { FadeIn(FadeEffect::Logo, delay, done); }
    static void FreezeScreenFadeIn(float delay, const Callback<>& done) {
        FadeIn(FadeEffect::FreezeScreen, delay, done);
    }
    static void SimpleFadeOut(float delay, const Callback<>& done) { FadeOut(FadeEffect::Simple, delay, done); }
    static void LogoFadeOut(float delay, const Callback<>& done) { FadeOut(FadeEffect::Logo, delay, done); }
    static void FreezeScreenFadeOut(float delay, const Callback<>& done) {
        FadeOut(FadeEffect::FreezeScreen, delay, done);
    }
    static void ShowSimpleBlackScreen() { ShowBlackScreen(FadeEffect::Simple); }
    static void ShowLogoBlackScreen() { ShowBlackScreen(FadeEffect::Logo); }
    static void ShowFreezeScreenBlackScreen() { ShowBlackScreen(FadeEffect::FreezeScreen); }

protected:
    void OnCreate() override;

private:
    static Ref<BaseFadeEffect> Effect(FadeEffect effect);

    FadeEffect m_defaultFadeEffect = FadeEffect::Simple;
    Ref<BaseFadeEffect> m_logoFadeEffect;
    Ref<BaseFadeEffect> m_simpleFadeEffect;
    Ref<BaseFadeEffect> m_freezeScreenEffect;
};

} // namespace Zorvik
