// The shell's own timeline: a frame for each step of start-up and for each screen, with the panels over them.
#include "art/interface/interface.h"
#include "art/shell/night_sky.h"
#include "art/shell/panels/panels.h"
#include "art/shell/screens.h"
#include "art/shell/title_painting.h"

namespace menu_art {
namespace {

enum Frame {
    Logo = 1,
    Declaration,
    Library,
    Analytics,
    Adverts,
    Push,
    SupportMail,
    Preloader,
    MainTitle,
    Title,
    GamePage = 13,
    LevelMap = 17,
    Languages,
};

constexpr std::pair<const char*, Frame> labels[] = {
    {"declaration", Declaration},
    {"library", Library},
    {"ganalytics", Analytics},
    {"admob", Adverts},
    {"promote", Push},
    {"coremob", SupportMail},
    {"preloader", Preloader},
    {"Maintitle", MainTitle},
    {"Title", Title},
    {"game page", GamePage},
    {"selectionLevel", LevelMap},
    {"LangBg", Languages},
};

/// Stands from its first frame to the end of the timeline, hidden until code shows it.
struct Panel {
    const char* name;
    Symbol (*make)();
    Frame first;
};

/// Over the screens and the level, back to front.
constexpr Panel panels[] = {
    {"Newspanel", newsPanel, MainTitle},
    {"settingPanels", settingsPanel, Library},
    {"privacy", privacyPanel, MainTitle},
    {"leaderboard", leaderboardPanel, MainTitle},
    {"cantUse_Panel", unavailableLevelPanel, Preloader},
    {"rewardPanel", rewardPanel, Preloader},
    {"updatePanel", updatePanel, MainTitle},
    {"rateuspanel", rateUsPanel, MainTitle},
};

/// Code fills these with the paid-help panels and, on top, the coins panel.
constexpr const char* paidHelpHolders[] = {"Hmc1", "Hmc2", "Smc1", "Lskip", "Wmc1", "Vmc1", "Emc1"};

/// Over everything else, back to front.
constexpr Panel alerts[] = {
    {"mailpop", contactPanel, MainTitle},   {"mailpop1", contactPanel, MainTitle},
    {"loginpopup", signInPanel, MainTitle}, {"RT_POP", retrievePanel, Analytics},
    {"SYNC_POP", syncPanel, Analytics},     {"askpanel", askPanel, Declaration},
    {"popupMc1", buttonPause, Logo},        {"popupMc", backgroundPause, Logo},
    {"exit_panel", exitPanel, Preloader},
};

Symbol darkness() {
    Symbol sheet;
    sheet.addFill(stage, nightfall);
    return sheet;
}

void addScreens(Symbol& shell) {
    shell.add(darkness()).until(MainTitle);
    shell.add("QMB", studioLogo()).frame(Logo);
    shell.add("titpagemc", darkness()).frame(Declaration);
    shell.add("backScreen", darkness()).frame(Preloader);
    shell.add("titleAnim", titleAnimation()).frame(MainTitle);
    shell.add(titleScreen()).frame(Title);
    const TextStyle smallPrint{.size = 17, .colour = "#8fa4c0", .align = Align::Right, .shadow = true};
    shell.add("vTxt", Field{{1140, 688, 124, 26}, smallPrint}).from(Declaration).passive();
    shell.add(levelMapScreen()).frame(LevelMap);
    shell.add(titleOutOfFocus()).frame(Languages);
    shell.holder("Lmc").frame(Languages);
}

void addDeveloperControls(Symbol& shell) {
    const Symbol zeroCoins = ui::roundButton(ui::Icon::Coin, ui::red, 28);
    shell.add("btn", zeroCoins).at(400, 46).frame(Logo).hidden();
    shell.add("cr", zeroCoins).at(400, 46).frame(Title).hidden();
    shell.add("alertmsg1", Field{{450, 8, 400, 80}, ui::sceneText(18)}).passive().hidden();
}

void addPanel(Symbol& shell, const Panel& panel) {
    shell.add(panel.name, panel.make()).from(panel.first).hidden();
}

Symbol gameShell() {
    Symbol shell(Languages);
    for (const auto& [label, frame] : labels)
        shell.label(label, frame);
    addScreens(shell);
    shell.holder("MC1");
    // Above the level, which it uncovers by fading once it has arrived.
    shell.add("loadingMc", loadingScreen()).frame(GamePage);
    shell.holder("hidepanel").from(GamePage);
    addDeveloperControls(shell);
    // Beneath every pop-up, whose veil dims them with the rest.
    shell.add(statusSigns()).from(Analytics).passive();
    for (const Panel& panel : panels)
        addPanel(shell, panel);
    for (const char* holder : paidHelpHolders)
        shell.holder(holder).from(MainTitle);
    shell.holder("NG").from(Preloader);
    shell.holder("GL").from(Preloader).passive();
    for (const Panel& alert : alerts)
        addPanel(shell, alert);
    return shell;
}

const Export root("Shell", "GameShell", gameShell);

} // namespace
} // namespace menu_art
