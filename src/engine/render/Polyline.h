#pragma once

#include "engine/render/GeometryBatch.h"

#include <span>
#include <vector>

namespace engine {

/// For each segment of a polyline of the given widths (pixels) at each point, mitred at
/// the joints (mitres longer than twice the width are cut back), the rows of whole
/// pixels whose centres it covers. Edges count half-open, so neighbouring segments share
/// no pixel.
std::vector<std::vector<SDL_Rect>> PolylineRows(std::span<const SDL_FPoint> points, std::span<const float> widths);

/// Fills a polyline (a rope, a thick line) after what `batch` has queued: the rows of
/// PolylineRows, each segment in the mean colour of its two ends, one rectangle fill a
/// segment (SDL's software triangles cost a temporary surface and a scan of the bounding
/// box each). A translucent line blends once everywhere.
void FillPolyline(GeometryBatch& batch, std::span<const SDL_FPoint> points, std::span<const float> widths,
                  std::span<const SDL_Color> colors);

}  // namespace engine
