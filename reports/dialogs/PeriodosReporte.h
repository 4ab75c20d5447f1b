#pragma once
#include <QDate>
#include <QString>

// The preset periods of the period dialog and the month choice of the month
// dialog, as functions of the day they are asked on.
class PeriodosReporte {
 public:
  struct Periodo {
    QDate desde;
    QDate hasta;
    bool operator==(const Periodo&) const = default;
  };

  static constexpr int kCantidadPresets = 10;
  // The caption of preset i is the text kPrimerTextoPreset + i.
  static constexpr int kPrimerTextoPreset = 45133;

  // Preset 0 "Hoy" to 9 "El año pasado" on the day hoy (weeks begin on
  // Sunday; months subtracted keep the day or fall back to the month's last
  // day). An index outside 0-9 gives today.
  static Periodo Preset(int indice, const QDate& hoy);

  // The year the month dialog suggests when month (1-12) is chosen: the
  // year before hoy's for a month after hoy's, else anno unchanged.
  static int AnnoSugerido(int mes, int anno, const QDate& hoy);

  // The year box's text as it must read when it is left: below 2000, empty
  // or not a number "2000"; above 3000 hoy's year; else as typed. pitar
  // tells whether the text was replaced.
  static QString AnnoValidado(const QString& texto, const QDate& hoy, bool& pitar);

  // The month chosen: list index 0-11 (else hoy's month) of the year in
  // texto (else, or outside 2000-3000, hoy's year), first to last day.
  static Periodo Mes(int indiceMes, const QString& texto, const QDate& hoy);
};
