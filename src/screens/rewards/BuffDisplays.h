#pragma once

#include "core/save/SerializableDictionary.h"
#include "core/save/StoredRewardController.h"
#include "engine/tween/Tween.h"
#include "ui/windows/AUITopCanvas.h"

namespace Zorvik {

class GraphicColorAnimation;
class Image;
class RectTransformAnimation;
class Text;

/// The HUD's badge of one running buff: a gauge that drains, and the time left.
class BuffDisplay : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Shows the badge, which follows the buff of that spot until it is hidden.
    virtual void Init(const std::string& id, RewardType type);
    /// `onFinish` is for a hide only.
    void SetVisible(bool visible, bool instant, const Callback<>& onFinish = {});
    void SetCurrentRemainingTime(float seconds);
    /// Counts down by itself, with no spot behind it, and then hides.
    void StartTimer(float totalDuration);

private:
    void OnCreate() override { SetVisible(false, true); }
    void OnUpdate() override;
    void ShowShining();

    std::vector<Ref<ARectTransformVisibility>> m_rtvArray;
    Ref<Image> gaugeImg;
    Ref<Text> timeText;
    Ref<RectTransformAnimation> m_shineRotAnim;
    Ref<GraphicColorAnimation> m_shineColorAnim;

    std::string m_rvId;
    float m_timeTotal = 120;
    float m_shownSeconds = -1;
    Tween m_timeTween;
};

/// The badge of the tool buff, which also says how much harder the tools hit.
class ToolBuffDisplay final : public BuffDisplay {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& id, RewardType type) override;

private:
    Ref<Text> multiplierText;
    Ref<Image> iconImg;
};

/// Keeps one badge for each running buff.
class RewardBuffTopCanvas final : public AUITopCanvas {
public:
    void Describe(Fields& fields) override;

    void AddDisplay(const std::string& id, RewardType type);
    void RemoveDisplay(const std::string& id);

private:
    void OnCreate() override;

    SerializableDictionary<RewardType, Ref<BuffDisplay>> m_buffDisplayprefab;
    Ref<Transform> m_buffDisplayContainer;
    OrderedMap<std::string, Ref<BuffDisplay>> m_currentBuffDisplayDictionnary;
};

} // namespace Zorvik
