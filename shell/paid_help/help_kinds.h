// The six kinds of paid help, and all that differs between them.
#pragma once

#include "shell/saves/state_record.h"
#include "ui_library/prices.h"

#include <array>

namespace shell {

enum class HelpKind { Hint, SpecialHint, PuzzleSkip, LevelSkip, Walkthrough, Solution };

struct PanelNames {
    /// The library symbol, the shell's holder for it, and the name that it goes by there.
    const char *symbol, *holder, *container;
    /// The panel inside the container. Null when the container is the panel.
    const char* panel = nullptr;
    /// The texts of the two prices, of which one is shown. Null when there is only one price.
    const char *lowPrice = nullptr, *highPrice = nullptr;
    int containerFrame = 1;
};

struct HelpRules {
    HelpKind kind;
    PanelNames names;
    ui_library::Price price;
    /// What has been paid for, and stays free. Null when it is charged every time.
    ListKey StateRecord::*bought = nullptr;
    /// Don't ask again at any price, and at the high price only.
    FlagKey StateRecord::*dontAsk = nullptr;
    FlagKey StateRecord::*dontAskHigh = nullptr;
    /// For analytics: a charge without the panel, and an advert watched for want of coins.
    const char *unaskedItem = nullptr, *placement = nullptr;

    /// The high price needs a full-screen puzzle as well as a late level.
    bool highOnlyInPuzzles = false;
    /// The coins drop out of the balance on the level's interface.
    bool showsDeduction = false;
    /// The help is a page outside the game. It is not counted among the coins spent in the level, and its
    /// panel makes way for the coins panel.
    bool opensLink = false;
    /// The panel's buttons act on a whole tap, and only the advert's clicks.
    bool quietTaps = false;
};

/// In the order of HelpKind.
extern const std::array<HelpRules, 6> helpKinds;

inline const HelpRules& rulesOf(HelpKind kind) {
    return helpKinds[std::size_t(kind)];
}

/// How the list of what was bought knows a piece of help: the level, directly followed by the help's id.
platform::SaveValue HintPayKey(HelpKind kind, int level, int id);

} // namespace shell
