// The keeper's hidden store under the forecourt. Its things stand in the room itself: toys that open with a
// tap, a cash box and a plaster block that wait for items.
#include "levels/level2/level2.h"

namespace level2 {
namespace {

const View oilcloth{puzzle35, {{offers("", Oilcloth)}}};
const View clawHammer{puzzle38, {{offers("", ClawHammer)}}};

/// A toy that opens at a touch on its key, drawer or tipper and shows what it hides. Opening it is no
/// progress of its own: taking what it holds is.
View toy(Variable variable, std::string_view object, Item item) {
    return {variable, {{tap("fix", "t1", false)}, {offers(object, item)}}};
}

const View cashBox{
    .variable = puzzle36,
    .stages = {{accepts(BrassKey)}, {offers("oc1", LampTin)}},
    .cues = {atFrame(2, "sound5"), atFrame(4, "cub")},
};

const View plasterBlock{
    .variable = puzzle37,
    .stages = {{lockedSpot(NeedsLever, 0), accepts(ClawHammer)}, {offers("oc2", Penknife)}},
    .cues = {atFrame(3, "hammer")},
};

} // namespace

Scene store() {
    return {
        .label = "main6",
        .clips = {{"cloth", oilcloth},
                  {"hammer", clawHammer},
                  {"box", cashBox},
                  {"stone", plasterBlock},
                  {"fish", toy(puzzle39, "oc3", BrassKey)},
                  {"matchbox", toy(puzzle40, "oc4", Match)},
                  {"car", toy(puzzle41, "oc5", Screwdriver)}},
        .specialHint = StoreGlows,
        // The cash box and the block take their items even with the tin or the tube open over them.
        .clipsTakeDropsUnderItems = true,
    };
}

} // namespace level2
