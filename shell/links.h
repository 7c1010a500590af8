// The ways out of the game: the store, the maker's pages, the support mail and sharing.
#pragma once

#include "shell/core.h"

namespace shell {

enum class SocialLink { Mail, Page, Photos, Microblog, Messenger };

/// The buttons of a social row.
inline constexpr std::pair<const char*, SocialLink> socialButtons[] = {{"mailqmb", SocialLink::Mail},
                                                                       {"fbqmb", SocialLink::Page},
                                                                       {"instaqmb", SocialLink::Photos},
                                                                       {"tweetqmb", SocialLink::Microblog},
                                                                       {"watsappqmb", SocialLink::Messenger}};

struct Mail {
    std::string address;
    std::vector<std::string> copies;
    std::string subject, body;
};

/// A mailto: link, encoded as RFC 6068 asks.
std::string mailLink(const Mail& mail);

class Links {
public:
    explicit Links(Core& core);

    /// Opens a page with a click. An empty address opens nothing.
    void open(const std::string& address);
    /// The same for an address that came from a server, which may only be a web page.
    void openFromServer(const std::string& address);
    /// Opens it once the player has agreed to leave the game.
    void askToOpen(std::string address);

    /// This game's page in the store, where it can be rated.
    void rateusFun();
    /// The store's list of the maker's games.
    void promotionFun();
    /// The store page of one of them, counted from 1.
    void openOtherGame(int number);
    void openSocialLink(SocialLink link);
    /// Without the clipboard it offers the store page, from which the player can pass the link on.
    void shareGameFun();

    /// The support mail, in the player's language.
    Mail ContactDetails() const;

private:
    Core& core_;
    platform::Scope scope_;
};

} // namespace shell
