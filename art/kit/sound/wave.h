// Samples as values: one channel of sound that can be mixed, shaped and filtered. Times are in seconds.
#pragma once

#include <initializer_list>
#include <vector>

namespace kit::sound {

inline constexpr int sampleRate = 44'100;

constexpr std::size_t samplesIn(double seconds) {
    return std::size_t(seconds * sampleRate + .5);
}
constexpr double timeOf(std::size_t sample) {
    return double(sample) / sampleRate;
}

/// A value that changes with time, such as a level or a pitch. It eases from key to key and holds the last.
class Curve {
public:
    struct Key {
        double time, value;
    };

    Curve(double constant) : keys_{{0, constant}} {}
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    double at(double time) const;
    double end() const { return keys_.back().time; }

private:
    std::vector<Key> keys_;
};

/// A level that rises to 1 at `peak` and is gone by `end`.
Curve swell(double peak, double end);
/// A level that starts at once and dies away by `end`.
Curve burst(double end);

/// Sources and filters all give waves that peak at 1, so the levels in a mix mean what they say.
struct Wave {
    std::vector<float> samples;

    double seconds() const { return timeOf(samples.size()); }
    double peak() const;

    /// Mixes another wave in from that time on, growing as needed.
    Wave& add(double time, const Wave& other, double level = 1);

    Wave normalised() const;
    Wave shaped(const Curve& level) const;
    Wave reversed() const;
    Wave below(const Curve& hertz) const;
    Wave above(const Curve& hertz) const;
    /// The band is `hertz / sharpness` wide.
    Wave around(const Curve& hertz, double sharpness) const;
};

struct Ingredient {
    double time, level;
    Wave wave;
};

Wave mix(std::initializer_list<Ingredient> ingredients);

/// Takes out the offset and the rumble that no loudspeaker plays, and keeps the level.
Wave withoutRumble(const Wave& wave);

struct Stereo {
    Wave left, right;
};

} // namespace kit::sound
