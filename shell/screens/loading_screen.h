// The loading screen, which finds the current level's package: shipped, cached or on the asset server.
#pragma once

#include "shell/levels/hand_over.h"
#include "shell/levels/level_cache.h"

#include <deque>

namespace shell {

class LoadingScreen {
public:
    LoadingScreen(Core& core, LevelCache& cache, HandOver& handOver, level_engine::LevelHost& levelHost);

private:
    void enter();
    /// Opens the package if it is at hand, and downloads it otherwise.
    void CheckFileValidate();
    void DownloadFile();
    /// Gives up on a download that has stopped, or only trickles.
    void watchDownload();
    void keepDownload(const platform::Result<std::string>& bytes);
    void openAndHandOver();
    void handOver(const PackageOpener& opened);
    void retry();
    void LHomebtn_fun();
    void abandonLoad();

    /// The screen lies above the level, which it uncovers once the level has arrived.
    platform::Clip screen() const;
    platform::Clip part(std::string_view name) const;
    bool shipped() const { return level_ <= offcount; }
    void showProgress(std::size_t loaded, std::size_t total);
    void setFailed(bool failed);
    void fail(const std::string& reason);

    Core& core_;
    LevelCache& cache_;
    HandOver& handOver_;
    level_engine::LevelHost& levelHost_;
    int level_ = 1;
    bool failed_ = false;
    /// The timers of the load under way.
    platform::Scope attempt_;
    platform::HttpRequest downloadLoader_;
    /// The bytes of the download under way, as they stood at each of its last seconds.
    std::deque<std::size_t> received_;
};

} // namespace shell
