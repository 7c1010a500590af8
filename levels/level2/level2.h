// The parts of level 2, in which a surveyor lets the water back into a dry valley.
#pragma once

#include "level_engine/boards/boards.h"
#include "level_engine/level_data.h"
#include "level_engine/views/actions.h"
#include "levels/level2/answers.h"
#include "levels/level2/hint_targets.h"
#include "levels/level2/items.h"
#include "levels/level2/special_hints.h"
#include "levels/level2/variables.h"

namespace level2 {

using namespace level_engine;

enum Message {
    NeedsLever = 1,
    NeedsClue,
    LensWindowEmpty,
    BoltsRusted,
    Padlocked,
    WrongCombination = 7,
    BrokenGlass,
    FuseMissing,
    SomethingFitsHere,
    SpindleEmpty,
    PrinterUnpowered,
    LimeHard,
    CrustLeft,
    FiveSockets,
    StatueFacesCourt,
    NeedsTool,
    EmptyMounts,
    ShutterStuck,
    EmptySocket,
    NailedShut,
    RelayClicked,
};

enum Task { GetInside = 1, FindWayUp, OpenSluice };

/// Everything in the store is found: the grating need not be opened again.
inline const Condition storeEmptied = puzzle35 >= 1 && puzzle38 >= 1 && puzzle36 >= 2 && puzzle37 >= 2 &&
                                      puzzle39 >= 2 && puzzle40 >= 2 && puzzle41 >= 2;

/// What the tool chest holds once its lid is solved, each with the variable that remembers it taken.
struct ChestThing {
    std::string_view object;
    Item item;
    Variable taken;
};

inline constexpr ChestThing chestContents[] = {{"obj22", AlmanacCard, puzzle42}, {"obj22a", Frog, puzzle42a},
                                               {"obj22b", Carp, puzzle42b},      {"obj22c", Otter, puzzle42c},
                                               {"obj22d", Dragonfly, puzzle42d}, {"obj22e", Maul, puzzle42e}};

/// The six things in the tool chest are all taken.
Condition chestEmptied();

Scene forecourt();
Scene office();
Scene court();
Scene workshop();
Scene lampRoom();
Scene store();
ItemData items();
std::vector<CutScene> cutScenes();
HintData hints();

} // namespace level2
