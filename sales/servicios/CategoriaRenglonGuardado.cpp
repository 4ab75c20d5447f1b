/*
 * Changes the category of one sale line, in memory and, for a stored line, in its inventory
 * movement row too. Permission comes first, then the choice, then a transaction holding the update
 * and the event; the line in memory is touched last. The picker is passed in as a function, so the
 * sequence does not depend on a particular dialog.
 */
#include "servicios/CategoriaRenglonGuardado.h"

#include <QCoreApplication>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

CategoriaRenglonGuardado::Selector CategoriaRenglonGuardado::SelectorVentasPorOficina() {
  return [](const QString& idItem, QString& categoria) {
    Core::FiltrosCategoria filtros;
    filtros.ventasPorOficina = true;
    return Core::SeleccionarCategoriaRenglon(idItem, categoria, filtros);
  };
}

bool CategoriaRenglonGuardado::CambiarCategoriaGuardado(clsRenglonFactura& renglones, clsDB& db, qint32 id,
                                                        const Selector& elegir, QString& razon, bool avisar) {
  const LineaVenta& l = renglones.Linea(id);
  // A movement number of 0 marks a line that is not stored yet; it needs no permission, no
  // transaction and no event.
  const bool guardado = l.idMovimientoInventario != 0;
  QString autorizadoPor;
  // The right is asked before the category, so nobody picks one in vain.
  if (guardado && !Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoCambiarCategoriaGuardada,
                                                                    UsuarioActual::nombre(), {}, true, true,
                                                                    &autorizadoPor))
    return false;
  QString categoria = l.CategoriaRenglon;
  // An empty function counts as no choice. Here, as with a refused right, razon is left as it was.
  if (!elegir || !elegir(l.idItem, categoria)) return false;
  if (!guardado) {
    renglones.LineaEditable(id).CategoriaRenglon = categoria;
    return true;
  }
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // The single way out of a database failure. The error text is taken as the argument, before the
  // rollback runs, and the message box comes after it, so the transaction is not held open while
  // the user reads.
  auto fallar = [&](const QString& porQue) {
    db.vRollBackTrans();
    razon = porQue;
    if (avisar) ServicioMensajes::MsgBox(razon, vb::Exclamation, QCoreApplication::applicationName());
    return false;
  };
  if (!db.vBeginTrans()) return fallar(db.UltimoError().text());
  qint32 n = 0;
  if (!db.EjecutarSQL(QStringLiteral("UPDATE MovimientoInventario_A SET CategoriaRenglon = ") +
                          s.Strg(categoria) + QStringLiteral(" WHERE idMovimientoInventario = ") +
                          QString::number(l.idMovimientoInventario),
                      &n, {.avisarError = false}))
    return fallar(QStringLiteral("No se pudo cambiar la categoría del renglón: ") + db.UltimoError().text());
  // A count of 0 means that the row is gone; the failure then rolls back, and no event is logged
  // for a change that did not happen.
  if (n != 1) return fallar(QStringLiteral("El renglón ya no existe en la venta guardada"));
  // The old category is still in l at this point, because the line in memory has not been changed
  // yet.
  const QString descripcion = QStringLiteral("Cambiar categoría del renglón ") + l.idItem + QStringLiteral(" de ") +
                              l.CategoriaRenglon + QStringLiteral(" a ") + categoria;
  // The event gets the same connection, so it stands or falls with the update, and it carries the
  // name of whoever authorised the change.
  if (!Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, QStringLiteral("CCRG"), descripcion,
                                                       l.idMovimientoInventario, {}, 0, &db, autorizadoPor))
    return fallar(QStringLiteral("No se pudo registrar el evento del cambio de categoría"));
  if (!db.vCommitTrans(false)) return fallar(db.UltimoError().text());
  // Only after the commit, so a failure above leaves the line agreeing with its stored row.
  renglones.LineaEditable(id).CategoriaRenglon = categoria;
  return true;
}
