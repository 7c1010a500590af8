// Reading scripts, and the commands that need no finger.
#include "tools/play/player.h"

#include "platform/fault.h"
#include "platform/render/png.h"
#include "platform/storage/amf3.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <sstream>

namespace play {
namespace {

using platform::SaveValue;
using platform::Trigger;
namespace fs = std::filesystem;

// Runs scripts line by line: runLine() finds the command by the first word, lets it take its
// words, and rejects leftovers. The game is built by game() on first use, so commands that prepare
// saves, packages or the server must come before it, or after a drop. Game time moves here only
// through pass(), which also turns collected mismatches into an error. Included scripts run
// through the same path, nested on scripts_.
constexpr double patience = 60'000;
constexpr std::size_t deepestInclude = 16;

/// Already says in which script and line it happened.
struct PlacedError : ScriptError {
    using ScriptError::ScriptError;
};

// Follows the dots one level per call: for "Game2.puzzle48" it makes sure that Game2 holds an
// object, then sets puzzle48 in it. A missing or plain value on the way is replaced by an empty
// object. The recursion relies on object[key] referring to the stored object, not to a detached
// copy.
void putAt(const SaveValue& object, const std::string& path, const SaveValue& value) {
    const auto dot = path.find('.');
    const std::string key = path.substr(0, dot);
    if (dot == path.npos)
        return object.set(key, value);
    if (!object[key].isObject())
        object.set(key, SaveValue::object());
    putAt(object[key], path.substr(dot + 1), value);
}

} // namespace

// The four commands that use the event template differ only in the trigger they announce.
const std::map<std::string, Player::Command> Player::commands{
    {"set", &Player::set},
    {"seed", &Player::seed},
    {"packages", &Player::usePackages},
    {"serve", &Player::serve},
    {"tap", &Player::tap},
    {"jab", &Player::jab},
    {"drag", &Player::drag},
    {"press", &Player::press},
    {"move", &Player::move},
    {"release", &Player::release},
    {"cancel", &Player::event<Trigger::Cancel>},
    {"wait", &Player::wait},
    {"expect", &Player::expect},
    {"until", &Player::until},
    {"back", &Player::event<Trigger::Back>},
    {"background", &Player::event<Trigger::Deactivate>},
    {"foreground", &Player::event<Trigger::Activate>},
    {"restart", &Player::restart},
    {"drop", &Player::drop},
    {"shot", &Player::shot},
    {"include", &Player::include},
};

Player::Player(platform::Storage storage, std::string shotsFolder)
    : storage_(std::move(storage)), settings_(platform::dataFolder()), shotsFolder_(std::move(shotsFolder)) {}

// The fault handler captures this, so it must go before the player does. The body runs ahead of
// the members' destruction, so faults raised while game_ is torn down are not collected.
Player::~Player() {
    platform::setFaultHandler({});
}

// Calls started only once game_ is set, so the callback may itself call game() without building a
// second one.
Game& Player::game() {
    if (!game_) {
        game_ = std::make_unique<Game>(storage_, settings_, packageFolders);
        if (started)
            started(*game_);
    }
    return *game_;
}

// The depth limit stops a script that includes itself: the outermost file sees 0 open scripts, the
// sixteenth sees 15, and a seventeenth is refused.
void Player::runFile(const std::string& path) {
    std::ifstream file(path);
    if (!file || scripts_.size() >= deepestInclude)
        throw ScriptError("cannot read " + path);
    run({std::istreambuf_iterator<char>(file), {}}, path);
}

void Player::run(const std::string& script, const std::string& name) {
    scripts_.push_back(name);
    // The deleter runs even for a null pointer, so the name is popped on a normal end and on an
    // exception alike.
    const std::shared_ptr<void> leave(nullptr, [this](void*) { scripts_.pop_back(); });
    std::istringstream lines(script);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            runLine(Words(line));
        } catch (const PlacedError& error) {
            // The error already names the inner line, so each including line is added beneath it.
            // This handler must stand before the general one, which would catch a PlacedError too
            // and put the outer place in front.
            throw PlacedError(fmt::format("{}\n{}:{}: included from here", error.what(), name, number));
        } catch (const std::exception& error) {
            throw PlacedError(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
}

void Player::runLine(Words words) {
    if (words.empty())
        return;
    platform::setFaultHandler([this](const std::string& message) { faults_ += "\n  " + message; });
    // Copied before the command consumes its words, for the error below and for afterLine.
    const std::string line = words.rest();
    const auto command = commands.find(words.word());
    if (command == commands.end())
        throw ScriptError("no command reads " + line);
    (this->*command->second)(words);
    words.requireEnd();
    // Zero milliseconds play no frame, but faults that the command raised outside a frame are
    // still reported on its line.
    pass(0);
    if (afterLine)
        afterLine(line);
}

// Cuts the time into frames: 50 ms become one full frame and one of about 16.7 ms. The small
// threshold keeps a rounding remainder from adding another frame. Faults are checked after the
// last frame and emptied as they are thrown, so that they are not reported twice.
void Player::pass(double milliseconds) {
    for (double left = milliseconds; left > 1e-6; left -= Game::frameTime) {
        game().advance(std::min(left, Game::frameTime));
        if (afterFrame)
            afterFrame();
    }
    if (!faults_.empty() && !forgivesMismatches)
        throw ScriptError("code and art do not match:" + std::exchange(faults_, {}));
}

// Checks before any time passes, so a fact that already holds costs no frame. The limit counts
// game time, about 1800 frames, not real time.
void Player::waitUntil(const std::string& expected, const std::function<Finding()>& check) {
    for (double waited = 0;; waited += Game::frameTime) {
        const Finding finding = check();
        if (finding.holds)
            return;
        if (waited >= patience)
            throw ScriptError(fmt::format("expected {} within 60 s, found {}", expected, finding.found));
        pass(Game::frameTime);
    }
}

void Player::announce(Trigger trigger) {
    game().stage.announce(trigger);
    pass(2 * Game::frameTime);
}

// Looks at the current game only, so a drop makes these commands allowed again.
void Player::requireNotStarted() const {
    if (game_)
        throw ScriptError("this must come before the game starts");
}

void Player::set(Words& words) {
    // Takes the whole rest, spaces included, and leaves an empty line so that requireEnd() passes.
    settings_.set(std::exchange(words, Words("")).rest());
}

// "group.Game2.puzzle48" goes into a level's save, anything else into the record.
void Player::seed(Words& words) {
    requireNotStarted();
    std::string key = words.word();
    const bool inGroup = key.starts_with("group.");
    if (inGroup)
        key = key.substr(6);
    const std::string file = inGroup ? groupFileOf(key) : recordFile;
    const SaveValue stored = storedValue(storage_, file);
    const SaveValue object = stored.isObject() ? stored : SaveValue::object();
    // Must precede putAt(), so that a line seeding tcoin itself overrides this value.
    if (!inGroup && !object.has("tcoin"))
        object.set("tcoin", 40);
    // The equals sign must stand between spaces, since words end only at white space.
    words.require("=");
    putAt(object, key, words.json());
    if (const auto written = storage_.replace(file, platform::encodeAmf3(object).valueOr({})); !written)
        throw ScriptError(written.error());
}

void Player::usePackages(Words& words) {
    requireNotStarted();
    // A relative name is looked up beside the shipped packages folder; an absolute path replaces
    // that base.
    packageFolders.push_back(fs::path(platform::packagesFolder()).parent_path() / words.word());
}

void Player::serve(Words&) {
    requireNotStarted();
    server_ = std::make_unique<support::AssetServer>(settings_);
}

void Player::wait(Words& words) {
    // Starts the game even for a wait of 0, which plays no frame.
    game();
    pass(words.number());
}

void Player::expect(Words& words) {
    const Words fact = std::exchange(words, Words(""));
    if (const Finding finding = examine(game(), fact); !finding.holds)
        throw ScriptError(fmt::format("expected {}, found {}", fact.rest(), finding.found));
}

void Player::until(Words& words) {
    const Words fact = std::exchange(words, Words(""));
    waitUntil(fact.rest(), [&] { return examine(game(), fact); });
}

void Player::restart(Words&) {
    game_.reset();
    game();
}

void Player::drop(Words&) {
    game_.reset();
}

void Player::shot(Words& words) {
    const std::string name = words.word();
    // Fetched before the early return, so the command starts the game whether or not pictures are
    // wanted.
    const platform::Clip root = game().stage.root();
    if (shotsFolder_.empty())
        return;
    if (!canvas_)
        canvas_ = std::make_unique<platform::Canvas>();
    fs::create_directories(shotsFolder_);
    canvas_->paint(displayListOf(root));
    writePng(canvas_->bitmap(), fs::path(shotsFolder_) / (name + ".png"));
}

void Player::include(Words& words) {
    const std::string file = words.peek().starts_with('"') ? words.text() : words.word();
    // Relative to the including script, not to the outermost one.
    runFile(fs::path(scripts_.back()).parent_path() / file);
}

} // namespace play
