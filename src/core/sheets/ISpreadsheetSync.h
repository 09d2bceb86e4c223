#pragma once

#include "engine/base/Object.h"

namespace Zorvik {

class SmartDatas;
class Spreadsheet;

/// An asset or a component that takes values from a balancing sheet. `authoring sync` calls it and writes whichever
/// described fields changed back into the content; the game never does.
class ISpreadsheetSync {
public:
    virtual ~ISpreadsheetSync() = default;

    /// Absent leaves it out of the synchronisation.
    virtual Ref<Spreadsheet> GetSpreadsheet() const = 0;
    virtual void OnSpreadsheetSync(const SmartDatas& data) = 0;
};

} // namespace Zorvik
