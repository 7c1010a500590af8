// Showing the contact pop-ups, and their links.
#include "shell/panels/contact_pop_ups.h"

namespace shell {

// Wires two pop-ups alike and opens them by name. Both are wired when the main title is entered,
// while the level map's contact button is attached through that screen's visit. Their mail button
// takes its own road through EmailQmb(); the other social buttons go straight to Links.
ContactPopUps::ContactPopUps(Core& core, Links& links) : core_(core), links_(links), scope_(core.host.stage) {
    core.timeline.onEnter(Frame::Maintitle, [this] {
        wire(core_.clip("mailpop"));
        wire(core_.clip("mailpop1"));
    });
    core.timeline.onEnter(Frame::SelectionLevel, [this] {
        core_.timeline.visit().onClick(core_.clip("contactbtn"), [this] { ContactFun2(); });
    });
}

void ContactPopUps::wire(const platform::Clip& popUp) {
    core_.closeOnPress(scope_, popUp["btnClose"], popUp);
    // The messenger button goes by another name in these pop-ups than in the shared list.
    for (const auto& [name, link] : socialButtons)
        scope_.onPress(popUp[link == SocialLink::Messenger ? "Wappqmb" : name], [this, link = link] {
            link == SocialLink::Mail ? EmailQmb() : links_.openSocialLink(link);
        });
}

void ContactPopUps::show(std::string_view name) {
    core_.sounds.ClickSound();
    core_.clip(name).show();
}

// From here the mail names its first two copies the other way round.
void ContactPopUps::EmailQmb() {
    Mail mail = links_.ContactDetails();
    // With fewer than two copies there is nothing to swap.
    if (mail.copies.size() >= 2)
        std::swap(mail.copies[0], mail.copies[1]);
    links_.open(mailLink(mail));
}

} // namespace shell
