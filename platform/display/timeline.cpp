// How clips are born, move through their frames and run their scripts.
#include "platform/display/node.h"
#include "platform/display/stage_state.h"
#include "platform/languages.h"

#include <algorithm>

namespace platform {
namespace {

/// The timeline of every caption: a labelled frame for each language.
const Symbol& languageFrames() {
    // Built once and shared by each caption. The labels count from 1 in the order of `languages`,
    // so "french", the third entry, labels frame 3, and the symbol has as many frames as there are
    // languages.
    static const Symbol symbol = [] {
        Symbol frames{.frames = int(languages.size())};
        for (const LanguageInfo& language : languages)
            frames.labels.push_back({std::string(language.key), languageNumber(language.key)});
        return frames;
    }();
    return symbol;
}

// Makes the clip that a layer puts on its parent. The pose is read at `parent.frame`, so the
// parent must already be on its new frame when this runs.
std::shared_ptr<Node> createPlaced(Node& parent, const Layer& layer) {
    auto node = layer.symbol >= 0 ? instantiate(parent.stage, parent.library, layer.symbol)
                                  : std::make_shared<Node>(parent.stage);
    // The node keeps bare pointers to its layer and symbol; sharing the parent's library keeps the
    // art they point into alive.
    node->library = parent.library;
    node->layer = &layer;
    node->placed = true;
    node->parent = &parent;
    node->name = layer.name;
    node->pose = layer.poseAt(parent.frame);
    node->visible = !layer.hidden;
    node->inputItself = node->inputChildren = !layer.passive;
    if (layer.text && !layer.text->stringId.empty()) {
        node->symbol = &languageFrames();
        parent.stage.follow(*node);
    }
    return node;
}

/// A clip whose span has ended falls silent, so late orders to it do nothing. What code added lives on.
void retire(Node& node) {
    // Marking the script as run, besides dropping the node's own scripts, also keeps
    // `runScriptIfDue` from falling back to the symbol's script.
    node.playing = false;
    node.scriptRan = true;
    node.scripts.clear();
    node.listeners.clear();
    for (const auto& child : node.children)
        if (child->placed)
            retire(*child);
}

void removeEnded(Node& node) {
    // Loops over a copy, because `detach` takes the child out of the list being walked.
    for (const auto& child : std::vector(node.children))
        if (child->placed && !child->layer->spans(node.frame)) {
            retire(*child);
            child->detach();
        }
}

/// Brings the placed children from one frame to the frame shown; 0 is no frame.
void arrange(Node& node, int oldFrame) {
    removeEnded(node);
    for (const auto& child : node.children)
        if (child->placed && !child->posedByCode && child->layer->keys.size() > 1)
            child->pose = child->layer->poseAt(node.frame);
    // A layer that spans both frames keeps its clip, with whatever state it has gathered. Only a
    // layer that did not span the old frame gets a new clip; with `oldFrame` 0, each layer that
    // spans the frame does.
    for (const Layer& layer : node.symbol->layers)
        if (layer.spans(node.frame) && (oldFrame == 0 || !layer.spans(oldFrame))) {
            // Layer addresses serve as depth: placed children stay in layer order, and new ones go
            // in below the first child that code added.
            const auto above = std::ranges::find_if(
                node.children, [&](const auto& child) { return !child->placed || child->layer > &layer; });
            node.children.insert(above, createPlaced(node, layer));
        }
    if (std::ranges::count(node.symbol->stops, node.frame))
        node.playing = false;
}

// The node's own script for the frame wins; a revoked one counts as absent and lets the symbol's
// script through.
std::shared_ptr<Callback> scriptOf(const Node& node) {
    if (const auto own = node.scripts.find(node.frame); own != node.scripts.end() && !own->second->revoked)
        return own->second;
    return node.symbol ? node.stage.symbolScript(node.symbol->name, node.frame) : nullptr;
}

bool runScriptIfDue(Node& node) {
    const auto script = node.scriptRan ? nullptr : scriptOf(node);
    if (!script)
        return false;
    // Marked before the run, because the script may send this clip to another frame. `enter` then
    // clears the mark for that frame, and marking afterwards would overwrite it.
    node.scriptRan = true;
    const Clip clip(node.shared_from_this());
    script->run({clip, clip, node.stage.pointer});
    return true;
}

} // namespace

std::shared_ptr<Node> instantiate(StageState& stage, std::shared_ptr<const Library> library, int symbol) {
    auto node = std::make_shared<Node>(stage);
    // Must come before the library is moved from on the next line.
    node->symbol = &library->symbols[symbol];
    node->library = std::move(library);
    node->playing = node->symbol->plays;
    if (node->playing || !node->symbol->name.empty())
        node->wake();
    arrange(*node, 0);
    // Recognises a timeline with one frame per language by its last label: the last language's key
    // must sit on the frame whose number equals the count of languages.
    if (node->symbol->frameOf(languages.back().key) == std::ssize(languages))
        stage.follow(*node);
    return node;
}

void Node::enter(int newFrame) {
    newFrame = std::clamp(newFrame, 1, frameCount());
    // Asking for the current frame changes nothing, so its script does not run again.
    if (newFrame == frame)
        return;
    // The exchange sets `frame` before `arrange` runs, which reads the new frame from the node and
    // gets the old one as its argument.
    arrange(*this, std::exchange(frame, newFrame));
    scriptRan = false;
    runScriptIfDue(*this);
}

void Node::setPlaying(bool plays) {
    playing = plays && frameCount() > 1;
    if (playing)
        wake();
}

void Node::wake() {
    // The flag keeps a node from being listed twice; the list holds weak pointers, so it does not
    // keep clips alive.
    if (!std::exchange(awake, true))
        stage.awake.push_back(weak_from_this());
}

bool Node::pass() {
    // A script that was due takes up the whole pass, and the clip advances only in a later one.
    // The last frame wraps to the first: with 10 frames, 9 gives 10 and 10 gives 1.
    if (!runScriptIfDue(*this) && playing)
        enter(frame % frameCount() + 1);
    // True while the node still needs passes: it plays, or its frame has a script that has not
    // run.
    return playing || (!scriptRan && scriptOf(*this));
}

} // namespace platform
