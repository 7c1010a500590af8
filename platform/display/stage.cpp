// Letting time pass, and delivering events.
#include "platform/display/stage.h"

#include "platform/display/stage_state.h"
#include "platform/languages.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Moves the game's clock and carries pointer events up the display tree. advance() finishes
// offloaded work, then goes from one due moment to the next, firing timers and frame passes in
// order of time, and ends with the tweens and Tick. press(), move() and release() look up the clip
// under the pointer and bubble the trigger from there to the root. Handlers run inside
// StageState::turn(), which holds back the destruction of discarded objects until the outermost
// turn has ended.
constexpr double passInterval = 1000. / 60;
/// Sums of frame times fall a hair short of the moments that they stand for.
constexpr double rounding = 1e-6;

void tell(StageState& state, Node& node, Trigger trigger, const Clip& target) {
    const Event event{target, Clip(node.shared_from_this()), state.pointer};
    // Handlers may add or drop listeners, so the loop runs over a copy. One added meanwhile first
    // hears the next event.
    for (const Listener& listener : std::vector(node.listeners))
        if (listener.trigger == trigger)
            listener.callback->run(event);
}

/// The way up is fixed before the first handler runs, whatever that does to the tree.
void bubble(StageState& state, Trigger trigger, const Clip& target) {
    std::vector<std::shared_ptr<Node>> way;
    // Without a target the way is the root alone, which is how stage-wide triggers arrive. The
    // shared pointers keep each clip alive even if a handler detaches it.
    for (Node* node = target ? target.node().get() : state.root.get(); node; node = node->parent)
        way.push_back(node->shared_from_this());
    state.turn([&] {
        for (const auto& node : way)
            tell(state, *node, trigger, target);
    });
}

void movePointer(StageState& state, Point point) {
    state.pointer = point;
    const Clip dragged(state.drag.node);
    // A position is given in the parent's space, so the stage point is converted through the
    // parent and not through the clip itself.
    if (dragged && dragged.node()->parent)
        dragged.setPosition(dragged.node()->parent->toStage().inverse()(point - state.drag.grab));
}

void fireFirstTimer(StageState& state) {
    const auto [due, timer] = *state.timers.begin();
    // The entry is copied and taken out before the action runs, since that may start timers
    // itself.
    state.timers.erase(state.timers.begin());
    // The next round is entered before the action, which can therefore still cancel it. From 0,
    // every(30) and advance(100) fire at 30, 60 and 90 and leave 120 pending.
    if (timer.interval > 0 && !timer.callback->revoked)
        state.timers.insert({due + timer.interval, timer});
    state.turn([&, &timer = timer] { timer.callback->run({}); });
}

/// Clips that wake during a pass wait for the next.
void passFrames(StageState& state) {
    // Odd passes serve only symbols above 30 frames a second, even passes serve all. A clip that
    // is skipped stays awake.
    const bool fastOnly = ++state.passes % 2 != 0;
    std::vector<std::weak_ptr<Node>> stillAwake;
    for (const auto& held : std::exchange(state.awake, {})) {
        const auto node = held.lock();
        if (!node)
            continue;
        if (!fastOnly || (node->symbol && node->symbol->framesPerSecond > 30))
            state.turn([&] { node->awake = node->pass(); });
        if (node->awake)
            stillAwake.push_back(node);
    }
    // Clips that were already awake go before those woken during this pass, so their order holds.
    state.awake.insert(state.awake.begin(), stillAwake.begin(), stillAwake.end());
}

void finishOffloaded(StageState& state) {
    const auto ready = [](const std::future<void>& work) {
        return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // Only the front is tested, so results arrive in the order of offloading and a slow job holds
    // back later ones. Counting at the start leaves work that a `done` offloads for the next
    // advance().
    for (auto left = state.offloaded.size(); left > 0 && ready(state.offloaded.front().work); --left) {
        const auto done = state.offloaded.front().done;
        state.offloaded.pop_front();
        state.turn([&] { done->run({}); });
    }
}

void destroyLeftovers(StageState& state) {
    while (!state.leftovers.empty()) {
        // Taken off the queue before it is destroyed, because its destructor may discard more. The
        // loop then picks that up too.
        const auto leftover = std::move(state.leftovers.front());
        state.leftovers.pop_front();
    }
}

bool shown(const StageState& state, const Node& node) {
    // Every clip up to the root must be visible. A branch that does not reach the root is not
    // shown.
    for (const Node* at = &node; at->visible; at = at->parent)
        if (at == state.root.get())
            return true;
        else if (!at->parent)
            return false;
    return false;
}

/// Whether a clip of this symbol, or one that its frames place, has a script that may run as it plays.
bool mayScript(const StageState& state, const Library& library, const Symbol& symbol, int depth = 0) {
    // Beyond eight levels the answer is a cautious yes: at worst the stage is woken without need.
    // This also bounds the recursion.
    if (state.symbolScripts.contains(symbol.name) || depth > 8)
        return true;
    return std::ranges::any_of(symbol.layers, [&](const Layer& layer) {
        return layer.symbol >= 0 && mayScript(state, library, library.symbols[layer.symbol], depth + 1);
    });
}

/// A clip that plays unseen and runs no script changes nothing on the screen until something shows it,
/// and its frames are caught up on whenever time next passes.
bool matters(const StageState& state, const Node& node) {
    return shown(state, node) || !node.scripts.empty() ||
           (node.symbol && node.library && mayScript(state, *node.library, *node.symbol));
}

double nextPassOf(const StageState& state, const Node& node) {
    const bool fast = node.symbol && node.symbol->framesPerSecond > 30;
    // Slow clips wait for an even pass. After pass 4, a fast clip is due at pass 5, about 83.3 ms,
    // and a slow one at pass 6, 100 ms.
    const std::int64_t pass = state.passes + 1 + (!fast && (state.passes + 1) % 2 != 0);
    return double(pass) * passInterval;
}

} // namespace

void StageState::turn(const Action& action) {
    ++turnDepth;
    action();
    // Turns can nest. Destroying only at the outermost end keeps alive an object whose handler is
    // still running further out.
    if (--turnDepth == 0)
        destroyLeftovers(*this);
}

void StageState::follow(Node& caption) {
    // Dead captions are swept out only when the vector would have to grow, so the cost stays
    // small.
    if (captions.size() == captions.capacity())
        std::erase_if(captions, [](const auto& held) { return held.expired(); });
    captions.push_back(caption.weak_from_this());
    caption.enter(languageNumber(language));
}

std::shared_ptr<Callback> StageState::symbolScript(const std::string& symbol, int frame) const {
    const auto scripts = symbol.empty() ? symbolScripts.end() : symbolScripts.find(symbol);
    if (scripts == symbolScripts.end())
        return nullptr;
    const auto script = scripts->second.find(frame);
    // Revoked scripts remain in the map, so they are filtered out here.
    return script == scripts->second.end() || script->second->revoked ? nullptr : script->second;
}

Stage::Stage() : state_(std::make_unique<StageState>()) {
    state_->root = std::make_shared<Node>(*state_);
}

// Leftovers go while `state_` is still whole, since their destructors may yet reach the stage.
Stage::~Stage() {
    destroyLeftovers(*state_);
}

Clip Stage::root() const {
    return Clip(state_->root);
}

Clip Stage::createClip(std::string name) {
    const Clip clip(std::make_shared<Node>(*state_));
    clip.setName(std::move(name));
    return clip;
}

double Stage::now() const {
    return state_->now;
}

Point Stage::pointer() const {
    return state_->pointer;
}

const std::string& Stage::language() const {
    return state_->language;
}

void Stage::setLanguage(std::string_view key) {
    state_->language = languageInfo(key).key;
    // Entering a frame runs its script, which may add captions, so the loop uses a copy.
    for (const auto& held : std::vector(state_->captions))
        if (const auto caption = held.lock())
            caption->enter(languageNumber(state_->language));
}

void Stage::discard(std::shared_ptr<void> leftover) {
    // Outside a turn, the object lives until the next turn ends or the stage is destroyed.
    state_->leftovers.push_back(std::move(leftover));
}

void Stage::advance(double milliseconds) {
    StageState& state = *state_;
    finishOffloaded(state);
    const double end = state.now + milliseconds;
    for (;;) {
        // Computed from the pass count and not by adding up intervals, so errors do not build up.
        // If a timer and a pass are due together, the timer goes first.
        const double nextPass = double(state.passes + 1) * passInterval;
        const bool timerFirst = !state.timers.empty() && state.timers.begin()->first <= nextPass;
        const double next = timerFirst ? state.timers.begin()->first : nextPass;
        // From 0, advance(50) makes three passes; the tolerance lets in the third, due at 50.
        if (next > end + rounding)
            break;
        state.now = next;
        timerFirst ? fireFirstTimer(state) : passFrames(state);
    }
    state.now = end;
    // Tweens are updated once per call, to its end time, however many passes ran. Their
    // completions run after that update.
    for (const auto& done : state.tweens.update(end + rounding))
        state.turn([&] { done->run({}); });
    announce(Trigger::Tick);
}

double Stage::untilDue() const {
    const StageState& state = *state_;
    // These need every frame, or an answer as soon as it is ready, so there is no time to wait.
    if (!state.tweens.empty() || !state.offloaded.empty() || state.drag.node)
        return 0;
    double due = state.timers.empty() ? INFINITY : state.timers.begin()->first;
    for (const auto& held : state.awake)
        if (const auto node = held.lock(); node && matters(state, *node))
            due = std::min(due, nextPassOf(state, *node));
    return std::max(0., due - state.now);
}

void Stage::awaitOffloaded() {
    // Only waits. The `done` functions run in the next advance().
    for (const auto& each : state_->offloaded)
        each.work.wait();
}

void Stage::press(Point point) {
    movePointer(*state_, point);
    const Clip target = clipAt(point);
    state_->pressed = target.node();
    // Unlike Move and Release, a press on nothing is not sent to the root.
    if (target)
        bubble(*state_, Trigger::Press, target);
}

void Stage::move(Point point) {
    movePointer(*state_, point);
    bubble(*state_, Trigger::Move, clipAt(point));
}

void Stage::release(Point point) {
    movePointer(*state_, point);
    // The target is fixed and the press forgotten before any handler runs. A Click follows only if
    // press and release found the same clip, even if a Release handler changes the tree.
    const Clip target = clipAt(point), pressed(std::exchange(state_->pressed, {}).lock());
    bubble(*state_, Trigger::Release, target);
    if (target && target == pressed)
        bubble(*state_, Trigger::Click, target);
}

void Stage::announce(Trigger trigger) {
    // With the press forgotten, a later release makes no Click.
    if (trigger == Trigger::Cancel || trigger == Trigger::Deactivate)
        state_->pressed.reset();
    bubble(*state_, trigger, {});
}

Clip Stage::clipAt(Point point) const {
    Node* target = hitTest(*state_->root, point).target;
    return target ? Clip(target->shared_from_this()) : Clip();
}

} // namespace platform
