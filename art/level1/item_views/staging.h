// What the item close-ups share: loose sprites, movements, and things that open like a book.
#pragma once

#include "art/level1/props/things.h"
#include "art/level_kit/movement.h"

namespace level1::art::item_views {

using namespace kit;
using level_kit::View;

inline constexpr Rect window = level_kit::closeUpWindow;
inline constexpr Point middle = window.centre();

/// Lit as it would be at `place`, but centred on the origin, so that its layer can move and turn it.
Picture loose(const View& view, const Node& paint, Point place);

/// Eased drawings of the frames strictly between two still ones. They pass quickly, so they are baked
/// coarser.
void addMovement(Symbol& clip, const View& view, int before, int after, Rect within,
                 const std::function<Node(double share)>& draw);

/// The clue that the player has paid for, hidden until then.
void addClueMark(Symbol& clip, const std::string& name, const Node& clue);

/// Something lying on a table that is seen from above. The shadow grows with its thickness.
Node lying(const Node& thing, double thickness);

/// A blurred patch of shade.
Node softShadow(const Path& outline, double softness, double strength);

/// The shadow round a coffer's base and the one it throws to the right.
Node shadowOf(const Coffer& coffer, const Stance& stance);

/// Shut or open, a book or a wallet lies turned as the player first finds it, so the eye never moves:
/// this turns a drawing that lies square about the middle of the window.
Placement slant();
/// A point, a key or a touch area of something that lies square, once it lies turned.
Point slanted(Point point);
Key slanted(Key pose, Point place);
std::vector<Point> slanted(Rect area);

/// A book or a wallet seen from above. All three drawings fill `area`, which is hinged on its left.
struct Folder {
    Rect area;
    double scale;
    Facing cover, left, right;
    Node edges;                ///< What shows beneath the cover while it is shut.
    Node ribbon{};             ///< What lies on the right half once it is open, in the folder's units.
    Colour leaves = "#d8c49a"; ///< The edges that show along the foot and the outer side of each open half.

    /// From the folder's own units to the stage, once it lies open and turned about the middle of the window.
    Placement onRight() const;
    /// The same, as if it lay square.
    Placement squareRight() const;
};

/// It lies turned at frame 1, where it can be tapped, slides aside and lies open from frame `open` on.
/// `addContents` lays things on its right half, beneath the cover.
void addUnfolding(Symbol& clip, const View& view, const Folder& folder, int open,
                  const std::function<void(int firstSeen)>& addContents = {});

/// The place-keeping ribbon of an open book: down the gutter of its right page and out at the foot.
Node ribbon(Item book);

/// One side of an open book, with the board that shows round its pages.
Facing page(Item book, bool onLeft, const Node& writing);

} // namespace level1::art::item_views
