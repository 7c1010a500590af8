/*
 * Builds clips with one frame for each language and picks the layout on it from the language's
 * direction. Content is either shifted sideways or swapped for another drawing. The frame numbers
 * come from languageNumber, so a clip must be shown on the current language's frame.
 */
#include "art/interface/reading_order.h"

#include "platform/languages.h"

namespace ui {
using namespace kit;

Symbol shiftedForRightToLeft(const Symbol& content, double shift) {
    Symbol group = languageFramed(Symbol());
    const Layer layer = group.add(content);
    for (const platform::LanguageInfo& language : platform::languages)
        layer.key(platform::languageNumber(language.key), {.x = language.rightToLeft ? shift : 0});
    return group;
}

Symbol inReadingOrder(const Symbol& leftToRight, const Symbol& rightToLeft) {
    Symbol group = languageFramed(Symbol());
    for (const platform::LanguageInfo& language : platform::languages)
        group.add(language.rightToLeft ? rightToLeft : leftToRight)
            .frame(platform::languageNumber(language.key));
    return group;
}

Symbol pageArrow(bool forward, Point leftToRightPlace, Point rightToLeftPlace,
                 const std::function<Symbol(bool pointsRight)>& button) {
    Symbol leftToRight, rightToLeft;
    leftToRight.add(button(forward)).at(leftToRightPlace);
    // Forward points left here, so the button is asked for the opposite arrow.
    rightToLeft.add(button(!forward)).at(rightToLeftPlace);
    return inReadingOrder(leftToRight, rightToLeft);
}

} // namespace ui
