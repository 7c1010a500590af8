// Level 3's hints. Each view lists its rows in order, and the first that holds gives the hint: its own steps
// first, then whatever else stands in their way, in whichever room that is. The frames of the hands and drag
// paths are listed in hint_targets.h.
#include "levels/level3/level3.h"

namespace level3 {
namespace {

consteval Hint pointAt(std::string_view clip) {
    return hand(frameFor(pointerTargets, clip));
}

/// A hand that takes an item from its cell to what takes it.
consteval Hint dragTo(Item item, std::string_view clip) {
    return dragItem(item, frameFor(pathTargets, clip));
}

const HintRules goBack = otherwise(backArrow);
const HintRules closeItem = otherwise(pointAt("closeBtn"));

/// One of the six weapons still hangs behind the armoury's wall.
const Condition weaponsWaiting =
    puzzle22a < 1 || puzzle22b < 1 || puzzle22c < 1 || puzzle22d < 1 || puzzle22e < 1 || puzzle22f < 1;

// ---- Single steps, each with the glow that leads to it

const HintRules getPole{puzzle1 < 1, hotspot(PoleGlow)};
const HintRules getStone{puzzle2 < 1, hotspot(RiverStoneGlow)};
const HintRules splitBones{puzzle3 < 2, hotspot(BonesGlow)};
const HintRules freeBeetle{puzzle4 < 2, hotspot(ColumnDrumGlow)};
const HintRules drainBasin{puzzle5 < 2, hotspot(BasinGlow)};
const HintRules cleanNiche{puzzle6 < 2, hotspot(NicheGlow)};

const HintRules getVine{puzzle7 < 1, hotspot(VineGlow)};
const HintRules getBlade{puzzle8 < 1, hotspot(SpadeBladeGlow)};
const HintRules getTablet{puzzle9 < 1, hotspot(TabletGlow)};
const HintRules openAltar{puzzle10 < 2, hotspot(AltarGlow)};
const HintRules getFruit{puzzle11 < 2, hotspot(ThornBushGlow)};
const HintRules armWarrior{puzzle12 < 3, hotspot(WarriorGlow)};
const HintRules armHuntress{puzzle13 < 3, hotspot(HuntressGlow)};
// The casket's hotspot only shows once the wall of beasts has sunk; until then the wall itself glows.
const HintRules solveBeastWall{puzzle14 < 1, hotspot(BeastWallGlow)};
const HintRules getCasket{puzzle14 < 2, hotspot(CasketNicheGlow)};

const HintRules getRing{puzzle15 < 1, hotspot(DoorRingGlow)};
const HintRules getBranch{puzzle16 < 1, hotspot(BranchGlow)};
const HintRules openBox{puzzle17 < 5, hotspot(BuriedBoxGlow)};
const HintRules emptyArmoury{weaponsWaiting, hotspot(ArmouryGlow)};
const HintRules setSeal{puzzle19 < 2, hotspot(GateSocketGlow)};

const HintRules makeJuice{ipuzzle1 < 3, openItem(ClayBowl)};
/// The blade, once the branch and the vine are found too.
const HintRules makeSpade{puzzle8 >= 1 && puzzle7 >= 1 && puzzle16 >= 1 && ipuzzle3 < 3,
                          openItem(SpadeBlade)};
const HintRules readTablet{ipuzzle2 < 1 && puzzle9 >= 1, openItem(Tablet)};
const HintRules openCasket{ipuzzle4 < 2 && puzzle14 >= 2, openItem(Casket)};

/// Everything that the beetle and the lizard take, for the buried box's lid: the court's finds, and the
/// fruit of the hall for the juice.
const HintRules toBeetleAndLizard{getStone,  splitBones, freeBeetle, getPole,   drainBasin,
                                  openAltar, getFruit,   makeJuice,  cleanNiche};

/// Before the gate: the armoury's weapons in the guardians' hands, and the casket from behind their door.
const HintRules toSeal{armWarrior, armHuntress, solveBeastWall, getCasket};

// ---- The rooms

const HintRules inCourt{
    getPole,
    getStone,
    splitBones,
    freeBeetle,
    drainBasin,
    makeJuice,
    cleanNiche,
    makeSpade,
    readTablet,
    openCasket,
    {puzzle14 < 2, pointAt("main1.main2")},
    otherwise(pointAt("main1.main3")),
};

const HintRules inHall{
    getVine,
    getBlade,
    getTablet,
    readTablet,
    openAltar,
    getFruit,
    {ipuzzle1 < 3 && puzzle5 >= 2, openItem(ClayBowl)},
    makeSpade,
    toSeal,
    {ipuzzle4 < 2, openItem(Casket)},
    otherwise(pointAt("main2.main1")),
};

const HintRules inGarden{
    getRing, getBranch, readTablet, makeSpade, openBox, emptyArmoury, openCasket, setSeal,
};

// ---- The court's close-ups

const HintRules atBones{
    getStone,
    {puzzle3 < 1, dragTo(RiverStone, "a3.mc3@a1.spark")},
    {puzzle3 < 2, pointAt("mc3@a2.obj3")},
    goBack,
};

const HintRules atColumnDrum{
    getStone,
    splitBones,
    {puzzle4 < 1, dragTo(BoneShard, "a4.mc4@a1.spark")},
    {puzzle4 < 2, pointAt("mc4@a2.obj4")},
    goBack,
};

const HintRules atBasin{
    getPole,
    {puzzle5 < 1, dragTo(Pole, "a5.mc5@a1.spark")},
    {puzzle5 < 2, pointAt("mc5@a2.obj6")},
    goBack,
};

const HintRules atNiche{
    getPole,
    drainBasin,
    openAltar,
    getFruit,
    makeJuice,
    {puzzle6 < 1, dragTo(BowlOfJuice, "a6.mc6@a1.spark")},
    {puzzle6 < 2, pointAt("mc6@a2.obj7")},
    goBack,
};

// ---- The hall's close-ups

const HintRules atAltar{
    {puzzle10 < 1, pointAt("mc10@a1")},
    {puzzle10 < 2, pointAt("mc10@a2.obj12")},
    goBack,
};

const HintRules atThornBush{
    openAltar,
    {puzzle11 < 1, dragTo(Cloth, "a11.mc11@a1.spark")},
    {puzzle11 < 2, pointAt("mc11@a2.obj13")},
    goBack,
};

/// What a guardian waits for beyond the weapons in hand: the ring and the key of the armoury, and its
/// painted wall's clue.
const HintRules toArmoury{
    getRing, toBeetleAndLizard, getTablet, {ipuzzle2 < 1, openItem(Tablet)}, getBranch, openBox,
};

// Weapons in hand go to their places first; then the way to those still behind the wall.
const HintRules atWarrior{
    {ipuzzle1a < 1 && puzzle22a >= 1, dragTo(Spear, "a12.mc12@a1.q1")},
    {ipuzzle1b < 1 && puzzle22b >= 1, dragTo(Shield, "a12.mc12@a1.q2")},
    {ipuzzle1c < 1 && puzzle22c >= 1, dragTo(Sword, "a12.mc12@a1.q3")},
    toArmoury,
    {puzzle22a < 1 || puzzle22b < 1 || puzzle22c < 1, hotspot(ArmouryGlow)},
    goBack,
};

const HintRules atHuntress{
    {ipuzzle1d < 1 && puzzle22d >= 1, dragTo(Bow, "a13.mc13@a1.s1")},
    {ipuzzle1e < 1 && puzzle22e >= 1, dragTo(Quiver, "a13.mc13@a1.s2")},
    {ipuzzle1f < 1 && puzzle22f >= 1, dragTo(HandAxe, "a13.mc13@a1.s3")},
    toArmoury,
    {puzzle22d < 1 || puzzle22e < 1 || puzzle22f < 1, hotspot(ArmouryGlow)},
    goBack,
};

// ---- The garden's close-ups

// The lid takes the beetle and the lizard in either order, both brought to the middle of the lid, and
// whichever is missing is looked for.
const HintRules atBuriedBox{
    getBlade,
    getBranch,
    getVine,
    {ipuzzle3 < 3, openItem(SpadeBlade)},
    {puzzle17 < 1, dragTo(Spade, "a17.mc17@a1.spark")},
    {puzzle17 < 2, pointAt("mc17@a2")},
    {puzzle17 < 3 && ipuzzle2a < 1 && puzzle4 >= 2, dragTo(StoneBeetle, "a17.mc17@a3.spark")},
    {puzzle17 < 3 && ipuzzle2b < 1 && puzzle6 >= 2, dragTo(StoneLizard, "a17.mc17@a3.spark")},
    toBeetleAndLizard.onlyWhile(puzzle17 < 3),
    {puzzle17 >= 3 && puzzle17 < 4, page(KeyPage, clueKey)},
    {puzzle17 >= 3 && puzzle17 < 5, pointAt("mc17@a5.obj17")},
    HintRules{goBack}.onlyWhile(puzzle17 >= 3),
};

/// The six weapons behind the opened columns, in the order of their variables.
const HintRules takeWeapons{
    {puzzle22a < 1, pointAt("mc18@a5.obj19")}, {puzzle22b < 1, pointAt("mc18@a5.obj20")},
    {puzzle22c < 1, pointAt("mc18@a5.obj21")}, {puzzle22d < 1, pointAt("mc18@a5.obj22")},
    {puzzle22e < 1, pointAt("mc18@a5.obj23")}, {puzzle22f < 1, pointAt("mc18@a5.obj24")},
};

const HintRules atArmoury{
    getRing,
    {puzzle18 < 1, dragTo(DoorRing, "a18.mc18@a1.spark")},
    toBeetleAndLizard,
    openBox,
    {puzzle18 < 2, dragTo(ArmouryKey, "a18.mc18@a2.spark")},
    {puzzle18 < 3, pointAt("mc18@a3")},
    HintRules{getTablet, {ipuzzle2 < 1, openItem(Tablet)}, {weaponsWaiting, page(WallPage, clueKey)}, goBack}
        .onlyWhile(puzzle18 < 4),
    takeWeapons,
    goBack,
};

const HintRules atGateSocket{
    getRing,
    toBeetleAndLizard,
    openBox,
    emptyArmoury,
    toSeal,
    {ipuzzle4 < 2, openItem(Casket)},
    {puzzle19 < 1, dragTo(Seal, "a19.mc19@a1.spark")},
    {puzzle19 < 2, pointAt("mc19@a2.zoom52")},
};

// ---- The items that open

const HintRules inBowl{
    openAltar,
    getFruit,
    {ipuzzle1 < 1, dragTo(ThornFruit, "iner1@a1.spark")},
    getStone,
    splitBones,
    {ipuzzle1 < 2, dragTo(BoneShard, "iner1@a2.spark")},
    {ipuzzle1 < 3, pointAt("iner1@a3.obj26")},
    closeItem,
};

// The tablet leaves the strip before the last weapon is taken, so it always has the armoury to point to.
const HintRules inTablet{getRing, toBeetleAndLizard, getBranch, openBox, emptyArmoury, closeItem};

const HintRules inSpadeBlade{
    getBranch,
    {ipuzzle3 < 1, dragTo(Branch, "iner3@a1.spark")},
    getVine,
    {ipuzzle3 < 2, dragTo(Vine, "iner3@a2.spark")},
    {ipuzzle3 < 3, pointAt("iner3@a3.obj18")},
    closeItem,
};

const HintRules inCasket{
    {ipuzzle4 < 1, pointAt("iner4@a1")},
    {ipuzzle4 < 2, pointAt("iner4@a2.obj25")},
    closeItem,
};

std::map<std::string_view, HintRules> rules() {
    return {
        {"zoom51", otherwise(page(PairsHintPage, pairsHintKey))},
        {"zoom52", otherwise(page(BlocksHintPage, blocksHintKey))},

        {"main1", inCourt},
        {"a1", {{puzzle1 < 1, pointAt("a1.obj1")}, goBack}},
        {"a2", {{puzzle2 < 1, pointAt("a2.obj2")}, goBack}},
        {"a3", atBones},
        {"a4", atColumnDrum},
        {"a5", atBasin},
        {"a6", atNiche},

        {"main2", inHall},
        {"a7", {{puzzle7 < 1, pointAt("a7.obj9")}, goBack}},
        {"a8", {{puzzle8 < 1, pointAt("a8.obj10")}, goBack}},
        {"a9", {{puzzle9 < 1, pointAt("a9.obj11")}, goBack}},
        {"a10", atAltar},
        {"a11", atThornBush},
        {"a12", atWarrior},
        {"a13", atHuntress},
        {"a14", {{puzzle14 < 2, pointAt("a14.mc14@a2.obj14")}, goBack}},

        {"main3", inGarden},
        {"a15", {{puzzle15 < 1, pointAt("a15.obj15")}, goBack}},
        {"a16", {{puzzle16 < 1, pointAt("a16.obj16")}, goBack}},
        {"a17", atBuriedBox},
        {"a18", atArmoury},
        {"a19", atGateSocket},

        {"iner1", inBowl},
        {"iner2", inTablet},
        {"iner3", inSpadeBlade},
        {"iner4", inCasket},
    };
}

} // namespace

HintData hints() {
    return {.rules = rules(), .glows = glowTargets, .pointers = pointerTargets, .paths = pathTargets};
}

} // namespace level3
