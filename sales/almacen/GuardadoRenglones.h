#pragma once
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "almacen/ContextoGuardadoRenglones.h"
#include "lineas/InfoCuotaServicio.h"
#include "precios/RegistroCosto.h"

class clsDB;
class clsRenglonFactura;
struct LineaVenta;

// Writes the lines of a sale (or of a customer's layaway) as rows of the
// stock ledger MovimientoInventario_A with every companion row: size-pattern
// cells, composite components, variants, kitchen areas and tax rows; then
// the new entries of the removal log. It runs inside the posting's
// transaction (the caller's clsDB is already in one), never asks anything
// and, on false, leaves the rollback to the caller with the reason in
// Motivo(): any failed statement, companion writers included, fails the
// whole save, and the collection is left as it was before the call.
//
// A re-save of a sale first deletes its stored rows with their companions,
// so no row of the earlier save is left behind. The removal log is written
// once per entry: entries written by an earlier save of the collection are
// not written again (the posting keeps its copy of the lines only after its
// transaction commits).
class GuardadoRenglones {
 public:
  GuardadoRenglones(clsDB& db, ContextoGuardadoRenglones contexto) : db_(db), ctx_(std::move(contexto)) {}

  // Steps that belong to other areas of the sale, run in this order around
  // the writing, each in the save's transaction on the save's clsDB and
  // without a prompt; false, with the reason, stops the save. Not run until
  // they are installed.
  // Before anything is written: the service-order instalments the lines bill
  // are still as loaded.
  using Paso = std::function<bool(clsDB&, clsRenglonFactura&, QString& motivo)>;
  Paso VerificarIntegridadInfoCuotaServicios;
  // Before anything is written: typed descriptions with ";" become
  // multi-line personal descriptions.
  Paso AcomodarDescripcionesMultilinea;
  // After the removal log, when a line still needs a kitchen ticket: the
  // tickets of the sale's stored lines.
  std::function<bool(clsDB&, clsRenglonFactura&, qint32 idVenta, QString& motivo)> ComandasPendientes;
  // Serial rows of a stored line that requires serials (sales only); while
  // it is not installed such a line fails the save.
  std::function<bool(clsDB&, const clsRenglonFactura&, qint32 renglon, qint32 idMovimiento, bool cerrarCiclo,
                     qint32 idVenta, QString& motivo)>
      GuardarSeriales;
  // Tax rows of a stored line. Until the document tax engine is installed
  // behind the collection, one row per line from the line's own figures.
  std::function<bool(clsDB&, const clsRenglonFactura&, qint32 renglon, qint32 idMovimiento)> GuardarImpuestos;
  // The order a line of the sale's own service lines was written to (the
  // line's IndiceServicio in, nothing when it made none): the line keeps
  // it as a line billing an order does, so that returning just that line
  // lets go of just its order.
  std::function<InfoCuotaServicio(qint32 indiceServicio)> OrdenServicioPropia;
  // A sale kept before its service lines made their orders: the text a
  // line's service line is stored as (the line's IndiceServicio in, empty
  // for none), so the sale opened again and realised still makes them.
  std::function<QString(qint32 indiceServicio)> ServicioPendiente;

  // The sale was inserted in this same transaction: it has no stored lines
  // to replace, and none are deleted first.
  bool VentaNueva = false;
  // The lines are written valid at once: the sale is realised in this same
  // transaction (a rollback takes them back with it), so no later marking
  // is needed.
  bool RenglonesValidos = false;

  // Writes the lines; with esDummy nothing is done. `fecha` is stamped on
  // every row (the server's time). A non-empty idCliente keeps the lines as
  // that customer's layaway instead of a sale's (idVenta 0). With
  // cerrarCicloSeriales the lines' serials leave stock. pendienteComanda
  // becomes true when a line still needs a kitchen ticket.
  bool AgregarRenglones(clsRenglonFactura& lineas, qint32 idVenta, const QDateTime& fecha, const QString& idCliente,
                        bool esDummy, bool cerrarCicloSeriales, bool& pendienteComanda);

  // Marks the sale's stored rows valid or not, and annulled when asked.
  bool EstablecerEstado(qint32 idVenta, bool valido, bool anulado);

  // Writes the entries of the removal log not yet written for the sale.
  bool GuardarRenglonesQuitadosOK(clsRenglonFactura& lineas, qint32 idVenta);

  const QString& Motivo() const { return motivo_; }

  // The tax row written when no tax engine is installed: the line's class
  // (as its code), base or exempt amount, tax and rate.
  static bool ImpuestoDeLaLinea(clsDB& db, const clsRenglonFactura& lineas, qint32 renglon, qint32 idMovimiento);
  // Width x height in mm for the area mode; empty for the other modes.
  static QString TextoMedidas(const LineaVenta& linea);

 private:
  bool escribir(clsRenglonFactura& lineas, qint32 idVenta, const QDateTime& fecha, const QString& idCliente,
                bool cerrarCicloSeriales, bool& pendiente);
  bool borrarGuardados(qint32 idVenta);
  bool insertarLinea(const LineaVenta& l, qint32 idVenta, const QDateTime& fecha, const QString& idCliente,
                     qint32& idMovimiento);
  bool guardarApartado(const clsRenglonFactura& lineas, const LineaVenta& l, qint32 idMovimiento);
  // The service order line the line bills, so that the sale opened again
  // bills it still.
  bool guardarServicioCuota(const clsRenglonFactura& lineas, const LineaVenta& l, qint32 idMovimiento);
  bool guardarServicioPendiente(const LineaVenta& l, qint32 idMovimiento);
  bool guardarComponentes(const LineaVenta& l, qint32 idMovimiento);
  bool guardarVariantes(const LineaVenta& l, qint32 idMovimiento);
  bool guardarComanderas(const LineaVenta& l, qint32 idMovimiento);
  bool falla(const QString& que);

  struct CostoLeido {
    bool hay = false;
    RegistroCosto registro;
  };

  clsDB& db_;
  ContextoGuardadoRenglones ctx_;
  QString motivo_;
  // Component costs read during the current save, by item and lot.
  QHash<QString, CostoLeido> costos_;
};
