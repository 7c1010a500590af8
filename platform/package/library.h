// What a package holds, as the bake makes it and the stage reads it. All lengths are stage units.
#pragma once

#include "platform/display/ease.h"
#include "platform/display/image.h"
#include "platform/package/package.h"
#include "platform/text/text_style.h"

#include <map>
#include <utility>

namespace platform {

template <class Value> using ByName = std::map<std::string, Value, std::less<>>;

struct TextBox {
    Rect box;
    TextStyle style;
    /// A caption has the id of its string; a field may have a first text, and a language of its own.
    std::string stringId, text, language;
    /// The strings that code puts into a field.
    std::vector<std::string> shows;

    bool operator==(const TextBox&) const = default;
};

struct Fill {
    Rect area;
    std::uint32_t colour = 0;

    bool operator==(const Fill&) const = default;
};

/// The pose's x and y are where the pivot lands.
struct Keyframe {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::Linear;

    bool operator==(const Keyframe&) const = default;
};

/// One child on a timeline: a symbol, a picture, a text, a fill or an unseen shape to touch.
struct Layer {
    std::string name;
    int first = 1, last = 1;

    int symbol = -1, picture = -1;
    std::optional<TextBox> text;
    std::optional<Fill> fill;
    std::vector<Point> touch;

    Point pivot;
    std::vector<Keyframe> keys;
    bool hidden = false, passive = false, additive = false;
    /// In the parent's space.
    std::optional<Rect> mask;

    bool spans(int frame) const { return frame >= first && frame <= last; }
    Pose poseAt(int frame) const;
    bool operator==(const Layer&) const = default;
};

struct Label {
    std::string name;
    int frame = 1;

    bool operator==(const Label&) const = default;
};

struct Symbol {
    /// Empty unless it is exported.
    std::string name;
    int frames = 1, framesPerSecond = 30;
    bool plays = false;
    /// In frame order.
    std::vector<Label> labels;
    std::vector<int> stops;
    std::vector<Layer> layers;

    /// 0 when there is no such label.
    int frameOf(std::string_view label) const;
};

struct Library {
    std::string name;
    /// A symbol places only symbols that come before it.
    std::vector<Symbol> symbols;
    ByName<int> exports;
    std::vector<std::shared_ptr<const Picture>> pictures;
    ByName<std::shared_ptr<const Sound>> sounds;
    /// By language, then by id.
    ByName<ByName<std::string>> texts;
    /// A shared object, or nothing.
    std::string code;

    /// In that language, else in English, else null.
    const std::string* text(std::string_view id, std::string_view language) const;
};

/// The bytes of a package file.
std::string writePackage(const Library& library);
/// Throws a PackageError unless the bytes are a sound package of that name for this engine.
Library readPackage(const std::string& bytes, std::string_view expectedName);

} // namespace platform
