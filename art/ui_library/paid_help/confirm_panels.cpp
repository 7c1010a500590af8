// The six panels that sell help. Frame 1 of each asks to confirm the price; frame 2 says that coins are
// short.
#include "art/interface/reading_order.h"
#include "art/ui_library/paid_help/page.h"
#include "art/ui_library/paid_help/still_lifes.h"
#include "ui_library/prices.h"

namespace help_art {
using namespace kit;
namespace {

using ui::centred;

// These are the frame numbers of a confirm panel, so they must stay within its two frames.
constexpr int enough = 1, notEnough = 2;

// The table below fills most offers by position, so a field moved or inserted here would shift the
// strings after it, often without an error, since many are of the same type.
struct Offer {
    /// The ids of the title and of the sentence.
    const char *title, *sentence;
    // A function and not a finished drawing: the picture is made when the confirm page is built,
    // not when the table is.
    Node (*picture)();
    ui_library::Price price;
    /// The instance names of the sentence and of the two prices.
    const char *sentenceName, *lowName = "", *highName = nullptr;
    /// It has no don't-ask-again box and no advert button.
    bool plain = false;
};

// The figures are aligned left, so a price of one digit would look off centre. It moves the coin
// and the number 12 to the right: for 5 the coin is at -46 and the field at 38, for 10 they are at
// -58 and 26. The curls stay where they are.
Symbol priceText(int coins) {
    TextStyle figures = ui::headingText(50);
    figures.align = Align::Left;
    const double shift = coins < 10 ? 12 : 0;
    Symbol price;
    price.add(mirrored(curl(ui::fadedInk).scaled(1.7).at(114, 0)));
    price
        .add(Node{ui::coin(38).filtered(castShadow({.strength = .4})),
                  line("M54 -8 l18 18 m0 -18 l-18 18", ui::sepia, 4)})
        .at(shift - 58, 0);
    price.add(Field{{shift + 26, -36, 80, 72}, figures, std::to_string(coins)});
    return languageFramed(price);
}

/// The words can be pressed as well as the box, which stands before them in the reader's order.
Symbol dontAskBox() {
    // The row runs from -32 to 298. Read from right to left, the box moves by 266 to the far end,
    // and the words move by -68, from 36 to -32. Both orders fill the same span, so one touch area
    // does for both.
    constexpr double wordsWidth = 262, boxToWords = 36, mirroredBox = wordsWidth + boxToWords - 32;
    Symbol box(2);
    // Frame 1 has the empty box and frame 2 the ticked one; the words below stay on both.
    for (int ticked = 0; ticked < 2; ++ticked) {
        Symbol face;
        face.add(ui::checkBoxFace(ticked == 1));
        box.add(ui::shiftedForRightToLeft(face, mirroredBox)).frame(ticked + 1);
    }
    Symbol words;
    words.add(Caption{"dontAskAgain", {boxToWords, -34, wordsWidth, 68}, ui::bodyText(25, Align::Start)});
    box.add(ui::shiftedForRightToLeft(words, -boxToWords - 32));
    box.touch({-32, -36, 330, 72});
    return box;
}

Symbol coinsButton(const char* caption, const char* captionName, Colour colour) {
    return ui::plaqueButton({caption, captionName, colour, buttonWidth, buttonHeight, ui::Icon::Coin});
}

// Both prices are laid on the same spot and the high one starts hidden, so whoever shows one must
// hide the other. An offer without a name for the high price gets the low one alone.
Symbol confirmPage(const Offer& offer) {
    constexpr Point pricePlace = column.point(.5, .8);
    Symbol sheetOfOffer = page(offer.title, "", offer.picture());
    sheetOfOffer.add(offer.sentenceName,
                     Caption{offer.sentence, {column.x, column.y, column.width, 160}, ui::headingText(31)});
    sheetOfOffer.add(offer.lowName, priceText(offer.price.low)).at(pricePlace);
    if (offer.highName)
        sheetOfOffer.add(offer.highName, priceText(offer.price.high)).at(pricePlace).hidden();
    if (!offer.plain)
        sheetOfOffer.add("chk_box", dontAskBox()).at(niche.x + 26, buttonRow);
    // The don't-ask-again box reaches x 628 and the right-hand button starts at 652. Without the
    // box the button moves to the middle.
    sheetOfOffer.add("btnConfirm", coinsButton("useCoins", "", ui::green))
        .at(offer.plain ? between(leftButton, rightButton) : rightButton);
    return sheetOfOffer;
}

// `btnConfirm` is the name of a button on both pages, but here it leads to more coins instead of
// paying. The frame tells the two apart.
Symbol notEnoughPage(const Offer& offer) {
    Symbol shortfall = page("notEnoughCoins", "txt1", purse(false));
    shortfall.add("txt2",
                  Caption{"needMoreCoins", {column.x, column.y, column.width, 112}, ui::headingText(29)});
    // The column ends at 464, so the two rows, each 66 high, cover 320 to 386 and 398 to 464,
    // below the sentence that ends at 304.
    shortfall.add(coinRow("price", "txt5", "price")).at(column.centre().x, column.bottom() - 111);
    shortfall.add(coinRow("youHave", "stxt1", "balance")).at(column.centre().x, column.bottom() - 33);
    shortfall.add("btnConfirm", coinsButton("getCoins", "txt3", ui::amber))
        .at(offer.plain ? between(leftButton, rightButton) : leftButton);
    if (!offer.plain) {
        shortfall.add("btnConfirm1", advertButton("txt4", buttonWidth)).at(rightButton);
        shortfall.add("pros1", spinner())
            .at(rightButton.x - buttonWidth / 2 + 40, buttonRow)
            .passive()
            .hidden();
    }
    return shortfall;
}

// The veil and the close button belong to no frame and so serve both pages. The button is added
// last to lie above them.
Symbol confirmPanel(const Offer& offer) {
    Symbol panel(2);
    panel.add(ui::veil());
    panel.add(confirmPage(offer)).frame(enough);
    panel.add(notEnoughPage(offer)).frame(notEnough);
    panel.add("btnClose", ui::closeButton()).at(ui::closeCorner(sheet));
    return panel;
}

/// The panel inside a container of two frames, under a name; with no name, the panel alone.
Export sold(const char* symbol, const char* panelName, Offer offer) {
    // The captures are copies because the parameters are gone by the time the function is called;
    // references would dangle.
    return {"CL_UI", symbol, [=] {
                if (!panelName)
                    return confirmPanel(offer);
                Symbol container(2);
                container.add(panelName, confirmPanel(offer));
                return container;
            }};
}

const Export exports[] = {
    sold("mcHintPuzzleContainer_mc", "mcHintPuzzle",
         {"needHint", "offerHint", readingGlass, ui_library::hintPrice, "txt1", "txt3", "txt4"}),
    sold("mcHintPuzzleContainer_mc1", "mcHintPuzzle1",
         {"reveal", "offerReveal", lantern, ui_library::specialHintPrice, "txt1", "txt2"}),
    sold("mcSkipPuzzleContainer_mc", "mcSkipPuzzle",
         {"skipPuzzle", "offerSkipPuzzle", jigsaw, ui_library::puzzleSkipPrice, "txt2", "txt1", "txtb2"}),
    sold("levelskip_mc", "mcSkiplevel",
         {.title = "skipLevel",
          .sentence = "offerSkipLevel",
          .picture = openDoor,
          .price = ui_library::levelSkipPrice,
          .sentenceName = "txt1",
          .plain = true}),
    sold("mcWalkthrough_mc", nullptr,
         {"guide", "offerGuide", guideBook, ui_library::walkthroughPrice, "txt2", "txt1", "txtb2"}),
    sold("mcVideoPuzzleContainer_mc", "mcVideoPuzzle",
         {"solution", "offerSolution", solvedMaze, ui_library::solutionPrice, "txt2", "txt1", "txtb1"}),
};

} // namespace
} // namespace help_art
