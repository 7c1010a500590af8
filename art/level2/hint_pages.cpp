// The clue pages: each shows the drawing that the lock's clue in the works shows.
#include "art/level2/hint_pages.h"

#include "art/level2/clues.h"
#include "art/level2/court/court.h"
#include "levels/level2/hint_targets.h"

namespace level2::art {

kit::Node beamClue() {
    return court::valleyPicture({-170, -120, 340, 240});
}

std::vector<level_kit::HintPage> cluePages() {
    return {
        {OfficeDoorPage, "setLikeThis", officeDoorClue()}, {StrongboxPage, "setLikeThis", strongboxClue()},
        {DrumPage, "arrangeLikeThis", drumClue()},         {AlmanacPage, "setLikeThis", almanacClue()},
        {BeamPage, "arrangeLikeThis", beamClue()},         {GaugePage, "setLikeThis", gaugesClue()},
    };
}

} // namespace level2::art
