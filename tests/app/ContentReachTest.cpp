#include "app/ContentReach.h"
#include "app/Game.h"
#include "support/EngineTest.h"

namespace Zorvik {
namespace {

class ContentReach : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { AssembleGame(options); }

    /// Checks one template alone, and says what was found.
    std::vector<std::string> Findings(std::string_view yaml) {
        AddFile("templates/checked.yaml", yaml);
        Content::Get().Load<SceneObject>("checked");
        CheckReach(Content::Get());
        std::vector<std::string> found;
        for (const LogEntry& entry : m_log) {
            if (entry.level == LogLevel::Error)
                found.push_back(entry.text);
        }
        TakeErrors("");
        return found;
    }
};

TEST_F(ContentReach, FindsATriggerShortOfItsMarkingAndAMarkingOverAnotherStationsTrigger) {
    const std::vector<std::string> found = Findings(R"(
name: Yard
children:
  - {name: Shed, children: [{name: Input, base: zones/input, components: [BoxCollider: {size: [1.2, 2, 1.2]}]}]}
  - {name: Barn, position: [3, 0, 0], children: [{base: zones/input}]}
  - {name: Stable, position: [4.6, 0, 0], children: [{base: zones/input}]}
  - {name: Kiln, position: [8, 0, 0], children: [{base: zones/input}]}
)");
    ASSERT_EQ(found.size(), 3u) << testing::PrintToString(found);
    EXPECT_THAT(found[0], testing::MatchesRegex(".*checked.yaml: Shed/Input: its trigger takes x -0.60 to 0.60, .*"));
    EXPECT_THAT(found[1], testing::HasSubstr("checked.yaml: Barn/Input: this marking, of Barn/Input, lies over 0.36 m2 "
                                             "of the trigger of Stable/Input, of Stable/Input"));
    EXPECT_THAT(found[2], testing::HasSubstr("checked.yaml: Stable/Input: this marking, of Stable/Input, lies over"));
}

// The game fits the trigger to the plate where the trigger lies. A plate moved a little still lies within a roomy box
// written in the template, but not within the one that the game makes of it.
TEST_F(ContentReach, FindsAPayPlateThatLiesApartFromTheTriggerFittedToIt) {
    const std::vector<std::string> found = Findings(R"(
name: Yard
children:
  - {name: Mill, base: stations/mill, position: [0, 0, 9]}
  - {name: Kept, base: unlockers/build, with: {station: Mill, key: mill, title: Mill, icon: goods/flour, index: "00.00"}}
  - name: Moved
    base: unlockers/build
    with: {station: Mill, key: mill2, title: Mill, icon: goods/flour, index: "00.01"}
    position: [-20, 0, 0]
    overrides: {PricePlate: {position: [0.1, 0.04, 0]}, PayZone: {components: [BoxCollider: {size: [3.6, 2, 3.6]}]}}
)");
    ASSERT_EQ(found.size(), 1u) << testing::PrintToString(found);
    EXPECT_THAT(found[0], testing::HasSubstr("checked.yaml: Moved/PayZone: its trigger is fitted to the plate "
                                             "PricePlate as if they lay alike, but they are placed or turned apart"));
}

// The farmer meets a trigger with the edge of his collider, so a marking may reach past its box by his radius, and no
// further. The guidance ring shrinks to fit where he meets the zone under it, down to its least size: a target near
// the edge of its trigger is rung with more ground than works. Each is told where it is written.
TEST_F(ContentReach, FindsMarkingsAndRingsThatPromiseMoreGroundThanTheFarmerMeets) {
    Content::Get().KeepSources();
    const std::vector<std::string> found = Findings(R"(
name: Yard
children:
  - {name: Shed, children: [{name: Input, base: zones/input, components: [BoxCollider: {size: [1.2, 2, 1.2]}]}]}
  - {name: Barn, position: [4, 0, 0], children: [{name: Input, base: zones/input, components: [BoxCollider: {size: [1.4, 2, 1.4]}]}]}
  - name: Pile
    base: stations/bill_pile
    position: [8, 0, 0]
    components: [MoneyStackInteractable: {m_missionTargetOffset: [0.33, 0, 1.3]}]
  - {name: Kept, base: stations/bill_pile, position: [12, 0, 0]}
)");
    ASSERT_EQ(found.size(), 2u) << testing::PrintToString(found);
    EXPECT_THAT(found[0], testing::MatchesRegex(".*checked.yaml:4: Shed/Input: its trigger takes x -0.60 to 0.60, .*"
                                                "farmer's collider of 0.35 m meets it"));
    EXPECT_THAT(found[1], testing::HasSubstr("checked.yaml:9: Pile: the guidance ring here reaches at least 0.60 m, "
                                             "but the farmer meets the trigger of Pile/Zone only within 0.47 m of it"));
}

TEST_F(ContentReach, FindsWhatIsDrawnOnAButtonBeyondWhereItTakesTouches) {
    const std::vector<std::string> found = Findings(R"(
name: Window
rect: {}
components: [Canvas, Raycaster]
children:
  - name: Buy
    base: ui/kit/button
    children:
      - {name: Tag, rect: {anchor: Top, size: 40, position: [0, 30]}, components: [Image: {raycastTarget: false}]}
  - name: Sell
    base: ui/kit/button
    rect: {position: [0, 300]}
  - name: Sign
    base: ui/kit/world_canvas
    children: [{name: Go, base: ui/kit/world_button, with: {kind: button}, rect: {anchor: Bottom}}]
)");
    ASSERT_EQ(found.size(), 1u) << testing::PrintToString(found);
    EXPECT_THAT(found[0], testing::HasSubstr("checked.yaml: Buy/Tag: is drawn over -20,46 to 20,86 of its button, "
                                             "which takes touches only over -170,-56 to 170,56"));
}

} // namespace
} // namespace Zorvik
