/*
 * Converts parsed nodes into field values, enums, new objects and references. ReadFields matches a
 * map's entries to the described fields and hands each to its type's own read operation, which
 * gets this reader and so can nest. References go either to assets, by folder, or to scene objects
 * and components, by a path from the scope or a template. Mistakes are added to a shared list and
 * reading goes on with an empty result; only a garbled field name in stored data throws.
 */
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ranges>
#include <stdexcept>

namespace Zorvik {
namespace {

// The kind serves as an index, so the names must stay in the order of DataNode::Kind.
std::string_view KindName(DataNode::Kind kind) {
    constexpr std::array kNames{"nothing", "a plain value", "a list", "a map"};
    return kNames[size_t(kind)];
}

/// The text before and after the first separator; the second is empty if there is none.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // The clamp handles a missing separator: "mill" has a head of 4, and min(5, 4) leaves an empty
    // rest. "mill@Door" gives "mill" and "Door".
    return {head, text.substr(std::min(head.size() + 1, text.size()))};
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" and an empty text give nothing, as does a value too
    // large for an int.
    return error == std::errc() && stop == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The object itself or one of its components. The selector is empty, a class name, or a count of matches to skip.
Object* Select(SceneObject& object, const ContentReader::Wanted& wanted, std::string_view selector) {
    if (selector.empty() && wanted.accepts(object))
        return &object;
    // An empty selector skips none and takes the first match. "2" takes the third.
    std::optional<int> toSkip = selector.empty() ? 0 : ParseInt(selector);
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        // The count goes down only for components that are accepted, because the test before it
        // short-circuits.
        if (wanted.accepts(component) && (toSkip ? (*toSkip)-- == 0 : TypeName(typeid(component)) == selector))
            return &component;
    }
    return nullptr;
}

} // namespace

void ContentReader::ReadFields(const Fields& fields, const DataNode& node) {
    // A null node passes as a map without entries, so its required fields are still reported
    // below.
    if (!Expect(node, DataNode::Kind::Map))
        return;
    for (const DataNode& entry : node.items) {
        const auto field = std::ranges::find(fields.List(), entry.key, &Fields::Field::name);
        if (field != fields.List().end())
            ReadField(*field, entry);
        else if (!ignoresUnknownFields)
            Error(entry.KeyWhere(), fmt::format("unknown field '{}'", entry.key));
        else
            ThrowIfMangled(fields, node, entry.key);
    }
    for (const Fields::Field& field : fields.List()) {
        const DataNode* entry = field.isRequired ? node.Find(field.name) : nullptr;
        // A key with nothing after it, or with an empty text, counts as missing; an empty list
        // does not.
        if (field.isRequired && (!entry || entry->IsNull() || (entry->IsScalar() && entry->text.empty())))
            Error(node.KeyWhere(), fmt::format("the required field '{}' is missing", field.name));
    }
}

void ContentReader::ReadField(const Fields::Field& field, const DataNode& entry) {
    const size_t errorsBefore = m_errors.size();
    // Reads nest, so the outer field's range is put aside and restored for whatever is read after
    // this one.
    const std::optional<Fields::Range> outer = std::exchange(m_range, field.range);
    field.operations->read(field.value, entry, *this);
    m_range = outer;
    // Stored data has no lines to point at, so its mistakes name their fields.
    if (ignoresUnknownFields) {
        // Inner fields add their names first, so a mistake in `radius` within `members` ends up as
        // "members: radius: ...".
        for (size_t i = errorsBefore; i < m_errors.size(); ++i)
            m_errors[i].what = fmt::format("{}: {}", field.name, m_errors[i].what);
    }
}

void ContentReader::OutOfRange(const DataNode& node, double inRange) {
    // Content that is refused runs until the refusal, and must not choke the game meanwhile, so the number is moved.
    Error(node, fmt::format("{} is out of range: from {} to {}{}", node.text, m_range->min, m_range->max,
                            ignoresUnknownFields ? fmt::format("; it is now {}", inRange) : ""));
}

void ContentReader::ThrowIfMangled(const Fields& fields, const DataNode& node, std::string_view key) {
    // Another version's field has a name of its own; one a character away from a missing field is that field, garbled.
    const auto isGarbled = [&](const Fields::Field& field) {
        // Compares only fields that are absent from the node and have the key's length. "weighs"
        // for a missing "weight" differs in one place and throws; two swapped letters differ in
        // two and do not.
        if (field.name.size() != key.size() || node.Find(field.name))
            return false;
        return std::ranges::count_if(std::views::iota(size_t(0), key.size()),
                                     [&](size_t i) { return field.name[i] != key[i]; }) == 1;
    };
    const auto garbled = std::ranges::find_if(fields.List(), isGarbled);
    if (garbled != fields.List().end())
        throw std::runtime_error(fmt::format(
            "The field '{}' is missing and '{}' stands in its place: the file is damaged.", garbled->name, key));
}

void ContentReader::Error(const DataNode& node, std::string what) {
    Error(node.where, std::move(what));
}

void ContentReader::Error(const SourceLocation& where, std::string what) {
    m_errors.push_back({where, std::move(what)});
}

bool ContentReader::Expect(const DataNode& node, DataNode::Kind kind) {
    // An empty value stands for an empty list or map, but never for a plain value.
    if (node.kind == kind || (node.IsNull() && kind != DataNode::Kind::Scalar))
        return true;
    Error(node, fmt::format("expected {}, found {}", KindName(kind), KindName(node.kind)));
    return false;
}

std::optional<int> ContentReader::ReadEnum(const DataNode& node, const EnumInfo& info) {
    // Flags may be a list of names, joined bit by bit. A bad item is reported and adds no bits,
    // while the rest still count.
    if (info.IsFlags() && node.IsList()) {
        int flags = 0;
        for (const DataNode& item : node.items)
            flags |= ReadEnum(item, info).value_or(0);
        return flags;
    }
    if (!Expect(node, DataNode::Kind::Scalar))
        return std::nullopt;
    if (const std::optional<int> named = info.Parse(node.text))
        return named;
    // Numbers are tried after names, and only those the enum holds valid are taken.
    if (const std::optional<int> number = ParseInt(node.text); number && info.IsValid(*number))
        return number;

    std::vector<std::string_view> names;
    for (const EnumInfo::Entry& entry : info.Entries())
        names.push_back(entry.name);
    Error(node, fmt::format("'{}' is not one of {}", node.text, fmt::join(names, ", ")));
    return std::nullopt;
}

Object* ContentReader::ReadReference(const DataNode& node, const Wanted& wanted) {
    if (node.IsNull() || (node.IsScalar() && node.text.empty()))
        return nullptr;
    // A folder is set when an asset is wanted; without one the text names an object or component.
    if (!wanted.folder.empty())
        return FindAsset(node, wanted);
    if (!Expect(node, DataNode::Kind::Scalar))
        return nullptr;

    const auto [path, selector] = SplitAt(node.text, '@');
    SceneObject* object = FindObject(node, path);
    Object* found = object ? Select(*object, wanted, selector) : nullptr;
    // If the object itself was not found, that has been reported already, so there is no second
    // error.
    if (object && !found)
        Error(node, fmt::format("'{}' has no {}", node.text, TypeName(wanted.type)));
    return found;
}

std::unique_ptr<Object> ContentReader::ReadPolymorphic(const DataNode& node, const Wanted& wanted) {
    if (node.IsNull())
        return nullptr;
    // Either a bare type name or a map with one key, the type, whose value holds the fields.
    if (!node.IsScalar() && !(node.IsMap() && node.items.size() == 1)) {
        Error(node, "expected 'Type: {fields}'");
        return nullptr;
    }
    const std::string& typeName = node.IsScalar() ? node.text : node.items.front().key;
    const TypeRegistry::Type* type = m_content.Types().Find(typeName);
    std::unique_ptr<Object> object = type ? type->create() : nullptr;
    if (!object || !wanted.accepts(*object)) {
        Error(node, object ? fmt::format("{} is not a {}", typeName, TypeName(wanted.type))
                           : fmt::format("unknown type '{}'", typeName));
        return nullptr;
    }
    // A bare name goes through ReadFields as well, so that required fields are reported here too.
    DataNode noFields;
    noFields.where = node.where;
    ReadFields(Fields::Of(*object), node.IsScalar() ? noFields : node.items.front());
    return object;
}

Object* ContentReader::FindAsset(const DataNode& node, const Wanted& wanted) {
    Asset* asset = nullptr;
    if (node.IsMap()) {
        asset = m_content.LoadInlineAsset(node, wanted);
    } else if (Expect(node, DataNode::Kind::Scalar)) {
        const std::string file = m_content.FindFile(wanted.folder, node.text);
        if (file.empty())
            Error(node, fmt::format("there is no '{}' in {}/", node.text, wanted.folder));
        else
            asset = m_content.LoadAsset(file);
    }
    // A null asset is passed on without a message, since the step that failed has reported it.
    if (!asset || wanted.accepts(*asset))
        return asset;
    Error(node, fmt::format("'{}' is not a {}", asset->Path(), TypeName(wanted.type)));
    return nullptr;
}

SceneObject* ContentReader::FindObject(const DataNode& node, std::string_view path) {
    // Three forms of path: "$door/hinge" starts at the nearest object named "door", "mill#wheel"
    // at the root of that template, and one with a leading dot at the scope, with the dot left for
    // Find to read. An empty scope ends in the error below.
    SceneObject* start = m_scope;
    std::string_view rest = path;
    if (path.starts_with('$')) {
        std::string_view name;
        std::tie(name, rest) = SplitAt(path.substr(1), '/');
        if (start = FindNearest(node, name); !start)
            return nullptr;
    } else if (!path.starts_with('.')) {
        std::string_view name;
        std::tie(name, rest) = SplitAt(path, '#');
        const std::string file = m_content.FindFile("templates", name);
        if (file.empty())
            Error(node, fmt::format("there is no '{}' in templates/", name));
        if (start = file.empty() ? nullptr : m_content.LoadTemplate(file); !start)
            return nullptr;
    }

    SceneObject* object = start ? start->Find(rest) : nullptr;
    if (!object)
        Error(node, fmt::format("there is no object at '{}'", path));
    return object;
}

/// The shallowest object of that name under the scope, else under the scope's parent, and so on up.
SceneObject* ContentReader::FindNearest(const DataNode& node, std::string_view name) {
    // The branch just climbed out of, which is skipped when its parent is searched, so no object
    // is visited twice.
    const SceneObject* searched = nullptr;
    for (SceneObject* top = m_scope; top; searched = std::exchange(top, top->Parent())) {
        for (std::vector<SceneObject*> level{top}; !level.empty();) {
            const auto matches = std::ranges::count(level, name, &SceneObject::Name);
            // An ambiguous name is an error, yet the first match is still returned so that reading
            // can go on.
            if (matches > 1)
                Error(node, fmt::format("several objects under '{}' are named '{}'", top->Path(), name));
            if (matches > 0)
                return *std::ranges::find(level, name, &SceneObject::Name);
            // Empties the level while its old objects are walked, so that it can collect their
            // children as the next one.
            for (const SceneObject* object : std::exchange(level, {})) {
                for (const auto& child : object->Children()) {
                    if (child.get() != searched)
                        level.push_back(child.get());
                }
            }
        }
    }
    Error(node, fmt::format("there is no object named '{}'", name));
    return nullptr;
}

} // namespace Zorvik
