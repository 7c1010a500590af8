// The overlay `panell`, on which part of a room or an item is seen close up.
#pragma once

#include "level_engine/level_data.h"
#include "level_engine/views/step.h"

#include <array>

namespace level_engine {

class CloseUps {
public:
    explicit CloseUps(Level& level);

    bool isOpen() const { return panell_.visible(); }
    /// The label of what is on show, such as "a3" or "iner2".
    const std::string& label() const { return panell_.currentLabel(); }
    StagePlayer& stages() { return stages_; }
    const StagePlayer& stages() const { return stages_; }

    /// Grows a close-up out of its place in the room.
    void phitfun(const CloseUp& closeUp);
    /// Shows one already open, as on coming back from a puzzle, which may have done the stage `playingFrom`.
    void showAtOnce(const CloseUp& closeUp, int playingFrom = 0);
    void showItem(const ItemCloseUp& closeUp, int playingFrom = 0);

    void closeAtOnce();
    /// Hides the overlay and leaves its clips as they stand, to be found so if it is opened again next.
    void hide();
    /// Hides it and forgets its clips.
    void putAway();

    /// Takes the frame and the close button away, or brings them back, for a stage that fills the window.
    void setFramed(bool framed);
    /// Shows the clue mark while it has been earned and its puzzle is unsolved.
    void showClueMark();
    /// That page of the hint box has been read and closed.
    void earnClueMark(int page);
    /// Counted from 1.
    const platform::Clip& sparkle(int number) const { return sparkles_.at(number - 1); }

private:
    void show(const CloseUp& closeUp, int playingFrom = 0);
    void paneltweenend();
    /// Shrinks the close-up back into the room.
    void closezoom();
    void closeItem();
    /// The pose in which the content covers the marker `setx`.
    platform::Pose shrunkPose() const;
    void tweenContent(const platform::Pose& to, double seconds, platform::Action done);

    Level& level_;
    platform::Scope scope_;
    platform::Clip panell_, zoomUI1_;
    std::array<platform::Clip, 7> sparkles_;
    /// `n` + number, or an item's `mc`.
    platform::Clip content_;
    StagePlayer stages_;
    bool moving_ = false;
};

} // namespace level_engine
