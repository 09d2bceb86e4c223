#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/content/DataNode.h"

#include <string>
#include <vector>

namespace Zorvik {

class Content;

/// A component or asset that works out fields, its own or other objects', while content is authored: numbering a
/// chain, say. It is called on its template, after the sheets, and what it changes is written back like their values.
class IAuthoringSync {
public:
    virtual ~IAuthoringSync() = default;

    virtual void OnAuthoringSync() = 0;
};

/// What it takes to bring the content in step with the sheets.
struct SyncPlan {
    /// The fields that are out of step, each where it is written or should be.
    std::vector<ContentError> changes;
    /// What could not be read, worked out or written.
    std::vector<ContentError> errors;
    /// The new text of each file that changes, by its path below the content folder.
    OrderedMap<std::string, std::string> files;
};

/// Loads every asset, template and scene, runs each ISpreadsheetSync and IAuthoringSync among them, and compares their
/// described fields with what they were. It changes the loaded objects and no file. The content must have kept its
/// sources from the start.
SyncPlan PlanContentSync(Content& content);

} // namespace Zorvik
