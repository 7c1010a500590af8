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

} // namespace ui
