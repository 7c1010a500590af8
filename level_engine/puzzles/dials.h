// A row of dials, wheels or toggles, each of which steps through its faces and round again.
#pragma once

#include <span>
#include <vector>

namespace level_engine {

/// Dials and faces count from 1.
class Dials {
public:
    /// Each dial has as many faces as `faceCounts` says, and starts at its first.
    explicit Dials(std::vector<int> faceCounts)
        : faceCounts_(std::move(faceCounts)), faces_(faceCounts_.size(), 1) {}

    void set(std::span<const int> faces) { faces_.assign(faces.begin(), faces.end()); }
    void turn(int dial) { faces_[dial - 1] = faces_[dial - 1] % faceCounts_[dial - 1] + 1; }

    const std::vector<int>& faces() const { return faces_; }
    bool show(std::span<const int> answer) const {
        return faces_ == std::vector(answer.begin(), answer.end());
    }

private:
    std::vector<int> faceCounts_, faces_;
};

} // namespace level_engine
