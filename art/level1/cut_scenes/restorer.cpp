// The restorer, who is only ever a silhouette in a hat and a long coat.
#include "art/level1/cut_scenes/cast.h"

#include <algorithm>

namespace level1::art::cut_scenes {
namespace {

// Draws a walker from behind and in profile, each as a function of a phase in degrees, one full
// turn being two steps. cycle() samples that turn into walkingPoses pictures, and stride() gives
// the index of the one to show. The feet stand near y 0 and heights run negative. reach is both
// the area of each picture and the room rimmed() makes for its filter, so a larger drawing needs a
// larger reach.
constexpr Rect reach{-70, -196, 140, 204};
constexpr Colour coatSheen = "#222846";

Node rimmed(const Node& figure) {
    const Node room = rect(reach, black).opacity(0); // A filter measures a drawing without its strokes.
    return Node{room, figure}.filtered(rimLight({.8, -.7}, .6));
}

Node legFromBehind(double lifted) {
    const Path leg = "M2 -70 H17 L14.5 -12 Q18 -5 17.5 0 H4.5 Q4 -6 5.5 -12Z";
    return fill(leg, silhouette).at(-lifted * 1.5, -lifted * 11);
}

// Only one foot is off the floor at a time: at phase 90 the right leg is up by 11, at 270 the
// mirrored one, and at 0 both stand. The body rises by 1.4 with each lift.
Node fromBehind(double phase) {
    const double sway = sine(phase);
    const Path coat = Path("M-7 -160 L-11 -153 Q-22 -150 -24 -142 L-18 -106")
                          .curveTo({-25, -80}, {-29 + 3 * sway, -46 - 2 * sway})
                          .curveTo({-12, -40}, {3 * sway, -44})
                          .curveTo({14, -40}, {29 + 3 * sway, -46 + 2 * sway})
                          .curveTo({25, -80}, {18, -106})
                          .lineTo({24, -142})
                          .curveTo({22, -150}, {11, -153})
                          .lineTo({7, -160})
                          .close();
    const Node head{
        oval({0, -166}, {8.6, 11}, silhouette),
        fill("M-21 -170 Q-14 -175 -10.5 -175 L-8.5 -186 Q-4 -189 0 -186.5 Q4 -189 8.5 -186 L10.5 -175 "
             "Q14 -176 21 -173 Q12 -167 0 -167.5 Q-12 -167 -21 -170Z M-12 -162 L-12 -150 H12 V-162 L0 -156Z",
             silhouette)};
    const Node arms{line(polyline({{-20, -143}, {-28, -114}, {-28, -90 - 3 * sway}}), silhouette, 11),
                    oval({-27.5, -82 - 3 * sway}, {4, 6}, silhouette),
                    line("M20 -143 L30 -116 L38 -98", silhouette, 11), oval({40, -91}, {4, 6}, silhouette)};
    // Moved down 30 before it is turned, the lantern swings about a point above it, which the
    // second move puts at the hand.
    const Node lamp = lantern().scaled(.72).at(0, 30).rotated(6 * sway).at(40, -88);
    const double bob = -1.4 * std::abs(sway);
    return {rimmed({legFromBehind(std::max(sway, 0.)), legFromBehind(std::max(-sway, 0.)).scaled(-1, 1),
                    Node{fill(coat, silhouette), head, arms}.at(sway, bob)}),
            glow({24, -72}, {14, 34}, "#c87030", .6).clipped(coat), lamp.at(sway, bob)};
}

/// `pace` is 1 for a walk and 0 for standing.
Node legInProfile(double phase, double pace) {
    constexpr Point hip{0, -92};
    // At full pace the thigh swings 22 degrees either way, at rest 4. The knee keeps a bend of 6
    // and adds up to 40 as the leg comes forward, while cosine(phase + 25) is positive.
    const double swing = (4 + 18 * pace) * sine(phase),
                 bend = 6 + 40 * pace * std::max(cosine(phase + 25), 0.);
    const Point knee = hip + polar({44}, 86 - swing), ankle = knee + polar({43}, 86 - swing + bend);
    const Path shoe = "M-5 -4 H4 Q8 1 16 2.4 Q20 4 19 7 H3 L0 5.6 V7 H-6Z";
    return {line(segment(hip, knee), silhouette, 16),
            line(segment(knee, ankle - Point{0, 2}), silhouette, 11.5),
            fill(shoe, silhouette).rotated((bend - swing - 6) * .6).at(ankle)};
}

// The wider line of coatSheen leaves .5 showing on each side of the dark one, so that the sleeve
// stands out from the coat. It stops three quarters of the way to the hand, where the thinner
// wrist goes on.
Node armInProfile(Point elbow, Point hand) {
    const Path course = polyline({{-1, -141}, elbow, between(elbow, hand, .75)});
    return {line(course, coatSheen, 11.6), line(course, silhouette, 10.6),
            line(segment(elbow, hand), silhouette, 6), oval(hand, {5.4, 4}, silhouette)};
}

Node inProfile(double phase, double pace, bool carrying) {
    const double open = pace * std::abs(sine(phase));
    const Path coat = Path("M-10 -162 L-8 -151 C-17 -144 -15 -124 -11 -108")
                          .curveTo({-19, -84}, {-22 - 10 * open, -48 - 5 * open})
                          .curveTo({-4, -40}, {17 + 9 * open, -47})
                          .curveTo({16, -84}, {13, -108})
                          .curveTo({19, -136}, {9, -148})
                          .lineTo({10, -153})
                          .close();
    const Point hand = carrying ? carriedBox + Point{-4, 2} : Point{6 - 20 * sine(phase), -86};
    const Point elbow = carrying ? Point{4, -112} : Point{-2 - 9 * sine(phase), -114};
    const Node tailoring =
        line("M-11 -109 H13 M-11 -104 H13 M-4 -103 Q-10 -76 -11 -47 M8 -103 Q9 -76 11 -48", coatSheen, .6);
    const Path scarf =
        Path("M8 -152 Q0 -151 -8 -155").curveTo({-17, -150}, {-17 - 7 * pace - 4 * open, -132 - 8 * open});
    const Node figure{legInProfile(phase, pace),
                      legInProfile(phase + 180, pace),
                      fill(coat, silhouette),
                      tailoring,
                      armInProfile(elbow, hand),
                      hatInProfile().at(4, -166),
                      line(scarf, "#40141f", 4.6).squareEnded()};
    // With the legs together the soles reach about 2 below the floor, hence the lift of 2. Parted
    // legs reach less far down, so the body sinks by up to 3 to follow.
    return rimmed(figure.at(0, 3 * open - 2));
}

std::vector<Picture> cycle(const std::function<Node(double phase)>& draw, double detail) {
    std::vector<Picture> poses;
    // The last phase stops one step short of 360, which would repeat pose 0.
    for (int pose = 0; pose < walkingPoses; ++pose)
        poses.push_back(Picture(draw(360. * pose / walkingPoses), reach).withDetail(detail));
    return poses;
}

} // namespace

// Holds each pose for three frames, so 7 gives pose 2, and starts over after the last. Negative
// counts give pose 0.
int stride(int frames) {
    constexpr int framesPerPose = 3;
    return std::max(frames, 0) / framesPerPose % walkingPoses;
}

Node hatInProfile() {
    return fill("M-9 -6 H9 L9.5 -2 L12.5 3 L9.5 4.5 L9 10 Q5 12.5 3 12 V17 H-7 V8 Q-10 3 -9 -6Z "
                "M-19 -7 Q-14 -7 -11 -9 L-9 -20 Q-3 -19 1 -21 Q7 -22 8 -19 L11 -8 Q17 -7 22 -3 Q0 -3 -19 -7Z",
                silhouette)
        .stroked(silhouette, 1);
}

std::vector<Picture> walkWithLantern(double detail) {
    return cycle(fromBehind, detail);
}

std::vector<Picture> walkInProfile(bool carrying, double detail) {
    return cycle([carrying](double phase) { return inProfile(phase, 1, carrying); }, detail);
}

// At pace 0, phase 90 swings the legs 4 degrees apart each way, and the coat hangs closed.
Picture standingWithBox(double detail) {
    return Picture(inProfile(90, 0, true), reach).withDetail(detail);
}

} // namespace level1::art::cut_scenes
