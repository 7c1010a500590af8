// The country of the level map: five stretches, each a screen wide, joined by one road.
#pragma once

#include "art/kit/kit.h"

namespace menu_art {

inline constexpr int stretchCount = 5;

/// One stretch. It is drawn a little too wide, so that what straddles an edge shows on both sides.
struct Span {
    int stretch;

    double left() const { return stretch * kit::stage.width; }
    kit::Rect band(double top, double bottom) const {
        return {left() - 4, top, kit::stage.width + 8, bottom - top};
    }
    /// The multiples of `stride` in and near the stretch.
    std::vector<double> every(double stride) const;
};

/// The same draws for the same spot, whichever stretch asks.
kit::Random randomAt(const std::string& feature, double x);
/// The y at which the near ground meets the distance.
double meadow(double x);
/// The middle of the road, `x` units from the map's left edge.
kit::Point roadAt(double x);

kit::Node places(Span span);
kit::Node streams(Span span);
kit::Node road(Span span);
kit::Node wayside(Span span);

/// One stretch, counted from 0, in the coordinates of the whole map. The sky is left clear.
kit::Picture mapStretch(int stretch);

} // namespace menu_art
