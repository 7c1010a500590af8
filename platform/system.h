// What the game asks of the system around it.
#pragma once

#include <optional>
#include <string>

namespace platform {

class System {
public:
    virtual ~System() = default;

    /// In the browser or the mail client.
    virtual void openLink(const std::string& url) = 0;
    /// Shares a text by way of the clipboard, and says whether that worked.
    virtual bool copyText(const std::string& text) = 0;
    /// The game ends after the running turn.
    virtual void quit(int exitCode) = 0;
    /// Tells the player why the game cannot go on, then quits with a failure.
    virtual void fatal(const std::string& message) = 0;
};

/// On standard error, and in a message window for someone who started the game from a menu.
void warnPlayer(const std::string& message);

class DesktopSystem final : public System {
public:
    /// Opens only http:, https:, mailto: and file: links. Whoever passes on a link from a server must have
    /// asked `isWebUrl` first.
    void openLink(const std::string& url) override;
    bool copyText(const std::string& text) override;
    void quit(int exitCode) override;
    void fatal(const std::string& message) override;

    /// Set once the game has asked to quit.
    std::optional<int> exitCode() const { return exitCode_; }

private:
    std::optional<int> exitCode_;
};

} // namespace platform
