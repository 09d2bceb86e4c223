/*
 * Describes the fields of presets and their contents, checks that there is something to draw from,
 * and draws at random. Each getter draws anew, so two calls can give different results.
 */
#include "core/settings/NotificationPreset.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"

#include <algorithm>

namespace Zorvik {

void NotificationContent::Describe(Fields& fields) {
    fields("possibleTitles", possibleTitles);
    fields("possibleTexts", possibleTexts);
}

const std::string& NotificationContent::GetTitle() const {
    return Random::Pick(possibleTitles);
}

const std::string& NotificationContent::GetText() const {
    return Random::Pick(possibleTexts);
}

void NotificationPreset::Describe(Fields& fields) {
    fields("notificationID", notificationID);
    // Each unit has its own cap of one year: 525600 minutes, 8760 hours or 365 days.
    fields("minutes", minutes).InRange(0, 60 * 24 * 365);
    fields("hours", hours).InRange(0, 24 * 365);
    fields("days", days).InRange(0, 365);
    fields("notificationContents", notificationContents);
}

bool NotificationPreset::Validate() const {
    const auto isValid = [](const Ref<NotificationContent>& content) { return content && content->Validate(); };
    return !notificationContents.empty() && std::ranges::all_of(notificationContents, isValid);
}

const NotificationContent& NotificationPreset::GetContent() const {
    // Dereferenced unchecked, so Validate must hold first: an entry is there and none is null.
    return *Random::Pick(notificationContents);
}

} // namespace Zorvik
