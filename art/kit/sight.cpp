// Looking at a room from anywhere.
#include "art/kit/sight.h"

namespace kit {

// Carries boxes, wall areas and drawings from a sight's own measurements to the camera's, adding
// the origin before anything is projected.
Node Sight::faces(Box box, Colour colour) const {
    const Position near = place({box.left, box.bottom, box.front}),
                   far = place({box.right, box.top, box.back});
    return camera.recedingFaces({near.x, far.x, near.y, far.y, near.z, far.z}, colour);
}

Rect Sight::onStage(Rect area, double z) const {
    // A facing wall keeps its proportions, so one projected corner and the scale at that depth
    // give the whole area.
    const Point corner = front(z)(area.point(0, 0));
    return {corner.x, corner.y, area.width * scale(z), area.height * scale(z)};
}

Node standing(const Sight& sight, const Node& drawing, Position foot, double shadowRadius) {
    return Node{contactShadow(shadowRadius), drawing}.at(sight.at(foot));
}

} // namespace kit
