// The two contact pop-ups: `mailpop` for the title's settings and the rate-us panel, `mailpop1` for the rest.
#pragma once

#include "shell/links.h"

namespace shell {

class ContactPopUps {
public:
    ContactPopUps(Core& core, Links& links);

    void onShare() { show("mailpop"); }
    void ContactFun2() { show("mailpop1"); }

private:
    void wire(const platform::Clip& popUp);
    void show(std::string_view name);
    /// Opens the support mail.
    void EmailQmb();

    Core& core_;
    Links& links_;
    platform::Scope scope_;
};

} // namespace shell
