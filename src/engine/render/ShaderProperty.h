#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Zorvik {

/// A value that can differ from one renderer to the next without costing a draw call.
struct ShaderProperty {
    std::string_view name;
    bool isColor;
    bool isHidden = false;
    /// How tools list it: "Header(Outline)", "ShowIf(A, B)", "ShowOnlyIf(A)", "Toggle", "Enum(...)".
    std::span<const std::string_view> attributes = {};
};

/// Whether a designer may override a property on a renderer with these shader keywords. Switches and choices cannot be
/// overridden. `header` receives the heading that the property opens, if it opens one.
bool IsOffered(const ShaderProperty& property, std::span<const std::string_view> keywords, std::string& header);

} // namespace Zorvik
