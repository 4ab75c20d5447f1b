/*
 * Runs each goods exchange as one operation of the exchange client and gives the caller plain
 * values back. A download goes through descargar, which builds the line collection inside the
 * operation and turns it into a document there; a report goes straight to ejecutar and is then
 * confirmed by reading the entry's mark from the database. ejecutar wraps the work in the
 * transmission reservation and hands it to the installed window, or to a HiloConexionVWEB when
 * none is set. That window is shared by the whole process and guarded by a mutex.
 */
#include "intercambio/IntercambioMercanciaCliente.h"

#include <QMutex>

#include <memory>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "intercambio/clsConexionVWEB.h"
#include "intercambio/clsVWEBCapacidadesCliente.h"
#include "mercancia/ConsultasMercanciaDB.h"
#include "mercancia/clsRenglonESInventario.h"
#include "nucleo/Core.h"

namespace {

QMutex& cerrojo() {
  static QMutex m;
  return m;
}

// The reference is to shared state: hold cerrojo() for as long as it is used.
IntercambioMercanciaCliente::VentanaOperacion& ventana() {
  static IntercambioMercanciaCliente::VentanaOperacion v;
  return v;
}

constexpr qint32 kModoDescarga = 1;
constexpr qint32 kModoReporte = 2;

}  // namespace

// An empty function brings back the run without a window. An operation already started keeps the
// copy it took.
void IntercambioMercanciaCliente::EstablecerVentanaOperacion(VentanaOperacion v) {
  QMutexLocker l(&cerrojo());
  ventana() = std::move(v);
}

// The installed object is built without database or point, so db() and contexto() look up the
// session's at each call.
void IntercambioMercanciaCliente::Instalar() {
  RegistroServicios::Instalar<ServiciosIntercambioMercancia>(std::make_shared<IntercambioMercanciaCliente>());
}

IntercambioMercanciaCliente::IntercambioMercanciaCliente(clsDB& db, ContextoConexionVWEB contexto)
    : db_(&db), contexto_(std::move(contexto)) {}

clsDB* IntercambioMercanciaCliente::db() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

ContextoConexionVWEB IntercambioMercanciaCliente::contexto() const {
  if (contexto_) return *contexto_;
  clsDB* d = db();
  return d ? ContextoConexionVWEB::DeLaSesion(*d) : ContextoConexionVWEB{};
}

// No database, a failed refresh and a point that was not found all give the same
// default-constructed answer, so the caller cannot tell them apart.
CapacidadesRecepcionVWEB IntercambioMercanciaCliente::Capacidades() {
  CapacidadesRecepcionVWEB r;
  clsDB* d = db();
  if (!d) return r;
  const ContextoConexionVWEB c = contexto();
  clsVWEBCapacidadesCliente capacidades;
  bool encontrado = false;
  if (!capacidades.Refrescar(*d, c.compania, c.sede, encontrado) || !encontrado) return r;
  r.RecibeCompraProductos = capacidades.PtoVelmoraRecibeCompraProductos();
  r.RecibePedidosInventario = capacidades.PtoVelmoraRecibePedidosInventario();
  return r;
}

// motivo is filled here only when there is no database or when the operation runs without a
// window; the window's signature has no text to return, so after it motivo stays empty.
bool IntercambioMercanciaCliente::ejecutar(qint32 modo, const HiloConexionVWEB::Operacion& operacion,
                                           QString& motivo) {
  motivo.clear();
  VentanaOperacion v;
  {
    // The window is copied under the lock and called after its release, so a long operation does
    // not block EstablecerVentanaOperacion.
    QMutexLocker l(&cerrojo());
    v = ventana();
  }
  // The reservation is held for the operation only, also when a window
  // shows it: a transmission waits for the operation, never for the window.
  const HiloConexionVWEB::Operacion reservada = [&operacion](clsConexionVWEB& c) {
    c.ReservarTransmision();
    const bool ok = operacion(c);
    c.LiberarTransmision();
    return ok;
  };
  clsDB* d = db();
  if (!d) {
    motivo = TextoNoDisponible();
    return false;
  }
  if (v) return v(modo, *d, contexto(), reservada);
  HiloConexionVWEB hilo(*d, contexto());
  const bool ok = hilo.Ejecutar(reservada);
  motivo = hilo.Motivo();
  return ok;
}

DocumentoDescargadoVWEB IntercambioMercanciaCliente::DocumentoDe(const clsRenglonESInventario& c) {
  DocumentoDescargadoVWEB d;
  d.Proveedor = c.ProveedorVWEB;
  d.IngresoCentral = c.IngresoVWEB;
  d.Documento = c.DocumentoVWEB;
  d.Control = c.ControlVWEB;
  d.CargosImponibles = c.CargosImponibles();
  d.CargosNoImponibles = c.CargosNoImponibles();
  d.VentaServidor = c.VentaVWEB;
  const QList<QStringList> seriales = c.SerialesPorRenglon();
  for (qint32 i = 1; i <= c.Renglones(); ++i) {
    const LineaMovimientoInventario& l = c.Linea(i);
    RenglonDescargadoVWEB r;
    r.idItem = l.idItem;
    r.Descripcion = l.Descripcion;
    r.idUnidad = l.idUnidad;
    r.idDeposito = l.idDeposito;
    r.Cantidad = l.Cant;
    r.CostoUnitario = l.CostoUnitario;
    r.idMovimientoCentral = l.vwebidMovimientoInventario;
    r.DescuentoUnitario = l.DescuentoUnitario;
    r.Exento = l.Exento;
    r.RequiereSeriales = l.RequiereSeriales;
    r.Capa = l.ItemCapaCodigo;
    r.idPatron = l.Patron.idPatron;
    if (!r.idPatron.isEmpty())
      for (qint32 celda : l.Patron.C) r.CeldasPatron << celda;
    if (i - 1 < seriales.size()) r.Seriales = seriales[i - 1];
    d.Renglones << r;
  }
  return d;
}

// documento is emptied first and filled only on success, so a failed download never leaves part of
// a document with the caller.
IntercambioMercanciaCliente::Resultado IntercambioMercanciaCliente::descargar(
    const std::function<bool(clsConexionVWEB&, clsRenglonESInventario*, bool&)>& consulta,
    DocumentoDescargadoVWEB& documento, QString& error) {
  documento = {};
  error.clear();
  if (!db()) {
    error = TextoNoDisponible();
    return Resultado::NoDisponible;
  }
  const QString inventario = contexto().inventario;
  bool ok = false;
  bool conexion = false;
  DocumentoDescargadoVWEB leido;
  QString motivo;
  const bool corrio = ejecutar(
      kModoDescarga,
      [&](clsConexionVWEB& c) {
        // The lines are filled on the client's own thread and connection;
        // only the plain document crosses back.
        clsRenglonESInventario renglones(nullptr, std::make_shared<ConsultasMercanciaDB>(c.DB(), inventario),
                                         inventario);
        c.MostrarVentanas = true;
        c.MostrarMensajesErrorVentanas = true;
        ok = consulta(c, &renglones, conexion);
        // The conversion has to happen here, because renglones is destroyed when this operation
        // returns.
        if (ok) leido = DocumentoDe(renglones);
        return ok;
      },
      motivo);
  if (corrio && ok) {
    documento = leido;
    return Resultado::Exito;
  }
  error = motivo;
  // conexion is set by the query itself. A query that reached the service and failed gives
  // Rechazada; one that did not, or an operation that never ran, leaves it false and gives
  // SinConexion.
  return conexion ? Resultado::Rechazada : Resultado::SinConexion;
}

IntercambioMercanciaCliente::Resultado IntercambioMercanciaCliente::ConsultarEntradaVenta(
    qint32 tipo, qint32 numero, DocumentoDescargadoVWEB& documento, QString& error) {
  return descargar(
      [tipo, numero](clsConexionVWEB& c, clsRenglonESInventario* r, bool& conexion) {
        return c.Consultar_EntradaVenta(tipo, numero, r, conexion);
      },
      documento, error);
}

IntercambioMercanciaCliente::Resultado IntercambioMercanciaCliente::ConsultarEntradaPedido(
    const QString& numero, DocumentoDescargadoVWEB& documento, QString& error) {
  return descargar(
      [numero](clsConexionVWEB& c, clsRenglonESInventario* r, bool& conexion) {
        return c.Consultar_EntradaPedido(numero, r, conexion);
      },
      documento, error);
}

// Exito with idIngresoRespuesta at 0 means the report was sent but the entry's mark was not found
// afterwards, or could not be read.
IntercambioMercanciaCliente::Resultado IntercambioMercanciaCliente::EnviarEntradaInventario(
    qint32 idIngreso, qint32& idIngresoRespuesta, QString& error) {
  idIngresoRespuesta = 0;
  error.clear();
  if (!db()) {
    error = TextoNoDisponible();
    return Resultado::NoDisponible;
  }
  bool ok = false;
  QString motivo;
  const bool corrio = ejecutar(
      kModoReporte,
      [&](clsConexionVWEB& c) {
        ok = c.Procesar_EnviarEntradaInventario(idIngreso, true);
        return ok;
      },
      motivo);
  // The report has no connection flag, so a lost connection also comes back as Rechazada.
  if (!corrio || !ok) {
    error = motivo;
    return Resultado::Rechazada;
  }
  // The service's answer marks the entry it names as delivered; this entry
  // was taken only when that mark is on it now.
  clsDB* d = db();
  clsRecordset rs;
  if (d && d->AbrirRsParam(rs,
                           QStringLiteral("SELECT idIngreso FROM IngresoMercancia WHERE idIngreso = ? AND vwebCompleto = ") +
                               d->Sintaxis().sTrue(),
                           {idIngreso}, {.soloAvance = true, .avisarError = false}) &&
      !rs.Eof())
    idIngresoRespuesta = idIngreso;
  return Resultado::Exito;
}
