#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik {

namespace VersionParser {

/// One number for each part between dots; -1 for a part that is no number, and so for an empty text.
std::vector<int> GetParsedVersion(std::string_view version);

} // namespace VersionParser

/// A dotted version. They compare number by number, and a prefix is the smaller: 1.2 < 1.2.0 < 1.10.
class VersionHandler {
public:
    explicit VersionHandler(std::string_view text = {}) : m_version(VersionParser::GetParsedVersion(text)) {}

    std::string ToString() const;
    bool Equals(const VersionHandler& other) const { return *this == other; }

    std::strong_ordering operator<=>(const VersionHandler& other) const { return m_version <=> other.m_version; }
    bool operator==(const VersionHandler&) const = default;
    std::strong_ordering operator<=>(std::string_view text) const { return *this <=> VersionHandler(text); }
    bool operator==(std::string_view text) const { return *this == VersionHandler(text); }

private:
    std::vector<int> m_version;
};

/// The version of the studio's game template that this game grew from.
struct TemplateVersion {
    static inline const VersionHandler version{"1.2.29"};
};

} // namespace Zorvik
