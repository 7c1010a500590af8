#include "platform/window/window.h"

#include "platform/display/node.h"
#include "platform/hushed_errors.h"
#include "platform/paths.h"
#include "platform/render/canvas.h"
#include "platform/render/png.h"
#include "platform/settings.h"
#include "platform/window/owned.h"
#include "platform/window/screen.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <malloc.h>
#include <unistd.h>

namespace platform {
namespace {

/// Milliseconds between frames, and how long a picture stays still before the slower pace begins.
constexpr std::uint64_t livelyPace = 16, restingPace = 33, restAfter = 600;
/// After a stall the game goes on from where it was instead of racing to catch up.
constexpr std::uint64_t longestStep = 250;
/// Even a still scene looks for the end of the game now and then.
constexpr double longestSleep = 1000;

/// Pictures come and go by the megabyte, on several threads, and fresh pages cost more than decoding does.
void reuseFreedMemory() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

bool hasGraphicsCard() {
    return std::ranges::any_of(std::initializer_list{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* card) { return access(card, F_OK) == 0; });
}

/// Without a graphics card, the processor's own stretching is far lighter than an imitation of one.
void chooseRenderer(bool graphicsCard) {
    if (!graphicsCard && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

struct Video {
    Video() {
        reuseFreedMemory();
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        const HushedErrors hushed;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || unseen())
            throw std::runtime_error("there is no display to open a window on");
        chooseRenderer(graphicsCard);
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    const bool graphicsCard = hasGraphicsCard();

    /// Without a display, SDL falls back on a driver that shows nothing.
    static bool unseen() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    }
};

/// Takes most of the screen, or the width asked for, in the stage's proportions.
SDL_Window* openWindow(const Settings& settings) {
    SDL_Rect screen{0, 0, 1600, 900};
    SDL_GetDisplayUsableBounds(0, &screen);
    const double asked = double(settings.integer("windowWidth")) / stageArea.width;
    const double scale =
        asked > 0 ? asked
                  : std::min({1., .85 * screen.w / stageArea.width, .85 * screen.h / stageArea.height});
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.flag("fullScreen") ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return SDL_CreateWindow("Tamsivorn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            int(stageArea.width * scale), int(stageArea.height * scale), flags);
}

void setIcon(SDL_Window& window, Bitmap icon) {
    const Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width,
                                                                        icon.height, 32, icon.width * 4,
                                                                        SDL_PIXELFORMAT_ARGB8888),
                                     SDL_FreeSurface);
    if (!icon.pixels.empty())
        SDL_SetWindowIcon(&window, surface.get());
}

std::unique_ptr<Canvas> makeCanvas(std::int64_t pictureMegabytes) {
    return std::make_unique<Canvas>(std::size_t(pictureMegabytes) << 20);
}

bool showsHand(const Clip& clip) {
    return clip && (clip.node()->buttonMode || showsHand(clip.parent()));
}

} // namespace

struct Window::Surface {
    explicit Surface(const Settings& settings)
        : blankCanvas(std::async(std::launch::async, makeCanvas, settings.integer("pictureMemory"))),
          window(made(openWindow(settings), SDL_DestroyWindow)),
          screen(screenFor(*window, video.graphicsCard)), canvas(blankCanvas.get()) {}

    /// What the first frame need not wait for: done once it is on the screen and has been told.
    void finish() {
        if (std::exchange(finished, true))
            return;
        setIcon(*window, readPng(packagesFolder() + "/tamsivorn.png"));
        hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    }

    /// The stage's pixels are laid out while the display is reached, which takes far longer.
    std::future<std::unique_ptr<Canvas>> blankCanvas;
    Video video;
    Owned<SDL_Window> window;
    Owned<SDL_Cursor> hand{nullptr, SDL_FreeCursor};
    std::unique_ptr<Screen> screen;
    std::unique_ptr<Canvas> canvas;
    bool finished = false;
};

Window::Window(Stage& stage, const Settings& settings)
    : stage_(stage), surface_(std::make_unique<Surface>(settings)) {}
Window::~Window() = default;

bool Window::frame(bool waiting) {
    if (lastChange_)
        surface_->finish();
    const std::uint64_t planned = awaitFrame(waiting ? 0 : stage_.untilDue());
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);

    const std::uint64_t now = SDL_GetTicks64();
    stage_.advance(double(lastFrame_ ? std::min(now - lastFrame_, planned + longestStep) : 0));
    lastFrame_ = now;
    const bool drawn = active_ && draw();
    if (drawn)
        lastChange_ = now;
    return drawn;
}

/// Sleeps until the pace allows the next frame and the stage has something due, or the player does something.
/// Returns the milliseconds after the last frame that were planned.
std::uint64_t Window::awaitFrame(double untilDue) {
    if (!lastFrame_)
        return 0;
    const std::uint64_t pace = lastFrame_ - lastChange_ < restAfter ? livelyPace : restingPace;
    std::uint64_t due =
        lastFrame_ + std::max(pace, std::uint64_t(std::ceil(std::min(untilDue, longestSleep))));
    SDL_Event event;
    for (std::uint64_t now = SDL_GetTicks64(); now < due; now = SDL_GetTicks64())
        if (SDL_WaitEventTimeout(&event, int(due - now))) {
            handle(event);
            due = std::min(due, std::max(lastFrame_ + pace, now));
        }
    return due - lastFrame_;
}

bool Window::draw() {
    const bool changed = present(displayListOf(stage_.root()));
    surface_->canvas->prepare(upcomingPictures(stage_.root()));
    return changed;
}

bool Window::present(const DisplayList& list) {
    Rect changed = surface_->canvas->paint(list);
    if (std::exchange(stale_, false))
        changed = stageArea;
    if (changed.empty())
        return false;
    surface_->screen->show(surface_->canvas->bitmap(), changed);
    return true;
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            stage_.announce(Trigger::Back);
        break;
    case SDL_RENDER_DEVICE_RESET:
        stale_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event);
        break;
    default:
        handlePointer(event);
    }
}

void Window::handleWindow(const SDL_Event& event) {
    const int what = event.window.event;
    if (what == SDL_WINDOWEVENT_MINIMIZED)
        setActive(false);
    else if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED)
        setActive(true);
    else if (what == SDL_WINDOWEVENT_FOCUS_LOST)
        cancelPress();
    stale_ |= what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED;
}

/// SDL reports the first finger as the mouse, and only that one.
void Window::handlePointer(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Point point = onStage(event.motion.x, event.motion.y);
        stageArea.contains(point) ? stage_.move(point) : cancelPress();
        const bool hand = surface_->hand && showsHand(stage_.clipAt(point));
        SDL_SetCursor(hand ? surface_->hand.get() : SDL_GetDefaultCursor());
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        if (!std::exchange(pressing_, true))
            stage_.press(onStage(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        if (std::exchange(pressing_, false))
            stage_.release(onStage(event.button.x, event.button.y));
    }
}

void Window::cancelPress() {
    if (std::exchange(pressing_, false))
        stage_.announce(Trigger::Cancel);
}

void Window::setActive(bool active) {
    if (std::exchange(active_, active) == active)
        return;
    cancelPress();
    stale_ = true;
    stage_.announce(active ? Trigger::Activate : Trigger::Deactivate);
}

Point Window::onStage(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(surface_->window.get(), &width, &height);
    return {x * stageArea.width / width, y * stageArea.height / height};
}

} // namespace platform
