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
    /// An element with those components in a window of its own: 80 units square, at scale 2, 10 right of the middle.
    template <class T>
    Ref<T> SpawnElement(std::string_view components) {
        return Spawn<T>(fmt::format("{{name: Window, rect: {{}}, components: [Canvas, Raycaster, UICanvasParent], "
                                    "children: [{{name: Element, scale: 2, "
                                    "rect: {{anchor: Center, size: 80, position: [10, 0]}}, components: [{}]}}]}}",
                                    components));
    }

private:
    void Load(const SceneObject& element);
};

} // namespace Zorvik
