#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zorvik {

class SceneObject;
class TemplateExpander;
class TypeRegistry;

/// What content/project.yaml says.
struct ProjectSettings {
    void Describe(Fields& fields);

    std::string name;
    std::string version;
    /// Scene names, in the order of their indices.
    std::vector<std::string> scenes;
    OrderedMap<std::string, int> layers;
};

/// The files under content/. Each is parsed when it is first needed, and only once. Mistakes are logged as errors.
class Content {
public:
    /// A file in a later folder takes the place of the same file in an earlier one.
    Content(const TypeRegistry& types, const std::vector<std::filesystem::path>& folders);
    ~Content();

    /// The content of the running engine.
    static Content& Get();

    /// An asset by its path below its folder, or the root of a template, or a component on it: any text that a Ref
    /// field could be given. Absent, with an error logged, if there is no such thing.
    template <class T>
    Ref<T> Load(std::string_view reference) {
        Ref<T> loaded;
        ContentReader(*this, m_errors).Read(loaded, DataNode::Scalar(std::string(reference)));
        LogNewErrors();
        return loaded;
    }

    /// Every asset of a type, subclasses included, in the order of their paths.
    template <std::derived_from<Asset> T>
    std::vector<Ref<T>> LoadAll() {
        std::vector<Ref<T>> assets;
        for (Asset* asset : LoadAssets(WantedAs<T>()))
            assets.push_back(static_cast<T*>(asset));
        return assets;
    }

    /// The template of a scene: a root whose children are the scene's objects. Null if there is none.
    SceneObject* LoadScene(std::string_view name);
    /// Makes a template from YAML that is in no file.
    SceneObject* ParseTemplate(std::string_view yaml, const std::string& name);
    /// Loads every file, and lets every asset and every component of every template and scene check itself.
    void CheckEverything();
    /// Reports each scene that project.yaml names and that has no file.
    void CheckProjectScenes();
    /// Of these paths, what the content lacks, each saying `why` it is needed: a folder that has none of them is one
    /// mistake, "content/shaders/". For files that the engine reads by name, which no reference would report.
    std::vector<ContentError> FindMissing(const std::vector<std::string>& paths, std::string_view why) const;

    /// Paths are relative to the content folder and have their extension: "shaders/toon.vert".
    std::optional<std::string> ReadFile(std::string_view path) const;
    bool HasFile(std::string_view path) const { return m_files.contains(path); }
    /// How messages name a file: "content/" and its path.
    std::string DisplayPath(std::string_view path) const;
    /// Where a file is on disk; empty if it is not.
    std::filesystem::path DiskPath(std::string_view path) const;
    /// The paths of all files in a folder and below, sorted.
    std::vector<std::string> ListFiles(std::string_view folder) const;
    /// Adds or replaces a file in memory, for tests and tools.
    void AddFile(const std::string& path, std::string text);

    const ProjectSettings& Project() const { return m_project; }
    const OrderedMap<std::string, Color>& Palette() const { return m_palette; }
    const TypeRegistry& Types() const { return m_types; }
    /// The templates loaded so far, by path: "templates/stations/mill.yaml".
    const std::map<std::string, SceneObject*>& Templates() const { return m_templatesByPath; }
    /// Every mistake found so far, each once.
    const std::vector<ContentError>& Errors() const { return m_errors; }
    /// Makes SourceOf work for all that is loaded from now on.
    void KeepSources() { m_keepsSources = true; }
    /// What an asset, or a component of a template or scene, was read from, bases merged in; null for any other
    /// object. Each value in it knows the file and line where it is written.
    const DataNode* SourceOf(const Object& object) const;

private:
    friend class ContentCheck;
    friend class ContentReader;

    struct File {
        std::filesystem::path diskPath;
        std::optional<std::string> text;
    };

    /// The file of that name with whatever extension; empty if there is none.
    std::string FindFile(std::string_view folder, std::string_view name) const;
    template <class T>
    void ReadOptionalFile(const std::string& path, T& value);
    std::vector<Asset*> LoadAssets(const ContentReader::Wanted& wanted);
    Asset* LoadAsset(const std::string& path);
    Asset* LoadInlineAsset(DataNode node, const ContentReader::Wanted& wanted);
    std::unique_ptr<Asset> CreateAsset(DataNode& node, const std::string& defaultType);
    Asset& KeepAsset(std::unique_ptr<Asset> asset, std::string path, const DataNode& source);
    void CheckFile(const std::string& path);
    SceneObject* LoadTemplate(const std::string& path);
    SceneObject* BuildTemplate(DataNode node, const std::string& path);
    void LogNewErrors();

    const TypeRegistry& m_types;
    std::map<std::string, File, std::less<>> m_files;
    std::unique_ptr<TemplateExpander> m_expander;
    ProjectSettings m_project;
    OrderedMap<std::string, Color> m_palette;
    std::map<std::string, Asset*> m_assetsByPath;
    std::vector<std::unique_ptr<Asset>> m_assets;
    std::map<std::string, SceneObject*> m_templatesByPath;
    std::vector<std::unique_ptr<SceneObject>> m_templates;
    std::map<const Object*, DataNode> m_sources;
    std::vector<ContentError> m_errors;
    size_t m_loggedErrorCount = 0;
    bool m_keepsSources = false;
};

/// Given to the Check of each asset and component by `authoring check`.
class ContentCheck {
public:
    ContentCheck(Content& content, SourceLocation where) : m_content(content), m_where(std::move(where)) {}

    /// Reports a mistake at the place where the checked object is written.
    void Error(std::string what) { m_content.m_errors.push_back({m_where, std::move(what)}); }

private:
    Content& m_content;
    SourceLocation m_where;
};

} // namespace Zorvik
