#pragma once
#include <QPainterPath>
#include <QString>

// The path geometry of a tooth's section, as the chart's states store it
// (shared with the appointments program): an optional fill rule ("F0" even-
// odd, "F1" non-zero), then figures of "M x,y" (move; further pairs are
// lines), "L x,y" (lines), "H x" and "V y" (horizontal and vertical lines)
// and "Z" (close); lower-case letters take coordinates relative to the
// current point. Numbers use the point as decimal separator; blanks and
// commas separate. A figure without "Z" stays open and is stroked open.
class TrazoPieza {
 public:
  // Limits of what a stored path may hold.
  static constexpr int kLargoMaximo = 4000;
  static constexpr int kPuntosMaximos = 1000;
  static constexpr double kCoordenadaMaxima = 10000.0;

  // Parses `texto` into `camino` (the path to fill); false, with the
  // reason in `error` and the outputs untouched, when the text is not a
  // path of that form. The figures left without "Z" are counted in
  // `abiertas`; `contorno` gets the path to stroke, in which they stay open
  // also when they end where they began.
  static bool Interpretar(const QString& texto, QPainterPath& camino, QString* error = nullptr,
                          int* abiertas = nullptr, QPainterPath* contorno = nullptr);
};
