#pragma once

#include "engine/content/Asset.h"

#include <string>
#include <vector>

namespace Zorvik {

/// Titles and texts that go together, of which a notification draws one each.
class NotificationContent : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::string& GetTitle() const;
    const std::string& GetText() const;
    bool Validate() const { return !possibleTitles.empty() && !possibleTexts.empty(); }

    std::vector<std::string> possibleTitles;
    std::vector<std::string> possibleTexts;
};

/// A reminder that comes when the player has stayed away for some time.
struct NotificationPreset {
    void Describe(Fields& fields);

    /// Whether it has contents, each with a title and a text.
    bool Validate() const;
    /// Whether it has any delay.
    bool ValidateTime() const { return minutes != 0 || hours != 0 || days != 0; }
    /// One of the contents, at random.
    const NotificationContent& GetContent() const;

    std::string notificationID = "UniqueID";
    uint32_t minutes = 0;
    uint32_t hours = 0;
    uint32_t days = 0;
    std::vector<Ref<NotificationContent>> notificationContents;
};

} // namespace Zorvik
