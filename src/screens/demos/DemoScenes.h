#pragma once

#include "engine/scene/Component.h"
#include "world/camera/CameraTarget.h"

namespace Zorvik {

class ZorvikButton;

/// The script of a demonstration scene: it opens the HUD, without the money.
class ADemoScene : public Component {
protected:
    void OnCreate() override;
};

/// A player among things to interact with.
class EntitiesDemo final : public ADemoScene {};

/// Characters that follow their behaviour trees.
class AIDemo final : public ADemoScene {};

/// Flags that join the camera's weighted centre, and a heavy one that takes the view over.
class CameraTargetDemo final : public ADemoScene {
public:
    void Describe(Fields& fields) override;

    void ShowRedFlag() const;
    void AddFlag() { MoveLastFlag(1); }
    void RemoveFlag() { MoveLastFlag(-1); }

private:
    void OnCreate() override;
    void OnStart() override;
    void MoveLastFlag(int step);
    void ShowFlags() const;

    Ref<ZorvikButton> m_showRedFlag;
    Ref<ZorvikButton> m_addFlag;
    Ref<ZorvikButton> m_removeFlag;
    Ref<Transform> m_redFlagTransform;
    std::vector<Ref<SceneObject>> m_flags;
    /// The last flag that is shown.
    int flagIndex = 0;

    CameraTarget m_redFlagTarget;
};

} // namespace Zorvik
