#pragma once

#include "engine/content/Fields.h"
#include "engine/render/Model.h"

namespace Zorvik {

/// A colour as a model writes it: a slot, palette or hex name that may yet be swapped, then made lighter or darker.
struct ModelColor {
    /// Nothing if the name stands for no colour.
    std::optional<Color> Resolve(const ColorSwaps& swaps) const;

    std::string name = "FFFFFF";
    float lightening = 0;
    SourceLocation where;
};

/// Written as one value, or as a list of them.
template <class T>
struct OneOrMore {
    std::vector<T> items;
};

/// A pose in which whatever is left out stays as it was.
struct PoseChange {
    void Describe(Fields& fields);

    std::optional<Vec3> at;
    std::optional<Vec3> turn;
    std::optional<Vec3> scale;
};

/// One entry of a model: a shape, another model or a group, with its pose, copies and paint. docs/authoring.md explains
/// the fields.
struct ModelPart {
    void Describe(Fields& fields);
    int ShapeCount() const;

    std::optional<Vec3> box;
    std::optional<Vec3> ball;
    std::optional<Vec2> cylinder;
    std::optional<Vec2> cone;
    std::optional<Vec2> capsule;
    std::optional<float> disc;
    std::optional<Vec2> torus;
    std::optional<Vec3> arch;
    std::vector<Vec2> lathe;
    std::vector<Vec2> prism;
    std::vector<Vec3> tube;
    float bevel = 0;
    float depth = 0.05f;
    float radius = 0.05f;
    float sag = 0;
    Ref<Model> use;
    std::vector<ModelPart> parts;

    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    std::optional<PoseChange> morph;
    OneOrMore<std::string> bone;
    OneOrMore<std::string> on;

    std::string mirror;
    int ring = 1;
    std::string axis = "y";
    float arc = 360;
    int repeat = 1;
    Vec3Int grid{1};
    Vec3 step{0};
    Vec3 twist{0};
    Vec3 grow{1};
    std::vector<Vec3> places;
    PoseChange jitter;

    OneOrMore<ModelColor> color;
    std::vector<OneOrMore<ModelColor>> cycle;
    OrderedMap<std::string, ModelColor> colors;
    std::optional<int> sides;
    std::optional<bool> facet;
    std::optional<float> bend;
    std::optional<float> sway;
    std::optional<float> glow;
    std::optional<bool> electric;

    SourceLocation where;
};

template <>
struct FieldTraits<ModelColor> {
    static void Read(ModelColor& color, const DataNode& node, ContentReader& reader);
};

template <>
struct FieldTraits<ModelPart> {
    static void Read(ModelPart& part, const DataNode& node, ContentReader& reader);
};

template <class T>
struct FieldTraits<OneOrMore<T>> {
    static void Read(OneOrMore<T>& value, const DataNode& node, ContentReader& reader) {
        if (node.IsList())
            reader.Read(value.items, node);
        else
            reader.Read(value.items.emplace_back(), node);
    }
};

} // namespace Zorvik
