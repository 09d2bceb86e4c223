#pragma once

#include "engine/base/Object.h"
#include "engine/content/DataNode.h"

namespace Zorvik {

class ContentCheck;
class ContentReader;

/// Shared data with a name, loaded from content when it is first referred to and kept for the run.
class Asset : public Object {
public:
    /// The folder of content/ where references look. Files in "assets" say their `type`; a subclass that declares a
    /// folder of its own (models, sounds) owns every file in it.
    static constexpr std::string_view kFolder = "assets";

    /// The path below its folder, without the extension: "currencies/wheat".
    const std::string& Path() const { return m_path; }
    /// The last part of the path: "wheat".
    std::string Name() const { return m_path.substr(m_path.rfind('/') + 1); }
    const SourceLocation& Where() const { return m_where; }
    std::string DebugName() const override { return m_path; }

    /// Reads a YAML file or an inline value. By default that is a map of the fields of Describe.
    virtual void Read(const DataNode& node, ContentReader& reader);
    /// Reads a file that is not YAML; `extension` is like ".png". By default that is a mistake.
    virtual void ReadBytes(std::string bytes, std::string_view extension, ContentReader& reader);
    /// Reports what a designer could get wrong in silence. Only `authoring check` calls it.
    virtual void Check(ContentCheck&) {}

private:
    friend class Content;

    std::string m_path;
    SourceLocation m_where;
};

} // namespace Zorvik
