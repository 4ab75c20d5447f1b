#pragma once
#include <functional>
#include <memory>

#include <QString>

#include "componente/ReporteGrafico.h"

// The code of the fiscal books: the operation number ("NUM. OPER.", in
// fldNumero) of each printed line, the period summary in SR1 and, in the
// grouped sales books, the blanking of zero and repeated invoice numbers;
// and the blanking of zero quantities of the fiscal stock rotation.
class EventosLibrosFiscales {
 public:
  enum class Libro {
    SinAgrupar,        // one line a record: Detail numbers it
    Agrupado,          // one line a group: Ft_Alicuota numbers it
    AgrupadoPequeno,   // as Agrupado, and zero amounts are blanked too
  };
  // The design SR1 runs: the slot the book's data builder filled in this
  // run, or nothing.
  using FuenteSubreporte = std::function<std::shared_ptr<ReporteGrafico>()>;
  // The default money mask, read when the book starts.
  using FuenteMascara = std::function<QString()>;

  // The hooks of a book.
  static EventosReporte Eventos(Libro libro, FuenteSubreporte subreporte, FuenteMascara mascara);
  // The hooks of the fiscal stock rotation: entries fc07 and exits fc08
  // blank when they show "0".
  static EventosReporte EventosRotacion();

  // Whether a field's text counts as zero: "0", or, when given, the text
  // that zero takes in the money mask.
  static bool EsCero(const QString& texto, const QString& textoCeroMascara = QString());
  // The invoice range of a grouped line as printed: each end empty when
  // zero, the upper end empty when equal to the lower one (one invoice).
  static void RangoFacturas(QString& desde, QString& hasta, const QString& textoCeroMascara = QString());

  // The slot SubReporte1 of the report library (empty outside a run).
  static std::shared_ptr<ReporteGrafico> SubreporteLibro();
  // The text of zero in the system's default money mask.
  static QString MascaraMonedaPredeterminada();

  // Registers the hooks under the books' design names (chained onto what
  // others registered for them).
  static void Registrar();
};
