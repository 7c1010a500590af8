// Reverberation, by a network of delays that feed each other.
#include "art/kit/sound/room.h"

#include <array>
#include <cmath>
#include <numbers>

namespace kit::sound {
namespace {

// Adds a room's echoes to a dry sound, one sample at a time. Each side is first smeared by three
// short delays, then enters eight longer ones that fade, dull and feed one another. The delays
// remember what they were given, so samples must pass through once each and in order. In every
// delay out() has to be read before in(), which overwrites that sample and steps on.
class Delay {
public:
    Delay(std::size_t samples) : line_(samples) {}

    double seconds() const { return timeOf(line_.size()); }
    double out() const { return line_[at_]; }
    void in(double sample) {
        line_[at_] = sample;
        at_ = at_ + 1 == line_.size() ? 0 : at_ + 1;
    }

private:
    std::vector<double> line_;
    std::size_t at_ = 0;
};

/// Smears each click into many, without colouring it.
double diffuse(std::array<Delay, 3>& stages, double sample) {
    // What is fed back and what is subtracted use the same .62, which is what keeps all
    // frequencies equally strong. It must stay below 1, or the echoes would not die away.
    for (Delay& stage : stages) {
        const double fed = sample + .62 * stage.out();
        sample = stage.out() - .62 * fed;
        stage.in(fed);
    }
    return sample;
}

class Walls {
public:
    explicit Walls(const Room& room)
        : follow_(1 - std::exp(-2 * std::numbers::pi * room.hertz / sampleRate)) {
        for (std::size_t i = 0; i < count; ++i)
            keep_[i] = std::pow(.001, paths_[i].seconds() / room.seconds);
    }

    /// Takes a sample from each side and gives back each side's echoes.
    std::array<double, 2> reflect(std::array<double, 2> sides) {
        std::array<double, 2> echoes{};
        double sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Follows the delayed sound with a lag that takes off the highs. A higher room.hertz
            // brings follow_ nearer to 1 and leaves the echo brighter.
            dulled_[i] += follow_ * (paths_[i].out() * keep_[i] - dulled_[i]);
            sum += dulled_[i];
            echoes[i % 2] += (i & 2 ? -.5 : .5) * dulled_[i];
        }
        // Needs the full sum, hence a second loop. Taking a quarter of it from every path mixes
        // them without adding energy, so the feedback can only lose strength.
        for (std::size_t i = 0; i < count; ++i)
            paths_[i].in(sides[i % 2] + dulled_[(i + 3) % count] - 2 * sum / count);
        return echoes;
    }

private:
    static constexpr std::size_t count = 8;

    // Lengths in samples with no common factor, so that the echoes seldom fall together.
    std::array<Delay, count> paths_{887, 1051, 1277, 1493, 1747, 2039, 2381, 2749};
    std::array<double, count> keep_{}, dulled_{};
    double follow_;
};

} // namespace

Stereo heardIn(const Room& room, const Stereo& dry) {
    Stereo heard = dry;
    auto &left = heard.left.samples, &right = heard.right.samples;
    // Makes room for the echoes that ring on after the dry sound ends.
    left.resize(left.size() + samplesIn(room.seconds));
    right.resize(left.size());
    // The sides have different lengths, so that even equal inputs come back with different echoes.
    std::array<Delay, 3> leftStages{139, 263, 421}, rightStages{157, 241, 449};
    Walls walls(room);
    for (std::size_t i = 0; i < left.size(); ++i) {
        const auto echoes = walls.reflect({diffuse(leftStages, left[i]), diffuse(rightStages, right[i])});
        left[i] += float(echoes[0] * room.level);
        right[i] += float(echoes[1] * room.level);
    }
    return heard;
}

} // namespace kit::sound
