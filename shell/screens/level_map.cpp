// Painting, scrolling and pressing the level map.
#include "shell/screens/level_map.h"

#include <cmath>

namespace shell {

using platform::Clip;
using platform::Event;
using platform::Trigger;

namespace {

// Builds a fresh panel on page 1 at each entry to the map's frame and drops it on leaving. The
// pages are frames of one clip, and each page turn wires the new page's buttons and replaces the
// scroller. Drags and taps share that scroller, so a drag that ends on a button does not press it.
// The record decides both how a level's button is painted and whether a press opens the level.
struct LevelRange {
    int first, last;
};

/// The levels on each page. One more page follows, with the maker's other games.
constexpr LevelRange levelPages[] = {{1, totalLevels}, {11, 20}, {21, 25}};
constexpr int otherGamesPage = std::size(levelPages) + 1, otherGamesShown = 3;

} // namespace

LevelMap::LevelMap(Core& core, Purse& purse, Links& links, const RemoteConfig& remoteConfig)
    : core_(core), purse_(purse), links_(links), remoteConfig_(remoteConfig), scope_(core.host.stage) {
    core.timeline.onEnter(Frame::SelectionLevel, [this] { enter(); });
    core.timeline.onLeave(Frame::SelectionLevel, [this] { leave(); });
    core.events.recordRestored.listen([this] {
        // The listener outlives the panel, so the clip may be empty. The page of other games has
        // no entry in levelPages and must not reach levelCheck_fun2.
        if (lpan_ && lpan_.currentFrame() != otherGamesPage)
            levelCheck_fun2(lpan_.currentFrame());
    });
}

void LevelMap::enter() {
    StateRecord& record = core_.record;
    for (const NumberKey* key : {&record.catlevlId1, &record.catlevlId2, &record.catlevlId3})
        key->put();
    record.RarrWaitingRemove.append(1);
    // Keeps level 1 from being locked, even in a new record.
    record.LevelOpenedArr.append(1);
    purse_.updateCoins();

    levePanel_ = core_.library.create("level_mc", "levePanel");
    lpan_ = levePanel_["levels.lpan"];
    core_.clip("mMc2").addChild(levePanel_);
    remoteConfig_.showBadge(core_.clip("exm"));
    wireButtons();
    wireDragging();
    showPage(1);
    // Must follow showPage, which moves the panel to 0. The stored x belongs to page 1, the page
    // just shown.
    levePanel_.setX(record.lpanx());
}

void LevelMap::leave() {
    scroller_.reset();
    dragging_ = false;
    levePanel_.removeFromParent();
    levePanel_ = lpan_ = {};
}

void LevelMap::wireButtons() {
    platform::Scope& visit = core_.timeline.visit();
    visit.onPress(core_.clip("home"), [this] {
        core_.sounds.ClickSound();
        core_.timeline.go(Frame::Title);
    });
    visit.onPress(core_.clip("sharebtn"), [this] { links_.shareGameFun(); });
    for (const auto& [name, link] : socialButtons)
        onTap(levePanel_["levels"][name], [this, link = link] { links_.openSocialLink(link); });
}

void LevelMap::wireDragging() {
    platform::Scope& visit = core_.timeline.visit();
    const Clip stage = core_.host.stage.root();
    visit.onPress(levePanel_["levels"], [this](const Event& press) {
        dragging_ = true;
        scroller_->start(press.point);
    });
    // Heard on the whole stage, so that a drag goes on when the finger leaves the panel.
    visit.on(stage, Trigger::Move, [this](const Event& move) {
        if (dragging_)
            scroller_->move(move.point);
    });
    for (Trigger end : {Trigger::Release, Trigger::Cancel})
        visit.on(stage, end, [this] {
            // Releases that end no drag are ignored; without this, any tap elsewhere on the stage
            // would fling the panel.
            if (!std::exchange(dragging_, false))
                return;
            // The place where the fling will come to rest is stored, not where the finger let go.
            // Other pages do not scroll, so their x would only overwrite the one worth keeping.
            const double restsAt = scroller_->fling();
            if (lpan_.currentFrame() == 1)
                core_.record.lpanx.put(int(std::lround(restsAt)));
        });
}

void LevelMap::onTap(const Clip& button, platform::Action action) {
    core_.timeline.visit().onClick(button, [this, action = std::move(action)] {
        // The scroller is looked up at the click, not captured, because showPage replaces it.
        if (!scroller_->scrolled())
            action();
    });
}

void LevelMap::showPage(int page) {
    lpan_.gotoAndStop(page);
    for (const Clip& heading : {core_.clip("Lmtxt"), levePanel_["levels.Lmtxt"]})
        heading.gotoAndStop(page == otherGamesPage ? 2 : 1);
    onTap(lpan_["btn1"], [this] { turnPage(1); });
    if (page > 1)
        onTap(lpan_["btn2"], [this] { turnPage(-1); });
    if (page == otherGamesPage) {
        for (int game = 1; game <= otherGamesShown; ++game)
            onTap(lpan_.child("m", game), [this, game] { links_.openOtherGame(game); });
    } else {
        levelCheck_fun2(page);
    }

    // Only the first page is wider than the screen.
    levePanel_.setX(0);
    // The furthest left that the panel may go. With a stage 800 wide and a right edge at 1500 it
    // is -700; with a right edge at 600 the minimum keeps it at 0, so the panel stays put.
    const double leftmost = page == 1 ? std::min(0.0, platform::stageArea.width - lpan_.bounds().right()) : 0;
    scroller_.emplace(core_.host.stage, levePanel_, platform::Scroller::Settings{.leftmost = leftmost});
}

void LevelMap::turnPage(int step) {
    core_.sounds.ClickSound();
    // Pages count from 1, so the sum is done from 0 and shifted back. With four pages, a step on
    // from 4 gives (3 + 1 + 4) % 4 + 1 = 1. Adding the page count keeps a step back from going
    // negative.
    showPage((lpan_.currentFrame() - 1 + step + otherGamesPage) % otherGamesPage + 1);
    core_.sounds.Playsound("levelmove");
}

void LevelMap::levelCheck_fun2(int page) {
    core_.record.TLevelSelectNO.put(page);
    // The page must be one with levels, 1 to 3 here.
    const LevelRange range = levelPages[page - 1];
    for (int level = range.first; level <= range.last; ++level) {
        const Clip button = lpan_.child("L", level);
        button.gotoAndStop(int(stateOf(level)));
        button["Lnum"].gotoAndStop(level);
        // Locked levels are wired too, since LoadCheck1 has to tell the player why they do not
        // open.
        onTap(button, [this, level] { LoadCheck1(level); });
    }
}

// The first match wins, so the order matters: a completed level that was also entered last shows
// as LastEntered. Started comes before Opened because LoadCheck1 puts a level in both lists.
LevelMap::ButtonState LevelMap::stateOf(int level) const {
    const StateRecord& record = core_.record;
    if (level == record.lastEntryNo())
        return ButtonState::LastEntered;
    if (record.levelCompleted(level))
        return ButtonState::Completed;
    if (record.PlayingLevel.contains(level))
        return ButtonState::Started;
    return record.LevelOpenedArr.contains(level) ? ButtonState::Opened : ButtonState::Locked;
}

void LevelMap::LoadCheck1(int level) {
    core_.sounds.ClickSound();
    StateRecord& record = core_.record;
    // Checked before the lock, so with swftotal at 5 a press on level 6 says that it is coming
    // soon, whatever its button shows.
    if (level > record.swftotal())
        return refuse(Refusal::ComingSoon);
    if (stateOf(level) == ButtonState::Locked)
        return refuse(Refusal::Locked);
    // A level can pass the lock by being last entered or completed without being in this list.
    record.LevelOpenedArr.appendIfAbsent(level);
    record.PlayingLevel.appendIfAbsent(level);
    GameLoadfun1(core_, level);
}

void LevelMap::refuse(Refusal refusal) {
    const Clip panel = core_.clip("cantUse_Panel");
    panel.gotoAndStop(int(refusal));
    panel.show();
    core_.closeOnPress(scope_, panel["closeBtn"], panel);
}

} // namespace shell
