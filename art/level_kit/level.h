// Builds a level's whole timeline from a description of its pictures.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/layout.h"

namespace level_kit {

/// The level's hint layers, in stage coordinates.
struct HintLayers {
    kit::Symbol sceneGlows{};          ///< BGHintpath_mc
    kit::Symbol inventoryPaths{};      ///< InvenHintpath_mc
    kit::Symbol pointers{};            ///< FreeZoomHintpath_mc
    kit::Symbol box{};                 ///< mcHintContainer, from hintBox()
    kit::Point goBack = closeUpButton; ///< Where DownHintpath_mc shows its glow.
};

struct ItemArt {
    /// The inventory picture of an item from 1 to `count`, filling a 100-unit cell round the origin.
    std::function<kit::Node(int item)> icon{};
    int count = 0;
    int emptyFrame = 35;
    /// The items whose slot shows how many are held.
    std::vector<int> stacked{};
};

/// Scenes, views and close-ups are the symbols that the package exports under their labels. The close-ups are
/// found by themselves, from "a1" to the first gap, and each grows out of its hotspot `mov<N>`.
struct LevelArt {
    std::string package;
    std::vector<std::string> scenes{};    ///< "main1"...
    std::vector<std::string> cutScenes{}; ///< "zoom1"...; they cover the interface.
    std::vector<std::string> views{};     ///< Full-screen views, under the interface, which code hides.
    std::vector<std::string> puzzles{};   ///< "zoom51"...
    /// "iner1" onwards; a number that the package does not export is left out.
    int itemCloseUps = 0;
    ItemArt items{};
    HintLayers hints{};

    /// Text ids: the level's name and its tasks in order.
    std::string title{};
    std::vector<std::string> tasks{};
    /// The frames of the message box, and the ids of the messages that the level shows there.
    int messageFrames = 14;
    std::vector<std::string> messages{};
    /// The item whose picture stands on the Play and Continue page.
    int emblem = 1;
    /// Paintings that fill the stage, for behind that page and behind the congratulation.
    std::optional<kit::Node> startPainting{}, endPainting{};
    /// Pages of story, each with two texts and its own voice line. None without any.
    int storyPages = 0;
    /// Pages read as one, first and last: the first has no way back, the last closes and has no way on. A
    /// page outside them has every button.
    std::vector<std::pair<int, int>> storyRuns{};
    /// The picture above a page's texts, 640 by 220 from its top left. Without it the texts fill the page.
    std::function<kit::Symbol(int page)> storyPicture{};
    /// Further clips of the level timeline, by name. They lie over the interface, hidden until code shows
    /// them.
    std::vector<std::pair<std::string, kit::Symbol>> overlays{};
};

/// What a level's package exports as "LevelRoot".
kit::Symbol levelRoot(const LevelArt& level);

} // namespace level_kit
