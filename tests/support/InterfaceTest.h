#pragma once

#include "support/GameTest.h"

namespace Zorvik {

class UIManager;

/// The settings and the save, and nothing else of the game: for widgets on their own.
class InterfaceTest : public GameTest {
protected:
    void SetUp() override;

    /// Loads the kit's empty interface with these changes to its template, and waits for the opening fade.
    Ref<UIManager> LoadInterface(std::string_view changes = {});

private:
    void Load(const SceneObject& element);
};

} // namespace Zorvik
