/*
 * Loads a model's description, rejects the parts that cannot be built, and derives its skeleton at
 * once but its meshes late. Read fills the fields first, then validates the parts, and only then
 * walks them for bones, since the builder counts on the ranges checked here. GetMesh builds a mesh
 * at the first request for a set of colours and keeps it in a map under that set.
 */
#include "engine/render/Model.h"

#include "engine/content/Content.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelBuilder.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

constexpr int kMaxSides = 64;
constexpr int kMaxCopies = 256;

/// Empty when the part can be built.
std::string_view FindMistake(const ModelPart& part) {
    if (part.ShapeCount() > 1)
        return "a part has one shape; put the others under 'parts'";
    if (part.ShapeCount() == 0 && !part.use && part.parts.empty() && part.bone.items.empty())
        return "a part needs a shape, 'use', 'parts' or 'bone'";
    if (part.lathe.size() == 1 || part.tube.size() == 1 || part.prism.size() == 1 || part.prism.size() == 2)
        return "too few points for the shape";
    if (part.sides && (*part.sides < 3 || *part.sides > kMaxSides))
        return "'sides' goes from 3 to 64";
    // The lower bound of 1 also guards the builder's divisions by the sizes of the grid.
    for (const int count : {part.ring, part.repeat, part.grid.x, part.grid.y, part.grid.z}) {
        if (count < 1 || count > kMaxCopies)
            return "a number of copies goes from 1 to 256";
    }
    if (part.repeat > 1 && part.grid != Vec3Int(1))
        return "'repeat' and 'grid' share one 'step'; nest one in the other";
    if (part.mirror.find_first_not_of("xyz") != std::string::npos || part.mirror.size() > 3)
        return "'mirror' is made of the letters x, y and z";
    if (part.axis != "x" && part.axis != "y" && part.axis != "z")
        return "'axis' is x, y or z";
    return {};
}

} // namespace

// Defined here because the header only declares ModelPart, and a vector of it needs the whole type
// to be destroyed.
Model::Model() = default;
Model::~Model() = default;

void Model::Describe(Fields& fields) {
    fields("colors", m_slots);
    fields("shadow", m_shadow);
    fields("seed", m_seed);
    fields.Required("parts", m_parts);
}

void Model::Read(const DataNode& node, ContentReader& reader) {
    m_isBeingRead = true;
    Asset::Read(node, reader);
    for (ModelPart& part : m_parts)
        Validate(part, reader);
    m_bones = ModelBuilder::BuildSkeleton(*this, reader);
    m_isBeingRead = false;
}

void Model::Validate(ModelPart& part, ContentReader& reader) const {
    // The flag stays up through the whole of Read, so a part that names a model still being read
    // closes a circle. Following it would make the builder recurse without end.
    const bool isCycle = part.use && part.use->m_isBeingRead;
    const std::string_view mistake = isCycle ? "a model cannot use itself" : FindMistake(part);
    if (!mistake.empty()) {
        // The report comes first, as the reset also wipes `where`. The emptied part stays in the
        // list, with no shape or children left to build.
        reader.Error(part.where, std::string(mistake));
        part = ModelPart();
        return;
    }
    for (const ModelColor& color : part.color.items)
        Validate(color, reader);
    for (const auto& gradient : part.cycle) {
        for (const ModelColor& color : gradient.items)
            Validate(color, reader);
    }
    for (const auto& [name, color] : part.colors)
        Validate(color, reader);
    for (ModelPart& child : part.parts)
        Validate(child, reader);
}

void Model::Validate(const ModelColor& color, ContentReader& reader) const {
    if (!color.Resolve(m_slots))
        reader.Error(color.where, fmt::format("unknown colour '{}'", color.name));
}

const std::shared_ptr<Mesh>& Model::GetMesh(const ColorSwaps& swaps) const {
    std::shared_ptr<Mesh>& mesh = m_meshes[swaps];
    if (!mesh)
        mesh = ModelBuilder::BuildMesh(*this, swaps);
    return mesh;
}

} // namespace Zorvik
