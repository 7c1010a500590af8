// What stays put while the level map scrolls: the sky behind it and the buttons above it.
#include "art/shell/menu_widgets.h"
#include "art/shell/night_sky.h"
#include "art/shell/screens.h"

namespace menu_art {
namespace {

Symbol heading() {
    constexpr double width = 320;
    const Rect words = ui::centred(width - 56, 58);
    Symbol plaque(2);
    plaque.add(ui::titlePlaque(width));
    plaque.add("txt1", Caption{"levels", words, ui::labelText(34)}).frame(1);
    plaque.add("txt2", Caption{"moreGames", words, ui::labelText(34)}).frame(2);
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
