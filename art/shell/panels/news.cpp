// The news panel: an update, the maker's other games, and a new one.
#include "art/design_panel/covers.h"
#include "art/shell/panels/panels.h"
#include "art/shell/panels/side_panel.h"

namespace menu_art {
using namespace kit;
using namespace side_panel;
namespace {

constexpr int firstBarGames = 23, secondBarGames = 11;

/// A frame for each game, and one more for a list that is used up.
Symbol gamePictures(int games, int firstCover, const std::string& wordsId) {
    Symbol pictures(games + 1);
    for (int game = 1; game <= games; ++game)
        pictures.add(Picture(cover(firstCover + game - 1, barPicture), barPicture)).frame(game);
    pictures.add(barWords(wordsId)).until(games);
    pictures.add(Node{ui::well(barPicture, 0), ui::carved(ui::Icon::Tick).at(barPicture.centre())})
        .from(games + 1);
    pictures.add(barWords("allSeen")).from(games + 1);
    pictures.add(ui::giltRim(barPicture, 2.4));
    return pictures;
}

Symbol gamesBar(const Symbol& pictures) {
    Symbol games;
    games.add(ui::board(bar));
    games.add("m1", pictures);
    addBarButton(games, "N1", "view", ui::peacock);
    return games;
}

} // namespace

Symbol newsPanel() {
    Symbol panel(2);
    panel.add(emptyPanel());
    panel.add("S3", heading("news"));
    panel.add(thanks()).at(row(0));
    panel.add("newupdate", updateBar()).at(row(0));
    panel.add("gamebar1", gamesBar(gamePictures(firstBarGames, 1, "anotherMystery"))).at(row(1));
    panel.add("gamebar2", gamesBar(gamePictures(secondBarGames, 2, "anotherEscape"))).at(row(2));
    panel.add("reach", reachUs()).at(row(3));
    panel.add("gamebar", newGameBar()).at(row(3));
    addCloseButton(panel);
    return panel;
}

} // namespace menu_art
