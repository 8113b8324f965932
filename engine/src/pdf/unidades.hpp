// Units shared by the writer's parts: pages are A4 in millimetres from the top
// left; the file uses points from the bottom left.
#pragma once

namespace rendopak::pdf {

constexpr double kPt = 72.0 / 25.4;  // points per millimetre
constexpr double kAltoMm = 297.0;
constexpr double kInterlineado = 1.15;

}  // namespace rendopak::pdf
