/*
 * Walks the node tree depth first and hands each child a copy of its parent's sprite, in which
 * place, alpha, window and blending build up. A node's own drawing is appended before those of its
 * children, and so lies beneath them. The finished list is cut at the topmost sprite that covers
 * the stage. A separate walk through the layers of playing nodes collects pictures to decode
 * ahead.
 */
#include "platform/render/display_list.h"

#include "platform/display/node.h"
#include "platform/text/text_block.h"

namespace platform {
namespace {

bool hidesAllBehind(const Sprite& sprite) {
    const bool solid = (!sprite.image || sprite.image->opaque) && sprite.alpha >= 1 && !sprite.additive;
    const bool upright = sprite.place.xAxis.y == 0 && sprite.place.yAxis.x == 0;
    return solid && upright && intersected(sprite.place(sprite.area), sprite.window) == stageArea;
}

/// Gives a sprite the node's own drawing. Returns whether there is one.
bool takeDrawing(const Node& node, Sprite& sprite) {
    const Layer* layer = node.layer;
    // A fill wins over a picture, and a picture over text.
    if (layer && layer->fill) {
        sprite.area = layer->fill->area;
        sprite.colour = layer->fill->colour;
        return true;
    }
    if (layer && layer->picture >= 0)
        sprite.image = node.library->pictures[layer->picture];
    else if (node.textBox() && !node.shownText().empty())
        sprite.image = node.textBlock();
    if (sprite.image)
        sprite.area = sprite.image->area;
    return sprite.image != nullptr;
}

/// Puts the halos of the sprites from `first` on beneath them all.
void addHalos(DisplayList& list, std::size_t first, const Glow& glow) {
    DisplayList halos;
    // Halos that a glowing node further down has already added get no halo of their own.
    for (std::size_t index = first; index < list.size(); ++index)
        if (list[index].image && !list[index].glow && !list[index].additive) {
            halos.push_back(list[index]);
            halos.back().glow = glow;
        }
    list.insert(list.begin() + std::ptrdiff_t(first), halos.begin(), halos.end());
}

void flatten(const Node& node, Sprite sprite, DisplayList& list) {
    // Children can only be fainter than this, so the whole branch ends below one step of 8-bit
    // alpha: 0.05 inside 0.05 gives 0.0025, less than 0.0039.
    sprite.alpha *= std::min(node.pose.alpha, 1.);
    if (!node.visible || sprite.alpha < 1. / 255)
        return;
    // The mask is measured in the parent's space, so it comes before the node's own pose joins the
    // place.
    if (node.mask())
        sprite.window = intersected(sprite.window, sprite.place(*node.mask()));
    sprite.place = sprite.place * Transform::of(node.pose);
    sprite.additive |= node.layer && node.layer->additive;

    const std::size_t first = list.size();
    // The drawing goes into a copy, so that children inherit the place but not the image.
    if (Sprite own = sprite; takeDrawing(node, own) && !intersected(own.place(own.area), own.window).empty())
        list.push_back(std::move(own));
    for (const auto& child : node.children)
        flatten(*child, sprite, list);
    if (node.glow)
        addHalos(list, first, *node.glow);
}

void collectPictures(const Library& library, const Layer& layer, Images& found) {
    if (layer.picture >= 0)
        found.push_back(library.pictures[layer.picture]);
    if (layer.symbol >= 0 && !layer.hidden)
        for (const Layer& inner : library.symbols[layer.symbol].layers)
            if (inner.spans(1))
                collectPictures(library, inner, found);
}

void lookAhead(const Node& node, Images& found) {
    if (!node.visible)
        return;
    // At frame 10 with 25 frames a second, a layer over 30 to 50 counts, while one that ends at 10
    // or begins at 36 does not.
    if (node.playing)
        for (const Layer& layer : node.symbol->layers)
            if (layer.last > node.frame && layer.first <= node.frame + node.symbol->framesPerSecond)
                collectPictures(*node.library, layer, found);
    for (const auto& child : node.children)
        lookAhead(*child, found);
}

} // namespace

DisplayList displayListOf(const Clip& root) {
    DisplayList list;
    flatten(*root.node(), {}, list);
    // Searches from the front of the stage backwards. Halos are passed over because they copy an
    // image that may be opaque without being so themselves.
    for (auto sprite = list.end(); sprite != list.begin();)
        if (--sprite; !sprite->glow && hidesAllBehind(*sprite))
            return {sprite, list.end()};
    return list;
}

Images upcomingPictures(const Clip& root) {
    Images found;
    lookAhead(*root.node(), found);
    return found;
}

} // namespace platform
