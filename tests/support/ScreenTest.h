#pragma once

#include "support/Gestures.h"
#include "support/WorldTest.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {

/// Works the shipped windows with a finger.
class ScreenTest : public WorldTest {
protected:
    static UIManager& Windows() { return *UIManager::Instance(); }

    /// Boots into an empty world, and waits for the HUD to come in.
    void Play() {
        BootWorld();
        StepSeconds(1.5);
    }

    void Tap(const SceneObject& object, double thenSeconds = 0.5) {
        Gestures::Tap(object);
        StepSeconds(thenSeconds);
    }
    void Tap(std::string_view name, double thenSeconds = 0.5) { Tap(FindObject(name), thenSeconds); }
    void TapIn(const Ref<Component>& window, std::string_view name) { Tap(*window->GetObject().FindDescendant(name)); }
};

} // namespace Zorvik
