// The table of paid help.
#include "shell/paid_help/help_kinds.h"

namespace shell {

// Holds the data that steers one shared purchase flow: the panel's names, the prices, the record's
// lists and flags, and the switches where a kind departs from the rest. rulesOf() indexes this
// array by the enum's value and PaidHelp builds its panels in the same order, so a row out of
// place would sell one help under another's price and panel. A field left out keeps its default
// from HelpRules, which for a pointer is null and turns that feature off. HintPayKey forms the
// entries that the `bought` lists hold.
const std::array<HelpRules, 6> helpKinds{{
    {.kind = HelpKind::Hint,
     .names = {"mcHintPuzzleContainer_mc", "Hmc1", "mcHintPuzzleContainer", "mcHintPuzzle", "txt3", "txt4",
               2},
     .price = ui_library::hintPrice,
     .bought = &StateRecord::ZSarrShownHint,
     .dontAsk = &StateRecord::dontshow_hintvar2,
     .dontAskHigh = &StateRecord::dontshow_hintvar,
     .unaskedItem = "video_hint",
     .placement = "NoCoinPop_Hint",
     .highOnlyInPuzzles = true,
     .showsDeduction = true},

    {.kind = HelpKind::SpecialHint,
     .names = {"mcHintPuzzleContainer_mc1", "Hmc2", "mcHintPuzzleContainer1", "mcHintPuzzle1", {}, {}, 2},
     .price = ui_library::specialHintPrice,
     .bought = &StateRecord::ZnewSarrShownHint,
     .dontAsk = &StateRecord::dontshow_hintvar1,
     .unaskedItem = "special_hint",
     .placement = "NoCoinPop_SpecialHint",
     .showsDeduction = true},

    {.kind = HelpKind::PuzzleSkip,
     .names = {"mcSkipPuzzleContainer_mc", "Smc1", "mcSkipPuzzleContainer", "mcSkipPuzzle", "txt1", "txtb2"},
     .price = ui_library::puzzleSkipPrice,
     .bought = &StateRecord::SSKarrShownHint,
     .dontAsk = &StateRecord::dontshow_skipvar,
     .unaskedItem = "skip_puzzle",
     .placement = "NoCoinPop_Skip",
     .highOnlyInPuzzles = true},

    {.kind = HelpKind::LevelSkip,
     .names = {"levelskip_mc", "Lskip", "mcSkiplevelContainer", "mcSkiplevel"},
     .price = ui_library::levelSkipPrice},

    {.kind = HelpKind::Walkthrough,
     .names = {"mcWalkthrough_mc", "Wmc1", "mcWalkthrough", {}, "txt1", "txtb2"},
     .price = ui_library::walkthroughPrice,
     .bought = &StateRecord::arrWalkthroughEnabled,
     .dontAsk = &StateRecord::dontshow_videovar,
     .opensLink = true},

    {.kind = HelpKind::Solution,
     .names = {"mcVideoPuzzleContainer_mc", "Vmc1", "mcVideoPuzzleContainer", "mcVideoPuzzle", "txt1",
               "txtb1", 2},
     .price = ui_library::solutionPrice,
     .bought = &StateRecord::arrpuzzvideoEnabled,
     .dontAsk = &StateRecord::dontshow_puzzlevideovar,
     .opensLink = true,
     .quietTaps = true},
}};

// Purchases are both recorded and looked up through this key, so a changed form would leave
// entries in existing records unmatched.
platform::SaveValue HintPayKey(HelpKind kind, int level, int id) {
    if (kind == HelpKind::Walkthrough) // A level has only one.
        return level;
    // The id follows the level's digits as text: level 7 with id 3 gives "73".
    return std::to_string(level) + std::to_string(id);
}

} // namespace shell
