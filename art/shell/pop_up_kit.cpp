// The sheet that the shell's pop-ups share.
#include "art/shell/pop_up_kit.h"

namespace menu_art::pop_up {
using namespace kit;
using ui::centred;
namespace {

/// Between two ink tendrils.
Node vignette(const Node& picture) {
    // The picture has to be drawn about the origin, because the tendrils stand 84 to each side of
    // it before the whole group moves to `picturePlace`. Only the picture casts a shadow.
    return Node{mirrored(curl(ui::fadedInk).scaled(2.2).at(84, 0)),
                picture.filtered(castShadow({.strength = .4}))}
        .at(picturePlace);
}

Symbol emptyPopUp(const std::string& titleId, const std::string& titleName) {
    Symbol panel;
    panel.add(ui::veil());
    panel.add(ui::dialog(sheet, titleId, titleName));
    return panel;
}

} // namespace

Symbol popUp(const std::string& titleId, const std::string& titleName, const Node& picture) {
    Symbol panel = emptyPopUp(titleId, titleName);
    panel.add(vignette(picture));
    return panel;
}

// Only the picture grows, not the tendrils. One 130 tall becomes 169 and, centred at 320, ends
// near 405, above the sentence that starts at 422.
Symbol notice(const std::string& titleId, const Node& picture) {
    Symbol panel = emptyPopUp(titleId, "");
    panel.add(vignette(picture.scaled(1.3))).at(0, 34);
    return panel;
}

Symbol wordsOver(const std::string& id) {
    Symbol words;
    words.add("txt", Caption{id, centred(188, 56), ui::labelText(30)});
    return words;
}

} // namespace menu_art::pop_up
