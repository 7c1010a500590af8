// The laboratory: the things on its bench and shelves, the iron door down to the vault, the apothecary
// cabinet, the book cabinet and its glass door, the copper still, and the stone kingfisher on his perch.
#include "level_engine/level.h"
#include "levels/level4/level4.h"

namespace level4 {
namespace {

/// The page of the hint box with the picture of the cabinet's four vessels.
constexpr int apothecaryCluePage = 4;

/// Where the still's clip in the room stands with one to eight ingredients in the pan.
constexpr std::string_view brewLabels[] = {"a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"};
/// The still's value once its elixir has been taken.
constexpr int elixirTaken = std::ssize(elixirOrder) + 1;

const View puzzleBox{puzzle17, {{offers("obj26", PuzzleBox)}}};
const View willowBark{puzzle18, {{offers("obj27", WillowBark)}}};
const View foldedCard{puzzle19, {{offers("obj28", FoldedCard)}}};
const View riverPearl{puzzle20, {{offers("obj29", RiverPearl)}}};
const View crankHandle{puzzle21, {{offers("obj30", CrankHandle)}}};

// The iron key turns in the serpent lock and the door swings out on the stair down.
const View vaultDoor{
    .variable = puzzle22,
    .stages = {{locked(NeedsOwnKey), accepts(IronKey)}, {}},
    .cues = {atFrame(3, "insert"), atFrame(14, "dooropen")},
};

const Condition cardRead = ipuzzle11 >= 1;

// A tap rolls the shutter up on the vessel wheels. They answer once the folding card has been read, and the
// right four slide the last slats away on the drawer with the brass knob.
const View apothecaryCabinet{
    .variable = puzzle23,
    .stages = {{tap("fix")},
               {coveredUntil(cardRead, ClueFirst), openLock({.answer = apothecaryCode,
                                                             .clueKnown = cardRead,
                                                             .wrongMessage = WrongCombination,
                                                             .openingSound = "solver",
                                                             .pressSound = "Marrowsnd"})},
               {offers("obj31", BrassKnob)}},
    .cues = {atFrame(5, "slide")},
    .clueMark = {{slide3, 2, apothecaryCluePage}},
};

/// Once the panes are set, the glass door slides open the first time the cabinet is seen after, and never
/// again. Until then the door's middle leads to the panes.
StepAction doorSlidesOnce() {
    return evenWhenPast([](Step& step) {
        const LevelState& state = step.level.state;
        if (state[puzzle24] < 2 || state[puzzle24a] >= 1)
            return;
        state.set(puzzle24a, 1);
        step.playThrough();
    });
}

// The brass knob screws into the empty socket; the leaded door, its panes set, slides onto the recipe book.
const View bookCabinet{
    .variable = puzzle24,
    .stages = {{locked(EmptyHollows), accepts(BrassKnob)}, {doorSlidesOnce()}, {offers("obj33", RecipeBook)}},
    .cues = {atFrame(5, "slide")},
};

const Condition recipeRead = ipuzzle12 >= 2;

/// The pan takes the ingredients in the recipe's order, once the book has been read to its last four.
std::vector<StageStep> brewing() {
    std::vector<StageStep> stages;
    for (int ingredient : elixirOrder)
        stages.push_back({locked(WrongIngredients), accepts(ingredient, {.when = recipeRead})});
    stages.push_back({offers("obj46", Elixir)});
    return stages;
}

// Each ingredient goes into the pan and turns the brew; with the pearl it boils and the elixir runs into the
// flask.
const View copperStill{
    .variable = puzzle25,
    .stages = brewing(),
    .cues = {atFrame(6, "swap"),    atFrame(19, "swap"),    atFrame(23, "leaf"),   atFrame(36, "swap"),
             atFrame(45, "leaf"),   atFrame(56, "swap"),    atFrame(70, "wapo"),   atFrame(114, "swap"),
             atFrame(131, "swap"),  atFrame(142, "watepo"), atFrame(198, "crush"), atFrame(210, "crush"),
             atFrame(220, "crush"), atFrame(226, "swap"),   atFrame(228, "crush"), atFrame(236, "crush"),
             atFrame(244, "crush"), atFrame(256, "swap"),   atFrame(309, "wapo"),  atFrame(320, "swap"),
             atFrame(361, "swap"),  atFrame(368, "lify")},
};

// The stone kingfisher, asleep in grey until the elixir runs over him; alive, he holds out a feather of fire.
const View stoneBird{
    .variable = puzzle33,
    .stages = {{lockedSpot({.remarks = {{always, StoneBird}}, .hit = "", .sparkle = 1}), accepts(Elixir)},
               {offers("obj47", FireFeather)}},
};

/// The things of the room show what has been taken, opened and filled.
std::vector<Rule> refresh() {
    std::vector<Rule> rules{
        // The door, the cabinets and the still stand still where the rules below put them.
        {always, stopped({"mc22", "mc23", "mc24", "mc25"})},
        {puzzle17 >= 1, hide({"mc17.obj26", "mov17"})},
        {puzzle18 >= 1, hide({"mc18.obj27", "mov18"})},
        {puzzle19 >= 1, hide({"mc19.obj28", "mov19"})},
        {puzzle20 >= 1, hide({"mc20.obj29", "mov20"})},
        {puzzle21 >= 1, hide({"mc21.obj30", "mov21"})},
        {puzzle22 >= 1, moveTo("mc22", "a2")},
        {puzzle22 >= 1, hide({"mov22"})},
        {puzzle23 >= 2, moveTo("mc23", "a2")},
        {puzzle23 >= 3, hide({"mc23.obj31", "mov23"})},
        {puzzle24 >= 1, moveTo("mc24", "a2")},
        {puzzle24 >= 2, moveTo("mc24", "a3")},
        {puzzle24 >= 3, hide({"mc24.obj33", "mov24"})},
    };
    // The pan stands one label on for each ingredient in it.
    for (int stage = 1; stage <= std::ssize(brewLabels); ++stage)
        rules.push_back({puzzle25 >= stage, moveTo("mc25", brewLabels[stage - 1])});
    rules.push_back({puzzle25 >= elixirTaken, hide({"mc25.obj46", "mov25"})});
    return rules;
}

} // namespace

Scene laboratory() {
    return {
        .label = "main3",
        .closeUps = {{17, puzzleBox},
                     {18, willowBark},
                     {19, foldedCard},
                     {20, riverPearl},
                     {21, crankHandle},
                     {22, vaultDoor},
                     {23, apothecaryCabinet},
                     {24, bookCabinet},
                     {25, copperStill}},
        .clips = {{"oc1", stoneBird}},
        .refresh = refresh(),
        .specialHint = LaboratoryGlows,
        .specialGlows = laboratoryGlowSlots(),
        // The elixir revives the bird wherever it is let go over him, even from a close-up's frame.
        .clipsTakeDropsUnderCloseUps = true,
    };
}

} // namespace level4
