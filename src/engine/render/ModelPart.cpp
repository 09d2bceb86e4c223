/*
 * Reads model parts and colours from data nodes, and finds the colour that a name stands for. The
 * place of each part and colour is kept in `where`, so that mistakes found later, while validating
 * or building, can still be reported against the data they came from.
 */
#include "engine/render/ModelPart.h"

#include "engine/content/Content.h"

namespace Zorvik {

std::optional<Color> ModelColor::Resolve(const ColorSwaps& swaps) const {
    // A swap goes before the palette, and the palette before a hex code, so a slot can take over a
    // palette name. The lightening is applied last, whichever of them gave the colour.
    const Color* named = swaps.Find(name);
    if (!named)
        named = Content::Get().Palette().Find(name);
    const std::optional<Color> color = named ? *named : Color::FromHex(name);
    return color ? std::optional(color->Lightened(lightening)) : std::nullopt;
}

void PoseChange::Describe(Fields& fields) {
    fields("at", at);
    fields("turn", turn);
    fields("scale", scale);
}

void ModelPart::Describe(Fields& fields) {
    fields("box", box);
    fields("ball", ball);
    fields("cylinder", cylinder);
    fields("cone", cone);
    fields("capsule", capsule);
    fields("disc", disc);
    fields("torus", torus);
    fields("arch", arch);
    fields("lathe", lathe);
    fields("prism", prism);
    fields("tube", tube);
    fields("bevel", bevel);
    fields("depth", depth);
    fields("radius", radius);
    fields("sag", sag);
    fields("use", use);
    fields("parts", parts);

    fields("at", at);
    fields("turn", turn);
    fields("scale", scale);
    fields("morph", morph);
    fields("bone", bone);
    fields("on", on);

    fields("mirror", mirror);
    fields("ring", ring);
    fields("axis", axis);
    fields("arc", arc);
    fields("repeat", repeat);
    fields("grid", grid);
    fields("step", step);
    fields("twist", twist);
    fields("grow", grow);
    fields("places", places);
    fields("jitter", jitter);

    fields("color", color);
    fields("cycle", cycle);
    fields("colors", colors);
    fields("sides", sides);
    fields("facet", facet);
    fields("bend", bend);
    fields("sway", sway);
    fields("glow", glow);
    fields("electric", electric);
}

// A new shape has to be counted here as well as described above and made in MakeShape; uncounted,
// it would not get as far as MakeShape.
int ModelPart::ShapeCount() const {
    const bool isGiven[] = {box.has_value(),     ball.has_value(), cylinder.has_value(), cone.has_value(),
                            capsule.has_value(), disc.has_value(), torus.has_value(),    arch.has_value(),
                            !lathe.empty(),      !prism.empty(),   !tube.empty()};
    return int(std::ranges::count(isGiven, true));
}

void FieldTraits<ModelColor>::Read(ModelColor& color, const DataNode& node, ContentReader& reader) {
    if (!reader.Expect(node, DataNode::Kind::Scalar))
        return;
    color.where = node.where;
    color.name = node.text.substr(0, node.text.find_first_of("+- "));
    // Spaces and a plus are skipped, but a minus is kept as part of the number: "stone +0.2" reads
    // as 0.2 and "stone-0.1" as -0.1. A bare name leaves `lightening` as it was.
    const size_t sign = node.text.find_first_not_of(" +", color.name.size());
    if (sign == std::string::npos)
        return;
    DataNode amount = DataNode::Scalar(node.text.substr(sign));
    amount.where = node.where;
    reader.Read(color.lightening, amount);
}

void FieldTraits<ModelPart>::Read(ModelPart& part, const DataNode& node, ContentReader& reader) {
    part.where = node.where;
    reader.ReadFields(Fields::Of(part), node);
}

} // namespace Zorvik
