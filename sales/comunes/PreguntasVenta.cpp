/*
 * Runs the prompts of the selling windows: data is read through the database, the window is opened
 * through a registered interface, and its reply is reduced to a plain value. The voucher prompt
 * goes further, from loading and the right check to the window, the storing and a closing message,
 * and it stops at the first step that fails.
 */
#include "comunes/PreguntasVenta.h"

#include <QStringList>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "comunes/ComprobanteRetencionVenta.h"
#include "comunes/ConsultasDocumento.h"
#include "comunes/EstadoCuentaVenta.h"
#include "comunes/IVentanasVenta.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "seguridad/VendedorAsignado.h"
#include "preguntas/IDialogosVenta.h"

QString PreguntasVenta::TextoCambiosGuardados() { return QStringLiteral("Cambios Guardados con éxito"); }

qint32 PreguntasVenta::MostrarEstadoDeCuentaVenta(qint32 idVenta) {
  EstadoCuentaVenta estado;
  if (!EstadoCuentaVenta::Cargar(db_, idVenta, estado)) return IVentanasVenta::Cerrado;
  const qint32 r = RegistroServicios::obtener<IVentanasVenta>()->MostrarEstadoDeCuentaVenta(estado);
  // A reply other than the two print choices is turned into Cerrado, so callers have three values
  // to handle.
  return r == IVentanasVenta::ImprimirConMonto || r == IVentanasVenta::ImprimirSinMonto ? r : IVentanasVenta::Cerrado;
}

QString PreguntasVenta::PedirVendedor(const QString& vendedorAsignado) {
  const QString sql = ConsultasDocumento::SQLVendedores(db_.Sintaxis(), vendedorAsignado, true, false, false);
  QStringList codigos;
  clsRecordset rs;
  // Two rows are enough to know that there is a choice, so reading stops there. The window
  // receives the SQL, not these codes, and it is also opened when this query fails.
  if (db_.AbrirRs(rs, sql))
    for (; !rs.Eof() && codigos.size() < 2; rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idPersonal"));
  if (codigos.size() == 1) return codigos.front();
  // None: the pick window says its list is empty and nothing is chosen.
  QString elegido;
  if (!RegistroServicios::obtener<IDialogosVenta>()->PedirVendedor(sql, elegido)) return {};
  return elegido;
}

QString PreguntasVenta::PedirVendedor() { return PedirVendedor(VendedorAsignado::codigo()); }

qint32 PreguntasVenta::CodigoNumerico(const QString& texto) {
  bool ok = false;
  // toInt also refuses numbers beyond 32 bits: " 1024 " gives 1024, while "12a" and "3000000000"
  // give 0.
  const qint32 n = texto.trimmed().toInt(&ok);
  return ok ? n : 0;
}

qint32 PreguntasVenta::PedirCodigoBarras(QObject* dueno) {
  return CodigoNumerico(RegistroServicios::obtener<IVentanasVenta>()->PedirCodigoBarras(dueno));
}

void PreguntasVenta::MostrarComprobanteRetencionVenta(qint32& idVenta) {
  ComprobanteRetencionVenta c;
  QString motivo;
  // An empty motivo means stopping without a message.
  if (!ComprobanteRetencionVenta::Cargar(db_, idVenta, sesion_.Ahora(), c, motivo)) {
    if (!motivo.isEmpty()) ServicioMensajes::MsgBox(motivo, vb::Exclamation, Seguridad::NombreProducto());
    return;
  }
  // The right is asked before the window: nobody types a voucher that
  // cannot be stored.
  if (!RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(
          ComprobanteRetencionVenta::kPermiso, sesion_.usuario, QStringLiteral("VENTAS"), true, true))
    return;
  if (!RegistroServicios::obtener<IVentanasVenta>()->PedirComprobanteRetencionVenta(c)) return;
  bool conflicto = false;
  // The same c has passed from Cargar through the window to this call. A conflict changes the
  // title of the message; its text comes from motivo either way.
  if (!ComprobanteRetencionVenta::Guardar(db_, c, sesion_.usuario, motivo, &conflicto)) {
    ServicioMensajes::MsgBox(motivo, vb::Exclamation,
                             conflicto ? clsRegTS::TituloConflicto() : Seguridad::NombreProducto());
    return;
  }
  ServicioMensajes::MsgBox(TextoCambiosGuardados(), vb::OKOnly | vb::Question, Seguridad::NombreProducto());
}
