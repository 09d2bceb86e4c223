#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Zorvik {

class CompleteRTV;
class Image;
class Sprite;
class Text;

/// A short message in the world that pops up, stays for a while and floats away.
class WorldMessageDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts again if it is playing. The duration is how long it stays, in scaled seconds.
    void ShowMessage(std::optional<float> duration = {});
    void ShowMessage(std::string_view msg, const Ref<Sprite>& icon = {}, const Ref<Sprite>& outline = {},
                     std::optional<float> duration = {});
    /// A sprite that is left out stays what it was.
    void SetInfo(std::string_view msg, const Ref<Sprite>& icon = {}, const Ref<Sprite>& outline = {});
    const std::string& Message() const;
    bool IsPlaying() const { return m_showCR.IsRunning(); }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum Pose { kHidden, kShown, kLeaving };

    Routine Play(float duration);

    Ref<CompleteRTV> m_completeRtv;
    bool m_playAtAwake = true;
    bool m_DestroyOnFinish = true;
    Ref<SceneObject> m_canvasWorldParent;
    bool m_destroyCanvasParentWhenDestroyed = true;
    float m_defaultIdleDuration = 0.5f;
    Ref<Text> m_messageText;
    Ref<Image> m_iconImg;
    Ref<Image> m_iconOutlineImg;

    RoutineHandle m_showCR;
};

} // namespace Zorvik
