#pragma once
#include <QString>

class ReporteGrafico;
class clsDB;

// The code of the two cheque designs: the cheque in the PageHeader, each
// field placed where the bank's paper expects it and filled from the first
// record (the amount in figures and in words over two lines, the payee, the
// place and date, the not-endorsable legend); the voucher's title and
// company repeated on the beneficiary's copy.
class ImpresionCheque {
 public:
  enum class Formato { Basico, Detallado };
  static QString NombreDiseno(Formato formato);

  // Adds the hooks of both designs; the layouts and the city come from the
  // database of the report library.
  static void Registrar();

  // The hooks themselves, on a given database (none: the built-in layout
  // and city).
  static void AlIniciar(ReporteGrafico& r);
  static void AlFormatear(ReporteGrafico& r, const QString& seccion, Formato formato, clsDB* db);

  // Fills and places the cheque from the current record; false (nothing
  // changed) without a record.
  static bool LlenarCheque(ReporteGrafico& r, Formato formato, clsDB* db);

  // The printed width and the line height of a text in a font, in twips,
  // measured as the report component lays its pages out.
  static double AnchoTexto(const QString& texto, const QString& fuente, double puntos);
  static double AltoTexto(const QString& texto, const QString& fuente, double puntos);

  // The stored layouts place a field this far right of its X.
  static constexpr double kDesplazamiento = 610;
};
