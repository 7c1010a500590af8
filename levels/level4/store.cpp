// The store room under the eaves: the star box, the tin case, the chisel in the barrel head, the rock with a
// gem in its crack, the basket of beans, the storekeeper's list, the spice cabinet and the orb's stand.
#include "level_engine/level.h"
#include "levels/level4/level4.h"

#include <algorithm>
#include <array>

namespace level4 {
namespace {

using platform::Clip;

/// The page of the hint box that shows the cabinet's fruits.
constexpr int cabinetCluePage = 1;

const View starBox{puzzle9, {{offers("obj14", StarBox)}}};
const View tinCase{puzzle10, {{offers("obj23", TinCase)}}};
const View chisel{puzzle11, {{offers("obj15", Chisel)}}};

// The chisel is set in the crack and struck three times; the rock falls open on its gem, and the chisel
// comes back for the stoneware jar.
const View rock{
    .variable = puzzle12,
    .stages = {{locked(SealedHard), accepts(Chisel, {.sound = "", .givenBack = ipuzzle14 < 1})},
               {offers("obj17e", Gem)}},
    .cues = {atFrame(11, "stoneattach"), atFrame(20, "stoneattach"), atFrame(21, "stoneattach"),
             atFrame(29, "robro")},
};

const View basket{puzzle13, {{offers("obj17", Gem), offers("obj17a", Gem, puzzle13a)}}};
const View storekeepersList{puzzle14, {{offers("obj18", PaperRoll)}}};

const Condition listRead = ipuzzle9 >= 1;

// The cover swings up on four dials of painted fruit. The fruits that the list ticks open the doors on two
// gems and a winding key.
const View spiceCabinet{
    .variable = puzzle15,
    .stages = {{tap("wood")},
               {coveredUntil(listRead, ClueFirst), openLock({.answer = spiceCabinetCode,
                                                             .clueKnown = listRead,
                                                             .wrongMessage = WrongCombination,
                                                             .openingSound = "click1",
                                                             .pressSound = "Marrowsnd"})},
               {offers("obj17b", Gem), offers("obj17c", Gem, puzzle15a),
                offers("obj22", WindingKey, puzzle15b)}},
    .cues = {atFrame(5, "cub")},
    .clueMark = {{slide1, 2, cabinetCluePage}},
};

/// The sockets round the orb's cradle, which fill in this order.
constexpr std::array<Variable, 6> sockets{puzzle16a, puzzle16b, puzzle16c, puzzle16d, puzzle16e, puzzle16f};

bool seated(const Level& level, int socket) {
    return level.state[sockets[socket - 1]] >= 1;
}

/// An empty socket sparkles; a filled one shows its gem.
void showSocket(const Step& step, int socket) {
    const bool filled = seated(step.level, socket);
    step.clip.child("i", socket).gotoAndStop(filled ? 2 : 1);
    const Clip holder = step.clip.child("spark", socket);
    holder.setVisible(!filled);
    if (!filled)
        holder.addChild(step.level.closeUps.sparkle(socket));
}

/// Each gem let go over the stand clicks into the next empty socket. With the sixth the gems light round the
/// rim and the orb wakes.
StepAction socketsTakeGems() {
    return [](Step& step) {
        for (int socket = 1; socket <= std::ssize(sockets); ++socket)
            showSocket(step, socket);
        step.onDrop = [&step](int item, const Clip& held) {
            Level& level = step.level;
            int socket = 1;
            while (socket <= std::ssize(sockets) && seated(level, socket))
                ++socket;
            if (item != Gem || socket > std::ssize(sockets) || !step.clip.overlaps(held))
                return;
            level.state.set(sockets[socket - 1], 1);
            showSocket(step, socket);
            level.sounds.playsoundk("glassf");
            // The last three gems count as steps.
            if (socket > 3)
                level.progress.NProgresscheck();
            level.drag.spend(Gem);
            if (socket == std::ssize(sockets))
                step.finish();
        };
    };
}

const View orbStand{
    .variable = puzzle16,
    .stages = {{lockedSpot({.remarks = {{always, EmptyHollows}}}), socketsTakeGems()},
               {offers("obj24", Orb)}},
    .cues = {atFrame(12, "maglow")},
};

/// The gems already seated round the stand, as the room shows them.
void seatedGems(Level& level) {
    const Clip stand = level.gameMc["mc16"];
    for (int socket = 1; socket <= std::ssize(sockets); ++socket)
        stand.child("i", socket).gotoAndStop(seated(level, socket) ? 2 : 1);
}

const std::vector<Rule> refresh{
    {always, stopped({"mc9", "mc10", "mc11", "mc12", "mc13", "mc14", "mc15", "mc16"})},
    {puzzle9 >= 1, hide({"mc9.obj14", "mov9"})},
    {puzzle10 >= 1, hide({"mc10.obj23", "mov10"})},
    {puzzle11 >= 1, hide({"mc11.obj15", "mov11"})},
    {puzzle12 >= 1, moveTo("mc12", "a2")},
    {puzzle12 >= 2, hide({"mc12.obj17e", "mov12"})},
    {puzzle13 >= 1, hide({"mc13.obj17"})},
    {puzzle13a >= 1, hide({"mc13.obj17a"})},
    {puzzle13 >= 1 && puzzle13a >= 1, hide({"mov13"})},
    {puzzle14 >= 1, hide({"mc14.obj18", "mov14"})},
    {puzzle15 >= 2, moveTo("mc15", "a2")},
    {puzzle15 >= 3 && puzzle15a >= 1 && puzzle15b >= 1, hide({"mov15"})},
    {puzzle16 < 1, seatedGems},
    {puzzle16 >= 1, moveTo("mc16", "a2")},
    {puzzle16 >= 2, hide({"mc16.obj24", "mov16"})},
    {puzzle16 >= 2, completeTask(UnsealLaboratory)},
};

} // namespace

Scene store() {
    return {
        .label = "main2",
        .closeUps = {{9, starBox},
                     {10, tinCase},
                     {11, chisel},
                     {12, rock},
                     {13, basket},
                     {14, storekeepersList},
                     {15, spiceCabinet},
                     {16, orbStand}},
        .refresh = refresh,
        .specialHint = StoreGlows,
        .specialGlows = storeGlowSlots(),
    };
}

} // namespace level4
