// Keeping the window in step with its twin.
#include "tests/window/real_game.h"

#include <algorithm>

namespace window_test {

using platform::Bitmap;
using platform::Storage;

namespace {

/// Of the places that a step changes, this share must match; the rest is scaling and sparkles.
constexpr double enoughAlike = .75;
/// Colours count as the same, or as changed, by the largest difference of a channel.
constexpr int sameWithin = 16, changedBeyond = 2 * sameWithin;
// The least time between two tries of one deed. A slow answer then has time to appear before a
// second click could land on what the first one opened.
constexpr std::chrono::seconds repeatAfter{3};

int difference(std::uint32_t first, std::uint32_t second) {
    const auto channel = [&](int shift) {
        return std::abs(int(first >> shift & 255) - int(second >> shift & 255));
    };
    // The top byte takes no part. 0x102030 and 0x102440 differ by 0, 4 and 16, so the result is
    // 16, which still counts as the same.
    return std::max({channel(0), channel(8), channel(16)});
}

/// Whether the window shows one picture of the stage in the places where the other differs from it.
bool shows(const Bitmap& window, const Bitmap& wanted, const Bitmap& other) {
    int changed = 0, alike = 0;
    for (int y = 0; y < window.height; y += 2)
        for (int x = 0; x < window.width; x += 2) {
            // The window may have another size than the pictures. For a window of 1600 by 1200 and
            // pictures of 800 by 600, y = 2 and x = 4 give row 1 and column 2, so place 802. The
            // row is divided before it is multiplied by the width, or the place would fall in the
            // middle of a row.
            const int place =
                y * wanted.height / window.height * wanted.width + x * wanted.width / window.width;
            if (difference(wanted.pixels[place], other.pixels[place]) <= changedBeyond)
                continue;
            ++changed;
            alike += difference(wanted.pixels[place], window.pixels[y * window.width + x]) <= sameWithin;
        }
    // The comparison is strict, so two equal pictures, with nothing changed, never count as shown.
    // Of 200 changed places, 151 have to match.
    return alike > changed * enoughAlike;
}

Storage copied(const Storage& from, Storage to) {
    for (const std::string& name : *from.list())
        to.replace(name, *from.read(name));
    return to;
}

std::vector<std::string> commandFor(const Desktop& desktop, const std::string& home, const Storage& saves,
                                    const std::vector<std::string>& assignments) {
    // The game is kept from the user's own screen, session bus, settings and loudspeakers.
    std::vector<std::string> command{desktop.variable(),
                                     "DBUS_SESSION_BUS_ADDRESS=disabled:",
                                     "SDL_VIDEODRIVER=x11",
                                     "XDG_CONFIG_HOME=" + home,
                                     "SDL_AUDIODRIVER=disk",
                                     "SDL_DISKAUDIOFILE=" + home + "/heard",
                                     tamsivorn(),
                                     "--storage",
                                     saves.folder()};
    for (const std::string& assignment : assignments)
        command.insert(command.end(), {"--set", assignment});
    return command;
}

} // namespace

std::string tamsivorn() {
    return platform::packagesFolder() + "/../tamsivorn";
}

// The members are set up in the order of the header: the twin has copied the saves before the
// program starts and can write to them.
RealGame::RealGame(const Desktop& desktop, const Storage& saves, const std::vector<std::string>& assignments)
    : desktop_(desktop), twin_(copied(saves, Storage("/saves", twinsDisk_))),
      process_(commandFor(desktop, home_.path(), saves, assignments)) {
    for (const std::string& assignment : assignments)
        twin_.settings().set(assignment);
    follow("", "start_mc reachable", [] {});
}

void RealGame::click(const std::string& clip, const std::string& fact) {
    // Asked before follow() lets the twin tap, because the tap may move the clip or take it away.
    const platform::Point point = twin_.pointToPress(clip);
    follow("tap " + clip, fact, [&] { desktop_.click(point); });
}

void RealGame::escape(const std::string& fact) {
    follow("back", fact, [&] { desktop_.pressKey("Escape"); });
}

bool RealGame::wasHeard() const {
    // SDL's disk driver writes its samples to this file, and silence is zero bytes. A file that
    // cannot be read counts as empty, and so as unheard.
    return home_.storage().read("heard").valueOr("").find_first_not_of('\0') != std::string::npos;
}

void RealGame::follow(const std::string& command, const std::string& fact,
                      const std::function<void()>& deed) {
    twin_.run(command + "\nuntil " + fact + "\nwait 3000");
    // A copy, since the next paint() draws over the same canvas.
    const Bitmap before = expected_.bitmap();
    expected_.paint(displayListOf(twin_.game().stage.root()));
    const Bitmap& after = expected_.bitmap();
    // This is the clock's epoch, so the first try does not wait.
    std::chrono::steady_clock::time_point nextTry;
    waitFor("the window to show " + fact, [&] {
        // Asked at each poll, so that a crash is reported at once and not as a wait that ran out.
        if (!process_.running())
            throw std::runtime_error("the game ended before " + fact);
        const Bitmap window = desktop_.picture();
        // The deed needs a window that still shows the old picture: it comes neither before the
        // window is ready nor again after the window has moved on.
        if (std::chrono::steady_clock::now() > nextTry && shows(window, before, after)) {
            deed();
            nextTry = std::chrono::steady_clock::now() + repeatAfter;
        }
        return shows(window, after, before);
    });
}

} // namespace window_test
