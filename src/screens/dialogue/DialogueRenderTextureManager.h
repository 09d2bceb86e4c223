#pragma once

#include "core/loading/LoadingElement.h"

namespace Zorvik {

class Camera;
class DialogueCharacter;

/// Films the speakers of the dialogue popup, on a stage of its own for each side. It loads after the windows.
class DialogueRenderTextureManager : public Manager<DialogueRenderTextureManager> {
public:
    void Describe(Fields& fields) override;

    /// Puts that character alone on a side's stage, and plays the gesture.
    void ShowCharacter(DialogueCharacter& character, bool isLeftSide, const std::string& anim);
    void HideAllCharacter() const;

private:
    void OnLoad() override;

    Ref<Transform> m_leftCharacterParent;
    Ref<Transform> m_rightCharacterParent;
    Ref<Camera> m_leftCamera;
    Ref<Camera> m_rightCamera;

    /// Made on first use, and kept.
    std::vector<Ref<DialogueCharacter>> m_leftCharacterList;
    std::vector<Ref<DialogueCharacter>> m_rightCharacterList;
};

} // namespace Zorvik
