/*
 * Gives the CFDI code its access to company data, stored values, folios, the server's clock and
 * message boxes. Callers may be on any thread: enVentanas moves the work to the application's
 * thread, where the database and the services are used, and waits for the result. Results come
 * back by value, and out parameters are filled on the caller's thread afterwards.
 */
#include "cfdi/EntornoCFDIPrograma.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <functional>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "cfdi/AlmacenCFDI.h"
#include "cfdi/IFolioCFDI.h"
#include "cfdi/ITimbradoCFDI.h"
#include "cfdi/ProveedoresTimbradoCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"

namespace {

// Runs f on the window thread and waits for it.
template <class T>
T enVentanas(const std::function<T()>& f) {
  QCoreApplication* app = QCoreApplication::instance();
  // Called on the window thread itself, a blocking queued call would wait for itself forever, so f
  // runs directly; it does so too when there is no application object.
  if (!app || QThread::currentThread() == app->thread()) return f();
  T r{};
  // Capturing by reference is sound because the caller stays blocked until the lambda has run. The
  // window thread must therefore not be waiting for the calling thread, or both would stop.
  QMetaObject::invokeMethod(
      app, [&] { r = f(); }, Qt::BlockingQueuedConnection);
  return r;
}

// Tells three cases apart: leido false means the query could not be made, leido without existe
// means there is no such row, and both true means a row was found.
struct ValorLeido {
  bool leido = false;
  bool existe = false;
  QString texto;
  QByteArray bytes;
};

// Looks the value up for the company and site that are current when the window thread runs the
// query.
ValorLeido leerValor(const QString& idVariable) {
  return enVentanas<ValorLeido>([&] {
    ValorLeido v;
    clsDB* db = Core::BaseDatosAplicacion();
    if (!db) return v;
    const typeDatosCompania c = Servicio<ServiciosCompania>()->DatosCompania();
    clsRecordset rs;
    if (!db->AbrirRsParam(rs,
                          QStringLiteral("SELECT ValorTexto, ValorBinario FROM ValoresCompaniaSede WHERE "
                                         "idVariable = ? AND idCompania = ? AND idSedeCompania = ?"),
                          {idVariable, c.idCompania, c.idCompaniaSede}, {.soloAvance = true, .avisarError = false}))
      return v;
    v.leido = true;
    if (rs.Eof()) return v;
    v.existe = true;
    v.texto = rs.Texto(QStringLiteral("ValorTexto"));
    // A null binary column leaves bytes empty, the same as a row that does not exist.
    if (!rs.EsNulo(QStringLiteral("ValorBinario"))) v.bytes = rs.Bytes(QStringLiteral("ValorBinario"));
    return v;
  });
}

}  // namespace

QString EntornoCFDIPrograma::NombreFiscalEmisor() {
  return enVentanas<QString>([] { return Servicio<ServiciosCompania>()->DatosCompania().Descripcion; });
}

QString EntornoCFDIPrograma::RFCEmisor() {
  return enVentanas<QString>([] { return Servicio<ServiciosCompania>()->DatosCompania().RIF; });
}

// A failed read and a missing row both come back as empty text; ArchivoSede is the one that tells
// them apart.
QString EntornoCFDIPrograma::ValorSede(const QString& idVariable) { return leerValor(idVariable).texto; }

std::optional<QByteArray> EntornoCFDIPrograma::ArchivoSede(const QString& idVariable) {
  const ValorLeido v = leerValor(idVariable);
  // Nothing is returned only when the database could not be read; a file that was never stored
  // gives an empty array.
  if (!v.leido) return std::nullopt;
  return v.bytes;
}

std::optional<QString> EntornoCFDIPrograma::ClaveLlave() {
  // Sealed here or stored by an older version under the common text cipher
  // (read as it is; the options window seals it when it is saved again).
  const std::optional<QString> clave =
      ProveedoresTimbradoCompania::AbrirClave(leerValor(QStringLiteral("CFDI_PWKEY")).texto);
  // An empty password counts as none, so the caller gets either a usable text or nothing.
  if (!clave || clave->isEmpty()) return std::nullopt;
  return clave;
}

bool EntornoCFDIPrograma::ObtenerCorrelativo(qint32 tipoDocumento, qint32& numero, QString& prefijo,
                                             QString& motivo) {
  // enVentanas hands back a single value, so the flag, the number and the texts travel together in
  // this struct.
  struct R {
    bool ok = false;
    qint32 numero = 0;
    QString prefijo, motivo;
  };
  const R r = enVentanas<R>([&] {
    R x;
    x.ok = RegistroServicios::obtener<IFolioCFDI>()->ObtenerCorrelativo(tipoDocumento, x.numero, x.prefijo,
                                                                          x.motivo);
    return x;
  });
  // The out parameters are written even when the call failed, so numero may be overwritten with 0;
  // ok decides whether they count.
  numero = r.numero;
  prefijo = r.prefijo;
  motivo = r.motivo;
  return r.ok;
}

QDateTime EntornoCFDIPrograma::FechaHoraServidor() {
  return enVentanas<QDateTime>([] { return Servicio<ServiciosSeguridad>()->FechaHoraServidor(false); });
}

bool EntornoCFDIPrograma::AnulacionConfirmada(qint32 idVenta) {
  return enVentanas<bool>([&] {
    clsDB* db = Core::BaseDatosAplicacion();
    // Inside an open transaction the annulment could still roll back.
    if (!db || db->NivelTransaccion() > 0) return false;
    clsRecordset rs;
    // A failed query and an unknown sale both answer false: only a row that was actually read can
    // confirm the annulment.
    if (!db->AbrirRsParam(rs, QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = ?"), {idVenta},
                          {.soloAvance = true, .avisarError = false}) ||
        rs.Eof())
      return false;
    return rs.Logico(QStringLiteral("Anulado"));
  });
}

bool EntornoCFDIPrograma::CancelarCFDIVenta(qint32 idVenta, QString& motivo) {
  struct R {
    bool ok = false;
    QString motivo;
  };
  const R r = enVentanas<R>([&] {
    R x;
    clsDB* db = Core::BaseDatosAplicacion();
    // 0 stands both for no database and for no CFDI record of the sale, so the two end in the same
    // message.
    const qint32 idFactura = db ? AlmacenCFDI(*db).IdFacturaCFDIVenta(idVenta) : 0;
    if (idFactura == 0) {
      x.motivo = QStringLiteral("No se encontró un registro de documento CFDI adjunto a esta venta. Imposible "
                                "continuar con la cancelación.");
      // The user is told here, and the same text goes back in motivo; a failure of the
      // cancellation call below is only returned.
      ServicioMensajes::MsgBox(x.motivo, vb::Exclamation, Seguridad::NombreProducto());
      return x;
    }
    x.ok = RegistroServicios::obtener<ITimbradoCFDI>()->CancelarCFDIDocumento(idFactura, x.motivo);
    return x;
  });
  motivo = r.motivo;
  return r.ok;
}

bool EntornoCFDIPrograma::CFDICanceladoVenta(qint32 idVenta) {
  return enVentanas<bool>([&] {
    clsDB* db = Core::BaseDatosAplicacion();
    // Without a database the answer is false, the same as for a CFDI that is not cancelled.
    return db && AlmacenCFDI(*db).CanceladoVenta(idVenta);
  });
}

void EntornoCFDIPrograma::Avisar(const QString& texto, const QString& titulo) {
  // The int is discarded; it is there because enVentanas needs a result type it can
  // default-construct, which void is not.
  enVentanas<int>([&] { return ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo); });
}
