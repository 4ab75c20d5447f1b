#include "intercambio/DescargarVentaServidor.h"

#include <QMutex>

#include "clsDB.h"
#include "clsRecordset.h"
#include "intercambio/AccionesRespuesta.h"
#include "intercambio/DescargarPedidoServidor.h"
#include "intercambio/EstablecerProveedorDesdeCompania.h"
#include "intercambio/RenglonesDescargaVWEB.h"
#include "intercambio/RespuestasTransaccion.h"
#include "intercambio/SincronizacionXML.h"
#include "mercancia/clsRenglonESInventario.h"

namespace {

QMutex& cerrojo() {
  static QMutex m;
  return m;
}

DescargarVentaServidor::PreguntaDeposito& pregunta() {
  static DescargarVentaServidor::PreguntaDeposito p;
  return p;
}

const QString kDeposito = QStringLiteral("DepositoRecepcion");

}  // namespace

void DescargarVentaServidor::EstablecerPreguntaDeposito(PreguntaDeposito p) {
  QMutexLocker l(&cerrojo());
  pregunta() = std::move(p);
}

void DescargarVentaServidor::Registrar(SincronizacionXML& r) {
  const QString accion = AccionesRespuesta::NombreAccion(1, QStringLiteral("1001"), false);
  r.RegistrarPreparacion(accion, &DescargarVentaServidor::Preparar);
  r.RegistrarManejador(accion, &DescargarVentaServidor::Ejecutar);
}

bool DescargarVentaServidor::VentaYaIngresada(clsDB& db, qint32 idVenta) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idIngreso FROM vwebVentasDescargadas WHERE idVenta = ?"), {idVenta},
                       {.soloAvance = true, .avisarError = false}))
    return true;
  return !rs.Eof();
}

bool DescargarVentaServidor::Preparar(SincronizacionXML& r) {
  // Nothing to receive into (an answer outside a goods entry's download):
  // no question, and the answer fails as it would later.
  if (!r.Renglones) return false;
  PreguntaDeposito p;
  {
    QMutexLocker l(&cerrojo());
    p = pregunta();
  }
  // Unattended (no windows, or no one to ask): nobody chooses.
  QString deposito;
  if (r.MostrarVentanas && p) deposito = p(r.DB(), r.InventarioPunto).trimmed();
  if (deposito.isEmpty()) {
    r.AgregarLineaProceso(QStringLiteral("Usuario no seleccionó depósito para recibir pedido"), true);
    return false;
  }
  r.Preparado().insert(kDeposito, deposito);
  return true;
}

bool DescargarVentaServidor::Ejecutar(SincronizacionXML& r) {
  const QString deposito = r.Preparado().value(kDeposito).toString();
  if (deposito.isEmpty()) {
    r.AgregarLineaProceso(QStringLiteral("Usuario no seleccionó depósito para recibir pedido"), true);
    r.FinalizarRespuesta(false);
    return false;
  }
  qint32 idVenta = 0;
  r.LeerValorLargo("Encabezado/Venta/idVenta", idVenta);
  // Once: neither while its download waits for the service's confirmation
  // nor, for good, after an entry was saved from it.
  bool descargable = RespuestasTransaccion::TransaccionNoDescargadaOK(r, 0, idVenta, QString(), true);
  if (descargable && VentaYaIngresada(r.DB(), idVenta)) {
    r.AgregarLineaProceso(QStringLiteral("Esta transacción ya fue descargada con anterioridad."), true);
    r.AgregarLineaProceso(QStringLiteral("No puede volver a descargarse."), true);
    descargable = false;
  }
  if (!descargable) {
    r.FinalizarRespuesta(false);
    return false;
  }
  if (!DescargarPedidoServidor::PrecargarDatos(r)) return false;
  if (!r.Renglones) return false;
  clsRenglonESInventario& c = *r.Renglones;
  if (!RenglonesDescargaVWEB::Llenar(r, c, RenglonesDescargaVWEB::Venta(), deposito)) return false;

  const pugi::xml_node documentos = r.Raiz().child("Documentos");
  pugi::xml_node primero = documentos.first_child();
  while (primero && primero.type() != pugi::node_element) primero = primero.next_sibling();
  if (primero) {
    qint32 numero = 0, numeroControl = 0;
    QString prefijo, prefijoControl;
    r.LeerValorLargo("Numero", numero, false, primero);
    r.LeerValorTexto("PrefijoNumero", prefijo, false, primero);
    r.LeerValorLargo("NumeroControl", numeroControl, false, primero);
    r.LeerValorTexto("PrefijoNumeroControl", prefijoControl, false, primero);
    c.DocumentoVWEB = RenglonesDescargaVWEB::NumeroConPrefijo(prefijo, QString::number(numero));
    c.ControlVWEB = RenglonesDescargaVWEB::NumeroConPrefijo(prefijoControl, QString::number(numeroControl));
  }
  c.ProveedorVWEB = EstablecerProveedorDesdeCompania::Ejecutar(r);
  c.VentaVWEB = idVenta;
  return RespuestasTransaccion::RegistrarRespuestaTransaccion(r, QStringLiteral("0"), 1, idVenta, QString());
}
