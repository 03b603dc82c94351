// What the margins beside, above and below the design area show: more of the
// scene's backdrop, never black bars. A strip's tile (a sky or a sea that
// scrolls) goes on as the strip itself does, its next tiles beside it; a still
// backdrop covering the design's edge shows itself where it reaches past it,
// and beyond its own side goes on as its column there, stretched across the
// margin, so nothing it holds near that side shows twice. Above and
// below, only backdrops whose drawing reaches their picture's edge there (the
// sky above, sand below) go on. Geometry only, in draw-list space (design
// units, y down), apart from drawing, so it is tested without a display.
#pragma once

#include <vector>

#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/picture_layout.h"

namespace sdl {

// Whether a quad (four vertices, upright) is backdrop: a picture covering the
// whole design area whose drawing runs its whole width (a sky, a strip of sea,
// the map's sea, a popup's shade), rather than a design-sized canvas holding a
// few things (a HUD, a panel). `layout`: how its stored pixels sit in the
// whole picture (null: all of it is stored).
bool isBackdrop(const engine::Vertex* quad, const engine::PictureLayout* layout, engine::Size design);

// One margin cell: `x` -1 left of the design, 0 over its columns, 1 right of
// it; `y` -1 above, 0 beside, 1 below; `left` and `right` its extent along x.
struct MarginCell {
    int x = 0, y = 0;
    float left = 0, right = 0;
};

// Appends to `out`, four vertices each, the quads that fill `cell` with more
// of backdrop quad `quad`: a strip's tile (`repeat` > 0, its period along x)
// and its copies a period apart beside the design; a still backdrop that
// covers the design's edge, as it is and stretched beyond its own side (above
// and below, across the design's edge). Nothing when it does not go on there.
void addMarginQuads(const engine::Vertex* quad, const engine::PictureLayout* layout, float repeat, engine::Size design,
                    MarginCell cell, std::vector<engine::Vertex>& out);

}  // namespace sdl
