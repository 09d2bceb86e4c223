#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class InstancedRenderer;

/// The cable of an electric building. It draws itself once both the building and the water wheel stand.
class ElectricityStructure : public Component {
public:
    /// At 1 each hides the cable from one end; at 0 it is whole.
    static constexpr std::string_view ClipInID = "_ClipIn";
    static constexpr std::string_view ClipOutID = "_ClipOut";

    void Describe(Fields& fields) override;

    /// The building was bought: connects it now, or when the wheel is ready. Only the first set-up counts.
    void Setup();
    /// The same for a building that the save holds; a wheel that the save holds too connects it in silence.
    void SetupFromLoad();
    /// Hides the cable and its fittings. The building may still be inactive.
    void ResetCable();
    void ConnectCablesFromStructure();
    void ConnectCablesFromWheel();

    Event<> onElectricityConnected;

private:
    Routine Restore();
    void AwaitWheel();
    void DrawCable(std::string_view movingEnd, std::string_view fixedEnd, float duration);
    void SetClip(float clip) const;
    void SetCachesActive(bool isActive) const;

    Ref<InstancedRenderer> m_cableRenderer;
    /// The fittings that come with the cable.
    std::vector<Ref<SceneObject>> m_caches;

    bool m_isSetup = false;
};

} // namespace Zorvik
