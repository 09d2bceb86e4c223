/*
 * Works out which content files must change to hold what the sheets and authoring steps give.
 * Synchroniser loads the objects, keeps their fields as they were, lets the sheets and then the
 * authoring steps change them, and compares. A changed field goes into the `with` of its scene
 * object, to where it is written, or into the object's own map, through one YamlPatch per file.
 * The stages share m_subjects and depend on their order, because choosing a place looks at the
 * final values of the other objects.
 */
#include "core/sheets/ContentSync.h"

#include "core/sheets/ISpreadsheetSync.h"
#include "core/sheets/Spreadsheet.h"
#include "core/sheets/YamlPatch.h"
#include "engine/content/Content.h"
#include "engine/content/TemplateExpander.h"
#include "engine/scene/Transform.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace Zorvik {

namespace {

/// An asset, or a component of a template or scene.
struct Subject {
    Object* object = nullptr;
    /// The file of the asset or of the whole template, as messages name it.
    std::string file;
    // The node the object was read from. Its fields can come from a base, so their places may lie
    // in another file.
    const DataNode* source = nullptr;
    /// What its scene object was read from; null for an asset.
    const DataNode* objectSource = nullptr;
    // The described fields as loaded, and again once sheets and authoring steps have run. A
    // difference between the two is what gets written.
    DataNode before;
    DataNode after;
};

bool AreEqual(const DataNode& a, const DataNode& b) {
    // The source place is left out, so the same value read from two files counts as equal. The
    // order of items matters.
    return a.kind == b.kind && a.key == b.key && a.text == b.text && std::ranges::equal(a.items, b.items, AreEqual);
}

bool IsSamePlace(const SourceLocation& a, const SourceLocation& b) {
    // A location without a file matches nothing, not even itself. File names are compared as text,
    // since two locations may point to separate strings.
    return a.file && b.file && a.line == b.line && a.column == b.column && *a.file == *b.file;
}

class Synchroniser {
public:
    explicit Synchroniser(Content& content) : m_content(content) {}

    SyncPlan Run() {
        Gather();
        // Sheets finish for every object before the first authoring step, so a step can build on
        // values that another object took from its sheet.
        for (const Subject& subject : m_subjects)
            Attempt(subject, [&] { ReadSheet(*subject.object); });
        for (const Subject& subject : m_subjects) {
            if (auto* step = dynamic_cast<IAuthoringSync*>(subject.object))
                Attempt(subject, [&] { step->OnAuthoringSync(); });
        }
        // A pass of its own, because a step may change other objects and WriteBack compares the
        // results of all subjects.
        for (Subject& subject : m_subjects)
            subject.after = Fields::Of(*subject.object).Write();
        for (const Subject& subject : m_subjects) {
            for (const DataNode& field : subject.after.items) {
                if (HasChanged(subject, field.key))
                    Attempt(subject, [&] { WriteBack(subject, field); });
            }
        }
        for (const auto& [path, patch] : m_patches) {
            // Patches are also opened just to look something up, so a file whose text stays the
            // same is left out of the plan.
            if (std::string text = patch.Result(); text != m_content.ReadFile(path))
                m_plan.files.Add(path, std::move(text));
        }
        // Moves the plan out of the member, so an instance is good for one Run.
        return std::move(m_plan);
    }

private:
    void Gather() {
        for (const Ref<Asset>& asset : m_content.LoadAll<Asset>())
            Watch(*asset, fmt::format("{}/{}.yaml", Asset::kFolder, asset->Path()));
        for (const std::string_view folder : {"templates", "scenes"}) {
            for (const std::string& path : m_content.ListFiles(folder))
                GatherTemplate(folder, path);
        }
    }

    void GatherTemplate(std::string_view folder, const std::string& path) {
        std::vector<ContentError> reportedByCheck;
        const std::optional<DataNode> file = ParseYaml(m_content.ReadFile(path).value_or(""), path, reportedByCheck);
        // A file that does not parse, or an abstract template, is passed over; the parse errors
        // collected above are dropped here.
        if (!file || TemplateExpander::IsAbstract(*file))
            return;
        // Cuts the extension, then the folder and its slash: "templates/ui/button.yaml" becomes
        // "ui/button".
        const std::string name = path.substr(0, path.rfind('.')).substr(folder.size() + 1);
        const SceneObject* root =
            folder == "scenes" ? m_content.LoadScene(name) : m_content.Load<SceneObject>(name).Get();
        if (!root)
            return;
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Inactive::Include))
            Watch(*component, path);
    }

    void Watch(Object& object, const std::string& path) {
        const DataNode* source = m_content.SourceOf(object);
        // Without a source there is no place to write a change to.
        if (!source)
            return;
        const auto* component = dynamic_cast<const Component*>(&object);
        const DataNode* objectSource = component ? m_content.SourceOf(component->GetObject()) : nullptr;
        // The first snapshot is taken here, so gathering has to be over before a sheet touches an
        // object.
        m_subjects.push_back(
            {&object, m_content.DisplayPath(path), source, objectSource, Fields::Of(object).Write(), {}});
    }

    void Attempt(const Subject& subject, const auto& action) {
        // A failure is noted at the object's source and the run goes on, so one bad sheet does not
        // hide problems elsewhere.
        try {
            action();
        } catch (const std::exception& error) {
            m_plan.errors.push_back({subject.source->where, subject.object->DebugName() + ": " + error.what()});
        }
    }

    static void ReadSheet(Object& object) {
        auto* reader = dynamic_cast<ISpreadsheetSync*>(&object);
        if (const Ref<Spreadsheet> sheet = reader ? reader->GetSpreadsheet() : nullptr)
            reader->OnSpreadsheetSync(sheet->smartData());
    }

    static bool HasChanged(const Subject& subject, const std::string& name) {
        // Both lookups are dereferenced unchecked, so the field must be present in both snapshots.
        return !AreEqual(*subject.before.Find(name), *subject.after.Find(name));
    }

    /// A value can go where it is written now, or into the object's own map of fields. Either may be in a base that
    /// others share, so the object's own file comes first, and a place that others need as it is will not do.
    void WriteBack(const Subject& subject, const DataNode& value) {
        if (TryPassAsArgument(subject, value))
            return;
        // The first candidate is null when the content does not write the field at all; then the
        // object's own map is what remains.
        std::vector<const DataNode*> places = {subject.source->Find(value.key), subject.source};
        std::erase(places, nullptr);
        // Stable, so within a group the existing value still comes before the map. If the value
        // sits in a base and the object in its own file, the map moves to the front and gets an
        // override.
        std::stable_partition(places.begin(), places.end(),
                              [&](const DataNode* place) { return *place->where.file == subject.file; });
        for (const DataNode* place : places) {
            if (!IsNeededByOthers(subject, *place, value) && TryWrite(subject, *place, value)) {
                m_plan.changes.push_back({place->where, subject.object->DebugName() + ": " + value.key});
                return;
            }
        }
        throw std::runtime_error(value.key + " comes from a base that others share: give this object a value of its "
                                             "own, through 'with' or an override");
    }

    /// A value that is the default of a parameter of the object's base goes into the object's `with`.
    bool TryPassAsArgument(const Subject& subject, const DataNode& value) {
        const DataNode* place = subject.source->Find(value.key);
        if (!place || !subject.objectSource || !subject.objectSource->where.file)
            return false;
        const SourceLocation& where = subject.objectSource->where;
        const DataNode* object = PatchOf(where).Find(where);
        const DataNode* arguments = object ? object->Find("with") : nullptr;
        const DataNode* base = arguments ? object->Find("base") : nullptr;
        if (!base || IsObjectSharedWithOthers(subject, value))
            return false;
        const DataNode* parameters = PatchOf("templates/" + base->text + ".yaml").Root().Find("params");
        for (size_t i = 0; parameters && i < parameters->items.size(); ++i) {
            const DataNode& parameter = parameters->items[i];
            // PatchOf gives the same tree for the same file, so equal addresses mean that the
            // value was read from this very parameter's default.
            if (PatchOf(place->where).Find(place->where) != &parameter)
                continue;
            // Several components can take their value from one parameter; the argument goes in
            // once, yet each change is listed.
            if (m_written.Add({arguments, parameter.key}))
                PatchOf(where).Insert(*arguments, parameter.key, value);
            m_plan.changes.push_back({where, subject.object->DebugName() + ": " + value.key});
            return true;
        }
        return false;
    }

    bool IsObjectSharedWithOthers(const Subject& subject, const DataNode& value) const {
        // One `with` reaches every component of the scene object, so another one with a different
        // value for this field rules it out. The subject itself never counts, as its value equals
        // the one asked about.
        return std::ranges::any_of(m_subjects, [&](const Subject& other) {
            const DataNode* theirValue = other.after.Find(value.key);
            return theirValue && other.objectSource && !AreEqual(*theirValue, value) &&
                   IsSamePlace(other.objectSource->where, subject.objectSource->where);
        });
    }

    YamlPatch& PatchOf(const std::string& path) {
        const auto patch = m_patches.find(path);
        if (patch != m_patches.end())
            return patch->second;
        // std::map leaves its elements in place, so references to earlier patches survive this
        // insertion.
        return m_patches.emplace(path, YamlPatch(m_content.ReadFile(path).value_or(""))).first->second;
    }

    YamlPatch& PatchOf(const SourceLocation& where) {
        // Strips the displayed content folder to get the path that m_patches uses as its key.
        return PatchOf(where.file->substr(m_content.DisplayPath("").size()));
    }

    bool IsNeededByOthers(const Subject& subject, const DataNode& place, const DataNode& value) const {
        return std::ranges::any_of(m_subjects, [&](const Subject& other) {
            // Compares like with like: the other's map when inserting, the node of its value when
            // replacing.
            const DataNode* theirPlace = &place == subject.source ? other.source : other.source->Find(value.key);
            const DataNode* theirValue = other.after.Find(value.key);
            if (!theirPlace || !theirValue || !IsSamePlace(theirPlace->where, place.where))
                return false;
            // A template that is one piece of a larger one can also be loaded by itself, where nothing reaches it.
            const bool isPieceAlone = other.file != subject.file && other.file == *place.where.file;
            // If the place holds 5 and this object now wants 7, an object that still wants 5
            // blocks the write, while one that also wants 7 does not.
            return !AreEqual(*theirValue, value) && (!isPieceAlone || HasChanged(other, value.key));
        });
    }

    bool TryWrite(const Subject& subject, const DataNode& place, DataNode value) {
        YamlPatch& patch = PatchOf(place.where);
        const DataNode* written = patch.Find(place.where);
        const bool isInsertion = &place == subject.source;
        // A text that parameters are put into cannot take one user's value.
        if (!written || (isInsertion ? written->Find(value.key) != nullptr : written->text != place.text))
            return false;
        // Already written by an object that agrees on the value, so it counts as done.
        if (!m_written.Add({written, isInsertion ? value.key : ""}))
            return true;

        const DataNode* merged = subject.source->Find(value.key);
        const size_t ownKeyCount = isInsertion ? 0 : written->items.size();
        // More keys loaded than are written here means a base supplied the rest, which would merge
        // back in. With three keys loaded and one written, the new map is marked to replace the
        // base's.
        value.replacesBase = merged && merged->IsMap() && merged->items.size() > ownKeyCount;
        if (isInsertion)
            patch.Insert(*written, value.key, value);
        else
            patch.Replace(*written, value);
        return true;
    }

    Content& m_content;
    std::vector<Subject> m_subjects;
    std::map<std::string, YamlPatch> m_patches;
    /// Objects that share a place and agree on its value write it once.
    OrderedSet<std::pair<const DataNode*, std::string>> m_written;
    SyncPlan m_plan;
};

} // namespace

SyncPlan PlanContentSync(Content& content) {
    return Synchroniser(content).Run();
}

} // namespace Zorvik
