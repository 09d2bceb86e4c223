/*
 * Loads the steps of a dialogue and can rebuild them from a spreadsheet. Both ways lead to
 * dialogSteps, whose keys must run from 0 without gaps because the players of a dialogue look
 * steps up by number. Read checks this for content written by hand, while OnSpreadsheetSync
 * numbers the rows itself.
 */
#include "screens/dialogue/DialogueData.h"

#include "core/settings/GameAssets.h"
#include "core/sheets/Spreadsheet.h"
#include "engine/Essentials.h"
#include "screens/dialogue/DialogueCharacter.h"

namespace Zorvik {
namespace {

/// The value of an enumeration whose number is in that cell.
template <class Enum>
Enum ReadNumbered(const SmartDatas& data, const std::string& row, std::string_view column) {
    const int number = data.GetValue<int>(row, column);
    // The cast alone would accept any number. For PositionOnScreen, 5 gives BOT_RIGHT, while 6 is
    // refused with the row and column named.
    if (!Contains(EnumValues<Enum>(), Enum(number)))
        throw std::runtime_error(fmt::format("row {}: there is no {} {}", row, column, number));
    return Enum(number);
}

} // namespace

void DialogueData::DialogueStep::Describe(Fields& fields) {
    fields("characterName", characterName);
    fields("characterAnimationTrigger", characterAnimationTrigger);
    fields("textSpeed", textSpeed).InRange(0.01, 100);
    fields("poppinStayDuration", poppinStayDuration).InRange(0, 60);
    fields("positionOnScreenIndex", positionOnScreenIndex);
    fields("textContent", textContent);
    fields("hideOtherSide", hideOtherSide);
    fields("isLeftSide", isLeftSide);
}

DialogueCharacter& DialogueData::DialogueStep::dialogueCharacter() const {
    // A reference to the registry's own character, not a copy, so changes to it reach every user.
    return *GameAssets::current().dialogCharacters.At(characterName);
}

void DialogueData::Describe(Fields& fields) {
    fields("spreadSheet", spreadSheet);
    fields("dialogueId", dialogueId);
    fields("dialogSteps", dialogSteps);
}

void DialogueData::Read(const DataNode& node, ContentReader& reader) {
    Asset::Read(node, reader);
    for (const auto& [number, step] : dialogSteps) {
        // Keys in a map are distinct, so if all lie below the count there can be no gap. Keys 0, 1
        // and 3 make a count of 3, and 3 is reported.
        if (number < 0 || number >= StepCount())
            reader.Error(node, "steps are numbered from 0, without gaps");
        if (step.textSpeed <= 0)
            reader.Error(node, "textSpeed must be above 0");
    }
}

Ref<Spreadsheet> DialogueData::GetSpreadsheet() const {
    return spreadSheet;
}

void DialogueData::OnSpreadsheetSync(const SmartDatas& data) {
    dialogSteps.clear();
    const std::string heading = data.GetIDContaining(dialogueId);
    // Without a heading row for this dialogue, the count is 0 and the dialogue ends up with no
    // steps.
    const int count = heading.empty() ? 0 : data.GetValue<int>(heading, "Count");
    for (int number = 0; number < count; ++number) {
        const std::string row = fmt::format("{}-{}", dialogueId, number);
        // The list was cleared, so this makes a new step. What the sheet doesn't provide, such as
        // textSpeed, the gesture and the side, has its default value.
        DialogueStep& step = dialogSteps[number];
        step.textContent = data.GetValue<std::string>(row, "Text");
        step.characterName = ReadNumbered<DialogCharacterName>(data, row, "Character Name");
        step.positionOnScreenIndex = ReadNumbered<PositionOnScreen>(data, row, "Position");
        step.poppinStayDuration = data.GetValue<float>(row, "Poppin Duration");
    }
}

} // namespace Zorvik
