#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "numeros/TasaImpuesto.h"
#include "taxes/DatosTasasImpuesto.h"

class clsDB;
class clsImpuesto;

// Reads and saves the installation's rates. A save is one transaction:
// every rate row is deactivated, the three current rates are written (an
// existing row of the same code takes the typed abbreviation and rate), the
// two withholding schemes are written over their rows (a scheme used by a
// customer or supplier is kept, only its rates are replaced), then the
// withholding variables, the free-zone setting and the company's flag. Any
// failure rolls it all back; nothing is asked while it is open.
class AlmacenTasasImpuesto {
 public:
  // The statements of a save, in order (a test may fail any of them).
  enum class Paso {
    Desactivar,
    Tasa,          // once per class: 0, 2, 1
    Esquema,       // once per withholding scheme
    Variables,     // ARET3, ARET4 and IVAZL
    Compania,
  };

  // The code of a rate: "N/A" for 0, else the abbreviation without dots,
  // "_" and the percent with one decimal and no separator (IVA_120 for 12 %,
  // IVA_080 for 8 %, IVA_1000 for 100 %).
  static QString CodigoImpuesto(const QString& siglas, const TasaImpuesto& alicuota);

  // Why the values cannot be saved, or nothing when they can: an empty
  // abbreviation, a rate or withholding outside 0 to 100 %, a percent with
  // more than one decimal (its code could only name a rate of one decimal,
  // another row's), two classes at the same rate, or a general plus
  // additional rate below the general one (where the third class is one).
  static std::optional<QString> Validar(const DatosTasasImpuesto& d);

  // The part of the general plus additional rate that is the additional
  // tax: class 2 less class 0 (0 when class 2 has no rate, or is a rate of
  // its own in the company's country).
  static TasaImpuesto DesgloseAdicional(const DatosTasasImpuesto& d);

  // What the card shows: the rates of the engine's current taxes, the
  // withholding variables and the free-zone setting of the database. The
  // company flag is the caller's.
  static bool Leer(clsDB& db, const clsImpuesto& motor, DatosTasasImpuesto& d);

  // Saves the values (validated first) in one transaction; the company
  // flag goes to company idCompania (none when it is empty). False with the
  // reason in motivo; the database object has shown its own errors.
  bool Guardar(clsDB& db, const DatosTasasImpuesto& d, const QString& idCompania, QString& motivo);

  // Called before each statement; false fails the save there.
  std::function<bool(Paso)> antesDePaso;

 private:
  bool paso(Paso p) const { return !antesDePaso || antesDePaso(p); }
  bool guardarTasa(clsDB& db, const DatosTasasImpuesto& d, qint32 clase);
  bool guardarEsquema(clsDB& db, const DatosTasasImpuesto& d, qint32 j);
};
