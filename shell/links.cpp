// Opening links.
#include "shell/links.h"

#include "platform/net/url.h"

namespace shell {

namespace {

// Puts a carriage return before each line feed that lacks one, as mail links expect. The test
// looks at the end of the result, which is the character copied last, so "a\nb" becomes "a\r\nb"
// and an existing "\r\n" is not doubled.
std::string withMailLineBreaks(std::string_view text) {
    std::string result;
    for (char character : text) {
        if (character == '\n' && !result.ends_with('\r'))
            result += '\r';
        result += character;
    }
    return result;
}

// Replaces the first occurrence only. A text without the gap stays as it is, so a translation may
// leave it out.
void fillIn(std::string& text, std::string_view gap, std::string_view value) {
    if (const auto place = text.find(gap); place != text.npos)
        text.replace(place, gap.size(), value);
}

const char* settingOf(SocialLink link) {
    switch (link) {
    case SocialLink::Photos:
        return "photosPage";
    case SocialLink::Microblog:
        return "microblogPage";
    case SocialLink::Messenger:
        return "messengerPage";
    // Page ends up here. Mail does not need a setting, because openSocialLink() builds its link
    // before asking for one.
    default:
        return "socialPage";
    }
}

} // namespace

// Each copy is encoded by itself and the commas are added afterwards, so they remain separators.
// Without copies the link still has the field, as "?cc=&subject=".
std::string mailLink(const Mail& mail) {
    std::string copies;
    for (const std::string& address : mail.copies)
        copies += (copies.empty() ? "" : ",") + platform::percentEncode(address, "@");
    return "mailto:" + platform::percentEncode(mail.address, "@") + "?cc=" + copies +
           "&subject=" + platform::percentEncode(mail.subject) +
           "&body=" + platform::percentEncode(withMailLineBreaks(mail.body));
}

Links::Links(Core& core) : core_(core), scope_(core.host.stage) {}

Mail Links::ContactDetails() const {
    const platform::Settings& settings = core_.host.settings;
    Mail mail{settings.text("supportAddress"), settings.list("supportCopies"),
              core_.library.text("mailSubject"), core_.library.text("mailBody")};
    fillIn(mail.body, "{version}", platform::applicationVersion);
    fillIn(mail.body, "{game}", settings.text("gameTitle." + core_.record.Language()));
    return mail;
}

void Links::open(const std::string& address) {
    if (!address.empty())
        core_.host.system.openLink(address);
    core_.sounds.ClickSound();
}

// An address that is not a web page is swapped for an empty one, so no other kind of link is
// handed to the system. The button still clicks, because open() plays the sound in either case.
void Links::openFromServer(const std::string& address) {
    open(platform::isWebUrl(address) ? address : "");
}

void Links::askToOpen(std::string address) {
    const platform::Clip panel = core_.clip("askpanel");
    panel.show();
    panel["txt1"].gotoAndStop(1);
    core_.closeOnPress(scope_, panel["no"], panel);
    // The handler keeps its own copy of the address, since it runs long after this call has
    // returned.
    scope_.onPress(panel["yes"], [this, panel, address = std::move(address)] {
        panel.hide();
        open(address);
    });
}

void Links::rateusFun() {
    core_.host.system.openLink(core_.host.settings.text("storePage"));
    core_.events.ratingOpened();
}

void Links::promotionFun() {
    askToOpen(core_.host.settings.text("makerPage"));
}

// The number must be at least 1, as 1 is taken off for the index. With three games listed, 3 opens
// the last of them and 4 falls back to the maker's page.
void Links::openOtherGame(int number) {
    const std::vector<std::string> newpromarr = core_.host.settings.list("otherGames");
    open(number <= std::ssize(newpromarr) ? newpromarr[number - 1] : core_.host.settings.text("makerPage"));
}

void Links::openSocialLink(SocialLink link) {
    open(link == SocialLink::Mail ? mailLink(ContactDetails()) : core_.host.settings.text(settingOf(link)));
}

void Links::shareGameFun() {
    const std::string storePage = core_.host.settings.text("storePage");
    // The clipboard is touched only when sharing is switched on, and the event is raised only when
    // the copy succeeded. Either failure leads to the question instead.
    if (core_.host.settings.flag("sharing") && core_.host.system.copyText("Download now " + storePage))
        core_.events.gameShared();
    else
        askToOpen(storePage);
}

} // namespace shell
