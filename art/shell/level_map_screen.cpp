// What stays put while the level map scrolls: the sky behind it and the buttons above it.
#include "art/shell/menu_widgets.h"
#include "art/shell/night_sky.h"
#include "art/shell/screens.h"

namespace menu_art {
namespace {

Symbol heading() {
    constexpr double width = 320;
    Symbol plaque;
    plaque.add(ui::titlePlaque(width));
    plaque.add("txt1", Caption{"levels", ui::centred(width - 56, 58), ui::labelText(34)});
    return plaque;
}

} // namespace

Symbol levelMapScreen() {
    using ui::Icon;
    Symbol screen;
    screen.add(Picture(nightSky({940, 205}, 78), stage));
    screen.holder("mMc2");
    screen.add("Lmtxt", heading()).at(640, 70).passive();
    screen.add("home", ui::roundButton(Icon::Home)).at(52, topRow);
    addPurse(screen, 200, "stmc");
    screen.add("contactbtn", ui::roundButton(Icon::Mail)).at(1064, topRow);
    screen.add("sharebtn", ui::roundButton(Icon::Share)).at(1146, topRow);
    addNewsButton(screen, 1228);
    return screen;
}

} // namespace menu_art
