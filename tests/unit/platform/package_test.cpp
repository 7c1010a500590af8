// Damaged and hostile packages are refused with a reason.
#include "platform/display/stage.h"
#include "platform/package/zip.h"
#include "platform/render/canvas.h"
#include "tests/support/test_data.h"
#include "tests/unit/platform/sample_library.h"

namespace {

using namespace platform;

// Opening and looking up the entry point share one try block, so a refusal at either step comes
// back as its text. The undamaged sample gets through the first and fails at the second, as it
// holds no code.
std::string refusalOf(const std::string& bytes) {
    try {
        Package::open(bytes, "Sample")->entryPoint<void()>("start");
    } catch (const PackageError& error) {
        return error.what();
    }
    return "accepted";
}

// Takes a plain function pointer, so the lambdas passed here must capture nothing. Each call
// starts from a new library, and no change leaks into the next case.
std::string changed(void (*change)(Library&)) {
    Library library = sample::library();
    change(library);
    return writePackage(library);
}

// Replaces the entry after the package has been written, which allows contents that writePackage
// would not produce from a Library.
std::string withFile(const std::string& path, const std::string& content) {
    Archive files = unzipped(writePackage(sample::library()));
    files[path] = content;
    return zipped(files);
}

// Each new symbol places the one before it twice, so the tree doubles with every round: 30 short
// entries stand for 2^30, over a billion, placed copies of the last symbol.
void multiply(Library& library) {
    for (int index = 0; index < 30; ++index) {
        const Layer previous{.symbol = int(library.symbols.size()) - 1};
        library.symbols.push_back({.layers = {previous, previous}});
    }
}

TEST(Package, RefusesWhatItCouldNotShowSafely) {
    const std::string sound = writePackage(sample::library());
    // The indices follow sample::library(): 0 is the square, 2 is Door and 4 is Shelf. Setting the
    // first layer of symbol 2 to symbol 2 therefore makes Door contain itself.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Sample"},
        {sound.substr(0, sound.size() / 2), "not a zip"},
        {sound, "holds no code"},
        {changed([](Library& it) { it.code = "no machine runs this"; }), "cannot load the code"},
        {changed([](Library& it) { it.name = "Other"; }), "the package Other"},
        {changed([](Library& it) { it.symbols[2].layers[0].symbol = 2; }), "places itself"},
        {changed([](Library& it) { it.symbols[0].layers[0].picture = 0; }), "unknown picture"},
        {changed([](Library& it) { it.symbols[2].frames = 0; }), "impossible length"},
        {changed([](Library& it) { it.symbols[2].layers[0].pivot.x = 1e300; }), "out of range"},
        {changed([](Library& it) { it.exports["Lost"] = 9; }), "names no symbol"},
        {changed(multiply), "too large"},
        {withFile("manifest.json", R"({"name": "Sample", "engine": 0})"), "another version"},
        {withFile("symbols.json", std::string(200'000, '[') + std::string(200'000, ']')), "too deep"},
        {withFile("symbols.json", '[' + support::repeated("{},", 300'000) + "{}]"), "too large"},
    };
    for (const auto& [bytes, reason] : cases)
        EXPECT_TRUE(support::says(refusalOf(bytes), reason));
}

TEST(Package, APictureBlownUpBeyondAnyUseHarmsNothingElse) {
    // Shelf is left with two layers: a text stretched to an extreme size and turned by 30 degrees,
    // and above it the plain red square.
    const auto blowUp = [](Library& it) {
        it.symbols[4].layers = {{.text = TextBox{.box = {-50, -50, 100, 100}, .text = "O"},
                                 .keys = {{1, {.scaleX = -999'999, .scaleY = 900, .rotation = 30}}}},
                                {.symbol = 0}};
    };
    Stage stage;
    Domain domain(stage);
    domain.add(Package::open(changed(blowUp), "Sample"));
    Canvas canvas;
    canvas.paint(displayListOf(domain.create("Shelf", "shelf")));
    // The square covers the first pixel, so opaque red there shows that painting went on correctly
    // after the huge text.
    EXPECT_EQ(canvas.bitmap().pixels.front(), 0xffff0000);
}

TEST(Package, ALaterOneCannotReplaceASymbol) {
    Stage stage;
    // The guest has builtIn as its parent. Its own Door is the one-frame square, and it is used
    // only as long as the parent has no Door.
    Domain builtIn(stage), guest(stage, &builtIn);
    guest.add(Package::open(changed([](Library& it) { it.exports["Door"] = 0; }), "Sample"));
    EXPECT_EQ(guest.create("Door", "door").totalFrames(), 1);
    builtIn.add(Package::open(writePackage(sample::library()), "Sample"));
    // The parent got its ten-frame Door after the guest did and still wins, so the order of adding
    // does not matter.
    EXPECT_EQ(guest.create("Door", "door").totalFrames(), 10);
}

} // namespace
