// Where sound comes from: ringing bodies, noise, pulses and throats. Each lasts as long as its level's curve.
#pragma once

#include "art/kit/sound/wave.h"

#include <string>
#include <string_view>

namespace kit::sound {

/// One way in which a body vibrates, and how long it takes to die away.
struct Partial {
    double hertz, level, seconds;
};
using Body = std::vector<Partial>;

/// The body, set ringing by a wave.
Wave resonate(const Wave& force, const Body& body);
/// The body, struck once. The longer the contact, the softer the blow.
Wave strike(const Body& body, double contactSeconds);

/// A seed of its own for one part of a sound, so that its parts do not share their noise.
std::string joined(std::string_view seed, std::string_view part);

/// The same seed gives the same noise.
Wave noise(std::string_view seed, const Curve& level);
/// Ticks at random times and of random strength: fire, paper, gravel.
Wave crackle(std::string_view seed, const Curve& perSecond, const Curve& level);
/// Ticks at a rate that strays by `jitter`, from 0 to 1: a hinge, a ratchet, an engine.
Wave pulses(std::string_view seed, const Curve& perSecond, double jitter, const Curve& level);
Wave sine(const Curve& hertz, const Curve& level);

/// How pieces thrown down bounce: each lands `landings` times, the gaps shrinking and the blows weakening by
/// these shares each time.
struct Bounces {
    int landings;
    double firstGapLeast, firstGapMost;
    double gapShare, strengthShare;
    /// How long each blow excites the piece's body.
    double blowSeconds;
};

/// Pieces thrown down over `spread` seconds, each of the body that `body` gives for its own pitch, somewhere
/// about `hertz`.
Wave thrownDown(std::string_view seed, int count, double spread, double hertz, const Bounces& bounces,
                Body (*body)(double hertz));

/// A resonance of the mouth.
struct Formant {
    Curve hertz;
    double width, level;
};

struct Throat {
    Curve pitch, level;
    std::vector<Formant> formants;
    /// How far the pitch trembles, as a part of itself, and how often.
    double tremor = .01, tremorHertz = 7;
    double roughness = .01, breath = .05;
};

/// Vocal folds and breath, heard through the mouth's formants.
Wave call(std::string_view seed, const Throat& throat);

} // namespace kit::sound
