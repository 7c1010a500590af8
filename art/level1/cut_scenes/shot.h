// One shot of a cut scene: pictures that move in front of a moving camera.
#pragma once

#include "art/level1/house/craft.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/view.h"
#include "art/shell/countryside.h"

namespace level1::art::cut_scenes {

using namespace house;
using namespace level_kit;
using namespace menu_art;

/// The light of the antique box.
inline constexpr Colour violet = "#9a52ff";

/// From 0 at one frame to 1 at another, evenly.
double ramp(int frame, int first, int last);
/// The same, starting and ending gently.
double glide(int frame, int first, int last);
/// From 0 up to 1 and back.
double swell(int frame, int first, int last);
/// A flame's unsteadiness, from 0 to 1.
double flicker(int frame);

/// The point of the set that is in the middle of the screen. The camera never looks past the set's edges.
struct Framing {
    Point centre = stage.centre();
    double zoom = 1;
};

Framing blend(Framing from, Framing to, double share);

/// Where a picture's origin is on the set at each frame of the shot, counted from 0.
using Motion = std::function<Key(int frame)>;

Motion standingAt(Point place, double scale = 1);

/// Everything is keyed on the film's own timeline, so that a resumed film is right at whatever label it
/// opens.
class Shot {
public:
    Shot(Symbol film, int first, int length) : film_(std::move(film)), first_(first), length_(length) {}

    /// Before anything is added.
    void camera(std::function<Framing(int frame)> framing) { framing_ = std::move(framing); }
    void pan(Framing from, Framing to);

    /// It is on the timeline only from the first frame to the last on which it can be seen.
    Layer add(const Picture& picture, const Motion& motion = standingAt({}));
    Layer add(const Symbol& clip, const Motion& motion);
    /// Shows one of several pictures at each frame.
    void addPoses(const std::vector<Picture>& poses, const std::function<int(int frame)>& choice,
                  const Motion& motion = standingAt({}));

    /// Covers the screen with a colour, as strongly as `strength` says at each frame.
    void wash(Colour colour, const std::function<double(int frame)>& strength);
    /// Out of black at the start and into it at the end, over so many frames.
    void fade(int in, int out);
    void cue(const std::string& label, int frame) { film_.label(label, first_ + frame); }

private:
    Layer keyed(Layer layer, const Motion& motion, int first, int last) const;
    Layer keyedWhileSeen(Layer layer, const Motion& motion) const;

    Symbol film_;
    int first_, length_;
    std::function<Framing(int)> framing_ = [](int) { return Framing{}; };
};

} // namespace level1::art::cut_scenes
