#pragma once
#include <QtGlobal>

#include <functional>
#include <optional>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsRegistroVenta;
class clsRenglonFactura;

// The discount command of the keyboard sale window: a discount for the
// whole sale, a percentage off every line, the total rounded down, or every
// discount removed. The questions and the percentage over the lines go
// through the seams, so the rule is the same with or without a window.
class AccionDescuentoPos {
 public:
  enum Tipo { kGlobal = 0, kPorRenglones = 1, kRedondear = 2, kQuitar = 3 };
  static constexpr qint32 kSinRenglones = 10022;       // "Esta operación no tiene renglones"
  static constexpr qint32 kRedondeoExcesivo = 36804;  // "Descuento por redondeo excesivo"

  struct Preguntas {
    // A percentage off every line's price with tax; with pedir the user is
    // asked, starting from porcentaje. True when the lines changed.
    std::function<bool(Monto& porcentaje, bool pedir)> PorcentajeRenglones;
    // The global discount asked of the user (PreguntasDocumento's
    // question): base the gross, ofrecido the value shown. True when
    // accepted, with the discount, whether it was a percentage (and which,
    // as typed) and whether it came from a total with tax.
    std::function<bool(const Monto& base, Monto& descuento, bool& esPorcentaje, const Monto& ofrecido,
                       bool permitirTotal, bool& esTotal, const TasaImpuesto& alicuota, const Monto& deduccion,
                       bool redondeo, Monto& porcentaje)>
        DescuentoGlobal;
    // A warning by string number.
    std::function<void(qint32 cadena)> Avisar;
  };

  // The one tax of the live lines: its rate, 0 when they are exempt; none
  // when the lines carry different classes or exemptions.
  struct TasaUnica {
    Monto Alicuota;
    bool Exento = false;
  };
  static std::optional<TasaUnica> UnicaTasa(const clsRenglonFactura& lineas);

  // Only while the sale is open for entry and the user may give a discount.
  // True when the lines or the document discount changed (the window
  // repaints the list and the totals).
  static bool Ejecutar(clsRegistroVenta& venta, Tipo tipo, bool agregar, const Preguntas& preguntas);
};
