// Loading a level, with its progress, its failure and the way home.
#include "shell/screens/loading_screen.h"

#include "platform/fault.h"

#include <algorithm>

namespace shell {

namespace {

// Loads the current level when its frame is entered. A shipped or cached package is opened
// directly; any other is downloaded, stored in the cache and then opened from there. Success ends
// in handOver, which passes the level on and fades this screen away; failure ends in fail, which
// stops the load and offers a retry. The timers and posted steps belong to attempt_, so
// abandonLoad can drop them together with the download.
constexpr double slowLoadMs = 30'000, homeDelayMs = 500, secondMs = 1000, uncoverSeconds = .6;
/// A download that brings nothing for this long, or less than the floor for a minute, will never end.
constexpr std::size_t stallSeconds = 30, slowSeconds = 60, floorBytesPerSecond = 1024;
constexpr int progressFrames = 100, animationEnd = 100;
constexpr const char* progressClips[] = {"LoaderBar3", "board"};

} // namespace

LoadingScreen::LoadingScreen(Core& core, LevelCache& cache, HandOver& handOver,
                             level_engine::LevelHost& levelHost)
    : core_(core), cache_(cache), handOver_(handOver), levelHost_(levelHost), attempt_(core.host.stage) {
    core.timeline.onEnter(Frame::GamePage, [this] { enter(); });
    core.timeline.onLeave(Frame::GamePage, [this] { abandonLoad(); });
}

platform::Clip LoadingScreen::screen() const {
    return core_.clip("loadingMc");
}

platform::Clip LoadingScreen::part(std::string_view name) const {
    return screen()[name];
}

void LoadingScreen::enter() {
    // Read once, so that a load and its retries stay with the same level.
    level_ = core_.record.ssst();
    core_.record.lastEntryNo.put(level_);
    setFailed(false);
    part("info").gotoAndStop(level_ % 2 == 0 ? 2 : 1);
    core_.clip("hidepanel").hide();
    // Must follow setFailed(false), which hides the home button that a download needs to show.
    for (const char* name : {"LoaderBar3", "board", "LHomebtn"})
        part(name).setVisible(!shipped());

    platform::Scope& visit = core_.timeline.visit();
    visit.onClick(part("LHomebtn"), [this] { LHomebtn_fun(); });
    visit.onPress(part("refresBtn"), [this] { retry(); });
    const platform::Clip animation = part("loadingAnim");
    visit.onFrame(animation, animationEnd, [this, animation] {
        animation.stop();
        // In a shipped game the end of the animation gives a load that has already failed another
        // try.
        if (shipped() && failed_)
            openAndHandOver();
    });
    CheckFileValidate();
}

void LoadingScreen::CheckFileValidate() {
    showProgress(0, 1);
    // Posted through attempt_, so leaving the frame first still drops it.
    if (shipped() || cache_.holds(level_))
        attempt_.post([this] { openAndHandOver(); });
    else
        DownloadFile();
}

void LoadingScreen::DownloadFile() {
    attempt_.after(slowLoadMs, [this] { part("weak").show(); });
    // One entry for each second. The last is kept up to date by the progress callback, and
    // watchDownload closes it and begins the next.
    received_.assign(1, 0);
    attempt_.every(secondMs, [this] { watchDownload(); });
    downloadLoader_ = core_.host.http.get(
        core_.srcUrl + LevelCache::fileName(level_), [this](const auto& bytes) { keepDownload(bytes); },
        {.maxBytes = largestLevel, .progress = [this](std::size_t loaded, std::size_t total) {
             received_.back() = loaded;
             showProgress(loaded, total);
         }});
}

void LoadingScreen::watchDownload() {
    const std::size_t now = received_.back(), seconds = received_.size();
    // At the 31st tick this compares entry 0, the count after one second, with the count now, 30
    // seconds later.
    if (seconds > stallSeconds && received_[seconds - 1 - stallSeconds] == now)
        return fail("nothing came for " + std::to_string(stallSeconds) + " s");
    // The floor is 1024 * 60 = 61,440 bytes over the window. At the 61st tick the front is the
    // count after the first second.
    if (seconds > slowSeconds && now - received_.front() < floorBytesPerSecond * slowSeconds)
        return fail("it came too slowly for " + std::to_string(slowSeconds) + " s");
    // Dropping the oldest entry makes the minute slide along, so a fast start cannot hide a later
    // crawl.
    if (seconds > slowSeconds)
        received_.pop_front();
    received_.push_back(now);
}

void LoadingScreen::keepDownload(const platform::Result<std::string>& bytes) {
    if (!bytes)
        return fail(bytes.error());
    try {
        // Storing can throw on a bad package, which then counts as a failed load like a broken
        // connection.
        cache_.store(level_, *bytes);
    } catch (const platform::PackageError& error) {
        return fail(error.what());
    }
    showProgress(1, 1);
    attempt_.post([this] { openAndHandOver(); });
}

void LoadingScreen::openAndHandOver() {
    openAside(attempt_,
              shipped() ? shippedPackage(core_.host, levelPackageName(level_)) : cache_.open(level_),
              [this](const PackageOpener& opened) { handOver(opened); });
}

void LoadingScreen::handOver(const PackageOpener& opened) {
    try {
        // The opener is called inside the try, so that a PackageError thrown while opening leads
        // to the retry button.
        handOver_.FileAfterloaded(opened(), levelHost_);
    } catch (const platform::PackageError& error) {
        return fail(error.what());
    }
    // The download's timers are still running after the bytes have come. Left alone, watchDownload
    // would see no growth and report a failure over the running level.
    abandonLoad();
    setFailed(false);
    part("loadingAnim").stop();
    // It fades away over the level, so that no moment of plain black comes before the level's first picture.
    const platform::Clip cover = screen();
    // Lets touches through to the level while the cover is still fading.
    cover.setInput(false);
    core_.timeline.visit().tween(cover, uncoverSeconds, {.alpha = 0}, [cover] { cover.hide(); });
}

void LoadingScreen::showProgress(std::size_t loaded, std::size_t total) {
    // 512 of 2048 bytes gives frame 25. A total of 0 means that the length is not known and shows
    // frame 1, and a count above the total stops at the last frame. The frame is raised to at
    // least 1 below, because the first bytes can round down to 0.
    const int frame = total ? int(std::min(loaded, total) * progressFrames / total) : 1;
    for (const char* name : progressClips)
        part(name).gotoAndStop(std::max(frame, 1));
}

void LoadingScreen::setFailed(bool failed) {
    failed_ = failed;
    for (const char* name : {"txtInfo1", "refresBtn", "LHomebtn"})
        part(name).setVisible(failed);
    part("loadTxt").setVisible(!failed && !shipped());
    part("weak").hide();
}

void LoadingScreen::fail(const std::string& reason) {
    platform::complain("level " + std::to_string(level_) + " did not load: " + reason);
    // Stops the slow-load timer before setFailed hides its sign, or the sign could come back over
    // the failure.
    abandonLoad();
    setFailed(true);
    // A copy that would not open is fetched anew at the retry.
    if (!shipped())
        cache_.DeleteFile(level_);
    // No connection would help with a level that this version of the game was to bring along.
    if (shipped() &&
        !core_.host.folderOfPackage(levelPackageName(level_)).exists(LevelCache::fileName(level_)))
        part("txtInfo1").setText(core_.library.text("comingLevel"));
}

void LoadingScreen::retry() {
    core_.sounds.ClickSound();
    setFailed(false);
    CheckFileValidate();
}

void LoadingScreen::abandonLoad() {
    attempt_.clear();
    downloadLoader_.cancel();
}

void LoadingScreen::LHomebtn_fun() {
    abandonLoad();
    // Takes the buttons away for the delay before the map, so that a retry cannot start a new load
    // meanwhile. The delayed change of frame is added after this, or it would be cleared too.
    core_.timeline.visit().clear();
    core_.sounds.gamesound1();
    core_.sounds.ClickSound();
    showProgress(0, 1);
    // A copy that would not load is fetched anew next time.
    cache_.DeleteFile(level_);
    core_.timeline.visit().after(homeDelayMs, [this] { core_.timeline.go(Frame::SelectionLevel); });
}

} // namespace shell
