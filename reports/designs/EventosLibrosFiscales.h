#pragma once
#include <functional>
#include <memory>

#include <QString>
#include <QVariant>

#include "componente/ReporteGrafico.h"

// The code of the fiscal books: the operation number ("NUM. OPER.", in
// fldNumero) of each printed line, the period summary in SR1 and, in the
// grouped sales books, the blanking of zero and repeated invoice numbers;
// and the blanking of zero quantities of the fiscal stock rotation. A band
// laid out again for the same record or group keeps its number.
class EventosLibrosFiscales {
 public:
  enum class Libro {
    SinAgrupar,       // one line a record: Detail numbers it
    Agrupado,         // one line a group: Ft_Alicuota numbers it
    AgrupadoPequeno,  // as Agrupado, and zero amounts are blanked too
  };
  // The design SR1 runs: the slot the book's data builder filled in this
  // run, or nothing.
  using FuenteSubreporte = std::function<std::shared_ptr<ReporteGrafico>()>;

  // The hooks of a book.
  static EventosReporte Eventos(Libro libro, FuenteSubreporte subreporte);
  // The hooks of the fiscal stock rotation: entries fc07 and exits fc08
  // blank when they are zero.
  static EventosReporte EventosRotacion();

  // Whether a field's value is zero: an amount or a number of value 0, or a
  // text that reads as one ("0", "0.0000"); never an empty value or a text
  // that is no number. The value decides, not the text its format gives.
  static bool EsCero(const QVariant& valor);
  // The invoice range of a grouped line as printed, from the lowest and the
  // highest invoice of the group and their texts: each end empty when zero,
  // the upper end empty when it shows the same as the lower one (one invoice).
  static void RangoFacturas(const QVariant& desde, const QVariant& hasta, QString& textoDesde, QString& textoHasta);

  // The slot SubReporte1 of the report library (empty outside a run).
  static std::shared_ptr<ReporteGrafico> SubreporteLibro();

  // Registers the hooks under the books' design names (chained onto what
  // others registered for them).
  static void Registrar();
};
