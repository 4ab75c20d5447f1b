#pragma once

// The windows were laid out in twips; on screen everything is in pixels at
// 15 twips a pixel (96 dots an inch), and layouts are stored in pixels.
class ConversionTwips {
 public:
  static constexpr int kTwipsPorPixel = 15;
  // Rounded to the nearest pixel, halves away from zero.
  static constexpr int APixeles(double twips) {
    const double p = twips / kTwipsPorPixel;
    return static_cast<int>(p < 0 ? p - 0.5 : p + 0.5);
  }
  static constexpr int ATwips(int pixeles) { return pixeles * kTwipsPorPixel; }
};
