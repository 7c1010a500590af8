// Which drawing each item has, and how it is posed in the inventory.
#include "art/level1/props.h"

#include "art/level1/props/things.h"

#include <algorithm>

using namespace kit;

namespace level1::art {
namespace {

using namespace things;

// The turn, in degrees, and the scale apply only to the icon; prop() uses the drawing as it is.
struct FlatProp {
    Item item;
    Node (*draw)();
    double iconTurn, iconScale;
};

// Fixing the book at compile time gives a function without arguments, which is what the draw
// pointer needs.
template <Item book> Node bound() {
    return closedBook(book);
}

constexpr FlatProp flatProps[] = {
    {Cane, cane, 42, 1.14},
    {BrassKey, brassKey, -42, .98},
    {Candle, candle, 24, .96},
    {Scroll, scroll, -36, 1},
    {Paper, writtenPaper, -8, .86},
    {MoonBook, bound<MoonBook>, -9, .86},
    {IronKey, ironKey, -42, .98},
    {WindingKey, windingKey, -42, .84},
    {Diary, bound<Diary>, 8, .86},
    {IvoryButton, ivoryButton, 0, .74},
    {Matchbox, matchbox, 0, .96},
    {StarBook, bound<StarBook>, -9, .86},
    {Bag, bag, 0, .98},
    {Wallet, wallet, 12, .82},
    {SunBook, bound<SunBook>, -9, .86},
    {SilverKey, silverKey, -42, 1.04},
    {BlankNote, blankNote, 8, .86},
    {CopperKey, copperKey, -42, 1.02},
    {Ledger, bound<Ledger>, 8, .88},
};

struct BoxProp {
    Item item;
    Coffer (*build)();
    double steepness, iconScale;
};

// The four boxes of the steps grow with their icons: their sizes are the only clue to their order.
constexpr BoxProp boxProps[] = {
    {PuzzleBox, puzzleBox, .3, .9},    {Casket, [] { return casket(); }, .45, .86},
    {AntiqueBox, antiqueBox, .8, .96}, {TinyBox, strongbox, .3, .46},
    {SmallBox, chest, .3, .63},        {MiddleBox, crate, .3, .8},
    {LargeBox, trunk, .3, .98},
};

// A null result means the item is not a box and has to be looked up with flatOf().
const BoxProp* boxOf(Item item) {
    const BoxProp* found = std::ranges::find(boxProps, item, &BoxProp::item);
    return found == std::end(boxProps) ? nullptr : found;
}

// The item must have a row in flatProps, because the search result is dereferenced directly. Call
// this only after boxOf() has returned null.
const FlatProp& flatOf(Item item) {
    return *std::ranges::find(flatProps, item, &FlatProp::item);
}

// Boxes are turned in space before projection, and a steepness of .3 becomes .42 to show more of
// the top. Flat drawings are simply rotated in the plane.
Node posed(Item item) {
    constexpr double boxTurn = 22, extraSteepness = .12;
    if (const BoxProp* box = boxOf(item))
        return portrait(box->build(), boxTurn, box->steepness + extraSteepness).scaled(box->iconScale);
    const FlatProp& flat = flatOf(item);
    return flat.draw().scaled(flat.iconScale).rotated(flat.iconTurn);
}

} // namespace

Node prop(Item item) {
    const BoxProp* box = boxOf(item);
    return box ? portrait(box->build(), 0, box->steepness) : flatOf(item).draw();
}

// The outline is added after scaling, so iconScale does not thin or thicken it.
Node icon(Item item) {
    return posed(item).filtered(keyline());
}

} // namespace level1::art
