// The drawings behind prop() and icon(), and the parts of them that the item close-ups take apart.
#pragma once

#include "art/level1/house/things.h"
#include "art/level1/props/coffer.h"
#include "art/level_kit/emblems.h"
#include "levels/level1/items.h"

#include <array>
#include <span>

namespace level1::art::things {

inline constexpr kit::Colour gold = "#dcab48";
inline constexpr kit::Colour silver = "#c5ccd8";
inline constexpr kit::Colour copper = "#cf6f3e";
inline constexpr kit::Colour ivory = "#f1e4c4";
inline constexpr kit::Radii leatherGrain{1.1};

// ---- Emblems, each about 20 units across

kit::Node crescent(kit::Colour colour);
kit::Path star(int points = 5, double waist = .42);

kit::Node sun(kit::Colour colour);
/// On both the diary and the casket, which belong together.
kit::Node paintedTulip();

// ---- Keys

kit::Node brassKey();
kit::Node ironKey();
kit::Node windingKey();
kit::Node silverKey();
kit::Node copperKey();

// ---- Books

inline constexpr kit::Rect bookBoard{-35, -48, 68, 90};
kit::Colour bindingOf(Item book);
/// The ribbon that keeps the place in a diary or a ledger.
kit::Colour markerOf(Item book);
/// Fills `bookBoard`, hinged on the left.
Facing cover(Item book);
kit::Node bookEdges(Item book);
kit::Node closedBook(Item book);

// ---- Small things

kit::Node cane();
kit::Node candle();
kit::Node matchbox();
/// 54 by 42 units round (-9, 0), without its flame.
kit::Node matchboxLabel();
kit::Node ivoryButton();

// ---- Paper

kit::Node bareScroll();
kit::Node scrollRibbon();
kit::Node scroll();
kit::Node writtenPaper();
kit::Node blankNote();
using house::handwriting;

// ---- Cloth and leather

/// From 0, tied, to 1, fallen open. What the bag holds goes between its mouth and its body.
kit::Node bagMouth(double loosened);
kit::Node bagBody(double loosened);
kit::Node bag();
inline constexpr kit::Colour walletLeather = "#8a4f2a";
inline constexpr kit::Rect walletArea{-36, -46, 72, 92};
/// Fills `walletArea`, hinged on the left.
Facing walletCover();
kit::Node walletEdges();
kit::Node wallet();

// ---- Boxes

inline constexpr int ringTiles = 5, tulipTile = 4;
inline constexpr double ringRadius = 28, tileRadius = 10.5;
/// Clockwise from the top, counted from 1, about the middle of the puzzle box's door.
kit::Point ringPlace(int tile, double radius = ringRadius);
/// Tile pictures 1 to 5 as silhouettes, about 20 units across.
kit::Node tileEmblem(int picture, kit::Colour colour);
kit::Colour tileStain(int picture);
kit::Node ringTile(int picture);
/// The brass claws that hold the tiles until the button is in.
kit::Node ringClaws();
/// With empty beds for the tiles and an empty socket.
Coffer barePuzzleBox();
Coffer puzzleBox();

inline constexpr double casketLid = 12, casketWheelScale = .2;
inline constexpr kit::Colour casketLacquer = "#1f6468";
inline constexpr kit::Point casketButtonPlace{0, -11.6};
/// In the order of a wheel's frames.
std::span<const level_kit::Emblem> casketSigns();
/// On the casket's front; wheels are counted from 1.
kit::Point casketWheelPlace(int wheel);
kit::Node casketButton(bool pressed);
Coffer casket(const std::array<int, 4>& wheelFrames = {1, 1, 1, 1});

Coffer antiqueBox();
Coffer strongbox();
Coffer chest();
Coffer crate();
Coffer trunk();

} // namespace level1::art::things
