// The overlay on which close-ups open.
#include "art/interface/interface.h"
#include "art/level_kit/parts.h"

namespace level_kit {
using namespace kit;
namespace {

constexpr Point windowCorner = closeUpWindow.point(0, 0);
// Moves the window's corner to the panel's origin. addCloseUp() places the panel at
// `windowCorner`, which cancels this shift, so the content appears at its own stage coordinates.
constexpr Point fromWindowCorner = Point{} - windowCorner;

/// The hotspot that a close-up grows out of.
Rect hotspotOf(const LevelArt& level, int closeUp) {
    const std::string name = "mov" + std::to_string(closeUp);
    // Scenes are searched in order and the first one that holds the name wins. If none does, the
    // close-up grows from a 120 by 80 area in the middle of the window.
    for (const std::string& label : level.scenes)
        if (const Symbol scene = exported(level.package, label); scene.has(name))
            return scene.boundsOf(name);
    return ui::centred(120, 80, closeUpWindow.centre());
}

/// Its origin is the window's top left corner, so that code can fit it to a rectangle.
Symbol closeUpPanel(const Symbol& content) {
    Symbol window;
    // The larger fill goes down first, so that 3 units of it show as a rim round the plum one.
    window.addFill(closeUpWindow.inset(-3), "#8a6224");
    window.addFill(closeUpWindow, plum);
    window.add(content).masked(closeUpWindow);
    window.holder("zoomUI2").passive();
    Symbol panel;
    panel.add(window).at(fromWindowCorner);
    return panel;
}

void addCloseUp(Symbol& overlay, const LevelArt& level, int number) {
    const std::string suffix = std::to_string(number);
    const Rect hotspot = hotspotOf(level, number);
    overlay.label("a" + suffix, number);
    // The area is drawn from its own origin and then moved, so the clip's position and size
    // together give the hotspot's rectangle. It is hidden, as it serves as a measure and not as a
    // picture.
    overlay.add("setx", touchArea({0, 0, hotspot.width, hotspot.height}))
        .at(hotspot.x, hotspot.y)
        .frame(number)
        .hidden();
    overlay.add("n" + suffix, closeUpPanel(exported(level.package, "a" + suffix)))
        .at(windowCorner)
        .frame(number);
    overlay.add("but", ui::closeButton()).at(closeUpButton).frame(number);
}

void addItemCloseUp(Symbol& overlay, const LevelArt& level, int number, int frame) {
    const std::string label = "iner" + std::to_string(number);
    // A number without an export leaves its frame with neither label nor panel, and the later ones
    // keep their places.
    if (!isExported(level.package, label))
        return;
    overlay.label(label, frame);
    overlay.add("mc", exported(level.package, label)).masked(closeUpWindow).frame(frame);
    overlay.add(closeUpFrame()).passive().frame(frame);
    overlay.add("closeBtn", ui::closeButton()).at(closeUpButton).frame(frame);
}

} // namespace

int closeUpCount(const std::string& package) {
    int count = 0;
    // Counting stops at the first gap: with "a1", "a2" and "a4" exported the result is 2.
    while (isExported(package, "a" + std::to_string(count + 1)))
        ++count;
    return count;
}

Symbol closeUpFrame() {
    constexpr double width = 22, overlap = 12;
    // An inset of 12 - 22 = -10 puts the outer edge 10 beyond the window, so the frame's remaining
    // 12 units cover the edge of the content.
    constexpr Rect outside = closeUpWindow.inset(overlap - width);
    const Node picture{
        rectLine(outside.inset(width / 2), black, width + 10).opacity(.7).filtered(blur(5, .06)).at(1, 3),
        ui::frame(outside, width),
        rectLine(outside.inset(width * .6), ui::gold, 2).dotted(9).opacity(.55),
        ui::cornerOrnaments(outside, 1.7),
    };
    Symbol frame;
    frame.add(Picture(picture, outside.inset(-20)));
    return frame;
}

Symbol overlay(const LevelArt& level) {
    const int closeUps = closeUpCount(level.package);
    Symbol panels(closeUps + level.itemCloseUps);
    panels.add(ui::veil(.6));
    for (int number = 1; number <= closeUps; ++number)
        addCloseUp(panels, level, number);
    // Item close-ups follow the ordinary ones: after three of those, "iner1" stands on frame 4.
    // Changing the number of "a" exports therefore moves these frames, though not their labels.
    for (int number = 1; number <= level.itemCloseUps; ++number)
        addItemCloseUp(panels, level, number, closeUps + number);
    return panels;
}

} // namespace level_kit
