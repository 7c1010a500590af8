// The game's window: shows the stage, and turns what the system reports into presses and lifecycle events.
#pragma once

#include "platform/display/stage.h"
#include "platform/render/display_list.h"

union SDL_Event;

namespace platform {

class Settings;

class Window {
public:
    /// Throws a one-line message when there is no display.
    Window(Stage& stage, const Settings& settings);
    ~Window();

    /// Waits for the next frame's time, delivers input, advances the stage and draws it. Returns as draw().
    /// While work outside the stage is under way, such as a download, the next frame is never far.
    bool frame(bool waiting = false);
    /// Draws the stage if it has changed since it was last drawn. Returns whether it had.
    bool draw();
    /// The same for a list of the caller's.
    bool present(const DisplayList& list);
    /// The player has closed the window, or a signal has asked the game to end.
    bool closed() const { return closed_; }

private:
    struct Surface;

    std::uint64_t awaitFrame(double untilDue);
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handlePointer(const SDL_Event& event);
    void cancelPress();
    void setActive(bool active);
    Point onStage(int x, int y) const;

    Stage& stage_;
    std::unique_ptr<Surface> surface_;
    std::uint64_t lastFrame_ = 0, lastChange_ = 0;
    bool closed_ = false, active_ = true, pressing_ = false, stale_ = true;
};

} // namespace platform
