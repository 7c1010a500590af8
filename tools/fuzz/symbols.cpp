// Any manifest, symbols and texts inside a sound zip. What is accepted is created, played, pressed and drawn.
// An input is one JSON object that holds those three files by their names.
#include "platform/display/stage.h"
#include "platform/package/zip.h"
#include "platform/render/canvas.h"
#include "platform/storage/json.h"
#include "tests/support/mutator.h"
#include "tests/unit/platform/sample_library.h"
#include "tools/fuzz/fuzz.h"

// Lays the members of a JSON input over the files of a sample package, opens the result and drives
// every exported symbol. The base archive is built once at program start and serves both fuzz and
// the mutator. The mutator usually parses the bytes, changes the value and writes JSON again, so
// that inputs get as far as Package::open. A PackageError there is an accepted refusal.
extern "C" std::size_t LLVMFuzzerMutate(char* bytes, std::size_t size, std::size_t room);

using namespace platform;

namespace {

/// The sample, with a symbol that uses whatever the others leave at its default.
Archive seedFiles() {
    Library library = sample::library();
    auto picture = std::make_shared<Picture>();
    picture->area = {1, 1, 120, 120};
    Bitmap pixel(1, 1);
    pixel.pixels = {0x80808080};
    picture->measure(pixel);
    // The length is given because the bytes contain zeros, at the first of which a string made
    // from the bare literal would end.
    picture->bands = {
        std::string("RIFF\x1a\0\0\0WEBPVP8L\x0d\0\0\0\x2f\0\0\0\x10\x07\x10\x11\x11\x88\x88\xfe\x07\0", 34)};
    library.pictures = {picture};
    library.sounds["knock"] = std::make_shared<Sound>(Sound{"knock", "OggS", 1});
    const std::vector<Keyframe> keys{{2, {5, 5, 2, 2, 30, .9}}, {4, {9, 9, 3, -1, 90, .8}, Ease::BackOut}};
    const TextStyle style{20, 1, Face::Sans, true, true, Align::End, true, 2, 1, true};
    const TextBox text{{1, 1, 200, 50}, style, "", "Hello", "arabic"};
    library.symbols.push_back(
        {.frames = 5,
         .framesPerSecond = 60,
         .plays = true,
         .stops = {5},
         .layers = {{.last = 5, .picture = 0, .pivot = {1, 1}, .keys = keys, .additive = true},
                    {.name = "words", .last = 5, .text = text, .keys = keys},
                    {.name = "door", .first = 2, .last = 4, .symbol = 2, .keys = keys}}});
    // Exports refer to symbols by index, so this has to follow the push_back above.
    library.exports["All"] = int(library.symbols.size()) - 1;
    return unzipped(writePackage(library));
}

const Archive seed = seedFiles();

SaveValue seedInput() {
    const SaveValue input = SaveValue::object();
    // The other files of the archive are left out, since the input is a JSON object and holds only
    // JSON values.
    for (const auto& [name, content] : seed)
        if (name.ends_with(".json"))
            input.set(name, *parseJson(content));
    return input;
}

void visit(const Clip& clip) {
    clip.bounds();
    clip.currentLabel();
    for (const std::string& label : clip.labels())
        clip.gotoAndStop(label);
    // The jumps above leave the clip stopped at its last label. This sets it playing again, so
    // that advancing the stage moves it, and the children visited next are those present after
    // this jump.
    clip.gotoAndPlay(2);
    for (const Clip& child : clip.children())
        visit(child);
}

void show(const std::shared_ptr<Package>& package, bool drawn) {
    // Static, so that one canvas serves all inputs.
    static Canvas canvas;
    Stage stage;
    Domain domain(stage);
    domain.add(package);
    for (const auto& [name, index] : package->library()->exports)
        stage.root().addChild(domain.create(name, name));
    visit(stage.root());
    stage.setLanguage("thailand");
    for (const Point point : {Point{2, 2}, {60, 60}, {250, 230}}) {
        stage.press(point);
        stage.advance(35);
        stage.release(point);
        canvas.prepare(upcomingPictures(stage.root()));
        // The exchange gives the flag's old value and clears it, so at most the first of the three
        // points is painted. The display list is still built for each of them.
        if (const DisplayList list = displayListOf(stage.root()); std::exchange(drawn, false))
            canvas.paint(list);
    }
}

} // namespace

void fuzz(const std::string& input) {
    Archive files = seed;
    // The loop's own variable keeps the parsed value alive while its members are walked. Input
    // that does not parse falls back to a default value. A name found in the seed replaces that
    // file, and any other name adds one.
    for (const SaveValue contents = parseJson(input).valueOr({});
         const auto& [name, value] : contents.members())
        files[name] = toJson(value);
    // The choice to draw comes from the input's hash, not from chance, so an input that failed
    // while drawing draws again when it is run again.
    try {
        // Drawing takes far longer than all the rest.
        show(Package::open(zipped(files), "Sample"), std::hash<std::string>()(input) % 8 == 0);
    } catch (const PackageError&) {
    }
}

/// Changing bytes alone would seldom get past the JSON parser.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* bytes, std::size_t size, std::size_t room,
                                               unsigned start) {
    support::Mutator mutator(start);
    // One time in four libFuzzer changes the raw bytes, which also gives the parser broken text.
    if (mutator.below(4) == 0)
        return LLVMFuzzerMutate(bytes, size, room);
    const SaveValue parsed = parseJson({bytes, size}).valueOr({});
    // Input that does not parse, or lacks the symbols, is replaced by the seed, so there is always
    // a full set of files to change.
    const SaveValue input = parsed.has("symbols.json") ? parsed : seedInput();
    mutator.confuse(input);
    // copy writes at most room bytes and returns how many it wrote. Longer JSON is cut off there.
    return toJson(input).copy(bytes, room);
}
