// Examining each kind of fact.
#include "tools/play/facts.h"

#include "platform/storage/amf3.h"
#include "platform/storage/json.h"
#include "tools/play/finder.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace play {
namespace {

using platform::Clip;
using platform::SaveValue;

/// Splits "a.b.c" into "a" and "b.c".
std::pair<std::string, std::string> firstStep(const std::string& path) {
    // Without a dot, find gives npos, so the whole path becomes the first step and the rest is
    // empty. That is what ends the recursion in valueAt.
    const auto dot = path.find('.');
    return {path.substr(0, dot), dot == path.npos ? "" : path.substr(dot + 1)};
}

// Follows the path one step per call. The value, not the path, decides how a step is read: in
// "rooms.2" the 2 is an index if rooms is an array, and otherwise a key.
SaveValue valueAt(const SaveValue& value, const std::string& path) {
    if (path.empty())
        return value;
    const auto [key, rest] = firstStep(path);
    return valueAt(value.isArray() ? value[int(numberIn(key))] : value[key], rest);
}

/// Through JSON, so that holes and absent keys are null.
bool same(const SaveValue& found, const SaveValue& wanted) {
    // Only the found value makes the trip, as the wanted one was already read from JSON.
    return platform::parseJson(toJson(found)).valueOr({}) == wanted;
}

// Reads "has X" or "= X" from the words. With zeroIsAbsent, which only the save's facts set, "= 0"
// also holds for a value that is not there.
Finding aboutValue(const SaveValue& found, Words& words, bool zeroIsAbsent = false) {
    if (words.accept("has"))
        return {found.contains(words.json()), toJson(found)};
    words.require("=");
    const SaveValue wanted = words.json();
    return {same(found, wanted) || (zeroIsAbsent && !found.present() && wanted == SaveValue(0)),
            toJson(found)};
}

// The first match decides, except for "reachable", where one reachable clip among all the matches
// is enough. Without a match the clip is empty and the finding reads "no such clip".
Finding aboutClip(const Game& game, const std::string& pattern, Words& words) {
    const std::vector<Clip> clips = matches(game, pattern);
    const Clip clip = clips.empty() ? Clip() : clips.front();
    const auto finding = [&](bool holds, const std::string& state) {
        return Finding{holds, clip ? clip.path() + ' ' + state : "no such clip"};
    };
    const std::string quality = words.word();
    if (quality == "shown" || quality == "hidden")
        return finding(clip.shown() == (quality == "shown"), clip.shown() ? "shown" : "hidden");
    if (quality == "stopped")
        return finding(clip && !clip.playing(), clip.playing() ? "playing" : "stopped");
    if (quality == "glowing")
        return finding(clip.glowing(), clip.glowing() ? "glowing" : "not glowing");
    // The text is read before the clip is tested. The other way round, a missing clip would leave
    // the word unread, and requireEnd in examine would complain about it.
    if (quality == "text")
        return finding(words.text() == clip.text() && clip, "showing " + toJson(SaveValue(clip.text())));
    // The tolerance allows for alphas that are computed and so miss the written decimal by a
    // rounding error.
    if (quality == "alpha") {
        const double alpha = clip.pose().alpha;
        return finding(clip && std::abs(alpha - words.number()) < 1e-6, fmt::format("at alpha {}", alpha));
    }
    if (quality == "reachable") {
        const bool reachable =
            std::ranges::any_of(clips, [](const Clip& each) { return reach(each).has_value(); });
        return {reachable, reachable ? "it reachable" : obstacle(game, pattern)};
    }
    if (quality != "at")
        throw ScriptError("no fact reads " + pattern + ' ' + quality);
    // A text is compared with the current label and anything else with the frame number, so both
    // `at "open"` and `at 12` work.
    const SaveValue place = words.json();
    return finding(clip && place == (place.isText() ? SaveValue(clip.currentLabel()) : clip.currentFrame()),
                   fmt::format("at frame {}, \"{}\"", clip.currentFrame(), clip.currentLabel()));
}

// Outside a level the list is empty, so "holds" fails there and "lacks" succeeds.
SaveValue itemsOf(const Game& game) {
    return SaveValue::arrayOf(game.level() ? game.level()->items() : std::vector<int>{});
}

Finding holdsItem(const Game& game, Words& words) {
    return {itemsOf(game).contains(words.number()), "the items " + toJson(itemsOf(game))};
}

// The description stays as it is, because it tells what is the case and not whether that was
// wanted.
Finding negated(Finding finding) {
    return {!finding.holds, std::move(finding.found)};
}

/// A level's sound answers to its name with or without the level's suffix.
Finding playedSound(const Game& game, Words& words) {
    const std::string name = words.text();
    // "knock_12" ends in a digit, so it is also compared without its last underscore and what
    // follows: "knock" matches. "door_open" ends in a letter and answers only to its full name.
    const bool heard = std::ranges::any_of(game.played, [&](const std::string& sound) {
        return sound == name || (std::isdigit(sound.back()) && sound.substr(0, sound.rfind('_')) == name);
    });
    return {heard, fmt::format("the sounds [{}]", fmt::join(game.played, ", "))};
}

/// An event answers to its name, alone or followed by a space and its item id.
Finding loggedEvent(const Game& game, Words& words) {
    const std::string name = words.text();
    Finding finding{false, "the events"};
    // The loop does not stop at a match, so that the description lists every event. An event
    // "unlock" with the item "key" answers to "unlock" and to "unlock key", and is listed as
    // "unlock(key)".
    for (const platform::AnalyticsEvent& event : game.logged) {
        finding.holds |= name == event.name || name == event.name + ' ' + event.itemId;
        finding.found += fmt::format(" {}({})", event.name, event.itemId);
    }
    return game.logged.empty() ? Finding{false, "nothing logged"} : finding;
}

// Looked up by the first word of a fact. "not" moves all remaining words into a nested examine,
// which checks their end itself, and leaves empty words behind for the outer check. Since it calls
// examine, "not" can stand before any fact, another "not" included.
const std::map<std::string, Finding (*)(const Game&, Words&)> namedFacts{
    {"not",
     [](const Game& game, Words& words) { return negated(examine(game, std::exchange(words, Words("")))); }},
    {"items", [](const Game& game, Words& words) { return aboutValue(itemsOf(game), words); }},
    {"holds", holdsItem},
    {"lacks", [](const Game& game, Words& words) { return negated(holdsItem(game, words)); }},
    {"opened",
     [](const Game& game, Words& words) {
         // An empty text is found in every string, even an empty one, so the link is also tested
         // for being empty.
         const std::string& link = game.system.opened;
         return Finding{link.find(words.text()) != link.npos && !link.empty(),
                        link.empty() ? "nothing opened" : link};
     }},
    {"played", playedSound},
    {"logged", loggedEvent},
    {"ended",
     [](const Game& game, Words&) {
         return Finding{game.ended(), game.ended() ? "it ended" : "it running"};
     }},
};

Finding about(const Game& game, const std::string& subject, Words& words) {
    // Named facts come first, so a clip called "items" or "played" cannot be asked about by that
    // bare name.
    if (const auto fact = namedFacts.find(subject); fact != namedFacts.end())
        return fact->second(game, words);
    const auto [source, path] = firstStep(subject);
    // Only peeks, as aboutValue reads the word itself. "save.door = 1" asks about the save, while
    // "save.door shown" goes on to the clips.
    const bool comparesValue = words.peek() == "=" || words.peek() == "has";
    if (comparesValue && source == "record")
        return aboutValue(valueAt(storedValue(game.storage, recordFile), path), words);
    // The path serves twice: "group.Game12.stars" picks the file by Game12 and then looks up
    // Game12.stars inside it.
    if (comparesValue && source == "group")
        return aboutValue(valueAt(storedValue(game.storage, groupFileOf(path)), path), words);
    if (comparesValue && source == "save")
        return aboutValue(valueAt(game.shell ? game.shell->levelSave() : SaveValue(), path), words, true);
    return aboutClip(game, subject, words);
}

} // namespace

std::string groupFileOf(const std::string& path) {
    const int level = int(numberIn(firstStep(path).first.substr(std::min<std::size_t>(4, path.size()))));
    // Groups run from 1 to 10, 11 to 20 and so on. For "Game12.stars" the level is 12 and (12 - 1)
    // / 10 * 10 + 1 gives 11, so File11to20.conf. Taking one off first keeps level 20 in that
    // group too.
    const int first = (level - 1) / 10 * 10 + 1;
    return fmt::format("File{}to{}.conf", first, first + 9);
}

SaveValue storedValue(const platform::Storage& storage, const std::string& file) {
    return platform::decodeAmf3(storage.read(file).valueOr({})).valueOr({});
}

// Takes the words by value, so a caller can examine the same fact again and again, as Player::tap
// does. The first word is read before about runs, which then gets the rest by reference. Words
// left over afterwards are an error.
Finding examine(const Game& game, Words fact) {
    const Finding finding = about(game, fact.word(), fact);
    fact.requireEnd();
    return finding;
}

} // namespace play
