// Symbols: drawings set on a timeline under the names that the game's code looks for.
// Everything here is in drawing units (1280 by 720); the bake turns them into stage units.
#pragma once

#include "art/kit/svg.h"
#include "platform/display/ease.h"
#include "platform/text/text_style.h"

#include <functional>
#include <memory>
#include <optional>

namespace kit {

using platform::Align;
using platform::Ease;
using platform::Face;
struct LayerData;
struct SymbolData;

/// The least that anything pressable measures each way, and what it should have where there is room.
inline constexpr double leastTouch = 59, goodTouch = 80;

/// A drawing as it is baked. A plain Node converts to one that is cropped to what it paints.
struct Picture {
    Picture(Node drawing) : drawing(std::move(drawing)) {}
    /// Cut to an area, which is quicker to bake. Use it for backdrops.
    Picture(Node drawing, Rect area) : drawing(std::move(drawing)), area(area) {}

    /// Pixels per stage unit: more for what is shown enlarged, less for mist and glows.
    Picture withDetail(double pixels) const;

    Node drawing;
    std::optional<Rect> area;
    double detail = 1;
};

/// Text wraps in its box and shrinks to fit it. Leave room: no language may end up below size 16.
struct TextStyle {
    double size = 24;
    Colour colour = cream;
    Face face = Face::Serif;
    bool bold = false;
    bool italic = false;
    Align align = Align::Centre;
    bool atTop = false; ///< Otherwise in the middle of its box.
    double outline = 0;
    Colour outlineColour = ink;
    bool shadow = false;
};

/// In a library field's `shows`, stands for the item names of every level.
inline constexpr const char* itemNames = "*";

/// A text field that code fills, or that shows a fixed text such as a number.
struct Field {
    Rect box;
    TextStyle style{};
    std::string text{};
    /// The ids of the strings that code puts here, so that each can be tried in this box.
    std::vector<std::string> shows{};
    /// The language of a text that never changes with the player's.
    std::string language{};
};

/// A string of the package's text files: a clip with a frame for each language, which follows the player's.
struct Caption {
    std::string id;
    Rect box;
    TextStyle style{};
};

/// A layer's pose at one frame. It turns and scales about the layer's pivot; x and y move it from its place.
struct Key {
    double x = 0, y = 0, scale = 1, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    /// Of the way from the key before to this one.
    Ease ease = Ease::QuadInOut;
};

/// One thing placed on a timeline. It spans every frame unless told otherwise.
class Layer {
public:
    explicit Layer(std::shared_ptr<LayerData> data) : data_(std::move(data)) {}

    Layer frames(int first, int last) const;
    Layer frame(int only) const { return frames(only, only); }
    Layer from(int first) const;
    Layer until(int last) const;

    Layer at(Point place) const;
    Layer at(double x, double y) const { return at({x, y}); }
    Layer scaled(double factor) const { return scaled(factor, factor); }
    Layer scaled(double across, double down) const;
    Layer rotated(double degrees) const;
    Layer alpha(double amount) const;
    /// In the layer's own coordinates.
    Layer pivot(Point point) const;
    /// The first key holds before its frame and the last one after.
    Layer key(int frame, Key pose) const;
    Layer fadeIn(int first, int last) const { return key(first, {.alpha = 0}).key(last, {}); }
    Layer fadeOut(int first, int last) const { return key(first, {}).key(last, {.alpha = 0}); }

    /// Until code shows it.
    Layer hidden() const;
    /// Lets presses through: air, glows, frames.
    Layer passive() const;
    /// Adds its light to what lies beneath.
    Layer additive() const;
    /// Shows and presses only within this area of the parent.
    Layer masked(Rect window) const;

private:
    std::shared_ptr<LayerData> data_;
};

/// Layers paint first to last. Copies share one timeline.
///
/// A press reaches the innermost named clip; pictures, texts and unnamed clips count as part of their parent.
/// Code finds names through unnamed clips, so group freely.
class Symbol {
public:
    /// Stands at its first frame until code moves it.
    explicit Symbol(int frames = 1);

    /// Plays from the moment it appears, round and round unless it meets a stopAt().
    Symbol& playing(int framesPerSecond = 30);
    Symbol& stopAt(int frame);
    Symbol& label(std::string name, int frame);
    /// A plain rectangle, which costs no picture. Its layer's alpha makes it a veil.
    Layer addFill(Rect area, Colour colour);

    Layer add(const Picture& picture);
    Layer add(const Symbol& group);
    Layer add(const Field& field) { return add("", field); }
    Layer add(const Caption& caption) { return add("", caption); }
    Layer add(std::string name, const Picture& picture);
    Layer add(std::string name, const Symbol& clip);
    Layer add(std::string name, const Field& field);
    Layer add(std::string name, const Caption& caption);
    /// An empty clip for code to fill.
    Layer holder(std::string name) { return add(std::move(name), Symbol()); }
    /// An unseen shape that takes presses for this symbol.
    Layer touch(Rect area);
    Layer touch(const std::vector<Point>& outline);

    /// Draws a movement afresh, for what a pose cannot do (a door in perspective, cloth): `pictures`
    /// drawings, from share 0 to share 1, spread over the frames. Each is a picture to bake and hold, so keep
    /// them few.
    void flipbook(int first, int last, int pictures, const std::function<Picture(double share)>& draw);

    int frameCount() const;
    int frameOf(const std::string& label) const;
    /// Whether a dotted path of names leads anywhere, on any frame.
    bool has(const std::string& path) const;
    /// Round the touch shapes of the clip at a dotted path, or its origin if it has none. "mc6@a4.t1" looks
    /// at mc6 as it stands at a4. Throws if there is no such clip.
    Rect boundsOf(const std::string& path) const;

    /// For the bake.
    const std::shared_ptr<SymbolData>& data() const { return data_; }

private:
    std::shared_ptr<SymbolData> data_;
};

/// A hotspot or a drop target.
Symbol touchArea(Rect area);
/// Something to press. The area grows about its middle to the least size for a finger.
Symbol pressable(const Picture& picture, Rect area);
/// One frame for each picture: a dial's faces, a button up and down.
Symbol faces(const std::vector<Picture>& pictures);
/// Holds a group, and has a labelled frame for each language, which follows the player's as a caption does.
Symbol languageFramed(const Symbol& group);

/// At namespace scope, puts a symbol into a package under a name. `bake look` shows it by that name.
struct Export {
    Export(std::string package, std::string name, std::function<Symbol()> make);
};

bool isExported(const std::string& package, const std::string& name);
/// Made once, however often it is asked for. Throws if there is none.
Symbol exported(const std::string& package, const std::string& name);

} // namespace kit
