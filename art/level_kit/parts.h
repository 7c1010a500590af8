// The pieces that levelRoot() sets on a level's timeline, each in stage coordinates unless it says otherwise.
#pragma once

#include "art/level_kit/level.h"

namespace level_kit {

/// How many of "a1", "a2"... the package exports without a gap.
int closeUpCount(const std::string& package);

/// `panell`: every close-up, then every item close-up.
kit::Symbol overlay(const LevelArt& level);
/// The frame round `closeUpWindow`.
kit::Symbol closeUpFrame();

/// `mcContent`: the slots on their board.
kit::Symbol inventoryStrip(const ItemArt& items);
/// `_mcScrollbar`.
kit::Symbol stripScrollbar();
/// `_tween12`: the item just taken, round the origin.
kit::Symbol flyer(const ItemArt& items);

/// `Mtxt`.
kit::Symbol messageBox(const LevelArt& level);
/// `lang_box`: one field, `Txtbox1`, on the frames of all four groups of languages.
kit::Symbol languageBox(const kit::Field& field);

/// The task panel about its own origin, which code slides along the x axis.
inline constexpr kit::Rect taskCard{-146, 108, 356, 226};
/// `taskcompl`.
kit::Symbol taskPanel(const LevelArt& level);

struct StoryCard {
    int pages;
    std::vector<std::pair<int, int>> runs{};
    std::function<kit::Symbol(int page)> picture{};
};

/// `stxt`: a page for each frame, labelled by its number.
kit::Symbol storyPages(const StoryCard& card);

/// What stands behind the Play and Continue page or the congratulation: a painting of the level, softened, or
/// a damask wall if it has none.
kit::Picture pageBackdrop(const std::optional<kit::Node>& painting);
/// The level's name and the holders of the Play and Continue buttons.
kit::Symbol startPage(const LevelArt& level);
/// `titilepage`: the picture behind them.
kit::Symbol titleClip(const LevelArt& level);
/// The page's two buttons, round the origin. Their captions are "play" and "continue".
kit::Symbol startPlayButton();
kit::Symbol startContinueButton();

} // namespace level_kit
