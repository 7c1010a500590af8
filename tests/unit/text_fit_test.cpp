// Every string of every language, laid out in each box in which the game shows it.
#include "art/kit/symbol.h"
#include "levels/level1/items.h"
#include "levels/level2/items.h"
#include "levels/level3/items.h"
#include "levels/level4/items.h"
#include "platform/languages.h"
#include "platform/package/library.h"
#include "platform/paths.h"
#include "platform/storage/storage.h"
#include "platform/text/text_block.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace platform;

/// Each level's item names follow its own base, and may skip items that lie nowhere.
const std::map<std::string, int, std::less<>> itemNameBases{
    {"VRN_1", level1::itemNameBase},
    {"VRN_2", level2::itemNameBase},
    {"VRN_3", level3::itemNameBase},
    {"VRN_4", level4::itemNameBase},
};
// Numbers from base + 1 to base + 60 are tried; those without an English text are skipped.
constexpr int maxItems = 60;

/// A box, and how large it comes out on the stage.
struct Slot {
    // Both pointers lead into the fixture's libraries, which must neither move nor go while slots
    // exist.
    const Library* library;
    const TextBox* box;
    double scale;

    // Lets a set keep a box once when it is reached by several ways at the same scale; at another
    // scale it counts as a new slot.
    auto operator<=>(const Slot&) const = default;
};

std::vector<Library> shippedLibraries() {
    const Storage folder(packagesFolder());
    std::vector<Library> libraries;
    for (const std::string& file : *folder.list())
        if (file.ends_with(".zip"))
            libraries.push_back(readPackage(*folder.read(file), file.substr(0, file.find('.'))));
    return libraries;
}

/// What grows or shrinks as it appears is judged at its largest.
double scaleOf(const Layer& layer) {
    // A layer without keyframes keeps its size. With keyframes the search starts at 0, so that one
    // shown at .5 and .8 gives .8 and not 1.
    double largest = layer.keys.empty() ? 1 : 0;
    for (const Keyframe& key : layer.keys)
        largest = std::max(largest, std::abs(key.pose.scaleY));
    return largest;
}

// Walks down nested symbols and multiplies the scales on the way: .8 outside and .5 inside make
// .4. The result is capped at 1, so text that is enlarged on the stage is still judged by its size
// in the box. A negative symbol means that the layer has no child.
void collectSlots(const Library& library, int symbol, double scale, std::set<Slot>& slots) {
    for (const Layer& layer : library.symbols[symbol].layers)
        if (layer.text)
            slots.insert({&library, &*layer.text, std::min(1., scale * scaleOf(layer))});
        else if (layer.symbol >= 0)
            collectSlots(library, layer.symbol, scale * scaleOf(layer), slots);
}

/// These go to the mail client or the clipboard, never to the screen.
bool leavesTheGame(const std::string& id) {
    return id.starts_with("mail") || id.starts_with("shared");
}

// The parameter is the key of one language. Problems are gathered in a set instead of failing at
// once, so one run reports them all, sorted and without repeats.
struct TextFits : testing::TestWithParam<std::string_view> {
    void tryText(const Slot& slot, const std::string& name, const std::string& text,
                 std::string_view language) {
        const TextFit fit = TextBlock(text, slot.box->box, slot.box->style, language).fit();
        if (fit.missingGlyphs > 0)
            problems.insert(name + " has a missing glyph: " + text);
        // What counts is the size on the stage: text fitted at 20 in a box shown at half scale is
        // judged as 10. The .01 absorbs rounding.
        if (fit.overflows || fit.size * slot.scale < smallestLegibleSize - .01)
            problems.insert(name + " is too long for its box of " + std::to_string(int(slot.box->box.width)) +
                            'x' + std::to_string(int(slot.box->box.height)) + " (size " +
                            std::to_string(int(fit.size * slot.scale)) + "): " + text);
        // A label among others of its size that shrinks further than this looks like a mistake beside them.
        if (fit.size < slot.box->style.size * .75)
            problems.insert(name + " shrinks from " + std::to_string(int(slot.box->style.size)) + " to " +
                            std::to_string(int(fit.size)) + " in its box: " + text);
    }

    void tryString(const Slot& slot, const Library& owner, const std::string& id) {
        // Noted even if the text then fits badly, since the closing check asks only whether some
        // box shows it.
        tried.insert(id);
        tryText(slot, owner.name + ' ' + id, *owner.text(id, GetParam()), GetParam());
    }

    // Tries the item names of all levels in one slot, whichever library the box belongs to.
    void tryItemNames(const Slot& slot) {
        for (const Library& level : libraries) {
            if (!level.name.starts_with("VRN_"))
                continue;
            const auto base = itemNameBases.find(level.name);
            if (base == itemNameBases.end()) {
                // A new level without an entry in itemNameBases has to fail here, or its names
                // would go unchecked.
                problems.insert(level.name + " is a level whose item names are not known here");
                continue;
            }
            for (int number = base->second + 1; number <= base->second + maxItems; ++number)
                if (level.text("txt" + std::to_string(number), "english"))
                    tryString(slot, level, "txt" + std::to_string(number));
        }
    }

    // A box may have its own string, a fixed text and a list of further strings, and each is
    // tried. A fixed text is laid out only in the run for its own language. In the list,
    // kit::itemNames stands for the item names of the levels, while other ids belong to the box's
    // library.
    void trySlot(const Slot& slot) {
        if (!slot.box->stringId.empty())
            tryString(slot, *slot.library, slot.box->stringId);
        if (slot.box->language == GetParam())
            tryText(slot, "a fixed text", slot.box->text, GetParam());
        for (const std::string& id : slot.box->shows)
            id == kit::itemNames ? tryItemNames(slot) : tryString(slot, *slot.library, id);
    }

    const std::vector<Library> libraries = shippedLibraries();
    std::set<std::string> tried, problems;
};

TEST_P(TextFits, InItsBox) {
    std::set<Slot> slots;
    // Exported symbols are the starting points, at full scale; a box that none of them reaches
    // gets no slot.
    for (const Library& library : libraries)
        for (const auto& [name, symbol] : library.exports)
            collectSlots(library, symbol, 1, slots);
    for (const Slot& slot : slots)
        trySlot(slot);
    // Finds strings that no slot tried, so that a new text cannot escape the layout check. The
    // English texts serve as the list of ids.
    for (const Library& library : libraries)
        for (const auto& [id, text] : library.texts.at("english"))
            if (!tried.contains(id) && !leavesTheGame(id))
                problems.insert(library.name + ' ' + id + " has no box");

    std::string report;
    for (const std::string& problem : problems)
        report += problem + '\n';
    EXPECT_TRUE(problems.empty()) << report;
}

std::vector<std::string_view> languageKeys() {
    std::vector<std::string_view> keys;
    for (const LanguageInfo& language : languages)
        keys.push_back(language.key);
    return keys;
}

// Makes one test per language, named after its key. GoogleTest accepts only letters, digits and
// underscores in such names.
INSTANTIATE_TEST_SUITE_P(Every, TextFits, testing::ValuesIn(languageKeys()),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
