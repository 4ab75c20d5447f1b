/*
 * Connects a scanner batch to the goods line entry: CargaLoteIngreso drives the process through
 * the overridden methods, and each one passes the work to the line entry, to the window's
 * callbacks or to both. The line entry is held by reference and belongs to the caller, so the
 * lines loaded stay in it after this adapter is gone.
 */
#include "LineasLoteEntradaRenglon.h"

#include "LotesIngresoProductos.h"
#include "stock/ConsultasInventario.h"

LineasLoteEntradaRenglon::LineasLoteEntradaRenglon(clsDB& db, QString inventario, EntradaRenglonMercancia& entrada,
                                                   Ventana ventana)
    : db_(db), inv_(std::move(inventario)), entrada_(entrada), v_(std::move(ventana)) {}

CargaLoteIngreso::Resultado LineasLoteEntradaRenglon::ProcesarIngresoProductos(clsDB& db, const QString& inventario,
                                                                               qint32 lote,
                                                                               EntradaRenglonMercancia& entrada,
                                                                               Ventana ventana, bool& ok) {
  LotesIngresoProductos lotes(db, inventario, QString());
  // The inventory is copied here, while the callbacks are moved and can't be used again in this
  // method.
  LineasLoteEntradaRenglon lineas(db, inventario, entrada, std::move(ventana));
  const CargaLoteIngreso::Resultado r = CargaLoteIngreso(lotes).Procesar(lote, lineas);
  // Any result other than Cargado leaves ok false; the returned value tells which one it was.
  ok = r == CargaLoteIngreso::Resultado::Cargado;
  return r;
}

QString LineasLoteEntradaRenglon::ElegirDeposito() {
  if (v_.elegirDeposito) return v_.elegirDeposito();
  return ConsultasInventario(db_, inv_).SeleccionarDepositoRecepcionWeb(true);
}

void LineasLoteEntradaRenglon::SeleccionarDeposito(const QString& deposito) {
  // The line entry gets the warehouse even when the window has no callback for it.
  entrada_.EstablecerDeposito(deposito);
  if (v_.seleccionarDeposito) v_.seleccionarDeposito(deposito);
}

void LineasLoteEntradaRenglon::CongelarRedibujo(bool congelar) {
  if (v_.congelarRedibujo) v_.congelarRedibujo(congelar);
}

bool LineasLoteEntradaRenglon::CargarItemRenglon(const QString& item, const Monto& cantidad, bool) {
  // The line entry answers true when it cancelled, and false both when it
  // loaded the item and when it did nothing: only a loaded line counts.
  // A serialised item's line carries its flag from the item itself.
  if (entrada_.CargarItemRenglon(item, cantidad)) return false;
  return entrada_.RenglonCargado();
}

bool LineasLoteEntradaRenglon::AgregarRenglonActual() {
  const EntradaRenglonMercancia::Agregado a = entrada_.AgregarRenglonActual();
  // The window hears only of lines that were stored; a refused line returns false without a
  // callback.
  if (a.Guardado && v_.renglonAgregado) v_.renglonAgregado(a);
  return a.Guardado;
}

void LineasLoteEntradaRenglon::PrepararNuevoRenglon() { entrada_.PrepararNuevoRenglon(); }

void LineasLoteEntradaRenglon::LoteOrigen(qint32 lote) {
  if (v_.loteOrigen) v_.loteOrigen(lote);
}
