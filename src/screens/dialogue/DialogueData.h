#pragma once

#include "core/sheets/ISpreadsheetSync.h"
#include "engine/base/OrderedMap.h"
#include "engine/content/Asset.h"
#include "world/missions/DialogCharacterName.h"

namespace Zorvik {

class DialogueCharacter;

/// Where a speech box stands.
enum class PositionOnScreen { TOP_LEFT, MID_LEFT, BOT_LEFT, TOP_RIGHT, MID_RIGHT, BOT_RIGHT };

/// What the characters say in one go, in the dialogue popup or in speech boxes.
class DialogueData : public Asset, public ISpreadsheetSync {
public:
    struct DialogueStep {
        /// Each name is a trigger of the speaker's animator.
        enum class AnimationTrigger {
            Idle,
            Proud,
            Surprised,
            Exclamation1,
            Exclamation2,
            Exclamation3,
            Question1,
            Question2,
            Talk1,
            Talk2,
            Talk3,
            Nod,
            Cheer1,
            Cheer2,
            Clap,
            HandWave1,
            HandWave2,
            Horror,
        };

        void Describe(Fields& fields);
        /// The speaker's template; throws if the registry has none.
        DialogueCharacter& dialogueCharacter() const;

        DialogCharacterName characterName = DialogCharacterName::Bastrel;
        AnimationTrigger characterAnimationTrigger = AnimationTrigger::Idle;
        float textSpeed = 1;
        /// Seconds that a speech box stays once its text is complete.
        float poppinStayDuration = 4;
        PositionOnScreen positionOnScreenIndex = PositionOnScreen::TOP_LEFT;
        std::string textContent;
        /// In the popup, whoever stands opposite is hidden rather than dimmed.
        bool hideOtherSide = true;
        bool isLeftSide = true;
    };

    void Describe(Fields& fields) override;
    void Read(const DataNode& node, ContentReader& reader) override;
    Ref<Spreadsheet> GetSpreadsheet() const override;
    void OnSpreadsheetSync(const SmartDatas& data) override;

    int StepCount() const { return int(dialogSteps.size()); }

    /// Left out for a dialogue that is written in its own file.
    Ref<Spreadsheet> spreadSheet;
    std::string dialogueId;
    /// Under 0, 1, 2... in playing order.
    OrderedMap<int, DialogueStep> dialogSteps;
};

} // namespace Zorvik
