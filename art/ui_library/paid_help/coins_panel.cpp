// The panel that shows the balance and offers an advert for more coins.
#include "art/ui_library/paid_help/page.h"
#include "art/ui_library/paid_help/still_lifes.h"

namespace help_art {
using namespace kit;
namespace {

using ui::centred;

constexpr double watchWidth = 420;
constexpr Point watchPlace = between(leftButton, rightButton);

Caption inColumn(const char* id, double top, double height, TextStyle style) {
    return {id, {column.x, column.y + top, column.width, height}, style};
}

Symbol coinsPanel() {
    Symbol panel;
    panel.add(ui::veil());
    panel.add("hidepanel", ui::veil(.4)).hidden();
    panel.add(page("getCoins", "LEtxt9", purse(true)));
    panel.add(coinRow("youHave", "LEtxt99", "TtxtCoins1")).at(column.centre().x, column.y + 33);
    panel.add("txta7", inColumn("coinsAreFor", 70, 66, ui::bodyText(22)));
    panel.add(ui::divider(column.width - 60)).at(column.centre().x, column.y + 150);
    panel.add("freecointtxt", inColumn("freeCoins", 166, 46, ui::headingText(31)));
    panel.add("Mc1", inColumn("watchForCoins", 206, 66, ui::bodyText(23)));
    panel.add("q11", advertButton("Mc2", watchWidth)).at(watchPlace).passive();
    panel.add("mcWatchVideo", touchArea(centred(watchWidth, goodTouch))).at(watchPlace);
    panel.add("pros1", spinner()).at(watchPlace.x - watchWidth / 2 + 40, buttonRow).passive().hidden();
    // No gift is ever due, so its button is only the picture of the purse.
    panel.add("bonus", touchArea(niche));
    panel.holder("GiftTimer").hidden();
    panel.add("btnClose", ui::closeButton()).at(ui::closeCorner(sheet));
    return panel;
}

const Export exportedPanel("CL_UI", "earncoin_mc", coinsPanel);

} // namespace
} // namespace help_art
