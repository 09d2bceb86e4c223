/*
 * Resolves bases, parameters and changes, so that a description comes out as one plain tree of
 * nodes. `BindParameters` runs first on a file and puts values in place of its marks, then
 * `TakeBase` loads and expands the base, which may have a base itself, and the file's own content
 * is laid over the result. Assets are simply merged, while objects go through `Apply`, which
 * treats components, children, overrides and removals each in their own way. `m_parsed` keeps
 * files that were parsed before, and `m_chain` holds the bases being expanded, to detect cycles.
 */
#include "engine/content/TemplateExpander.h"

#include "engine/content/Content.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

using Kind = DataNode::Kind;

constexpr std::string_view kTemplateFolder = "templates";

/// Maps merge key by key; anything else takes the place of what was there.
void Merge(DataNode& target, DataNode change) {
    // `{a: 1, b: {c: 2}}` changed by `{b: {d: 3}}` gives `{a: 1, b: {c: 2, d: 3}}`. A list or a
    // null in the change replaces the old value whole, which is why `Apply` takes the lists out
    // beforehand.
    if (!target.IsMap() || !change.IsMap() || change.replacesBase) {
        target = std::move(change);
        return;
    }
    // Later errors about the merged map then point at the change rather than at the base.
    target.where = change.where;
    target.keyLine = change.keyLine;
    for (DataNode& entry : change.items) {
        if (DataNode* existing = target.Find(entry.key))
            Merge(*existing, std::move(entry));
        else
            target.items.push_back(std::move(entry));
    }
}

void ReplaceInText(std::string& text, const DataNode& parameters) {
    if (text.find('<') == std::string::npos)
        return;
    for (const DataNode& parameter : parameters.items) {
        const std::string mark = "<" + parameter.key + ">";
        // The search goes on behind the inserted text, so a parameter whose text contains its own
        // mark does not loop forever. Marks of later parameters inside that text are still
        // replaced.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + parameter.text.size()))
            text.replace(at, mark.size(), parameter.text);
    }
}

/// A value that is just `<name>` becomes the parameter's value, of any kind; inside a text, its text is put in.
void Substitute(DataNode& node, const DataNode& parameters) {
    ReplaceInText(node.key, parameters);
    const std::string_view text = node.text;
    if (text.starts_with('<') && text.ends_with('>')) {
        // `<a>-<b>` also starts and ends with the brackets, but no parameter is called `a>-<b`, so
        // it goes on to the replacement inside texts.
        if (const DataNode* value = parameters.Find(text.substr(1, text.size() - 2))) {
            // The key belongs to the place, not to the parameter, and has to survive the
            // assignment.
            std::string key = std::move(node.key);
            node = *value;
            node.key = std::move(key);
            return;
        }
    }
    ReplaceInText(node.text, parameters);
    for (DataNode& item : node.items)
        Substitute(item, parameters);
}

// Adds an empty list if there is none. The reference points into the object, so it holds only
// until the object's own entries change.
std::vector<DataNode>& ListIn(DataNode& object, std::string_view key) {
    DataNode* list = object.Find(key);
    return (list ? *list : object.Set(key, DataNode::List())).items;
}

std::string_view NameOf(const DataNode& object) {
    const DataNode* name = object.Find("name");
    return name ? std::string_view(name->text) : "";
}

struct Place {
    std::vector<DataNode>* siblings = nullptr;
    DataNode* object = nullptr;
};

/// The shallowest child of that name, looking as deep as allowed.
Place FindNamed(DataNode& parent, std::string_view name, bool isAnyDepth) {
    // Taking the queue in order visits the levels from the top down, so the shallowest match comes
    // first. The parent itself is never a match.
    std::vector<DataNode*> queue{&parent};
    for (size_t i = 0; i < queue.size(); ++i) {
        DataNode* children = queue[i]->Find("children");
        for (size_t k = 0; children && k < children->items.size(); ++k) {
            if (NameOf(children->items[k]) == name)
                return {&children->items, &children->items[k]};
            if (isAnyDepth)
                queue.push_back(&children->items[k]);
        }
    }
    return {};
}

/// The first name of the path is looked for at any depth.
Place FindPath(DataNode& root, std::string_view path) {
    // The root has no siblings here, which is how `ApplyRemovals` knows that it cannot be removed.
    Place place{nullptr, &root};
    // For `Panel/Icon`, `Panel` may be at any depth but `Icon` must be its direct child. A leading
    // `.` uses up the first turn, so `./Icon` finds only a direct child of the root.
    for (bool isFirst = true; place.object && !path.empty(); isFirst = false) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name != ".")
            place = FindNamed(*place.object, name, isFirst);
    }
    return place;
}

} // namespace

const DataNode* TemplateExpander::Parse(const std::string& path) {
    // A failure is stored as well, as an empty entry, so a broken file is parsed and reported
    // once.
    const auto [entry, isNew] = m_parsed.try_emplace(path);
    if (isNew) {
        if (const std::optional<std::string> text = m_content.ReadFile(path))
            entry->second = ParseYaml(*text, m_content.DisplayPath(path), m_errors);
        if (entry->second && !m_reader.Expect(*entry->second, Kind::Map))
            entry->second.reset();
    }
    return entry->second ? &*entry->second : nullptr;
}

bool TemplateExpander::IsAbstract(const DataNode& file) {
    const DataNode* flag = file.Find("abstract");
    const DataNode* parameters = file.Find("params");
    // A parameter without a default makes a file abstract too, since it cannot be expanded without
    // arguments.
    return (flag && flag->text == "true") || (parameters && std::ranges::any_of(parameters->items, &DataNode::IsNull));
}

DataNode TemplateExpander::ExpandObject(DataNode file) {
    // Does nothing more when called from `TakeBase`, which has bound the parameters and so removed
    // `params` already.
    BindParameters(file, DataNode());
    DataNode object = DataNode::Map();
    Apply(object, std::move(file));
    return object;
}

DataNode TemplateExpander::ExpandAsset(DataNode file, std::string_view folder) {
    BindParameters(file, DataNode());
    std::optional<DataNode> base = TakeBase(file, folder);
    if (!base)
        return file;
    Merge(*base, std::move(file));
    return std::move(*base);
}

std::optional<DataNode> TemplateExpander::TakeBase(DataNode& description, std::string_view folder) {
    const std::optional<DataNode> name = description.Take("base");
    std::optional<DataNode> arguments = description.Take("with");
    if (arguments && !name)
        m_reader.Error(arguments->KeyWhere(), "'with' needs a 'base'");
    if (!name || !m_reader.Expect(*name, Kind::Scalar) || (arguments && !m_reader.Expect(*arguments, Kind::Map)))
        return std::nullopt;

    const std::string path = fmt::format("{}/{}.yaml", folder, name->text);
    if (!m_content.HasFile(path)) {
        m_reader.Error(*name, fmt::format("there is no '{}' in {}/", name->text, folder));
        return std::nullopt;
    }
    // Only bases still being expanded are in the chain, so two children may share a base, while a
    // template that contains itself through a child is caught.
    if (Contains(m_chain, path)) {
        m_reader.Error(*name, fmt::format("a cycle of bases: {} -> {}", fmt::join(m_chain, " -> "), path));
        return std::nullopt;
    }
    const DataNode* parsed = Parse(path);
    if (!parsed)
        return std::nullopt;

    // Binding and expanding consume the file, so they work on a copy and leave the parsed one for
    // the next use.
    DataNode file = *parsed;
    // Gives the error about a missing parameter a place to point at: the name of the base.
    if (!arguments)
        arguments.emplace().where = name->where;
    BindParameters(file, *arguments);
    m_chain.push_back(path);
    DataNode base = folder == kTemplateFolder ? ExpandObject(std::move(file)) : ExpandAsset(std::move(file), folder);
    m_chain.pop_back();
    return base;
}

void TemplateExpander::BindParameters(DataNode& file, const DataNode& arguments) {
    // Taken out so that whatever builds on this file does not become abstract with it.
    file.Take("abstract");
    DataNode declared = file.Take("params").value_or(DataNode());
    if (!m_reader.Expect(declared, Kind::Map))
        return;
    for (const DataNode& argument : arguments.items) {
        if (!declared.Find(argument.key))
            m_reader.Error(argument.KeyWhere(), fmt::format("the base has no parameter '{}'", argument.key));
    }

    DataNode parameters = DataNode::Map();
    for (DataNode& parameter : declared.items) {
        const DataNode* argument = arguments.Find(parameter.key);
        if (!argument && parameter.IsNull())
            m_reader.Error(arguments.where.file ? arguments : parameter,
                           fmt::format("the parameter '{}' needs a value", parameter.key));
        // A default may use the parameters before it.
        if (!argument)
            Substitute(parameter, parameters);
        // With `size: 2` and `label: <size> px` declared, the argument `size: 3` makes the label
        // `3 px`. Declared order decides, so a default cannot use a parameter that comes after it.
        parameters.items.push_back(argument ? *argument : parameter);
    }
    if (!parameters.items.empty())
        Substitute(file, parameters);
}

void TemplateExpander::Apply(DataNode& object, DataNode changes) {
    if (!m_reader.Expect(changes, Kind::Map) || changes.IsNull())
        return;
    // A base replaces all that the object held before, so it has to come ahead of the other
    // changes.
    if (std::optional<DataNode> base = TakeBase(changes, kTemplateFolder))
        object = std::move(*base);

    // Removals precede additions, so a component can be removed and added afresh in one
    // description. Overrides come after the children and can therefore reach those just added.
    if (std::optional<DataNode> paths = changes.Take("remove"))
        ApplyRemovals(object, *paths);
    if (std::optional<DataNode> components = changes.Take("components"))
        ApplyComponents(object, std::move(*components));
    if (std::optional<DataNode> children = changes.Take("children"))
        ApplyChildren(object, std::move(*children));
    if (std::optional<DataNode> overrides = changes.Take("overrides"))
        ApplyOverrides(object, std::move(*overrides));
    Merge(object, std::move(changes));
}

void TemplateExpander::ApplyComponents(DataNode& object, DataNode changes) {
    if (!m_reader.Expect(changes, Kind::List))
        return;
    std::vector<DataNode>& components = ListIn(object, "components");
    // The nth mention of a class changes the nth component of that class.
    std::vector<bool> isMentioned(components.size());
    for (DataNode& item : changes.items) {
        if (!item.IsScalar() && !(item.IsMap() && item.items.size() == 1)) {
            m_reader.Error(item, "expected 'Type: {fields}'");
            continue;
        }
        DataNode fields = item.IsMap() ? std::move(item.items.front()) : DataNode();
        if (item.IsScalar()) {
            fields.key = item.text;
            fields.where = item.where;
        }
        // A null would replace the existing component in `Merge`; an empty map leaves its fields
        // as they are.
        if (fields.IsNull())
            fields.kind = Kind::Map;

        size_t index = 0;
        // `isMentioned` covers just the components present at the start. With two `Image`
        // inherited, a third mention adds a new one, and a fourth does not change that third but
        // adds another.
        while (index < isMentioned.size() && (isMentioned[index] || components[index].key != fields.key))
            ++index;
        if (index == isMentioned.size()) {
            components.push_back(std::move(fields));
        } else {
            isMentioned[index] = true;
            Merge(components[index], std::move(fields));
        }
    }
}

void TemplateExpander::ApplyChildren(DataNode& object, DataNode changes) {
    if (!m_reader.Expect(changes, Kind::List))
        return;
    std::vector<DataNode>& children = ListIn(object, "children");
    const auto inheritedCount = std::ssize(children);
    for (DataNode& change : changes.items) {
        // Adding a child can move the whole list, so the end is worked out anew from the count.
        // Children added by this loop lie behind it and are not matched: two changes with the same
        // new name make two children.
        const auto inheritedEnd = children.begin() + inheritedCount;
        const auto same = std::ranges::find(children.begin(), inheritedEnd, NameOf(change), NameOf);
        const bool isNew = same == inheritedEnd || NameOf(change).empty();
        Apply(isNew ? children.emplace_back(DataNode::Map()) : *same, std::move(change));
    }
}

void TemplateExpander::ApplyOverrides(DataNode& object, DataNode overrides) {
    if (!m_reader.Expect(overrides, Kind::Map))
        return;
    for (DataNode& change : overrides.items) {
        // Searched anew for each entry, so a path sees what earlier overrides have changed.
        if (DataNode* target = FindPath(object, change.key).object)
            Apply(*target, std::move(change));
        else
            m_reader.Error(change.KeyWhere(), fmt::format("there is no object '{}' to override", change.key));
    }
}

void TemplateExpander::ApplyRemovals(DataNode& object, const DataNode& paths) {
    if (!m_reader.Expect(paths, Kind::List))
        return;
    for (const DataNode& path : paths.items) {
        const size_t at = path.text.find('@');
        // `Panel@Image` means the `Image` components of `Panel`, all of them, and `@Image` those
        // of the root, as an empty path gives the root. Without `@` the object itself goes.
        const Place place = FindPath(object, std::string_view(path.text).substr(0, at));
        bool isRemoved = false;
        if (place.object && at != std::string::npos) {
            const auto isNamed = [&](const DataNode& component) { return component.key == path.text.substr(at + 1); };
            isRemoved = std::erase_if(ListIn(*place.object, "components"), isNamed) > 0;
        } else if (place.siblings) {
            // The index is found from the object's address, which is valid because nothing has
            // changed the list since `FindPath`.
            place.siblings->erase(place.siblings->begin() + (place.object - place.siblings->data()));
            isRemoved = true;
        }
        if (!isRemoved)
            m_reader.Error(path, fmt::format("there is no '{}' to remove", path.text));
    }
}

} // namespace Zorvik
