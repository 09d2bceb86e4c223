/*
 * Turns the data of an animation graph into layers of states, each with its clips, conditions and
 * fade. Read loads the nodes into temporary source structs, ReadState checks and converts one
 * state, and ReadCondition and MakeMotion replace names by indices. The indices point into
 * m_parameters and m_bones, which all layers share and which only grow at the end, so an index
 * once given out stays valid.
 */
#include "engine/animation/AnimationGraph.h"

#include "engine/content/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <sstream>

namespace Zorvik {
namespace {

struct LayerSource {
    void Describe(Fields& fields) {
        fields.Required("states", states);
        fields("mask", mask);
        fields("additive", isAdditive);
    }

    // Kept as raw nodes, because ReadState needs the node to see which keys it has and to report
    // errors against it.
    OrderedMap<std::string, DataNode> states;
    std::vector<std::string> mask;
    bool isAdditive = false;
};

struct GraphSource {
    void Describe(Fields& fields) { fields.Required("layers", layers); }

    OrderedMap<std::string, LayerSource> layers;
};

struct StateSource {
    void Describe(Fields& fields) {
        fields("clip", clip);
        fields("blend", blend);
        fields("clips", clips);
        fields("when", when);
        fields("trigger", trigger);
        fields("speed", state.speed);
        fields("fade", state.fade);
    }

    Ref<Clip> clip;
    std::string blend;
    OrderedMap<float, Ref<Clip>> clips;
    DataNode when;
    std::string trigger;
    // Speed and fade are read straight into the final state, which already holds their defaults.
    AnimationGraph::State state;
};

/// The place of a name in a list, which gains it if it is new.
int Enlist(std::vector<std::string>& names, const std::string& name) {
    if (!Contains(names, name))
        names.push_back(name);
    return IndexOf(names, name);
}

} // namespace

void AnimationGraph::Read(const DataNode& node, ContentReader& reader) {
    GraphSource source;
    reader.Read(source, node);
    for (const auto& [layerName, layerSource] : source.layers) {
        Layer& layer = m_layers.emplace_back(Layer{{}, layerSource.isAdditive});
        for (const auto& [name, stateNode] : layerSource.states) {
            State state = ReadState(stateNode, layerSource.mask, reader);
            state.name = name;
            // A state left without clips has nothing to play and is dropped; the parameter names
            // it enlisted stay.
            if (!state.motions.empty())
                layer.states.push_back(std::move(state));
        }
    }
}

void AnimationGraph::SetSingleClip(const Ref<Clip>& clip) {
    State state;
    state.name = clip->Name();
    state.motions.push_back(MakeMotion(clip, 0, {}));
    // The state has no conditions and no trigger, and its empty mask lets every track through.
    m_layers = {Layer{{std::move(state)}}};
}

AnimationGraph::State AnimationGraph::ReadState(const DataNode& node, const std::vector<std::string>& mask,
                                                ContentReader& reader) {
    StateSource source;
    reader.Read(source, node);
    State& state = source.state;
    const bool blends = !source.blend.empty();
    // Each side compares equal when the form is wrong: a blend without clips gives true == true,
    // and neither blend nor clip gives false == false. It looks for the key and not for
    // source.clip, so a 'clip' that yields nothing is not reported as a wrong form.
    if (blends == source.clips.empty() || blends == (node.Find("clip") != nullptr))
        reader.Error(node, "a state has either a 'clip', or a 'blend' parameter and 'clips'");
    if (state.speed < 0)
        reader.Error(node, "a state's speed cannot be negative");

    // A single clip becomes a map of one entry at 0, so the loop below serves both forms.
    if (source.clip)
        source.clips = {{0.0f, source.clip}};
    for (const auto& [at, clip] : source.clips) {
        if (clip)
            state.motions.push_back(MakeMotion(clip, at, mask));
    }
    std::ranges::sort(state.motions, {}, &Motion::at);

    if (blends)
        state.blendParameter = Enlist(m_parameters, source.blend);
    if (!source.trigger.empty())
        state.trigger = Enlist(m_parameters, source.trigger);
    for (const DataNode& condition : source.when.IsScalar() ? std::span(&source.when, 1) : std::span(source.when.items))
        state.conditions.push_back(ReadCondition(condition, reader));
    // The state is a reference into a local struct, so without the move it would be copied.
    return std::move(state);
}

AnimationGraph::Condition AnimationGraph::ReadCondition(const DataNode& node, ContentReader& reader) {
    std::vector<std::string> words;
    std::istringstream text(node.text);
    for (std::string word; text >> word;)
        words.push_back(word);

    // The default threshold of 0.5 splits a bool's 0 from its 1; 'not' asks for the lower side.
    if (words.size() == 1)
        return {Enlist(m_parameters, words[0])};
    if (words.size() == 2 && words[0] == "not")
        return {Enlist(m_parameters, words[1]), false};
    if (words.size() == 3 && (words[1] == ">" || words[1] == "<")) {
        Condition condition{Enlist(m_parameters, words[0]), words[1] == ">"};
        // The number goes through the reader with the condition's own place, so that a bad one can
        // be reported there. "Speed > 2.5" gives the index of Speed, wantsAbove true and 2.5.
        DataNode threshold = DataNode::Scalar(words[2]);
        threshold.where = node.where;
        reader.Read(condition.threshold, threshold);
        return condition;
    }
    reader.Error(node,
                 fmt::format("'{}' is no condition: write 'Name', 'not Name', 'Name > 1' or 'Name < 1'", node.text));
    // Even after the error the caller gets a condition with a valid index, for a parameter named
    // by the whole text.
    return {Enlist(m_parameters, node.text)};
}

AnimationGraph::Motion AnimationGraph::MakeMotion(const Ref<Clip>& clip, float at,
                                                  const std::vector<std::string>& mask) {
    Motion motion{clip, at, {}};
    // Adds one entry per track, in track order. In an empty graph with the mask {Spine}, tracks
    // for Hips and Spine give {-1, 0}.
    for (const Clip::Track& track : clip->tracks())
        motion.boneOfTrack.push_back(mask.empty() || Contains(mask, track.bone) ? Enlist(m_bones, track.bone) : kNone);
    return motion;
}

} // namespace Zorvik
