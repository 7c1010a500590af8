// Posing a symbol and photographing it.
#include "tools/bake/look.h"

#include "platform/display/node.h"
#include "platform/display/stage.h"
#include "platform/render/canvas.h"
#include "platform/render/png.h"
#include "tools/bake/symbols.h"
#include "tools/bake/texts.h"

#include <cmath>
#include <sstream>

namespace bake {
namespace {

using namespace platform;

constexpr std::uint32_t groundColour = 0x2c333d, touchColour = 0x00ff66;

// Only the first mark splits: "a=b=c" at '=' gives "a" and "b=c".
std::pair<std::string, std::string> splitAt(char mark, const std::string& text) {
    const auto place = text.find(mark);
    if (place == text.npos)
        throw std::runtime_error(text + " lacks a " + mark);
    return {text.substr(0, place), text.substr(place + 1)};
}

// Each new clip is added after those already on the stage. look() therefore creates the ground
// first, to have it lie beneath.
Clip create(Stage& stage, const std::string& package, const std::string& symbol) {
    auto library = std::make_shared<Library>(Library{.name = package});
    addSymbols(*library, {symbol});
    addOwnTexts(*library);
    const Clip clip(instantiate(stage.state(), library, library->exports.at(symbol)));
    clip.setName(symbol);
    stage.root().addChild(clip);
    return clip;
}

Clip at(const Clip& symbol, const std::string& path) {
    return path == "." ? symbol : symbol[path];
}

void go(const Clip& clip, const std::string& place) {
    // A label wins over a number: "12" means frame 12 only if the clip has no label "12". An empty
    // place does not count as a number.
    const bool numbered = !clip.frameOf(place) && std::isdigit(place[0]);
    numbered ? clip.gotoAndStop(std::stoi(place)) : clip.gotoAndStop(place);
}

// Goes down from the node, and leaves out a hidden node with all that is in it.
void outlineTouchShapes(const Node& node, DisplayList& list) {
    if (!node.visible)
        return;
    if (node.layer && !node.layer->touch.empty()) {
        // The outline is the box of the node's bounds on the stage, not the touch shape itself.
        // Its edges lie inside the box: one at x = 10 that is 100 wide gets its right edge from
        // 108 to 110.
        const Rect box = node.toStage()(node.bounds());
        for (Rect edge : {Rect{box.x, box.y, box.width, 2}, Rect{box.x, box.bottom() - 2, box.width, 2},
                          Rect{box.x, box.y, 2, box.height}, Rect{box.right() - 2, box.y, 2, box.height}})
            list.push_back({.area = edge, .colour = touchColour});
    }
    for (const auto& child : node.children)
        outlineTouchShapes(*child, list);
}

Bitmap photograph(Canvas& canvas, const Stage& stage, const Clip& symbol, const Look& request) {
    // Hiding comes before showing, so a path that is in both lists is shown. Both are done for
    // each picture, after its frame has been set.
    for (const std::string& path : request.hidden)
        at(symbol, path).hide();
    for (const std::string& path : request.shown)
        at(symbol, path).show();
    DisplayList list = displayListOf(stage.root());
    // The list is painted from first to last: the ground colour goes to its front to lie beneath
    // everything, and the touch outlines to its end to lie on top.
    list.insert(list.begin(), {.area = stageArea, .colour = groundColour});
    if (request.touchShapes)
        outlineTouchShapes(*symbol.node(), list);
    canvas.paint(list);
    return canvas.bitmap();
}

/// Shrinks a picture by `columns` each way into one cell of the sheet.
void paste(Bitmap& sheet, const Bitmap& picture, int cell, int columns) {
    const int width = picture.width / columns, height = picture.height / columns;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Cells fill the sheet row by row. With 3 columns, cell 4 goes to row 1, column 1,
            // both counted from 0.
            std::uint32_t& pixel =
                sheet.pixels[(cell / columns * height + y) * sheet.width + cell % columns * width + x];
            for (int shift : {0, 8, 16, 24}) {
                // Each channel is the mean of a block of columns by columns pixels. With 3
                // columns, sample 5 is row 1, column 2 of nine. The channels are joined by |=, so
                // the pixel has to be zero before, and a cell can be pasted only once.
                std::uint32_t sum = 0;
                for (int sample = 0; sample < columns * columns; ++sample)
                    sum += picture.pixels[(y * columns + sample / columns) * picture.width + x * columns +
                                          sample % columns] >>
                               shift &
                           255;
                pixel |= sum / (columns * columns) << shift;
            }
        }
}

Bitmap contactSheet(const std::vector<Bitmap>& pictures) {
    // Five pictures give 3 columns and (5 + 2) / 3 = 2 rows. A single picture gives one column and
    // keeps its full size. There must be at least one picture, since the first gives the sheet its
    // size.
    const int count = int(pictures.size()), columns = int(std::ceil(std::sqrt(count)));
    Bitmap sheet(pictures[0].width, pictures[0].height / columns * ((count + columns - 1) / columns));
    for (int cell = 0; cell < count; ++cell)
        paste(sheet, pictures[cell], cell, columns);
    return sheet;
}

} // namespace

void look(const Look& request) {
    Stage stage;
    stage.setLanguage(request.language);
    if (!request.ground.empty()) {
        const auto [package, symbol] = splitAt(':', request.ground);
        create(stage, package, symbol);
    }
    // Only this symbol may be moved below, never the ground. A centre at (300, 20) stays, as both
    // coordinates have to be under 50.
    const Clip symbol = create(stage, request.package, request.symbol);
    // What is drawn round its own origin is shown in the middle.
    if (const Point centre = symbol.bounds().centre(); centre.x < 50 && centre.y < 50)
        symbol.setPosition(stageArea.centre());
    // Each path is looked up when its turn comes, so a move can reach a clip that is there only
    // because of an earlier move.
    for (const std::string& move : request.moves) {
        const auto [path, place] = splitAt('=', move);
        go(at(symbol, path), place);
    }

    Canvas canvas;
    std::vector<Bitmap> pictures;
    if (request.sheet.empty()) {
        pictures.push_back(photograph(canvas, stage, symbol, request));
    } else {
        // ".=1,5,open" makes three pictures of the symbol. The same clips are used throughout, so
        // each place starts from the state that the one before has left.
        const auto [path, places] = splitAt('=', request.sheet);
        std::istringstream list(places);
        for (std::string place; std::getline(list, place, ',');) {
            go(at(symbol, path), place);
            pictures.push_back(photograph(canvas, stage, symbol, request));
        }
    }
    writePng(contactSheet(pictures), request.file);
}

} // namespace bake
