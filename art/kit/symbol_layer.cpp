// A layer's span, pose and keys.
#include "art/kit/symbol_data.h"

namespace kit {

// Turns what is said about a layer into stage units and, in keyed(), into the keyframes that are
// played. The Layer methods are const because they change the shared LayerData and not the handle.
// Each setter replaces the earlier value, and since rest and keys are combined only in keyed(),
// the order of at(), pivot() and key() does not matter.
platform::Point onStage(Point point) {
    return platform::Point{point.x, point.y} * stageUnitsPerUnit;
}

platform::Rect onStage(Rect area) {
    // A size can be converted like a point because the conversion only scales and never shifts.
    const platform::Point corner = onStage(Point{area.x, area.y}),
                          size = onStage(Point{area.width, area.height});
    return {corner.x, corner.y, size.x, size.y};
}

platform::Layer LayerData::keyed() const {
    platform::Layer result = layer;
    // A layer without keys gets one neutral key at frame 1, so that its resting pose still comes
    // through.
    for (const auto& [frame, key] : keys.empty() ? std::map<int, Key>{{1, {.ease = Ease::Linear}}} : keys) {
        const platform::Point place =
            platform::Point{rest.x, rest.y} + onStage(Point{key.x, key.y}) + layer.pivot;
        // Offsets and rotations add up, while scales and alphas multiply: a rest scale of 2 with a
        // key scale of .5 and scaleX of 3 gives 3 across.
        const platform::Pose pose{place.x,
                                  place.y,
                                  rest.scaleX * key.scale * key.scaleX,
                                  rest.scaleY * key.scale * key.scaleY,
                                  rest.rotation + key.rotation,
                                  rest.alpha * key.alpha};
        result.keys.push_back({frame, pose, key.ease});
    }
    // A layer whose single key equals a default Keyframe is stored without keys.
    if (result.keys == std::vector{platform::Keyframe{}})
        result.keys.clear();
    return result;
}

Layer Layer::frames(int first, int last) const {
    return from(first).until(last);
}

Layer Layer::from(int first) const {
    data_->layer.first = first;
    return *this;
}

Layer Layer::until(int last) const {
    data_->layer.last = last;
    return *this;
}

Layer Layer::at(Point place) const {
    data_->rest.x = onStage(place).x;
    data_->rest.y = onStage(place).y;
    return *this;
}

Layer Layer::scaled(double across, double down) const {
    data_->rest.scaleX = across;
    data_->rest.scaleY = down;
    return *this;
}

Layer Layer::rotated(double degrees) const {
    data_->rest.rotation = degrees;
    return *this;
}

Layer Layer::alpha(double amount) const {
    data_->rest.alpha = amount;
    return *this;
}

Layer Layer::pivot(Point point) const {
    data_->layer.pivot = onStage(point);
    return *this;
}

Layer Layer::key(int frame, Key pose) const {
    // A second key on the same frame replaces the first.
    data_->keys[frame] = pose;
    return *this;
}

Layer Layer::hidden() const {
    data_->layer.hidden = true;
    return *this;
}

Layer Layer::passive() const {
    data_->layer.passive = true;
    return *this;
}

Layer Layer::additive() const {
    data_->layer.additive = true;
    return *this;
}

Layer Layer::masked(Rect window) const {
    data_->layer.mask = onStage(window);
    return *this;
}

} // namespace kit
