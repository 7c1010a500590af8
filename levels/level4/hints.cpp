// Level 4's hints. Each view lists its rows in order, and the first that holds gives the hint: as a rule the
// first step that the view offers or waits for, in whichever room that lies. The frames of the hands and drag
// paths are listed in hint_targets.h.
#include "levels/level4/level4.h"

#include "level_engine/level.h"

namespace level4 {
namespace {

consteval Hint pointAt(std::string_view clip) {
    return hand(frameFor(pointerTargets, clip));
}

/// A hand that takes an item from its cell to what takes it.
consteval Hint dragTo(Item item, std::string_view clip) {
    return dragItem(item, frameFor(pathTargets, clip));
}

/// The same hint, paid for under its own key.
constexpr Hint paidAs(Hint hint, int key) {
    hint.zoomID = key;
    return hint;
}

/// The same hint, shown once the player has been taken out to the laboratory.
constexpr Hint shownInLaboratory(Hint hint) {
    hint.leaveTo = "main3";
    return hint;
}

const HintRules goBack = otherwise(backArrow);
const HintRules closeItem = otherwise(pointAt("closeBtn"));

Condition carrying(Item item) {
    return firstCarried(item, {item});
}

/// The strip has an empty slot.
const Condition roomInStrip{
    [](const Level& level) { return int(level.inventory.items().size()) < level_engine::Strip::slotCount; }};

/// The stage clip of the open view waits at this label.
Condition atStage(std::string_view label) {
    return {[=](const Level& level) {
        const platform::Clip& clip = level.closeUps.stages().clip();
        return clip && clip.currentLabel() == label;
    }};
}

// ---- Single steps, shared by many views

const HintRules getTin{puzzle1 < 1, hotspot(1)};
const HintRules getCoinAndSpool{puzzle2 < 1 || puzzle2a < 1, hotspot(2)};
const HintRules getKnife{puzzle3 < 2, hotspot(3)};
const HintRules cutNet{puzzle4 < 2, hotspot(4)};
const HintRules catchFish{puzzle5 < 2, hotspot(5)};
const HintRules feedCat{puzzle6 < 2, hotspot(6)};
const HintRules openTin{ipuzzle4 < 2, openItem(TackleTin)};
const HintRules makeRod{ipuzzle1 < 6, openItem(RodBag)};
const HintRules solveLureBoard{puzzle35 < 1 || puzzle35a < 1, hotspot(lureBoardGlow)};

const HintRules openStoreDoor{puzzle7 < 1, hotspot(7)};

const HintRules getStarBox{puzzle9 < 1, hotspot(9)};
const HintRules getTinCase{puzzle10 < 1, hotspot(10)};
const HintRules getChisel{puzzle11 < 1, hotspot(11)};
const HintRules splitRock{puzzle12 < 2, hotspot(12)};
const HintRules emptyBasket{puzzle13a < 1 || puzzle13 < 1, hotspot(13)};
const HintRules getList{puzzle14 < 1, hotspot(14)};
const HintRules readList{ipuzzle9 < 1, openItem(PaperRoll)};
const HintRules emptyTinCase{ipuzzle7 < 2 || ipuzzle7a < 1 || ipuzzle7b < 1, openItem(TinCase)};
const HintRules openStarBox{ipuzzle6 < 3, openItem(StarBox)};
const HintRules emptySpiceCabinet{puzzle15 < 3 || puzzle15a < 1 || puzzle15b < 1, hotspot(15)};
const HintRules wakeOrb{puzzle16 < 2, hotspot(16)};

const HintRules getPuzzleBox{puzzle17 < 1, hotspot(17)};
const HintRules getBark{puzzle18 < 1, hotspot(18)};
const HintRules getCard{puzzle19 < 1, hotspot(19)};
const HintRules getPearl{puzzle20 < 1, hotspot(20)};
const HintRules getCrank{puzzle21 < 1, hotspot(21)};
const HintRules openVaultDoor{puzzle22 < 1, hotspot(22)};
const HintRules emptyApothecary{puzzle23 < 3, hotspot(23)};
const HintRules emptyBookcase{puzzle24 < 3, hotspot(24)};
const HintRules brew{puzzle25 < 9, hotspot(25)};
const HintRules openPuzzleBox{ipuzzle10 < 2, openItem(PuzzleBox)};
const HintRules readCard{ipuzzle11 < 1, openItem(FoldedCard)};
const HintRules readRecipe{ipuzzle12 < 2, openItem(RecipeBook)};

const HintRules getJar{puzzle26 < 1, hotspot(26)};
const HintRules getEgg{puzzle27 < 1, hotspot(27)};
const HintRules getBirdcage{puzzle28 < 1, hotspot(28)};
const HintRules getRoot{puzzle28a < 1, hotspot(28)};
const HintRules getPouch{puzzle29 < 1, hotspot(29)};
const HintRules readCeiling{puzzle30 < 1, hotspot(30)};
const HintRules emptyStrongbox{puzzle31 < 3, hotspot(31)};
const HintRules openCasket{ipuzzle13 < 2, openItem(MosaicCasket)};
const HintRules emptyCasket{ipuzzle13a < 1, openItem(MosaicCasket)};
const HintRules emptyJar{ipuzzle14 < 2 || ipuzzle14a < 1 || ipuzzle14b < 1 || ipuzzle14c < 1,
                         openItem(StonewareJar)};
const HintRules openEgg{ipuzzle15 < 2, openItem(WoodenEgg)};
const HintRules openBirdcage{ipuzzle16 < 2, openItem(BirdcageBox)};
const HintRules openPouch{ipuzzle17 < 2, openItem(LeatherPouch)};

// ---- The ways to each step, each building on the one before

/// What the landing step, the cat and the two doors wait on, as far as each needs it.
const HintRules toRod{getTin, getCoinAndSpool, getKnife, cutNet, makeRod, openTin, solveLureBoard};
const HintRules toFish{toRod, catchFish};
const HintRules toCatKey{toFish, feedCat};
const HintRules toStore{toCatKey, openStoreDoor};

const HintRules toList{getList, readList};
/// Everything of the store room that the orb takes.
const HintRules toOrb{getStarBox, getTinCase,        getChisel,    splitRock,   emptyBasket,
                      toList,     emptySpiceCabinet, emptyTinCase, openStarBox, wakeOrb};

const HintRules toCard{getCard, readCard};
/// The brass knob of the bookcase, from the cabinet that the card opens.
const HintRules toKnob{toCard, emptyApothecary};
/// Before the still's second ingredient: the recipe book, from behind the bookcase's glass door.
const HintRules toRecipe{toKnob, emptyBookcase, readRecipe};

const HintRules toIronKey{getPuzzleBox, openPuzzleBox};
const HintRules toVault{toIronKey, openVaultDoor};

/// The vault's ingredients for the still, each with the ways to it, in the order that the still takes them.
const HintRules toDew{readCeiling, emptyStrongbox, openCasket};
const HintRules toMarigold{getPouch, openPouch};
const HintRules toAmber{getBirdcage, openBirdcage};
const HintRules toSalt{getEgg, openEgg};
const HintRules toVaultIngredients{toDew, toMarigold, toAmber, toSalt, emptyCasket, getRoot, getPearl};

/// The still's pan takes its drops in order: the `count`th is this item.
HintRules intoPan(int count, Item item) {
    static constexpr HintFrame pan = frameFor(pathTargets, "a25.mc25@a1.spark");
    return {puzzle25 < count, dragItem(item, pan)};
}

/// A lock's code: once its dials stand at the answer, a free hand at its button; until then, its clue.
HintRules dialTest(std::span<const int> answer, Hint atAnswer, Hint clue, std::string_view faces = "n") {
    return {{wheelsShow(answer, faces), atAnswer}, otherwise(clue)};
}

// ---- The hall and its close-ups

const HintRules inHall{
    getTin,
    getCoinAndSpool,
    getKnife,
    cutNet,
    openTin,
    solveLureBoard,
    makeRod,
    catchFish,
    feedCat,
    {puzzle7 < 1 || puzzle16 < 2, hotspot(7)},
    {puzzle8 < 2, hotspot(8)},
    otherwise(pointAt("main1.main3")),
};

const HintRules atNet{
    getKnife,
    {puzzle4 < 1, dragTo(FoldingKnife, "a4.mc4@a1.spark")},
    {puzzle4 < 2, pointAt("a4.mc4@a2.obj5")},
    goBack,
};

const HintRules atLanding{
    toRod,
    {puzzle5 < 1, dragTo(FishingRod, "a5.mc5@a1.spark")},
    {puzzle5 < 2, pointAt("a5.mc5@a2.obj11")},
    goBack,
};

const HintRules atCat{
    toFish,
    {puzzle6 < 1, dragTo(SilverFish, "a6.mc6@a1.spark")},
    {puzzle6 < 2, pointAt("a6.mc6@a2.obj12")},
    goBack,
};

const HintRules atStoreDoor{
    toCatKey,
    {puzzle7 < 1, dragTo(CatKey, "a7.mc7@a1.spark")},
    {puzzle7 < 2, pointAt("a7.mc7@a2.main2")},
    goBack,
};

/// The laboratory's door waits on everything of the store room that the orb takes.
const HintRules atLaboratoryDoor{
    toStore,
    // Then the store room's share.
    toOrb,
    {puzzle8 < 1, dragTo(Orb, "a8.mc8@a1.spark")},
    {puzzle8 < 2, pointAt("a8.mc8@a2.main3")},
    goBack,
};

// ---- The store room and its close-ups

const HintRules inStore{
    getStarBox,
    getTinCase,
    getChisel,
    emptyBasket,
    splitRock,
    toList,
    emptySpiceCabinet,
    emptyTinCase,
    openStarBox,
    wakeOrb,
    otherwise(pointAt("main2.main1")),
};

const HintRules atRock{
    getChisel,
    {puzzle12 < 1, dragTo(Chisel, "a12.mc12@a1.spark")},
    {puzzle12 < 2, pointAt("a12.mc12@a2.obj17e")},
    goBack,
};

const HintRules atSpiceCabinet{
    {puzzle15 < 1, pointAt("a15.mc15@a1")},
    toList,
    dialTest(spiceCabinetCode, pointAt("a15.mc15@a2.lock1"), page(SpiceCabinetCluePage, spiceAndRingKey))
        .onlyWhile(puzzle15 < 2),
    {puzzle15 < 3, pointAt("a15.mc15@a3.obj17b")},
    {puzzle15a < 1, pointAt("a15.mc15@a3.obj17c")},
    {puzzle15b < 1, pointAt("a15.mc15@a3.obj22")},
    goBack,
};

/// The sockets fill in order, so the gem in hand goes to the first empty one.
const HintRules gemToNextSocket{
    {puzzle16a < 1, dragTo(Gem, "a16.mc16@a1.spark1")}, {puzzle16b < 1, dragTo(Gem, "a16.mc16@a1.spark2")},
    {puzzle16c < 1, dragTo(Gem, "a16.mc16@a1.spark3")}, {puzzle16d < 1, dragTo(Gem, "a16.mc16@a1.spark4")},
    {puzzle16e < 1, dragTo(Gem, "a16.mc16@a1.spark5")}, {puzzle16f < 1, dragTo(Gem, "a16.mc16@a1.spark6")},
};

/// Before the orb wakes: a gem in hand, else the gems still to find. With none in hand and none left to find
/// there is nothing to say.
const HintRules atEmptySockets{
    gemToNextSocket.onlyWhile(carrying(Gem)),
    emptyBasket,
    getStarBox,
    getTinCase,
    getChisel,
    splitRock,
    toList,
    {puzzle15 < 3 || puzzle15a < 1, hotspot(15)},
    emptyTinCase,
    openStarBox,
};

const HintRules atOrb{
    atEmptySockets.onlyWhile(atStage("a1")),
    HintRules{{puzzle16 < 2, pointAt("a16.mc16@a2.obj24")}, goBack}.onlyWhile(!atStage("a1")),
};

// ---- The laboratory and its close-ups

const HintRules inLaboratory{
    getPuzzleBox,
    getBark,
    getCard,
    getPearl,
    getCrank,
    openPuzzleBox,
    openVaultDoor,
    {puzzle27 < 1 || puzzle28 < 1 || puzzle28a < 1 || puzzle29 < 1 || puzzle30 < 1 || puzzle31 < 3,
     pointAt("main3.mc22@a2.main4")},
    readCard,
    emptyApothecary,
    emptyBookcase,
    readRecipe,
    brew,
    {puzzle33 < 1, dragTo(Elixir, "main3.oc1@a1.spark")},
    {puzzle33 < 2, pointAt("main3.oc1@a2.obj47")},
    {puzzle32 < 6, pointAt("main3.mc22@a2.main4")},
    otherwise(pointAt("main3.main1")),
};

const HintRules atVaultDoor{
    toIronKey,
    {puzzle22 < 1, dragTo(IronKey, "a22.mc22@a1.spark")},
    {puzzle22 < 2, pointAt("a22.mc22@a2.main4")},
    goBack,
};

const HintRules atApothecary{
    {puzzle23 < 1, pointAt("a23.mc23@a1")},
    toCard,
    dialTest(apothecaryCode, pointAt("a23.mc23@a2.lock1"),
             page(ApothecaryCluePage, apothecaryAndStrongboxKey))
        .onlyWhile(puzzle23 < 2),
    {puzzle23 < 3, pointAt("a23.mc23@a3.obj31")},
    goBack,
};

const HintRules atBookcase{
    toKnob,
    {puzzle24 < 1, dragTo(BrassKnob, "a24.mc24@a1.spark")},
    {puzzle24 < 3, pointAt("a24.mc24@a2.zoom52")},
    goBack,
};

/// The eight drops into the pan, in the recipe's order, each after the ways to its ingredient.
const HintRules atStill{
    toRecipe,
    getBark,
    intoPan(1, WillowBark),
    toVault,
    toDew,
    intoPan(2, DewVial),
    toMarigold,
    intoPan(3, Marigold),
    toAmber,
    intoPan(4, AmberDrop),
    toSalt,
    intoPan(5, SaltCrystal),
    emptyCasket,
    intoPan(6, SilverDust),
    getRoot,
    intoPan(7, KnottedRoot),
    getPearl,
    intoPan(8, RiverPearl),
    {puzzle25 < 9, pointAt("a25.mc25@a9.obj46")},
    goBack,
};

// ---- The vault and its close-ups

const HintRules inVault{
    getJar,
    getEgg,
    {puzzle28 < 1 || puzzle28a < 1, hotspot(28)},
    getPouch,
    readCeiling,
    emptyStrongbox,
    {ipuzzle13 < 2 || ipuzzle13a < 1, openItem(MosaicCasket)},
    emptyJar,
    openEgg,
    openBirdcage,
    openPouch,
    {puzzle33 < 2, pointAt("main4.main3")},
    {puzzle32 < 6, hotspot(32)},
    otherwise(pointAt("main4.main3")),
};

const HintRules atStrongbox{
    {puzzle31 < 1, pointAt("a31.mc31@a1")},
    readCeiling,
    dialTest(strongboxCode, pointAt("a31.mc31@a2.lock1"), page(StrongboxCluePage, apothecaryAndStrongboxKey),
             "a")
        .onlyWhile(puzzle31 < 2),
    {puzzle31 < 3, pointAt("a31.mc31@a3.obj39")},
    goBack,
};

/// A counterweight in hand goes on the next chain, each chain paid for apart. With none in hand and a slot
/// free, the jar that holds them.
const HintRules counterweights{
    {carrying(Counterweight) && puzzle32 == 1, paidAs(dragTo(Counterweight, "a32.mc32@a1.spark"), 142)},
    {carrying(Counterweight) && puzzle32 == 2, paidAs(dragTo(Counterweight, "a32.mc32@a1.spark"), 143)},
    {carrying(Counterweight) && puzzle32 == 3, paidAs(dragTo(Counterweight, "a32.mc32@a1.spark"), 144)},
    {carrying(Counterweight) && puzzle32 == 4, paidAs(dragTo(Counterweight, "a32.mc32@a1.spark"), 145)},
    HintRules{getJar, emptyJar}.onlyWhile(!carrying(Counterweight) && roomInStrip),
};

const HintRules atPortal{
    getCrank,
    {puzzle32 < 1, dragTo(CrankHandle, "a32.mc32@a1.spark")},
    counterweights.onlyWhile(puzzle32 < 5),
    getCard,
    emptyApothecary,
    emptyBookcase,
    readRecipe,
    getBark,
    toVaultIngredients,
    brew,
    {puzzle33 < 1, shownInLaboratory(dragTo(Elixir, "main3.oc1@a1.spark"))},
    {puzzle33 < 2, shownInLaboratory(pointAt("main3.oc1@a2.obj47"))},
    {puzzle32 < 6, dragTo(FireFeather, "a32.mc32@a6.spark")},
    goBack,
};

// ---- The items that open

const HintRules inRodBag{
    getKnife,
    {ipuzzle1 < 1, dragTo(FoldingKnife, "iner1@a1.spark")},
    {ipuzzle1 < 2, dragTo(FoldingKnife, "iner1@a2.spark")},
    {puzzle2a < 1, hotspot(2)},
    {ipuzzle1 < 3, dragTo(LineSpool, "iner1@a1.spark")},
    solveLureBoard,
    {ipuzzle1 < 4, dragTo(FishingReel, "iner1@a1.spark")},
    getTin,
    {puzzle2 < 1, hotspot(2)},
    openTin,
    {ipuzzle1 < 5, dragTo(HookInCork, "iner1@a1.spark")},
    {ipuzzle1 < 6, pointAt("iner1@a6.obj10")},
    closeItem,
};

const HintRules inTackleTin{
    {puzzle2 < 1, hotspot(2)},
    {ipuzzle4 < 1, dragTo(CopperCoin, "iner4@a1.spark")},
    {ipuzzle4 < 2, pointAt("iner4@a2.obj9")},
    closeItem,
};

const std::vector<int> tokens{CrescentToken, TriangleToken, DiscToken};

/// Of the tokens in hand, the one taken last goes into its hollow first.
const HintRules tokensIntoHollows{
    {firstCarried(CrescentToken, tokens), dragTo(CrescentToken, "iner6@a1.i3")},
    {firstCarried(TriangleToken, tokens), dragTo(TriangleToken, "iner6@a1.i2")},
    {firstCarried(DiscToken, tokens), dragTo(DiscToken, "iner6@a1.i1")},
};

const HintRules inStarBox{
    HintRules{tokensIntoHollows, getTinCase, emptyTinCase}.onlyWhile(atStage("a1")),
    HintRules{
        {ipuzzle6 < 2, page(StarRingCluePage, spiceAndRingKey)},
        {ipuzzle6 < 3, pointAt("iner6@a3.obj17d")},
        closeItem,
    }
        .onlyWhile(!atStage("a1")),
};

const HintRules inTinCase{
    {ipuzzle7 < 1, pointAt("iner7@a1")},
    {ipuzzle7 < 2, pointAt("iner7@a2.obj19")},
    {ipuzzle7a < 1, pointAt("iner7@a2.obj20")},
    {ipuzzle7b < 1, pointAt("iner7@a2.obj21")},
    closeItem,
};

const HintRules inRecipe{
    {ipuzzle12 < 2, pointAt("iner12@a1")},
    getCard,
    emptyApothecary,
    emptyBookcase,
    getBark,
    toVault,
    toVaultIngredients,
    otherwise(hotspot(25)),
};

const HintRules inJar{
    getChisel,
    {ipuzzle14 < 1, dragTo(Chisel, "iner14@a1.spark")},
    {ipuzzle14 < 2, pointAt("iner14@a2.obj42")},
    {ipuzzle14a < 1, pointAt("iner14@a2.obj42a")},
    {ipuzzle14b < 1, pointAt("iner14@a2.obj42b")},
    {ipuzzle14c < 1, pointAt("iner14@a2.obj42c")},
    closeItem,
};

const HintRules inBirdcage{
    getList,
    readList,
    {puzzle15b < 1, hotspot(15)},
    {ipuzzle16 < 1, dragTo(WindingKey, "iner16@a1.spark")},
    {ipuzzle16 < 2, pointAt("iner16@a2.obj44")},
    closeItem,
};

std::map<std::string_view, HintRules> rules() {
    return {
        {"zoom51", {{puzzle35a < 1, page(LureBoardHint, lureHintKey)}}},
        {"zoom52", otherwise(page(GlassDoorHint, doorAndLidKey))},
        {"zoom53", otherwise(page(MosaicLidHint, doorAndLidKey))},

        {"main1", inHall},
        {"a1", {{puzzle1 < 1, pointAt("a1.mc1.obj1")}, goBack}},
        {"a2", {{puzzle2 < 1, pointAt("a2.mc2.obj2")}, {puzzle2a < 1, pointAt("a2.mc2.obj3")}, goBack}},
        {"a3", {{puzzle3 < 1, pointAt("a3.mc3@a1")}, {puzzle3 < 2, pointAt("a3.mc3@a2.obj4")}, goBack}},
        {"a4", atNet},
        {"a5", atLanding},
        {"a6", atCat},
        {"a7", atStoreDoor},
        {"a8", atLaboratoryDoor},

        {"main2", inStore},
        {"a9", {{puzzle9 < 1, pointAt("a9.mc9.obj14")}, goBack}},
        {"a10", {{puzzle10 < 1, pointAt("a10.mc10.obj23")}, goBack}},
        {"a11", {{puzzle11 < 1, pointAt("a11.mc11.obj15")}, goBack}},
        {"a12", atRock},
        {"a13",
         {{puzzle13 < 1, pointAt("a13.mc13.obj17")}, {puzzle13a < 1, pointAt("a13.mc13.obj17a")}, goBack}},
        {"a14", {{puzzle14 < 1, pointAt("a14.mc14.obj18")}, goBack}},
        {"a15", atSpiceCabinet},
        {"a16", atOrb},

        {"main3", inLaboratory},
        {"a17", {{puzzle17 < 1, pointAt("a17.mc17.obj26")}, goBack}},
        {"a18", {{puzzle18 < 1, pointAt("a18.mc18.obj27")}, goBack}},
        {"a19", {{puzzle19 < 1, pointAt("a19.mc19.obj28")}, goBack}},
        {"a20", {{puzzle20 < 1, pointAt("a20.mc20.obj29")}, goBack}},
        {"a21", {{puzzle21 < 1, pointAt("a21.mc21.obj30")}, goBack}},
        {"a22", atVaultDoor},
        {"a23", atApothecary},
        {"a24", atBookcase},
        {"a25", atStill},

        {"main4", inVault},
        {"a26", {{puzzle26 < 1, pointAt("a26.mc26.obj34")}, goBack}},
        {"a27", {{puzzle27 < 1, pointAt("a27.mc27.obj35")}, goBack}},
        {"a28",
         {{puzzle28 < 1, pointAt("a28.mc28.obj36")}, {puzzle28a < 1, pointAt("a28.mc28.obj37")}, goBack}},
        {"a29", {{puzzle29 < 1, pointAt("a29.mc29.obj38")}, goBack}},
        {"a30", {{puzzle31 < 2, hotspot(31)}, goBack}},
        {"a31", atStrongbox},
        {"a32", atPortal},

        {"iner1", inRodBag},
        {"iner4", inTackleTin},
        {"iner6", inStarBox},
        {"iner7", inTinCase},
        {"iner9", {{ipuzzle9 < 1, pointAt("iner9@a1")}, otherwise(hotspot(15))}},
        {"iner10",
         {{ipuzzle10 < 1, pointAt("iner10@a1")}, {ipuzzle10 < 2, pointAt("iner10@a2.obj32")}, closeItem}},
        {"iner11", {{puzzle23 < 2, hotspot(23)}, closeItem}},
        {"iner12", inRecipe},
        {"iner13",
         {{ipuzzle13 < 1, pointAt("iner13@a1.zoom53")},
          {ipuzzle13 < 2, pointAt("iner13@a2.obj40")},
          {ipuzzle13a < 1, pointAt("iner13@a2.obj41")},
          closeItem}},
        {"iner14", inJar},
        {"iner15",
         {{ipuzzle15 < 1, pointAt("iner15@a1")}, {ipuzzle15 < 2, pointAt("iner15@a2.obj43")}, closeItem}},
        {"iner16", inBirdcage},
        {"iner17",
         {{ipuzzle17 < 1, pointAt("iner17@a1")}, {ipuzzle17 < 2, pointAt("iner17@a2.obj45")}, closeItem}},
    };
}

} // namespace

HintData hints() {
    return {
        .rules = rules(),
        .glows = glowTargets,
        .roomGlows = roomGlowFrames,
        .pointers = pointerTargets,
        .paths = pathTargets,
        // The boards' goals are the puzzles' own; the lure board's hint has its words above its picture.
        .pageTexts = {{GlassDoorHint, "txt52"}, {MosaicLidHint, "txt54"}},
    };
}

} // namespace level4
