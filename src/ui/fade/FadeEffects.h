#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class ARectTransformVisibility;
class Image;
class RawImage;
class RectTransform;

/// One way of covering the screen. This one shows nothing and calls back at once.
class BaseFadeEffect : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void ShowBlackScreen() {}
    virtual void FadeIn(float /*fadeDelay*/, const Callback<>& onComplete) { onComplete(); }
    virtual void FadeOut(float /*fadeDelay*/, const Callback<>& onComplete) { onComplete(); }

protected:
    /// Drops the running fade and switches the effect on.
    void Begin();
    void Cover(Tween tween, float delay, const Callback<>& onComplete);
    void Reveal(Tween tween, float delay, const Callback<>& onComplete);
    void FinishCover(const Callback<>& onComplete);
    virtual void FinishReveal(const Callback<>& onComplete);

    Ref<SceneObject> m_blockModal;

private:
    Tween m_tween;
};

/// A plain image that fades in and out.
class SimpleFade : public BaseFadeEffect {
public:
    void Describe(Fields& fields) override;
    void ShowBlackScreen() override;
    void FadeIn(float fadeDelay, const Callback<>& onComplete) override;
    void FadeOut(float fadeDelay, const Callback<>& onComplete) override;

private:
    Ref<Image> m_image;
};

/// An opening in a cover, which shrinks to nothing and grows past the edges of the screen.
class LogoFade : public BaseFadeEffect {
public:
    void Describe(Fields& fields) override;
    void ShowBlackScreen() override;
    void FadeIn(float fadeDelay, const Callback<>& onComplete) override;
    void FadeOut(float fadeDelay, const Callback<>& onComplete) override;

private:
    /// Shows or hides at once what the cover holds, if it holds anything.
    void ShowCoverArt(bool isShown) const;

    /// The largest the opening grows.
    float m_scaleMax = 6;
    Ref<RectTransform> m_logoRectTfm;
    /// A picture that plays on the cover, such as a boat on its way. It rises as the opening shuts, and sinks away as
    /// it opens.
    Ref<ARectTransformVisibility> m_coverArt;
};

/// Holds the last frame on the screen, then lets it fade away.
class FreezeScreenFade : public BaseFadeEffect {
public:
    void Describe(Fields& fields) override;
    void ShowBlackScreen() override;
    void FadeIn(float fadeDelay, const Callback<>& onComplete) override;
    void FadeOut(float fadeDelay, const Callback<>& onComplete) override;

private:
    Routine Freeze(float delay, Callback<> onComplete);
    void FinishReveal(const Callback<>& onComplete) override;

    Ref<RawImage> m_rawImg;
};

} // namespace Zorvik
