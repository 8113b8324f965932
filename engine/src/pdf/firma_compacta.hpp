// Signatures for the local store, where they are the largest values: the
// canvas's RGBA PNG becomes a palette PNG of the same size holding the ink
// colour at a few alpha levels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rendopak::pdf {

// Bits per pixel of the compacted signature. Measured on signatures drawn in
// Chromium's canvas: 4 alpha levels (0, 85, 170, 255) keep the anti-aliased
// edges, printed at 48 × 18 mm and on screen, at about a tenth of the canvas's
// data URL; 1 bit leaves visibly jagged, heavier strokes; 4 bits look no
// different from 2 and are about 1.6 times larger.
inline constexpr int kBitsFirma = 2;

// The drawing as an indexed PNG of `bits` (1, 2 or 4) per pixel: every entry of
// the palette is the ink colour, the levels of alpha evenly spread. Nothing when
// the PNG cannot be decoded or is not a single-ink drawing (several distinct
// colours beyond the canvas's rounding of one).
std::optional<std::string> pngDeUnaTinta(std::string_view png, int bits);

// A PNG data URL in, a PNG data URL out, kBitsFirma per pixel. "" gives ""; an
// image it cannot compact, or whose compacted form would not be smaller, comes
// back unchanged. Deterministic.
std::string firmaCompacta(std::string_view dataUrl);

}  // namespace rendopak::pdf
