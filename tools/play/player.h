// Plays scripts on the game as a finger would. docs/play-scripts.md describes their language.
#pragma once

#include "platform/render/canvas.h"
#include "tests/support/asset_server.h"
#include "tools/play/facts.h"

namespace play {

/// Whatever does not hold throws a ScriptError, and so does a mismatch between the game's code and its art.
class Player {
public:
    /// The game starts at the first command that needs it, with the default settings.
    explicit Player(platform::Storage storage, std::string shotsFolder = {});
    ~Player();

    void runFile(const std::string& path);
    /// Its `include` lines find their files beside `name`.
    void run(const std::string& script, const std::string& name = "script");

    Game& game();
    platform::Settings& settings() { return settings_; }
    bool holds(const std::string& fact) { return examine(game(), Words(fact)).holds; }
    /// Where `tap` would press, once a finger can reach the clip.
    platform::Point pointToPress(const std::string& pattern);

    /// Searched before the shipped packages.
    std::vector<std::string> packageFolders;
    /// Plays on, as the real game does, when code and art do not match.
    bool forgivesMismatches = false;
    /// Called when a game starts, before its first frame.
    std::function<void(Game&)> started;
    /// Called after each frame of game time, and after each line of a script.
    std::function<void()> afterFrame;
    std::function<void(const std::string& line)> afterLine;

private:
    using Command = void (Player::*)(Words&);

    // player.cpp
    void runLine(Words words);
    void pass(double milliseconds);
    void waitUntil(const std::string& expected, const std::function<Finding()>& check);
    void announce(platform::Trigger trigger);
    void requireNotStarted() const;
    void set(Words& words);
    void seed(Words& words);
    void usePackages(Words& words);
    void serve(Words& words);
    void wait(Words& words);
    void expect(Words& words);
    void until(Words& words);
    void restart(Words& words);
    /// As `restart`, but the next game starts only when a command needs one, so that seeds may come first.
    void drop(Words& words);
    void shot(Words& words);
    void include(Words& words);
    template <platform::Trigger trigger> void event(Words&) { announce(trigger); }

    // finger.cpp
    platform::Point middleOf(const std::string& pattern);
    void scrollTowards(const std::string& item);
    void pressAt(platform::Point point);
    void moveTo(platform::Point point);
    void tapOnce(const std::string& pattern);
    void tap(Words& words);
    void jab(Words& words);
    void drag(Words& words);
    void press(Words& words);
    void move(Words& words);
    void release(Words& words);
    void lift();

    static const std::map<std::string, Command> commands;

    platform::Storage storage_;
    platform::Settings settings_;
    std::string shotsFolder_, faults_;
    /// The scripts being run, outermost first.
    std::vector<std::string> scripts_;
    std::unique_ptr<support::AssetServer> server_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<platform::Canvas> canvas_;
};

} // namespace play
