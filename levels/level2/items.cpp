// The five items that open for a closer look, and when spent items leave the inventory.
#include "levels/level2/level2.h"

namespace level2 {
namespace {

// These three hold the answers of the inner door's gauges, the setting drum and the almanac box. The
// strip also carries the ring diagram, the way into the ring tumbler.
const View printedStrip{ipuzzle1, {{tap("fix")}, {theEnd()}}};
const View logbook{ipuzzle2, {{tap("bookop")}, {theEnd()}}};
const View almanacCard{ipuzzle5, {{tap("bookop")}, {theEnd()}}};

/// Where the tin and the tube can be worked. In the store the plaster block takes every drop until it is
/// broken.
const Condition inForecourt = inScene("main1");
const Condition inStoreCleared = inScene("main6") && puzzle37 >= 1;

const View lampTin{
    .variable = ipuzzle3,
    .stages = {{lockedSpot(NeedsTool), accepts(Penknife, {.when = inForecourt || inStoreCleared})},
               {lockedSpot(NeedsTool), accepts(Screwdriver, {.when = inForecourt || inStoreCleared})},
               {offers("iobj3", RedFilter)}},
    .cues = {atFrame(4, "gum"), atFrame(21, "gum")},
};

const View documentTube{
    .variable = ipuzzle4,
    .stages = {{tap("fix")},
               {lockedSpot(NeedsTool),
                accepts(Match, {.when = inForecourt || inScene("main2") || inStoreCleared})},
               {offers("iobj4", LockerKey)}},
    .cues = {atFrame(4, "capop"), atFrame(63, "capop")},
};

} // namespace

ItemData items() {
    return {
        .kinds = SilverMirror,
        .LastFNo = 39,
        .nameBase = itemNameBase,
        .closeUps = {{1, PrintedStrip, printedStrip},
                     {2, Logbook, logbook},
                     {3, LampTin, lampTin},
                     {4, DocumentTube, documentTube},
                     {5, AlmanacCard, almanacCard}},
        // The strip stays until the gauges are set, however the player came by their answer.
        .usedUp = {{ipuzzle3 >= 3, useUp(LampTin)},
                   {puzzle15 >= 3, useUp(Logbook)},
                   {ipuzzle4 >= 3, useUp(DocumentTube)},
                   {puzzle8 >= 1, useUp(PrintedStrip)}},
        // The sixth thing taken from the chest leads back to the workshop.
        .afterUsedUp = {{inScene("zoom1") && chestEmptied(), goTo("main4")}},
    };
}

} // namespace level2
