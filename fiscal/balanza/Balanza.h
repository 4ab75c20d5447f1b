#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "balanza/AjustesBalanza.h"
#include "medidas/DatosModoCantidad.h"
#include "numeros/Monto.h"

class clsDB;
class IDialogosBalanza;

// The quantity of a new line by the quantity mode of its item unit
// (ItemsUnidades.UtilizaBalanzaVenta): 0 typed whole, 1 weighed on the
// scale (or grams typed when no scale is configured), 2 one piece, 3 typed
// with decimals, 4 square metres from two lengths in millimetres. The
// selling and receiving windows call it as each line is added; the scale
// window, the grams prompt and the area dialog come through
// IDialogosBalanza, and a dismissed one is always "no quantity".
class Balanza {
 public:
  static constexpr qint32 kEnteros = 0;
  static constexpr qint32 kPeso = 1;
  static constexpr qint32 kUnaPieza = 2;
  static constexpr qint32 kDecimales = 3;
  static constexpr qint32 kArea = DatosModoCantidad::kModoArea;
  static constexpr qint32 kOtroDecimal = 5;

  // `dialogos` may be null where nobody can be asked (a weight is then
  // never obtained, and neither is an area).
  Balanza(clsDB& db, AjustesBalanza ajustes, IDialogosBalanza* dialogos);
  // The workstation's settings, read the first time they are needed (a
  // line that is not weighed never reads them).
  Balanza(clsDB& db, IDialogosBalanza* dialogos);

  // The quantity of a line of that item and unit. True when the line may be
  // added: `cantidad`, `fijada` (the quantity came from the mode) and
  // `info` then hold the mode's answer. False leaves all three as given.
  // With a weighed-label price above 0 a weight-mode unit takes the line
  // at once, with a quantity of 0 for the caller to set from the label.
  bool ObtenerCantidadSegunModo(const QString& idItem, const QString& idUnidad, Monto& cantidad, bool& fijada,
                                const Monto& precioEtiqueta, DatosModoCantidad& info);
  // Weight mode only: the kilograms read (or typed as grams), or, with a
  // label price above 0, no reading and a quantity of 0. False, outputs
  // untouched, for a unit in another mode and when no weight was given.
  bool CantidadPorPeso(const QString& idItem, const QString& idUnidad, Monto& cantidad, bool& fijada,
                       const Monto& precioEtiqueta);
  // Grams from the scale window, or typed when no scale is configured;
  // nothing when the user dismissed it or gave no weight above 0.
  std::optional<qint32> LeerPeso();
  bool BalanzaConfigurada() { return Ajustes().Configurada(); }
  // The area dialog: true with mode 4, the lengths and the square metres.
  bool PedirArea(DatosModoCantidad& info, Monto& cantidad);

  // The unit's mode; 0 when the unit has no row or the look-up fails.
  qint32 ModoUnidad(const QString& idItem, const QString& idUnidad);

  // Whether the quantity box takes a decimal separator: modes 1, 3, 4, 5.
  static bool ModoCantidadPermiteDecimales(qint32 modo);
  // Grams as kilograms (exact: four decimals hold them).
  static Monto Kilos(qint32 gramos);

  // A weighed label scanned into a code box: when `codigo` is one (see
  // clsEtiquetaBalanza), it becomes the item's code, `idUnidad` "DEF" and
  // `precioEtiqueta` the label's price; otherwise only the price becomes 0.
  void InterpretarEtiquetaBalanza(QString& codigo, QString& idUnidad, Monto& precioEtiqueta);

  const AjustesBalanza& Ajustes();
  clsDB& Db() { return db_; }

 private:
  clsDB& db_;
  std::optional<AjustesBalanza> ajustes_;
  IDialogosBalanza* dialogos_;
};
