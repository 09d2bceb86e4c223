/*
 * Boots the application's loading element before each test, and on request an interface built from
 * the kit's template with a test's YAML added. Both go through Load, which steps frames until the
 * element says it is loaded.
 */
#include "support/InterfaceTest.h"

#include "ui/windows/UIManager.h"

namespace Zorvik {

void InterfaceTest::SetUp() {
    GameTest::SetUp();
    Load(Spawn("base: loading/application"));
}

Ref<UIManager> InterfaceTest::LoadInterface(std::string_view changes) {
    // The `base` line must be indented like the changes below it to be in the same YAML mapping.
    // For "\n    a: 1" the first letter is at 5, so the indent is 4.
    const size_t indent = changes.starts_with('\n') ? changes.find_first_not_of(' ', 1) - 1 : 0;
    Load(Spawn(fmt::format("{:{}}base: ui/kit/interface\n{}", "", indent, changes)));
    StepSeconds(1);
    return UIManager::Instance();
}

void InterfaceTest::Load(const SceneObject& element) {
    const Ref<LoadingElement> loading = element.GetComponent<LoadingElement>();
    loading->Load();
    // A failed ASSERT leaves only this method; the caller goes on.
    ASSERT_TRUE(StepUntil([&] { return loading->loadingState == LoadingState::Loaded; }));
}

} // namespace Zorvik
