/*
 * Passes the payment window's requests to a payment store that almacen() builds anew for each
 * call, on the database and session held here. Without a database every request ends in its own
 * failure answer: false, -1, an empty text or Fallido. CodigosPersonal is the exception that runs
 * its own query instead of using the store.
 */
#include "personal/ui/OrigenPagosComisiones.h"

#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "comunes/ConsultasDocumento.h"
#include "fichas/ui/CajaCodigo.h"
#include "nucleo/Core.h"

// A given session is moved into the member; otherwise the application's is taken once, here, and
// kept for the life of the object. The database pointer is only borrowed and may still be null,
// which is why it is tested before each use.
OrigenPagosComisiones::OrigenPagosComisiones(clsDB* db, std::optional<SesionCaja> sesion)
    : db_(db ? db : Core::BaseDatosAplicacion()), sesion_(sesion ? std::move(*sesion) : SesionCaja::DeLaAplicacion()) {}

// Builds the store in place inside the optional. It refers to the database and session of this
// object and lives only as long as the caller's local variable.
std::optional<AlmacenPagosComisiones> OrigenPagosComisiones::almacen() {
  if (!db_) return std::nullopt;
  return std::optional<AlmacenPagosComisiones>(std::in_place, *db_, sesion_);
}

bool OrigenPagosComisiones::CodigosPersonal(QStringList& codigos) {
  codigos.clear();
  if (!db_) return false;
  const auto seguridad = Servicio<ServiciosSeguridad>();
  // Without a security service the assigned person stays empty, as for a user bound to nobody.
  const QString asignado = seguridad ? seguridad->VendedorAsignado() : QString();
  clsRecordset rs;
  // The recordset is opened forward-only, which suits the single pass below.
  if (!db_->AbrirRs(rs, ConsultasDocumento::SQLVendedores(db_->Sintaxis(), asignado, true, true, false),
                    {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idPersonal"));
  // No rows is not a failure: the box still gets one code to offer. A query that could not be
  // opened returns false with the list empty.
  if (codigos.isEmpty()) codigos << CajaCodigo::ElementoPrincipal();
  return true;
}

bool OrigenPagosComisiones::NombrePersonal(const QString& idPersonal, QString& nombre) {
  auto a = almacen();
  nombre.clear();
  return a && a->NombrePersonal(idPersonal, nombre);
}

// The list is emptied before the store is asked, so a failure without a database cannot leave the
// lines of an earlier person in it.
bool OrigenPagosComisiones::LineasComision(const QString& idPersonal, qint32 idPago, QList<LineaPagoComision>& l) {
  auto a = almacen();
  l.clear();
  return a && a->LineasComision(idPersonal, idPago, l);
}

bool OrigenPagosComisiones::LineasPendientes(const QString& idPersonal, QList<LineaPagoComision>& l) {
  auto a = almacen();
  l.clear();
  return a && a->LineasPendientes(idPersonal, l);
}

bool OrigenPagosComisiones::Bonificaciones(const QString& idPersonal, qint32 idPago,
                                           QList<BonificacionPagoComision>& b) {
  auto a = almacen();
  b.clear();
  return a && a->Bonificaciones(idPersonal, idPago, b);
}

bool OrigenPagosComisiones::LeerPago(qint32 idPago, std::optional<PagoComision>& pago) {
  auto a = almacen();
  pago.reset();
  return a && a->LeerPago(idPago, pago);
}

QString OrigenPagosComisiones::ConsultaBusquedaPagos(std::optional<qint32> idOrden) {
  auto a = almacen();
  return a ? a->ConsultaBusquedaPagos(idOrden) : QString();
}

qint32 OrigenPagosComisiones::OrdenDeRenglon(qint32 id) {
  auto a = almacen();
  return a ? a->OrdenDeRenglon(id) : -1;
}

OrigenPagosComisiones::Quitado OrigenPagosComisiones::QuitarBonificacion(qint32 id) {
  auto a = almacen();
  return a ? a->QuitarBonificacion(id) : Quitado::Fallido;
}

OrigenPagosComisiones::Resultado OrigenPagosComisiones::Validar(const QString& idPersonal,
                                                                const QList<qint32>& lineas,
                                                                const QList<qint32>& bonificaciones, qint32& idPago,
                                                                Monto& monto, QString& motivo) {
  // The id and amount are reset first, so they read as 0 even when there is no store; motivo is
  // left untouched in that case.
  idPago = 0;
  monto = Monto();
  auto a = almacen();
  if (!a) return Resultado::Fallido;
  return a->Validar(idPersonal, lineas, bonificaciones, idPago, monto, motivo);
}

bool OrigenPagosComisiones::Recalcular(const QList<qint32>& comisiones, const QList<qint32>& pendientes,
                                       const std::function<void(const QString&)>& progreso, QString& motivo) {
  auto a = almacen();
  return a && a->Recalcular(comisiones, pendientes, progreso, motivo);
}

OrigenPagosComisiones::Reasignacion OrigenPagosComisiones::Reasignar(qint32 id, const QString& nuevoServidor,
                                                                     const QString& nuevoRol, qint32& movidas,
                                                                     QString& motivo) {
  // Counts as nothing moved until the store says otherwise.
  movidas = 0;
  auto a = almacen();
  if (!a) return Reasignacion::Fallido;
  return a->Reasignar(id, nuevoServidor, nuevoRol, movidas, motivo);
}
