// Where the calibration dialog puts its circle and its scroll bar, as plain arithmetic on
// single-precision twips, so that the rules can be checked without a window.
//
// W and H are the dialog's outer width and height (frame, title bar and menu bar
// included); every result is relative to the top-left corner of the client area below the
// menu bar. The circle grows and shrinks about the fixed point (W / 2, W / 2 - 500): its top
// is derived from its left, not from the height. The bar, 500 twips narrower than the
// outer width and 255 high, is centred on that width and lies 1000 twips above the outer
// height.
#pragma once

namespace vesparo {

struct KalibreringsGeometri {
  float cirkelLeft;
  float cirkelTop;
  float cirkelWidth;
  float cirkelHeight;
  float barLeft;
  float barTop;
  float barWidth;
  float barHeight;
};

// The whole picture for a circle of the given diameter (the bar's position, in twips).
inline KalibreringsGeometri BeregnKalibreringsGeometri(float W, float H, float diameter) {
  KalibreringsGeometri g{};
  g.cirkelWidth = diameter;
  g.cirkelHeight = diameter;
  g.cirkelLeft = W / 2.0f - g.cirkelWidth / 2.0f;
  g.cirkelTop = g.cirkelLeft - 500.0f;
  g.barWidth = W - 500.0f;
  g.barTop = H - 1000.0f;
  g.barLeft = W / 2.0f - g.barWidth / 2.0f;
  g.barHeight = 255.0f;
  return g;
}

}  // namespace vesparo
