#pragma once
#include <QString>

#include <optional>

#include "computed/ConstructorReporteTemporal.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The price comparison table ("tablaprecios"): one row per active, visible
// item and unit of the current inventory with its current cost and, for
// each of the first ten price lists in the order of their codes, the
// list's heading, the item's price in it as the price engine gives it
// (that one list alone, whatever its validity, unattended: the preselected
// entry when the item has several cost layers, no window and no message),
// the kind of that price and its margin over the cost. A cell the engine
// gives no price for stays empty.
class ConstructorTablaPrecios : public ConstructorReporteTemporal {
 public:
  static constexpr int kMaximoListas = 10;
  static constexpr const char* kAccion = "tablaprecios";
  static constexpr const char* kTitulo = "Generando lista de precios";
  static constexpr const char* kMensajeError = "Error al preparar reporte, intente más tarde";

  // The heading of a list's columns: its code, followed by " (" and its
  // kind letters ")" when it is virtual ("V"), automatic ("A") or both
  // ("VA").
  static QString Encabezado(const QString& idLista, bool esVirtual, bool esAutomatica);
  // (price - cost) / price as a fraction, half to even to the eight
  // decimals of its column; none for a price of zero (or one whose
  // difference with the cost does not fit).
  static std::optional<TasaImpuesto> Margen(const Monto& precio, const Monto& costo);

  // The items are read and priced first, by reads that hold no lock (a run
  // takes long, and postings update the costs it reads); the rows are then
  // written in one transaction of its own, all or none.
  bool TransaccionPropia() const override { return true; }
  QString Ejecutar(ContextoReporteTemporal& c) override;
};
