// The items that open: the rod built in its bag, the boxes, tins and jars that hold what the house hides,
// and the papers that hold its answers.
#include "levels/level4/item_views.h"

#include "level_engine/level.h"

#include <algorithm>

namespace level4 {
namespace {

using platform::Clip;

/// The page of the hint box that shows the ring's goal.
constexpr int ringGoalPage = 3;

const Condition inHall = inScene("main1"), inStore = inScene("main2"), inLaboratory = inScene("main3");

/// The rod bag and the tackle tin are worked on the hall's long table, and nowhere else.
const DropOptions onTheTable{.when = inHall};

/// Puts a tool that a room has taken back in the strip, for a view that still needs it.
StepAction handsBack(int item, Condition when = always) {
    return evenWhenPast([=](Step& step) {
        if (when.holds(step.level))
            step.level.inventory.visibletrue(item);
    });
}

/// An object whose variable takes `value` once it has landed.
StepAction offersAt(std::string_view object, int item, Variable taken, int value) {
    return [=](Step& step) {
        const Clip clip = step.part(object);
        if (step.level.state[taken] >= value)
            return clip.hide();
        clip.setButtonMode(true);
        step.scope.onPress(clip, [&step, clip, item, taken, value] {
            step.level.pickUp.take(clip, {item, taken, value});
        });
    };
}

// ---- The rod bag: the knife cuts the lacing and then the twine, and the rod is rigged with line, reel and
// hook.

View rodBag() {
    const Condition knifeStillNeeded = ipuzzle1 < 2;
    std::vector<Cue> cues;
    for (int frame = 6; frame <= 41; frame += 5)
        cues.push_back(atFrame(frame, "bamboo"));
    for (const Cue& cue : {atFrame(76, "swap"), atFrame(84, "punch"), atFrame(106, "swap"),
                           atFrame(116, "swap"), atFrame(136, "swap")})
        cues.push_back(cue);
    return {
        .variable = ipuzzle1,
        .stages = {{handsBack(FoldingKnife, knifeStillNeeded), locked(TiedFast),
                    accepts(FoldingKnife, onTheTable)},
                   {handsBack(FoldingKnife, knifeStillNeeded), locked(TiedFast),
                    accepts(FoldingKnife, onTheTable)},
                   {locked(NotFinished), accepts(LineSpool, onTheTable)},
                   {locked(NotFinished), accepts(FishingReel, onTheTable)},
                   {locked(NotFinished), accepts(HookInCork, onTheTable)},
                   {offers("obj10", FishingRod)}},
        .cues = cues,
    };
}

// The coin turns the tin's catch, and a hook in a cork lies inside.
const View tackleTin{
    .variable = ipuzzle4,
    .stages = {{locked(NotFinished), accepts(CopperCoin, onTheTable)}, {offers("obj9", HookInCork)}},
};

// ---- The star box: three tokens into their hollows, then the ring of elements, then a gem.

struct Hollow {
    int token;
    Variable filled;
    std::string_view mark, sparkleHolder;
    int sparkle;
};

const Hollow hollows[] = {
    {DiscToken, ipuzzle6a, "i1", "spark1", 1},
    {TriangleToken, ipuzzle6b, "i2", "spark2", 2},
    {CrescentToken, ipuzzle6c, "i3", "spark3", 3},
};

bool isFilled(const Level& level, const Hollow& hollow) {
    return level.state[hollow.filled] >= 1;
}

/// A filled hollow shows its token; an empty one sparkles.
void showHollow(const Step& step, const Hollow& hollow) {
    const bool filled = isFilled(step.level, hollow);
    step.clip[hollow.mark].gotoAndStop(filled ? 2 : 1);
    const Clip holder = step.clip[hollow.sparkleHolder];
    holder.setVisible(!filled);
    if (!filled)
        holder.addChild(step.level.closeUps.sparkle(hollow.sparkle));
}

void fillHollow(Step& step, const Hollow& hollow) {
    Level& level = step.level;
    level.state.set(hollow.filled, 1);
    level.sounds.playsoundk("fix");
    // Of the three, only the disc set in the store room moves the bar.
    if (hollow.token == DiscToken && inStore.holds(level))
        level.progress.NProgresscheck();
    level.drag.spend(hollow.token);
    showHollow(step, hollow);
    if (std::ranges::all_of(hollows, [&](const Hollow& each) { return isFilled(level, each); }))
        step.finish();
}

/// The tokens go in, in any order, wherever they touch the lid; the box takes them in the hall and the store.
StepAction takesTokens() {
    return [](Step& step) {
        for (const Hollow& hollow : hollows)
            showHollow(step, hollow);
        step.onDrop = [&step](int item, const Clip& held) {
            if (!(inHall || inStore).holds(step.level) || !step.clip.overlaps(held))
                return;
            const auto hollow = std::ranges::find_if(hollows, [&](const Hollow& each) {
                return each.token == item && !isFilled(step.level, each);
            });
            if (hollow != std::end(hollows))
                fillHollow(step, *hollow);
        };
    };
}

/// Each tile of the star may change places with the two it does not neighbour round the rim.
TileSwap::Neighbours starLines() {
    constexpr int points = elementRingStart.size();
    TileSwap::Neighbours lines;
    for (int tile = 1; tile <= points; ++tile)
        lines.push_back({(tile + 1) % points + 1, (tile + 2) % points + 1});
    return lines;
}

const SwapTiles elementRing{
    .board = "puz2",
    .tiles = "a",
    .start = {elementRingStart.begin(), elementRingStart.end()},
    .answer = elementRingGoal,
    .neighbours = starLines(),
    .highlight = {.colour = 0xFFFFFF, .blur = 20},
    .seconds = .5,
    .pressSound = "fix",
    .swapSound = "swap",
    .restMilliseconds = 200,
    .holdsInputOpening = true,
};

/// The ring's clue mark, as the lid comes round to it: only once it has been earned.
StepAction pinsClueMark() {
    return evenWhenPast(runs([](Level& level) { level.closeUps.showClueMark(); }));
}

const View starBox{
    .variable = ipuzzle6,
    .stages = {{lockedSpot({.remarks = {{always, EmptyHollows}}}), takesTokens()},
               {pinsClueMark(), swapTiles(elementRing)},
               {offers("obj17d", Gem)}},
    .cues = {atFrame(5, "bookop")},
    .clueMark = {{slide5, 2, ringGoalPage}},
};

// ---- Lids and papers that open at a tap.

const View tinCase{
    .variable = ipuzzle7,
    .stages = {{tap("bookop")},
               {offers("obj19", CrescentToken), offers("obj20", TriangleToken, ipuzzle7a),
                offers("obj21", DiscToken, ipuzzle7b)}},
    .cues = {atFrame(3, "metalbox")},
};

// Unrolled, the list is the spice cabinet's answer.
const View storekeepersList{
    .variable = ipuzzle9,
    .stages = {{tap("bookop")}, {}},
    .cues = {atFrame(4, "paperscroll")},
};

const View puzzleBox{
    .variable = ipuzzle10,
    .stages = {{tap("bookop")}, {offers("obj32", IronKey)}},
    .cues = {atFrame(7, "swap"), atFrame(14, "swap"), atFrame(20, "keyd")},
};

// Opening it is enough: its vessels are the apothecary cabinet's answer.
const View foldedCard{ipuzzle11, {{theEnd()}}};

/// The page turns over at each tap, front to back and back again.
StepAction turnsThePage() {
    return [](Step& step) {
        const Clip page = step.clip["j1"];
        page.gotoAndStop(1);
        page.setButtonMode(true);
        step.scope.onPress(page, [&step, page] {
            step.level.sounds.playsoundk("bookop");
            page.gotoAndStop(page.currentFrame() == 1 ? 2 : 1);
        });
    };
}

// The clasp, then the cover; the still takes its ingredients once the page of the elixir lies open.
const View recipeBook{
    .variable = ipuzzle12,
    .stages = {{tap("bookop")}, {tap("bookop")}, {turnsThePage()}},
};

// The mosaic lid is a board of its own. Once it is set the casket opens, the first time it is seen.
const View mosaicCasket{
    .variable = ipuzzle13b,
    .stages = {{opensWhen(ipuzzle13 >= 1, "")},
               {offersAt("obj40", DewVial, ipuzzle13, 2), offers("obj41", SilverDust, ipuzzle13a)}},
    .cues = {atFrame(3, "woodenbox")},
};

// ---- The vault's finds.

// The chisel splits the clay seal; four counterweights lie in the jar.
const View stonewareJar{
    .variable = ipuzzle14,
    .stages = {{handsBack(Chisel), locked(SealedHard), accepts(Chisel)},
               {offers("obj42", Counterweight), offers("obj42a", Counterweight, ipuzzle14a),
                offers("obj42b", Counterweight, ipuzzle14b), offers("obj42c", Counterweight, ipuzzle14c)}},
    .cues = {atFrame(11, "stoneattach"), atFrame(20, "stoneattach"), atFrame(31, "robro")},
};

const View woodenEgg{
    .variable = ipuzzle15,
    .stages = {{tap("")}, {offers("obj43", SaltCrystal)}},
    .cues = {atFrame(6, "for")},
};

/// In the laboratory the key goes in with a softer click.
StepAction takesWindingKey() {
    return [](Step& step) {
        accepts(WindingKey, {.sound = inLaboratory.holds(step.level) ? "objectfix" : "fix"}).run(step);
    };
}

// Wound up, the tin bird sings and a drawer springs out of the base.
const View birdcageBox{
    .variable = ipuzzle16,
    .stages = {{locked(NeedsWindingKey), takesWindingKey()}, {offers("obj44", AmberDrop)}},
    .cues = {atFrame(10, "coop"), atFrame(15, "coop"), atFrame(21, "coop"), atFrame(26, "coop"),
             atFrame(28, "coop"), atFrame(33, "for")},
};

const View leatherPouch{
    .variable = ipuzzle17,
    .stages = {{tap("")}, {offers("obj45", Marigold)}},
    .cues = {atFrame(3, "swap")},
};

} // namespace

std::vector<ItemCloseUp> itemCloseUps() {
    return {{1, RodBag, rodBag()},
            {4, TackleTin, tackleTin},
            {6, StarBox, starBox},
            {7, TinCase, tinCase},
            {9, PaperRoll, storekeepersList},
            {10, PuzzleBox, puzzleBox},
            {11, FoldedCard, foldedCard},
            {12, RecipeBook, recipeBook},
            {13, MosaicCasket, mosaicCasket},
            {14, StonewareJar, stonewareJar},
            {15, WoodenEgg, woodenEgg},
            {16, BirdcageBox, birdcageBox},
            {17, LeatherPouch, leatherPouch}};
}

} // namespace level4
