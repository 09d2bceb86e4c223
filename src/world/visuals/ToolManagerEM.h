#pragma once

#include "core/save/SerializableDictionary.h"
#include "world/entities/EntityModule.h"
#include "world/visuals/Tool.h"

namespace Zorvik {

class ARectTransformVisibility;
class Text;

/// The tool in a character's hand, its swings, and the caption that announces a new one.
class ToolManagerEM : public EntityModule {
public:
    void Describe(Fields& fields) override;

    /// Puts the held tool away and takes another. Without `needAnimation` it is only held, not used.
    void SetTool(Tool::Type type, bool needAnimation);
    void ShowNewToolUnlockedText(Tool::Type type);
    void ShowToolUpgradedText() { ShowCaption("Tools Upgraded"); }

    /// The clip events at the start of a swing, and where it lands.
    void ToolStartAE() const;
    void ToolUsedAE() const;

    Tool::Type currentToolType() const { return m_currentToolType; }
    const Ref<Tool>& currentTool() const { return m_currentTool; }
    /// Absent for a tool that this character does not have.
    Ref<Tool> GetTool(Tool::Type type) const { return m_toolDictionary.ValueOr(type); }
    const Ref<Transform>& toolHandlerTRS() const { return m_toolHandlerTRS; }

    Event<Entity&> onToolUsed;
    /// How many stations are having this character use a tool; they keep the count.
    int currentInteractionWithToolCount = 0;

protected:
    void OnLink() override;
    void AttachModule() override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetToolAnimation(bool isOn) const;
    /// An empty text keeps the last one.
    void ShowCaption(std::string_view text);

    Tool::Type m_currentToolType = Tool::Type::None;
    Ref<Transform> m_toolHandlerTRS;
    /// By default, the tools below the hand.
    SerializableDictionary<Tool::Type, Ref<Tool>> m_toolDictionary;
    Ref<Text> m_newToolUnlockedText;
    Ref<ARectTransformVisibility> m_captionVisibility;
    Ref<Tool> m_currentTool;
};

} // namespace Zorvik
