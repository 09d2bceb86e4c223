/*
 * Indexes the content folders by relative path and turns files into assets and object templates on
 * demand. A load parses a file through the shared expander, merges its bases, creates the object,
 * stores it and then reads its fields, which may load further files. The path maps find what is
 * loaded, while separate vectors own it, so pointers outlive a replaced file. Errors from every
 * step gather in one list, and LogNewErrors, called at the end of the public loading calls, logs
 * and dedupes them.
 */
#include "engine/content/Content.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/content/TemplateBuilder.h"
#include "engine/content/TemplateExpander.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Transform.h"

#include <fstream>
#include <set>

namespace Zorvik {
namespace {

namespace fs = std::filesystem;

// A path without a slash is returned whole, so "project.yaml" is its own folder and matches no
// asset type's folder by accident.
std::string_view FolderOf(std::string_view path) {
    return path.substr(0, path.find('/'));
}

/// "assets/currencies/wheat.yaml" gives "currencies/wheat".
std::string NameOf(const std::string& path) {
    return fs::path(path.substr(path.find('/') + 1)).replace_extension().generic_string();
}

bool IsYaml(std::string_view path) {
    return path.ends_with(".yaml");
}

} // namespace

void ProjectSettings::Describe(Fields& fields) {
    fields("name", name);
    fields("version", version);
    fields("scenes", scenes);
    fields("layers", layers);
}

// Keys are relative to their folder and use forward slashes on every platform. The error codes
// keep a missing or unreadable folder from throwing: its walk just ends. Settings are read last,
// when all folders are indexed.
Content::Content(const TypeRegistry& types, const std::vector<fs::path>& folders)
    : m_types(types), m_expander(std::make_unique<TemplateExpander>(*this, m_errors)) {
    for (const fs::path& folder : folders) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            std::error_code ignored;
            if (entry->is_regular_file(ignored) && !entry->path().filename().string().starts_with('.'))
                m_files[entry->path().lexically_relative(folder).generic_string()] = {entry->path(), std::nullopt};
        }
    }
    ReadOptionalFile("project.yaml", m_project);
    ReadOptionalFile("palette.yaml", m_palette);
    LogNewErrors();
}

Content::~Content() = default;

Content& Content::Get() {
    return Engine::Get().GetContent();
}

SceneObject* Content::LoadScene(std::string_view name) {
    const std::string path = FindFile("scenes", name);
    SceneObject* scene = path.empty() ? nullptr : LoadTemplate(path);
    LogNewErrors();
    return scene;
}

SceneObject* Content::ParseTemplate(std::string_view yaml, const std::string& name) {
    std::optional<DataNode> node = ParseYaml(yaml, name, m_errors);
    SceneObject* root = node ? BuildTemplate(std::move(*node), name) : nullptr;
    LogNewErrors();
    return root;
}

void Content::CheckEverything() {
    // Has to come before the loading below, because sources are recorded only while objects are
    // created.
    KeepSources();
    for (const auto& [path, file] : m_files)
        CheckFile(path);
    CheckProjectScenes();

    // An exception from one check becomes an error at that object's place, and the remaining
    // checks still run.
    const auto check = [this](auto& subject, const SourceLocation& where) {
        ContentCheck report(*this, where);
        try {
            subject.Check(report);
        } catch (const std::exception& exception) {
            report.Error(fmt::format("could not be checked: {}", exception.what()));
        }
    };
    // By index: a check may load more.
    for (size_t i = 0; i < m_assets.size(); ++i)
        check(*m_assets[i], m_assets[i]->Where());
    for (size_t i = 0; i < m_templates.size(); ++i) {
        for (const Ref<Component>& component : m_templates[i]->GetComponentsInChildren<Component>(Inactive::Include)) {
            // A component without a recorded source has no place to report, so it is not checked.
            if (const DataNode* source = SourceOf(*component))
                check(*component, source->KeyWhere());
        }
    }
    LogNewErrors();
}

void Content::CheckProjectScenes() {
    for (size_t i = 0; i < m_project.scenes.size(); ++i) {
        // Relies on item i of the YAML list being the source of scene name i, so that the error
        // points at the right line.
        if (FindFile("scenes", m_project.scenes[i]).empty())
            m_errors.push_back({m_expander->Parse("project.yaml")->Find("scenes")->items[i].where,
                                fmt::format("there is no '{}' in scenes/", m_project.scenes[i])});
    }
    LogNewErrors();
}

void Content::CheckFile(const std::string& path) {
    const DataNode* parsed = IsYaml(path) ? m_expander->Parse(path) : nullptr;
    if (parsed && TemplateExpander::IsAbstract(*parsed))
        return;
    const std::string_view folder = FolderOf(path);
    // Files in other folders, such as shaders, are not loaded here; if they are YAML they have at
    // least been parsed above.
    if (folder == "templates" || folder == "scenes")
        LoadTemplate(path);
    else if (folder == Asset::kFolder || m_types.FindByFolder(folder))
        LoadAsset(path);
}

std::optional<std::string> Content::ReadFile(std::string_view path) const {
    const auto found = m_files.find(path);
    if (found == m_files.end())
        return std::nullopt;
    // Text added in memory wins over the disk.
    if (found->second.text)
        return found->second.text;
    // Opened at its end, so that tellg gives the size to allocate before the single read from the
    // start.
    std::ifstream stream(found->second.diskPath, std::ios::binary | std::ios::ate);
    if (!stream)
        return std::nullopt;
    std::string text(size_t(stream.tellg()), '\0');
    stream.seekg(0).read(text.data(), std::ssize(text));
    return stream ? std::optional(std::move(text)) : std::nullopt;
}

std::string Content::DisplayPath(std::string_view path) const {
    return fmt::format("content/{}", path);
}

fs::path Content::DiskPath(std::string_view path) const {
    const auto found = m_files.find(path);
    return found == m_files.end() ? fs::path() : found->second.diskPath;
}

std::vector<ContentError> Content::FindMissing(const std::vector<std::string>& paths, std::string_view why) const {
    std::vector<ContentError> missing;
    std::set<std::string, std::less<>> emptyFolders;
    for (const std::string& path : paths) {
        if (HasFile(path))
            continue;
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        // ListFiles adds its own slash, so the trailing one is cut off. If shaders/ has no files,
        // "shaders/a.vert" and "shaders/b.frag" give one error for "content/shaders/"; if it has
        // others, each gives its own.
        const bool isFolderEmpty = !folder.empty() && ListFiles(folder.substr(0, folder.size() - 1)).empty();
        if (isFolderEmpty && !emptyFolders.insert(folder).second)
            continue;
        // Nothing is written there, so there is no line to point at.
        missing.push_back({{std::make_shared<std::string>(DisplayPath(isFolderEmpty ? folder : path)), 0},
                           fmt::format("missing, and {}", why)});
    }
    return missing;
}

std::vector<std::string> Content::ListFiles(std::string_view folder) const {
    // The slash keeps "models" from also listing "models2/". Paths with the same prefix are
    // neighbours in the sorted map, so the walk stops at the first that differs.
    const std::string prefix = fmt::format("{}/", folder);
    std::vector<std::string> paths;
    for (auto file = m_files.lower_bound(prefix); file != m_files.end() && file->first.starts_with(prefix); ++file)
        paths.push_back(file->first);
    return paths;
}

void Content::AddFile(const std::string& path, std::string text) {
    m_files[path] = {{}, std::move(text)};
    // Drops what was cached for the path, so the next load reads the new text. Objects already
    // made from the old text stay owned by m_assets and m_templates, and references to them keep
    // the old values.
    m_expander->Forget(path);
    m_assetsByPath.erase(path);
    m_templatesByPath.erase(path);
    if (path == "project.yaml")
        ReadOptionalFile(path, m_project);
}

const DataNode* Content::SourceOf(const Object& object) const {
    const auto found = m_sources.find(&object);
    return found == m_sources.end() ? nullptr : &found->second;
}

std::string Content::FindFile(std::string_view folder, std::string_view name) const {
    // The closing dot keeps "mill" from finding "mill2.yaml". If the name exists with several
    // extensions, the first in sort order is taken.
    const std::string prefix = fmt::format("{}/{}.", folder, name);
    const auto found = m_files.lower_bound(prefix);
    return found != m_files.end() && found->first.starts_with(prefix) ? found->first : "";
}

template <class T>
void Content::ReadOptionalFile(const std::string& path, T& value) {
    if (const DataNode* node = m_expander->Parse(path))
        ContentReader(*this, m_errors).Read(value, *node);
}

std::vector<Asset*> Content::LoadAssets(const ContentReader::Wanted& wanted) {
    // A file is loaded only if a blank asset of its type is wanted.
    const auto isWanted = [&](const std::string& path) {
        // A null entry marks a file that failed before, or one still on its way to being created;
        // neither is wanted.
        if (const auto loaded = m_assetsByPath.find(path); loaded != m_assetsByPath.end())
            return loaded->second && wanted.accepts(*loaded->second);
        const DataNode* parsed = IsYaml(path) ? m_expander->Parse(path) : nullptr;
        // Files that are not YAML pass, since they have no node to examine; YAML that is abstract
        // or did not parse does not.
        if (!parsed || TemplateExpander::IsAbstract(*parsed))
            return !IsYaml(path);
        // The type may be written only in a base, so the bases are merged before it is looked up.
        const DataNode expanded = parsed->Find("base") ? m_expander->ExpandAsset(*parsed, wanted.folder) : DataNode();
        const DataNode* typeName = (expanded.IsMap() ? expanded : *parsed).Find("type");
        const TypeRegistry::Type* type = typeName ? m_types.Find(typeName->text) : nullptr;
        // A missing or unknown type passes too: LoadAsset then falls back on the folder's type or
        // reports the mistake, and the caller tests the result again.
        return !type || wanted.accepts(*type->create());
    };

    std::vector<Asset*> assets;
    for (const std::string& path : ListFiles(wanted.folder)) {
        Asset* asset = isWanted(path) ? LoadAsset(path) : nullptr;
        if (asset && wanted.accepts(*asset))
            assets.push_back(asset);
    }
    LogNewErrors();
    return assets;
}

Asset* Content::LoadAsset(const std::string& path) {
    // The entry starts as null and stays so on failure, which means a bad file is tried and
    // reported once. Loads nested in this one may add entries, but a map keeps this iterator
    // valid.
    const auto [entry, isNew] = m_assetsByPath.try_emplace(path);
    if (!isNew)
        return entry->second;

    const std::string_view folder = FolderOf(path);
    DataNode node = DataNode::Map();
    node.where = {std::make_shared<std::string>(DisplayPath(path))};
    if (IsYaml(path)) {
        const DataNode* parsed = m_expander->Parse(path);
        if (!parsed)
            return nullptr;
        node = m_expander->ExpandAsset(*parsed, folder);
        // The expanded copy is all that is needed from here on, so the cached parse can go.
        m_expander->Forget(path);
    }

    // Outside "assets" the folder supplies the default type, though a `type` in the file still
    // comes first.
    const TypeRegistry::Type* folderType = folder == Asset::kFolder ? nullptr : m_types.FindByFolder(folder);
    std::unique_ptr<Asset> created = CreateAsset(node, folderType ? folderType->name : "");
    if (!created)
        return nullptr;
    // Known before it is read, so that assets can refer to each other.
    Asset& asset = KeepAsset(std::move(created), NameOf(path), node);
    entry->second = &asset;
    ContentReader reader(*this, m_errors);
    if (IsYaml(path))
        asset.Read(node, reader);
    else
        asset.ReadBytes(ReadFile(path).value_or(""), fs::path(path).extension().string(), reader);
    return &asset;
}

Asset* Content::LoadInlineAsset(DataNode node, const ContentReader::Wanted& wanted) {
    node = m_expander->ExpandAsset(std::move(node), wanted.folder);
    const TypeRegistry::Type* wantedType = m_types.Find(wanted.type);
    std::unique_ptr<Asset> created = CreateAsset(node, wantedType ? wantedType->name : "");
    if (!created)
        return nullptr;
    // Named by its place in the file and not entered in m_assetsByPath, so every inline value
    // becomes an asset of its own.
    Asset& asset = KeepAsset(std::move(created), node.where.ToString(), node);
    ContentReader reader(*this, m_errors);
    asset.Read(node, reader);
    return &asset;
}

std::unique_ptr<Asset> Content::CreateAsset(DataNode& node, const std::string& defaultType) {
    // Taken out of the node, or reading the fields would meet `type` as an unknown one.
    const std::optional<DataNode> given = node.Take("type");
    const std::string& typeName = given ? given->text : defaultType;
    const TypeRegistry::Type* type = m_types.Find(typeName);
    // A type with a folder counts as an asset type; the downcast rests on that.
    if (type && !type->folder.empty())
        return std::unique_ptr<Asset>(static_cast<Asset*>(type->create().release()));
    m_errors.push_back({given ? given->where : node.where,
                        given ? fmt::format("unknown asset type '{}'", typeName) : "an asset needs a 'type'"});
    return nullptr;
}

Asset& Content::KeepAsset(std::unique_ptr<Asset> asset, std::string path, const DataNode& source) {
    asset->m_path = std::move(path);
    asset->m_where = source.where;
    if (m_keepsSources)
        m_sources.emplace(asset.get(), source);
    // The reference is to the heap object, so it stays valid when the vector grows.
    return *m_assets.emplace_back(std::move(asset));
}

SceneObject* Content::LoadTemplate(const std::string& path) {
    if (const auto loaded = m_templatesByPath.find(path); loaded != m_templatesByPath.end())
        return loaded->second;
    const DataNode* parsed = m_expander->Parse(path);
    return parsed ? BuildTemplate(*parsed, path) : nullptr;
}

SceneObject* Content::BuildTemplate(DataNode node, const std::string& path) {
    TemplateBuilder builder(*this, m_errors);
    SceneObject& root =
        *m_templates.emplace_back(builder.Build(m_expander->ExpandObject(std::move(node)), fs::path(path).stem()));
    // Registered before Finish, so that a load of the same path during Finish gets this root and
    // does not build a second one.
    m_templatesByPath[path] = &root;
    builder.Finish(root, m_keepsSources ? &m_sources : nullptr);
    return &root;
}

// A mistake in a base is met once for each use of it, and told only once.
void Content::LogNewErrors() {
    // Works on a copy, because kept errors are written back over the same stretch of m_errors.
    // With A and B known and A, C, C new, the first C moves to index 2, the others are skipped,
    // and the resize leaves A, B, C.
    for (const ContentError& error : std::vector(m_errors.begin() + ptrdiff_t(m_loggedErrorCount), m_errors.end())) {
        const auto isSame = [&](const ContentError& known) {
            return known.what == error.what && known.where.ToString() == error.where.ToString();
        };
        if (std::any_of(m_errors.begin(), m_errors.begin() + ptrdiff_t(m_loggedErrorCount), isSame))
            continue;
        m_errors[m_loggedErrorCount++] = error;
        Log::Error("{}", error.ToString());
    }
    m_errors.resize(m_loggedErrorCount);
}

} // namespace Zorvik
