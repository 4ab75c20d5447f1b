/*
 * Runs one synchronisation process chosen by its code. The caller fills argumentos_, through
 * Preparar or one of the Procesar methods, and then calls Ejecutar, which looks up the registered
 * body and hands it the local database, the destination, the progress reporter and the arguments.
 * Preparing starts no body, but a destination named there is opened at once. An object runs its
 * process a single time: later calls of Ejecutar give back the stored result.
 */
#include "sincronizacion/ProcesoSincronizacion.h"

#include <exception>

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/Core.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"

ProcesoSincronizacion::ProcesoSincronizacion(clsDB& local) : local_(local) { CuerposSincronizacion::InstalarTodos(); }

// Defined here, where clsDB and clsSQLSyntaxEngine are complete types, as the owning pointers need
// in order to delete them.
ProcesoSincronizacion::~ProcesoSincronizacion() = default;

bool ProcesoSincronizacion::elegir(const QString& sql, QString& clave, const QString& prompt, const QString& caption,
                                   bool obligatoria, clsDB& db) {
  // Emptied first, so a value the caller had before is not taken for the answer. elector_, when
  // set, replaces the list dialog of Core.
  clave.clear();
  if (elector_) return elector_(sql, clave, prompt, caption, obligatoria, db);
  return Core::PedirElementoLista(sql, clave, prompt, {}, obligatoria, caption, &db);
}

void ProcesoSincronizacion::DestinoDB(const QString& idDB) {
  // An empty id leaves the destination already open as it is. For any other, the outcome of the
  // opening is read from conexionOK_.
  if (idDB.isEmpty()) return;
  destino_ = idDB;
  AbrirConexion();
}

bool ProcesoSincronizacion::AbrirConexion() {
  // Cleared before anything can fail: a failed opening leaves no destination at all, not the
  // earlier one.
  conexionOK_ = false;
  // The earlier destination goes, and with it its inventory.
  destinoDb_.reset();
  sintaxis_.reset();
  invExterna_.clear();
  if (destino_.isEmpty()) return false;
  // Opened into locals and moved to the members only on success, so a connection that came with a
  // failure is destroyed on return.
  std::unique_ptr<clsDB> db;
  std::unique_ptr<clsSQLSyntaxEngine> sintaxis;
  const bool ok = apertura_ ? apertura_(destino_, db, sintaxis)
                            : Core::AbrirDBExterna(db, sintaxis, destino_, false, false, &local_);
  if (!ok || !db) return false;
  // The opener may leave the syntax engine unset; one is then built for the dialect the connection
  // reports.
  if (!sintaxis) sintaxis = std::make_unique<clsSQLSyntaxEngine>(db->SintaxisSQL());
  destinoDb_ = std::move(db);
  sintaxis_ = std::move(sintaxis);
  conexionOK_ = true;
  return true;
}

bool ProcesoSincronizacion::SolicitarDBExterna() {
  QString id;
  if (!elegir(QStringLiteral("SELECT idDBExterna, Descripcion FROM DBExterna"), id,
              QStringLiteral("Favor seleccione la base de datos externa"), QStringLiteral("Seleccionar destino"), false,
              local_))
    return false;
  // The question was asked as not mandatory, so a true answer without a key is treated as no
  // choice.
  if (id.isEmpty()) return false;
  DestinoDB(id);
  return conexionOK_;
}

QString ProcesoSincronizacion::InvExterna() {
  // Asked once per destination: the answer is kept until AbrirConexion clears it. Without an
  // answer the result is empty and the next call asks again.
  if (invExterna_.isEmpty() && TDB()) {
    QString inv;
    if (elegir(QStringLiteral("SELECT idInventario, Descripcion FROM Inventarios"), inv,
               QStringLiteral("Favor seleccione el inventario de la base de datos destino"),
               QStringLiteral("Seleccionar Inventario"), true, *destinoDb_))
      invExterna_ = inv;
  }
  return invExterna_;
}

// Like the Procesar methods below, sets its own fields and the code and leaves the other arguments
// as they were. When several are called, the last one decides which process runs.
void ProcesoSincronizacion::ProcesarInstantaneaInventario(qint32 Origen, bool Mensual) {
  argumentos_.Origen = Origen;
  argumentos_.Mensual = Mensual;
  argumentos_.Codigo = CodigoProceso::InstantaneaInventario;
}

void ProcesoSincronizacion::ProcesarRefrescarSaldosCuentas(bool PorCambioDeFecha) {
  argumentos_.PorCambioDeFecha = PorCambioDeFecha;
  argumentos_.Codigo = CodigoProceso::RefrescarSaldosCuentas;
}

void ProcesoSincronizacion::ProcesarExportar_TablaSimple(const QString& Tabla, const QVariant& Claves,
                                                         QObject* FormPadre) {
  argumentos_.Tabla = Tabla;
  argumentos_.Claves = Claves;
  argumentos_.FormPadre = FormPadre;
  // Items sent to another database go with their prices, which replace the
  // ones it had: an item without its price cannot be sold there.
  argumentos_.TransferirPrecios = true;
  argumentos_.TransferirPreciosBorrarExistente = true;
  argumentos_.Codigo = CodigoProceso::ExportarTablaSimple;
}

// The price flags are the caller's here, whereas the simple table export turns both on. The
// transfer's id goes into idDocumento, the field ProcesarInventario_CPG also uses.
void ProcesoSincronizacion::ProcesarTrasferir_Traslado_IngresoMercancia(qint32 idTrasladoDesde, QObject* FormPadre,
                                                                        bool TransferirPrecios,
                                                                        bool TransferirPreciosBorrarExistente) {
  argumentos_.idDocumento = idTrasladoDesde;
  argumentos_.FormPadre = FormPadre;
  argumentos_.TransferirPrecios = TransferirPrecios;
  argumentos_.TransferirPreciosBorrarExistente = TransferirPreciosBorrarExistente;
  argumentos_.Codigo = CodigoProceso::TrasladoIngreso;
}

void ProcesoSincronizacion::ProcesarTrasferir_GruposPermisos(QObject* FormPadre) {
  argumentos_.FormPadre = FormPadre;
  argumentos_.Codigo = CodigoProceso::GruposPermisos;
}

void ProcesoSincronizacion::ProcesarInventario_CPG(qint32 idCambio, QObject* FormPadre) {
  argumentos_.idDocumento = idCambio;
  argumentos_.FormPadre = FormPadre;
  argumentos_.Codigo = CodigoProceso::CambioGarantia;
}

void ProcesoSincronizacion::ProcesarVCloud_Homologar(QObject* FormPadre) {
  argumentos_.FormPadre = FormPadre;
  argumentos_.Codigo = CodigoProceso::HomologarVCloud;
}

void ProcesoSincronizacion::ProcesarVCloud_MontarHistorico(QObject* FormPadre) {
  argumentos_.FormPadre = FormPadre;
  argumentos_.Codigo = CodigoProceso::MontarHistoricoVCloud;
}

void ProcesoSincronizacion::ProcesarMantenimiento_SincronizarCantidad(QObject* FormPadre) {
  argumentos_.FormPadre = FormPadre;
  argumentos_.Codigo = CodigoProceso::SincronizarCantidad;
}

void ProcesoSincronizacion::ProcesarMantenimiento_SincronizarCantidad2(QObject* FormPadre) {
  argumentos_.FormPadre = FormPadre;
  argumentos_.Codigo = CodigoProceso::SincronizarCantidad2;
}

void ProcesoSincronizacion::ProcesarMantenimiento_SincronizarCantidad3(QObject* FormPadre) {
  argumentos_.FormPadre = FormPadre;
  argumentos_.Codigo = CodigoProceso::SincronizarCantidad3;
}

void ProcesoSincronizacion::ProcesarMantenimiento_RecalcularMinimos() {
  argumentos_.Codigo = CodigoProceso::RecalcularMinimos;
}

bool ProcesoSincronizacion::Preparar(const ServiciosSincronizacion::Proceso& p) {
  // The pointer is kept until Ejecutar writes through it, so the caller's record must live that
  // long. It is reset at once, so a failed preparation does not leave the outcome of an earlier
  // run in it.
  desenlacePedido_ = p.desenlace;
  if (desenlacePedido_) *desenlacePedido_ = ServiciosSincronizacion::Desenlace{};
  ModoExpreso(p.modoExpreso);
  if (!p.idDBExterna.isEmpty()) {
    DestinoDB(p.idDBExterna);
    // argumentos_ has not been touched yet: after this false, Ejecutar would look up whatever code
    // it held before.
    if (!conexionOK_) return false;
  }
  switch (p.codigo) {
    case CodigoProceso::TrasladoIngreso:
      ProcesarTrasferir_Traslado_IngresoMercancia(p.idDocumento, p.propietario, p.transferirPrecios,
                                                  p.transferirPreciosBorrarExistente);
      break;
    case CodigoProceso::CambioGarantia:
      ProcesarInventario_CPG(p.idDocumento, p.propietario);
      break;
    case CodigoProceso::GruposPermisos:
      ProcesarTrasferir_GruposPermisos(p.propietario);
      break;
    case CodigoProceso::ExportarTablaSimple:
      // The price flags of p are not passed on, since this method sets them itself.
      ProcesarExportar_TablaSimple(p.tabla, p.claves, p.propietario);
      break;
    case CodigoProceso::HomologarVCloud:
      ProcesarVCloud_Homologar(p.propietario);
      break;
    case CodigoProceso::MontarHistoricoVCloud:
      ProcesarVCloud_MontarHistorico(p.propietario);
      break;
    case CodigoProceso::SincronizarCantidad:
      ProcesarMantenimiento_SincronizarCantidad(p.propietario);
      break;
    case CodigoProceso::SincronizarCantidad2:
      ProcesarMantenimiento_SincronizarCantidad2(p.propietario);
      break;
    case CodigoProceso::SincronizarCantidad3:
      ProcesarMantenimiento_SincronizarCantidad3(p.propietario);
      break;
    case CodigoProceso::RecalcularMinimos:
      ProcesarMantenimiento_RecalcularMinimos();
      break;
    case CodigoProceso::InstantaneaInventario:
      ProcesarInstantaneaInventario(p.origen, p.mensual);
      break;
    case CodigoProceso::RefrescarSaldosCuentas:
      ProcesarRefrescarSaldosCuentas(p.porCambioDeFecha);
      break;
    default:
      // A code without a case goes on with its number alone; the document, table and flags of p do
      // not reach argumentos_ this way.
      ProcesarCodigo(p.codigo);
      break;
  }
  return true;
}

bool ProcesoSincronizacion::Ejecutar(IProgresoProceso& progreso) {
  // Set first: a question of the body re-activates the window, and that
  // must not start the process a second time.
  if (activado_) return resultado_;
  // A call that comes in while the body runs gets resultado_ as it stood before, because it is
  // written only after the body ends.
  activado_ = true;

  const CuerposSincronizacion::Cuerpo* encontrado = CuerposSincronizacion::Buscar(argumentos_.Codigo);
  if (!encontrado) {
    // Nothing to run: the window stays for the user to close.
    quedarse_ = true;
    // The outcome record is not written on this path: ejecutado becomes true only after a body was
    // called.
    return resultado_;
  }
  // A copy: the body may outlive a registration made while it runs.
  const CuerposSincronizacion::Cuerpo cuerpo = *encontrado;
  // The inventory goes in as a function, so the user is asked for it only if the body calls it.
  // The destination is read now and has to be open before Ejecutar.
  ContextoProceso contexto{local_, TDB(), progreso, [this] { return InvExterna(); }, modoExpreso_};
  bool ok = false;
  try {
    ok = cuerpo(contexto, argumentos_);
  } catch (const std::exception& e) {
    // A body that fails this way has failed: said in the log, never taken
    // for a success, and the window still ends as it should.
    progreso.AgregarLog(QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what()));
    // A reason the body gave before it threw is kept; the exception's text only fills an empty
    // one.
    if (contexto.Motivo.isEmpty()) contexto.Motivo = QString::fromLocal8Bit(e.what());
    ok = false;
  }
  resultado_ = ok;
  // Filled after a failure or an exception too: ejecutado says that a body was started, not that
  // it succeeded. Success is told by the return value.
  if (desenlacePedido_) {
    desenlacePedido_->ejecutado = true;
    desenlacePedido_->codigo = contexto.Desenlace;
    desenlacePedido_->motivo = contexto.Motivo;
  }
  // Among the codes that have a body, only this one keeps the window open; SincronizarCantidad2
  // and SincronizarCantidad3 do not.
  quedarse_ = argumentos_.Codigo == CodigoProceso::SincronizarCantidad;
  return resultado_;
}
