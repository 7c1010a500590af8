// Links, the clipboard and the last word, on a desktop.
#include "platform/system.h"

#include "platform/fault.h"
#include "platform/net/url.h"

#include <SDL.h>
#include <cstdlib>

namespace platform {

void DesktopSystem::openLink(const std::string& url) {
    if (!isWebUrl(url) && urlScheme(url) != "mailto" && urlScheme(url) != "file")
        complain("only web, mail and file links are opened");
    else if (SDL_OpenURL(url.c_str()) != 0) // The link is one argument of the opener; no shell reads it.
        complain("cannot open " + url + ": " + SDL_GetError());
}

bool DesktopSystem::copyText(const std::string& text) {
    const bool copied = SDL_SetClipboardText(text.c_str()) == 0;
    if (!copied)
        complain(std::string("cannot copy to the clipboard: ") + SDL_GetError());
    return copied;
}

void DesktopSystem::quit(int exitCode) {
    if (!exitCode_)
        exitCode_ = exitCode;
}

namespace {

void tell(Uint32 kind, const std::string& message) {
    complain(message);
    // Someone who started the game from a menu never sees the line above. Anyone else has it already, and a
    // script must not be left waiting for a button.
    if (std::getenv("XDG_CURRENT_DESKTOP") && !std::getenv("TERM"))
        SDL_ShowSimpleMessageBox(kind, "Tamsivorn", message.c_str(), nullptr);
}

} // namespace

void warnPlayer(const std::string& message) {
    tell(SDL_MESSAGEBOX_WARNING, message);
}

void DesktopSystem::fatal(const std::string& message) {
    tell(SDL_MESSAGEBOX_ERROR, message);
    exitCode_ = EXIT_FAILURE;
}

} // namespace platform
