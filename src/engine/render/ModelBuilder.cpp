/*
 * Walks the tree of parts and turns it into either a list of bones or a coloured mesh. AddModel
 * hands parts to AddPart, which spreads a part into copies for AddCopy; that one places the copy,
 * adds its bone and shape, and goes down into the used model and the child parts. Context is
 * passed by value, so what a part changes reaches its children but not its siblings. Both walks
 * start from the same seed and must draw random numbers in the same order, or the bones would not
 * match the mesh.
 */
#include "engine/render/ModelBuilder.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Zorvik {
namespace {

/// Metres across, below which a piece has no outline or shadow of its own.
constexpr float kDetailSize = 0.17f;
constexpr int kSagSteps = 6;

/// The picks of a list that is gone through again and again.
template <class T>
const T& Cycled(const std::vector<T>& list, int index) {
    return list[size_t(index) % list.size()];
}

std::vector<Vec3> TubePath(const ModelPart& part) {
    if (part.sag == 0)
        return part.tube;
    // Each stretch between two points hangs by itself and adds 6 points, its end included, so a
    // tube of 2 points becomes a path of 7.
    std::vector<Vec3> path{part.tube.front()};
    for (size_t i = 1; i < part.tube.size(); ++i) {
        for (int step = 1; step <= kSagSteps; ++step) {
            const float t = float(step) / kSagSteps;
            path.push_back(glm::mix(part.tube[i - 1], part.tube[i], t) - kUp * (4 * t * (1 - t) * part.sag));
        }
    }
    return path;
}

float PathLength(const std::vector<Vec3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    return length;
}

/// How far along a path, in metres, the point nearest to `point` lies.
float DistanceAlong(const std::vector<Vec3>& path, Vec3 point) {
    float nearest = std::numeric_limits<float>::max();
    float result = 0;
    float travelled = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const float length = glm::distance(path[i - 1], path[i]);
        const Vec3 direction = Normalized(path[i] - path[i - 1]);
        // The point is projected onto the segment and held within its ends. With segments of 2 m
        // and 3 m, a point beside the second one, 1 m into it, gives 3. On a tie the earlier
        // segment wins.
        const float into = std::clamp(glm::dot(point - path[i - 1], direction), 0.0f, length);
        const float distance = SqrLength(path[i - 1] + direction * into - point);
        if (distance < nearest) {
            nearest = distance;
            result = travelled + into;
        }
        travelled += length;
    }
    return result;
}

// Takes the first shape it finds and falls through to the tube, so it needs a part with exactly
// one shape, which FindMistake and the test in AddCopy see to.
Shape MakeShape(const ModelPart& part, int sides) {
    if (part.box)
        return Shape::Box(*part.box, part.bevel);
    if (part.ball)
        return Shape::Ellipsoid(*part.ball, sides);
    if (part.cylinder)
        return Shape::Cylinder(part.cylinder->x, part.cylinder->y, sides);
    if (part.cone)
        return Shape::Cone(part.cone->x, part.cone->y, sides);
    if (part.capsule)
        return Shape::Capsule(part.capsule->x, part.capsule->y, sides);
    if (part.disc)
        return Shape::Disc(*part.disc, sides);
    if (part.torus)
        return Shape::Torus(part.torus->x, part.torus->y, sides);
    if (part.arch)
        return Shape::Arch(part.arch->x, part.arch->y, part.arch->z);
    if (!part.lathe.empty())
        return Shape::Lathe(part.lathe, sides);
    if (!part.prism.empty())
        return Shape::Prism(part.prism, part.depth);
    return Shape::Tube(TubePath(part), part.radius, sides);
}

// `t` goes from 0 to 1 and `stops` has at least one entry. With 3 stops, 0.75 gives place 1.5,
// halfway between the second and the third; at 1 `lower` is already the last, hence the std::min.
Vec3 SampleGradient(const std::vector<Vec3>& stops, float t) {
    const float place = t * float(stops.size() - 1);
    const auto lower = size_t(place);
    return glm::mix(stops[lower], stops[std::min(lower + 1, stops.size() - 1)], place - float(lower));
}

// Sums the normals of vertices within 0.1 mm of one another, so that those split by a hard edge
// share one direction. Where the normals cancel out, the vertex keeps its own. The work grows with
// the square of the piece's vertex count.
void SmoothHulls(std::span<MeshVertex> piece) {
    for (MeshVertex& vertex : piece) {
        Vec3 sum(0);
        for (const MeshVertex& other : piece) {
            if (SqrLength(other.position - vertex.position) < 1e-8f)
                sum += other.normal;
        }
        vertex.hull = SqrLength(sum) > 1e-6f ? Normalized(sum) : vertex.normal;
    }
}

std::vector<Mat4> Mirrors(const ModelPart& part) {
    std::vector<Mat4> mirrors{Mat4(1)};
    for (const char axis : part.mirror) {
        Vec3 flip(1);
        flip[axis - 'x'] = -1;
        // `count` is taken before the list grows. Each letter doubles the list: "xz" gives the
        // plain copy, x, z, and both together.
        for (size_t i = 0, count = mirrors.size(); i < count; ++i)
            mirrors.push_back(glm::scale(mirrors[i], flip));
    }
    return mirrors;
}

Mat4 RingTurn(const ModelPart& part, int index) {
    if (part.ring == 1)
        return Mat4(1);
    Vec3 axis(0);
    axis[part.axis[0] - 'x'] = 1;
    // A full circle divides by the number of copies, so that the last does not land on the first:
    // 4 give 0, 90, 180 and 270. A smaller arc is centred and reaches both its ends: 3 copies over
    // 90 degrees give -45, 0 and 45.
    const float degrees = part.arc >= 360 ? 360 * float(index) / float(part.ring)
                                          : part.arc * (float(index) / float(part.ring - 1) - 0.5f);
    return glm::mat4_cast(AngleAxis(degrees, axis));
}

std::vector<Vec3> Offsets(const ModelPart& part) {
    std::vector<Vec3> offsets;
    const Vec3 middle = Vec3(part.grid - 1) * 0.5f;
    const int cells = part.grid.x * part.grid.y * part.grid.z;
    for (const Vec3 place : part.places.empty() ? std::vector{Vec3(0)} : part.places) {
        for (int i = 0; i < cells * part.repeat; ++i) {
            // x runs fastest, then z, then y, so a grid fills layer by layer. In a grid of 2, 3,
            // 2, number 7 is cell (1, 1, 1), which lies (0.5, 0, 0.5) steps from the middle. A
            // repeat is not centred but starts at its place.
            const Vec3 cell(i % part.grid.x, i / part.grid.x / part.grid.z, i / part.grid.x % part.grid.z);
            offsets.push_back(place + part.step * (part.repeat > 1 ? Vec3(float(i)) : cell - middle));
        }
    }
    return offsets;
}

} // namespace

std::vector<Bone> ModelBuilder::BuildSkeleton(const Model& model, ContentReader& reader) {
    const ColorSwaps swaps;
    ModelBuilder builder(model);
    builder.m_reader = &reader;
    builder.AddModel(model, {.swaps = &swaps});
    return std::move(builder.m_bones);
}

std::shared_ptr<Mesh> ModelBuilder::BuildMesh(const Model& model, const ColorSwaps& swaps) {
    auto mesh = std::make_shared<Mesh>();
    ModelBuilder builder(model);
    builder.m_mesh = mesh.get();
    builder.AddModel(model, {.swaps = &swaps});
    builder.MeasureAlong();
    mesh->bones = std::move(builder.m_bones);
    // A model made only of small pieces is its own silhouette.
    if (mesh->indices.empty())
        std::swap(mesh->indices, mesh->detailIndices);
    return mesh;
}

void ModelBuilder::AddModel(const Model& model, Context context) {
    ColorSwaps swaps = *context.swaps;
    for (const auto& [name, color] : model.m_slots)
        swaps.Add(name, color);
    context.swaps = &swaps;
    for (const ModelPart& part : model.m_parts)
        AddPart(part, context);
}

void ModelBuilder::AddPart(const ModelPart& part, Context context) {
    ColorSwaps swaps;
    if (!part.colors.empty()) {
        swaps = *context.swaps;
        // Resolved against the outer swaps, not the set being filled, so that two names can trade
        // colours.
        for (const auto& [name, color] : part.colors)
            swaps[name] = color.Resolve(*context.swaps).value_or(kWhite);
        context.swaps = &swaps;
    }
    if (!part.color.items.empty())
        context.gradient = &part.color.items;
    context.sides = part.sides.value_or(context.sides);
    context.isFaceted = part.facet.value_or(context.isFaceted);
    context.isElectric = part.electric.value_or(context.isElectric);
    context.bend = part.bend.value_or(context.bend);
    context.sway = part.sway.value_or(context.sway);
    context.glow = part.glow.value_or(context.glow);

    const std::vector<Vec3> offsets = Offsets(part);
    int copy = 0;
    for (const Mat4& mirror : Mirrors(part)) {
        for (int spoke = 0; spoke < part.ring; ++spoke) {
            // `copy` counts on through mirrors, spokes and steps and picks from the cycled lists,
            // while `step` starts again for each spoke and drives twist and grow.
            for (size_t step = 0; step < offsets.size(); ++step)
                AddCopy(part, context, copy++, mirror * RingTurn(part, spoke), offsets[step], int(step));
        }
    }
}

void ModelBuilder::AddCopy(const ModelPart& part, Context context, int copy, const Mat4& around, Vec3 offset,
                           int step) {
    // Attaching replaces the inherited pose, so it comes before the part's own pose is applied.
    // AddBone comes after, so that a new bone sits at the part's place and has the attached bone
    // as its parent.
    AttachToBone(part, context, copy);
    offset += Jitter(part.jitter.at);
    const Vec3 extraTurn = part.twist * float(step) + Jitter(part.jitter.turn);
    // A number is drawn even without scale jitter; skipping it would shift the later draws and
    // change how seeded models look. With a grow of 0.9, step 2 is scaled by 0.81.
    const Vec3 extraScale = glm::pow(part.grow, Vec3(float(step))) *
                            (1.0f + part.jitter.scale.value_or(Vec3(0)) * m_random.Range(-1.0f, 1.0f));
    const auto poseOf = [&](const PoseChange& change) {
        return around * Compose(change.at.value_or(part.at) + offset,
                                FromEuler(change.turn.value_or(part.turn) + extraTurn),
                                change.scale.value_or(part.scale) * extraScale);
    };
    context.pose *= poseOf({});
    context.morphedPose *= poseOf(part.morph.value_or(PoseChange()));
    AddBone(part, context, copy);
    if (!part.cycle.empty())
        context.gradient = &Cycled(part.cycle, copy).items;

    if (m_mesh && part.ShapeCount() > 0)
        AddShape(part, context);
    if (part.use)
        AddModel(*part.use, context);
    for (const ModelPart& child : part.parts)
        AddPart(child, context);
}

void ModelBuilder::AttachToBone(const ModelPart& part, Context& context, int copy) {
    if (part.on.items.empty())
        return;
    const std::string& name = Cycled(part.on.items, copy);
    const auto bone = std::ranges::find(m_bones, name, &Bone::name);
    if (bone == m_bones.end())
        return Error(part, fmt::format("no bone '{}' comes before this part", name));
    context.bone = int(bone - m_bones.begin());
    context.pose = context.morphedPose = glm::translate(Mat4(1), bone->position);
}

void ModelBuilder::AddBone(const ModelPart& part, Context& context, int copy) {
    if (part.bone.items.empty())
        return;
    const std::string& name = Cycled(part.bone.items, copy);
    const size_t index = std::ranges::find(m_bones, name, &Bone::name) - m_bones.begin();
    if (index == Mesh::kMaxBones)
        return Error(part, fmt::format("a model has at most {} bones", Mesh::kMaxBones));
    // A name already in the list is used again where it was first placed, while a new bone takes
    // the translation of the pose. With two names and one mirror, copy 0 gets the first and copy 1
    // the second.
    if (index == m_bones.size())
        m_bones.push_back({name, context.bone, context.pose[3]});
    context.bone = int(index);
}

void ModelBuilder::AddShape(const ModelPart& part, const Context& context) {
    Shape shape = MakeShape(part, context.sides);
    if (context.isFaceted)
        shape.Facet();

    std::vector<Vec3> stops;
    for (size_t i = 0; context.gradient && i < context.gradient->size(); ++i)
        stops.emplace_back((*context.gradient)[i].Resolve(*context.swaps).value_or(kWhite).ToVec4());
    if (stops.empty())
        stops.emplace_back(1);
    // Measured before the pose, so the gradient runs along the shape's own y however the part is
    // turned.
    Bounds own;
    for (const Shape::Point& point : shape.points)
        own.Add(point.position);

    // A piece that the blend shape grows out of nothing takes its normals from its grown form.
    const bool isFlat = std::abs(glm::determinant(context.pose)) < 1e-12f;
    const glm::mat3 turn(isFlat ? context.morphedPose : context.pose);
    const glm::mat3 normalTurn = glm::transpose(glm::inverse(turn));
    const auto first = uint32_t(m_mesh->vertices.size());
    Bounds placed;
    for (const Shape::Point& point : shape.points) {
        MeshVertex& vertex = m_mesh->vertices.emplace_back();
        vertex.position = context.pose * Vec4(point.position, 1);
        vertex.morph = Vec3(context.morphedPose * Vec4(point.position, 1)) - vertex.position;
        vertex.normal = Normalized(normalTurn * point.normal);
        const Vec3 color = SampleGradient(stops, InverseLerp(own.min.y, own.max.y, point.position.y));
        vertex.color = {ToUnitByte(color.r), ToUnitByte(color.g), ToUnitByte(color.b), ToUnitByte(context.glow)};
        vertex.sway = ToUnitByte(context.sway * vertex.position.y);
        vertex.electric = ToUnitByte(context.isElectric ? 1 : 0);
        vertex.bone = uint8_t(context.bone + 1);
        placed.Add(vertex.position);
        placed.Add(vertex.position + vertex.morph);
    }
    // Taken after the last vertex is added, as growth may move them. Hulls are made before the
    // bend, which would otherwise pull the outline upwards.
    const std::span piece = std::span(m_mesh->vertices).subspan(first);
    SmoothHulls(piece);
    for (MeshVertex& vertex : piece)
        vertex.normal = Normalized(glm::mix(vertex.normal, kUp, context.bend));
    m_mesh->bounds.Add(placed);
    m_mesh->hasMorph |= context.pose != context.morphedPose;

    // A mirrored pose flips the winding of the triangles; reading the list backwards, 0 1 2 as 2 1
    // 0, flips it back.
    if (glm::determinant(turn) < 0)
        std::ranges::reverse(shape.indices);
    const bool isDetail = glm::all(glm::lessThan(placed.size(), Vec3(kDetailSize)));
    for (const uint32_t index : shape.indices)
        (isDetail ? m_mesh->detailIndices : m_mesh->indices).push_back(first + index);

    std::vector<Vec3> path = part.tube;
    for (Vec3& point : path)
        point = context.pose * Vec4(point, 1);
    // Shapes other than tubes have an empty path of length 0 and so never win.
    if (PathLength(path) > PathLength(m_spine))
        m_spine = std::move(path);
}

// Runs after the whole walk, since it needs the longest tube and the final bounds.
void ModelBuilder::MeasureAlong() {
    if (m_spine.empty())
        m_spine = {kForward * m_mesh->bounds.min.z, kForward * m_mesh->bounds.max.z};
    const float length = PathLength(m_spine);
    for (MeshVertex& vertex : m_mesh->vertices)
        vertex.along = ToUnitByte(InverseLerp(0, length, DistanceAlong(m_spine, vertex.position)));
}

Vec3 ModelBuilder::Jitter(const std::optional<Vec3>& range) {
    if (!range)
        return Vec3(0);
    // Braces fix the order of the draws to x, y, z, which the arguments of a call in parentheses
    // would not.
    return *range * Vec3{m_random.Range(-1.0f, 1.0f), m_random.Range(-1.0f, 1.0f), m_random.Range(-1.0f, 1.0f)};
}

void ModelBuilder::Error(const ModelPart& part, std::string what) const {
    if (m_reader)
        m_reader->Error(part.where, std::move(what));
}

} // namespace Zorvik
