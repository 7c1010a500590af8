// The objects of the display tree. Game code holds them through Clip.
#pragma once

#include "platform/display/scope.h"
#include "platform/package/library.h"

namespace platform {

struct StageState;
class TextBlock;

/// A function that its Scope can take back at any time, even while it runs.
struct Callback {
    Callback(const Scope& owner, Handler handler) : owner(&owner), call(std::move(handler.call)) {}

    void run(const Event& event);
    void revoke();

    const Scope* owner;
    std::function<void(const Event&)> call;
    int running = 0;
    bool revoked = false;
};

struct Listener {
    Trigger trigger;
    std::string name;
    std::shared_ptr<Callback> callback;
};

struct Node : std::enable_shared_from_this<Node> {
    explicit Node(StageState& stage) : stage(stage) {}
    Node(const Node&) = delete;
    ~Node();

    // ---- Timeline (timeline.cpp)

    /// Moves to a frame and runs its script.
    void enter(int newFrame);
    void setPlaying(bool plays);
    /// Asks to be visited at the coming frame passes.
    void wake();
    /// Runs a script that is due or else plays on. Returns whether it wants another pass.
    bool pass();
    int frameCount() const { return symbol ? symbol->frames : 1; }

    // ---- Tree and space (node.cpp)

    void detach();
    /// An unnamed, placed clip only groups its children.
    bool isGroup() const { return name.empty() && layer; }
    Node* findChild(std::string_view childName) const;
    Transform toStage() const;
    /// In its own space.
    Rect bounds() const;
    /// Whether its own drawing, not a child's, lies at this point of its own space.
    bool covers(Point point) const;
    /// The area of the parent to which it is confined, if any.
    const Rect* mask() const { return placed && layer->mask ? &*layer->mask : nullptr; }

    // ---- Text (node.cpp)

    const TextBox* textBox() const { return layer && layer->text ? &*layer->text : nullptr; }
    const std::string& shownText() const;
    const std::shared_ptr<const TextBlock>& textBlock() const;

    StageState& stage;
    std::shared_ptr<const Library> library;
    /// Its own timeline, and the place on its first parent's timeline that made it. Either may be null.
    const Symbol* symbol = nullptr;
    const Layer* layer = nullptr;
    /// It is still where its layer put it, and ends with the layer's span.
    bool placed = false;

    std::string name;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;

    int frame = 1;
    bool playing = false, awake = false;
    /// A script has run since this frame was entered.
    bool scriptRan = false;
    std::map<int, std::shared_ptr<Callback>> scripts;
    std::vector<Listener> listeners;

    Pose pose;
    bool posedByCode = false, visible = true;
    bool inputItself = true, inputChildren = true, buttonMode = false;
    std::optional<Glow> glow;

    std::optional<std::string> text;
    mutable std::shared_ptr<const TextBlock> laidOut;
};

std::shared_ptr<Node> instantiate(StageState& stage, std::shared_ptr<const Library> library, int symbol);

struct Hit {
    /// The clip that takes the press, and the drawing under the finger.
    Node *target = nullptr, *drawing = nullptr;
};

Hit hitTest(Node& root, Point point);

} // namespace platform
