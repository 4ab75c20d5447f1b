#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

class clsDB;
class clsRenglonFactura;
struct LineaVenta;

// Reads the stored lines of a sale (or a customer's layaway lines) back
// into a line collection with every companion the save wrote: size-pattern
// cells, composite components, kitchen areas, variants, the service order
// lines billed, a kept sale's own service lines (back into the
// collection's service lines) and, through the installed readers, serials
// and the unit's print abbreviation. Everything is read first into a copy; only when
// every reading succeeded does the copy replace the collection's lines, so
// a failed load leaves the collection as it was. A NULL amount, flag or count reads as 0.
class CargaRenglones {
 public:
  explicit CargaRenglones(clsDB& db) : db_(db) {}

  // Readers of other areas, run for each line before the lines are put in
  // place; false stops the load. Not run until installed.
  // The serials of a line that requires them (a line not removed).
  std::function<bool(clsDB&, LineaVenta&, qint32 renglon, qint32 idMovimiento, bool historico)> CargarSeriales;
  // The information printed on fiscal receipts (the unit's abbreviation).
  std::function<bool(clsDB&, LineaVenta&)> CompletarInfoRenglon;

  // Loads the lines of sale `clave`, or with a non-empty idCliente that
  // customer's layaway lines. reordenar 0 gives the largest quantity first,
  // 1 the smallest first, any other value the order of saving. With
  // cargarInfoIF the fiscal print information is completed; with
  // soloLectura every line is read-only. False with the reason in Motivo().
  bool CargarRenglones(clsRenglonFactura& lineas, qint32 clave, bool historico, const QString& idCliente,
                       qint32 reordenar, bool cargarInfoIF, bool soloLectura);

  const QString& Motivo() const { return motivo_; }

 private:
  bool falla(const QString& que);
  // The lines that bill service orders take their order lines as the
  // orders hold them now; the orders billed whole are noted with their
  // stamps.
  void CompletarLineasOrdenes(clsRenglonFactura& lineas, const std::vector<qint32>& enteras);

  clsDB& db_;
  QString motivo_;
};
