#pragma once

namespace Zorvik {

/// The kind of a button, which selects its click feedback.
enum class ButtonType { Base, Claim, Upgrade };

} // namespace Zorvik
