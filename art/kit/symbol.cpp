// Putting layers and labels on a timeline.
#include "art/kit/symbol_data.h"
#include "platform/languages.h"

#include <algorithm>
#include <stdexcept>

namespace kit {
namespace {

// Records a timeline as data. The calls that add something append a LayerData to the symbol's
// shared SymbolData and return a Layer over that same record, so later calls on the Layer still
// change what the symbol holds. Text and shapes are turned into stage units on the way in, while a
// Picture keeps its drawing units. The functions at the end build common kinds of symbol out of
// these calls.
std::uint32_t packed(Colour colour) {
    return std::uint32_t(colour.red << 16 | colour.green << 8 | colour.blue);
}

platform::TextBox textBox(Rect box, const TextStyle& style) {
    return {.box = onStage(box),
            .style = {style.size * stageUnitsPerUnit, packed(style.colour), style.face, style.bold,
                      style.italic, style.align, style.atTop, style.outline * stageUnitsPerUnit,
                      packed(style.outlineColour), style.shadow}};
}

// The reference stays valid as the vector grows, because the vector holds pointers. Callers find
// the new layer again with back(), so nothing else may be appended in between.
LayerData& append(SymbolData& symbol, std::string name = {}) {
    LayerData& added = *symbol.layers.emplace_back(std::make_shared<LayerData>());
    added.layer.name = std::move(name);
    return added;
}

} // namespace

Picture Picture::withDetail(double pixels) const {
    Picture copy = *this;
    copy.detail = pixels;
    return copy;
}

Symbol::Symbol(int frames) : data_(std::make_shared<SymbolData>()) {
    data_->symbol.frames = frames;
}

Symbol& Symbol::playing(int framesPerSecond) {
    data_->symbol.plays = true;
    data_->symbol.framesPerSecond = framesPerSecond;
    return *this;
}

Symbol& Symbol::stopAt(int frame) {
    data_->symbol.stops.push_back(frame);
    return *this;
}

Symbol& Symbol::label(std::string name, int frame) {
    if (frame < 1 || frame > frameCount())
        throw std::runtime_error("the label " + name + " lies outside its timeline");
    auto& labels = data_->symbol.labels;
    // Keeps labels ordered by frame, with a newcomer after those already on its frame: given
    // labels at 1, 5 and 9, another at 5 goes in just before the 9.
    labels.insert(std::ranges::upper_bound(labels, frame, {}, &platform::Label::frame),
                  {std::move(name), frame});
    return *this;
}

Layer Symbol::addFill(Rect area, Colour colour) {
    append(*data_).layer.fill = {onStage(area), packed(colour)};
    return Layer(data_->layers.back());
}

Layer Symbol::add(const Picture& picture) {
    append(*data_).picture = picture;
    return Layer(data_->layers.back());
}

Layer Symbol::add(const Symbol& group) {
    return add("", group);
}

Layer Symbol::add(std::string name, const Picture& picture) {
    // The name goes to a clip, so the picture is wrapped in a one-frame symbol.
    return add(std::move(name), faces({picture}));
}

Layer Symbol::add(std::string name, const Symbol& clip) {
    // Shares the clip's record instead of copying it, so later changes to the clip show wherever
    // it was placed.
    append(*data_, std::move(name)).symbol = clip.data_;
    return Layer(data_->layers.back());
}

Layer Symbol::add(std::string name, const Field& field) {
    auto& text = append(*data_, std::move(name)).layer.text.emplace(textBox(field.box, field.style));
    text.text = field.text;
    text.shows = field.shows;
    text.language = field.language;
    return Layer(data_->layers.back());
}

Layer Symbol::add(std::string name, const Caption& caption) {
    append(*data_, std::move(name)).layer.text.emplace(textBox(caption.box, caption.style)).stringId =
        caption.id;
    return Layer(data_->layers.back());
}

Layer Symbol::touch(Rect area) {
    return touch({area.point(0, 0), area.point(1, 0), area.point(1, 1), area.point(0, 1)});
}

Layer Symbol::touch(const std::vector<Point>& outline) {
    auto& shape = append(*data_).layer.touch;
    for (Point point : outline)
        shape.push_back(onStage(point));
    return Layer(data_->layers.back());
}

void Symbol::flipbook(int first, int last, int pictures, const std::function<Picture(double)>& draw) {
    const int length = last - first + 1;
    // With more pictures than frames, some spans would end before they start.
    pictures = std::min(pictures, length);
    // Multiplying before dividing makes the spans meet without gaps: 4 pictures over frames 1 to
    // 10 get 1-2, 3-5, 6-7 and 8-10. A lone picture is drawn at share 0, which avoids dividing by
    // zero.
    for (int index = 0; index < pictures; ++index)
        add(draw(pictures > 1 ? double(index) / (pictures - 1) : 0))
            .frames(first + index * length / pictures, first + (index + 1) * length / pictures - 1);
}

int Symbol::frameCount() const {
    return data_->symbol.frames;
}

int Symbol::frameOf(const std::string& name) const {
    // A result of 0 means no such label, since label() refuses frames below 1.
    if (const int frame = data_->symbol.frameOf(name))
        return frame;
    throw std::runtime_error("no label " + name);
}

Symbol touchArea(Rect area) {
    Symbol symbol;
    symbol.touch(area);
    return symbol;
}

Symbol pressable(const Picture& picture, Rect area) {
    const double width = std::max(area.width, leastTouch), height = std::max(area.height, leastTouch);
    Symbol symbol = faces({picture});
    // An area 40 wide at x = 10 has its middle at 30, so it becomes 59 wide from x = 0.5. The
    // picture is not resized.
    symbol.touch(Rect{area.centre().x - width / 2, area.centre().y - height / 2, width, height});
    return symbol;
}

Symbol faces(const std::vector<Picture>& pictures) {
    Symbol symbol(int(pictures.size()));
    for (int frame = 1; frame <= symbol.frameCount(); ++frame)
        symbol.add(pictures[frame - 1]).frame(frame);
    return symbol;
}

Symbol languageFramed(const Symbol& group) {
    Symbol symbol(int(platform::languages.size()));
    for (const platform::LanguageInfo& language : platform::languages)
        symbol.label(std::string(language.key), platform::languageNumber(language.key));
    symbol.add(group);
    return symbol;
}

} // namespace kit
