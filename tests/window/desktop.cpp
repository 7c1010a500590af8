// Xvfb for the screen, xdotool for the hands and Xlib for the eyes.
#include "tests/window/desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>

namespace window_test {

// The game opens a window of about half the stage's size on this screen.
Desktop::Desktop(const std::string& screen)
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
              folder_.path() + "/output") {
    // Once it is ready, the server prints the number that it took, perhaps after some complaints.
    waitFor("Xvfb", [this] {
        // The newline in front gives even the first line a line break before it, so the search
        // below finds a non-digit in any case.
        const std::string output = '\n' + folder_.storage().read("output").valueOr("");
        // Asked on each try, so that a server that has died is reported with its output at once
        // and not after the full wait.
        if (!server_.running())
            throw std::runtime_error("Xvfb did not start:" + output);
        // Looks back from before the final newline for the start of the number. For "\n99\n" it
        // finds position 0, and the name becomes ":99". A line that is unfinished or holds more
        // than digits means another try.
        const std::size_t lastLine = output.find_last_not_of("0123456789", output.size() - 2);
        if (output.size() < 3 || output.back() != '\n' || output[lastLine] != '\n')
            return false;
        const std::string name = ':' + output.substr(lastLine + 1, output.size() - lastLine - 2);
        variable_ = "DISPLAY=" + name;
        if (Display* display = XOpenDisplay(name.c_str()))
            display_.reset(display, XCloseDisplay);
        return display_ != nullptr;
    });
    // A window may go between two questions about it.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

// XQueryTree lists the children from bottom to top, so the loop goes backwards and returns the
// topmost visible one. Without any, the id is 0.
Desktop::Shown Desktop::window() const {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display_.get(), DefaultRootWindow(display_.get()), &root, &parent, &children, &count);
    const std::unique_ptr<Window[], decltype(&XFree)> windows(children, XFree);
    for (XWindowAttributes found; count-- > 0;)
        if (XGetWindowAttributes(display_.get(), windows[count], &found) && found.map_state == IsViewable)
            return {windows[count], found.x, found.y, found.width, found.height};
    return {};
}

platform::Bitmap Desktop::picture() const {
    const Shown shown = window();
    // With no window the id is 0 and the request fails. The error handler set in the constructor
    // ignores that, where Xlib's default would end the test program, and the null image becomes an
    // empty bitmap.
    XImage* image = XGetImage(display_.get(), shown.id, 0, 0, shown.width, shown.height, AllPlanes, ZPixmap);
    if (!image)
        return {};
    // Takes a pixel to be 32 bits wide, as on a screen of depth 24; rows then have no padding and
    // one copy takes them all.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image->data);
    platform::Bitmap bitmap(shown.width, shown.height);
    std::copy_n(pixels, bitmap.pixels.size(), bitmap.pixels.begin());
    XDestroyImage(image);
    return bitmap;
}

bool Desktop::showsMessage() const {
    Display* display = display_.get();
    Atom kind = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display, window().id, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), 0, 1, False,
                       XA_ATOM, &kind, &format, &count, &left, &value);
    const std::unique_ptr<unsigned char, decltype(&XFree)> owned(value, XFree);
    // The count stays 0 if the window or the property is missing, and value is then not read. Xlib
    // hands out 32-bit items as longs, hence the cast to Atom.
    return count == 1 &&
           *reinterpret_cast<Atom*>(value) == XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
}

void Desktop::xdotool(std::vector<std::string> arguments) const {
    // Process puts env in front, so the command reads "env DISPLAY=:99 xdotool ...".
    arguments.insert(arguments.begin(), {variable_, "xdotool"});
    if (Process(arguments).exitCode() != 0)
        throw std::runtime_error("xdotool failed");
}

void Desktop::click(platform::Point onStage) const {
    const Shown shown = window();
    // Scales from stage to window and adds the window's corner: halfway across the stage, in a
    // window 500 wide at x = 20, gives 270.
    const int x = shown.x + int(onStage.x * shown.width / platform::stageArea.width);
    const int y = shown.y + int(onStage.y * shown.height / platform::stageArea.height);
    xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

void Desktop::pressKey(const std::string& key) const {
    xdotool({"windowfocus", std::to_string(window().id), "key", key});
}

void Desktop::closeWindow() const {
    Display* display = display_.get();
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window().id,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32,
                             .data = {.l = {long(XInternAtom(display, "WM_DELETE_WINDOW", False))}}}};
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // XSendEvent only queues the event; this sends it and waits until the server has handled it.
    XSync(display, False);
}

} // namespace window_test
