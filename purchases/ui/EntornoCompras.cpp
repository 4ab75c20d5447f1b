/*
 * Connects the purchase window's environment to the running program. The connection, the cash
 * session and the company's settings are read once, when DeLaAplicacion runs, so the company
 * service must be registered by then; the functions that need a service look it up at each call
 * and so see its current state. Cards open by number through one helper that first checks that the
 * card is registered. Adding a supplier has its own path because it must bring back the saved
 * code.
 */
#include "ui/EntornoCompras.h"

#include <QVariant>

#include "FabricaImagenesOpciones.h"
#include "FormatoRIF.h"
#include "RegistroServicios.h"
#include "ServiciosCaja.h"
#include "ServiciosCompania.h"
#include "ServiciosCuentas.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "ServicioVecino.h"
#include "cambios/UsuarioActual.h"
#include "fichas/FabricaFichas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "compras/PosteoCompra.h"
#include "nucleo/Core.h"
#include "ui/DialogoOpciones.h"
#include "ui/frmEntradaACompras.h"
#include "ui/frmPedirMonto.h"

namespace {

// The numbers by which FabricaFichas knows the cards; one that is not registered there leads to
// the not-available message instead of a window.
constexpr qint32 kFichaProveedores = 1;
constexpr qint32 kFichaCuentas = 34;
constexpr qint32 kFichaComprobantesRetencion = 75;

// `queSiFalta` names the card in the message shown when it is not registered. The outcome of
// opening is not passed on, so a caller that needs it has to build its own request, as
// ProveedorNuevoEnFicha does.
void abrirFicha(QWidget* dueno, qint32 numero, const QString& clave, const QVariant& extra, bool unico,
                const QString& queSiFalta) {
  if (!FabricaFichas::Registrada(numero)) {
    ServicioVecino::avisarNoDisponible(queSiFalta);
    return;
  }
  PeticionFicha p;
  p.numero = numero;
  p.clave = clave;
  p.registroUnico = unico;
  p.extra1 = extra;
  p.padre = dueno;
  RegistroServicios::obtener<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

// The first column of each row as text. A null connection or a failed query gives the same empty
// list as a query without rows, and no error is shown.
QStringList lista(clsDB* db, const QString& sql) {
  QStringList r;
  clsRecordset rs;
  if (!db || !db->AbrirRs(rs, sql, {.avisarError = false})) return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Valor(0).toString();
  return r;
}

}  // namespace

EntornoCompras EntornoCompras::DeLaAplicacion() {
  EntornoCompras e;
  e.db = Core::BaseDatosAplicacion();
  e.sesion = SesionCaja::DeLaAplicacion();
  const typeDatosCompania c = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania();
  // An empty inventory code leaves the default "DEF" in force.
  if (!c.Inv.isEmpty()) e.inventario = c.Inv;
  e.esVenezuela = c.idPais.compare(QStringLiteral("VE"), Qt::CaseInsensitive) == 0;
  e.retieneIVAAProveedores = RegistroServicios::obtener<ServiciosCompania>()->RetieneIVAAProveedores();
  e.identidadFiscal = [] {
    QString pais;
    return FormatoRIF::InfoFiscalCliente(pais);
  };
  e.permiso = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  };
  e.esAdministrador = [] {
    return RegistroServicios::obtener<ServiciosSeguridad>()->EsUsuarioAdministrador(UsuarioActual::nombre());
  };
  // When the service cannot tell the state of the box, the shift counts as closed.
  e.cajaAbierta = [] { return RegistroServicios::obtener<ServiciosCaja>()->EstadoCaja(QString()).value_or(false); };
  e.imagenes = [] { return Servicio<FabricaImagenesOpciones>()->Crear(); };
  e.pedirMonto = [](QWidget* dueno, const QString& texto, const Monto& inicial) -> std::optional<Monto> {
    frmPedirMonto f(dueno);
    f.FormatoCampo(true, false, false);
    f.sAceptarPorcentaje(false);
    f.SetPrompt(texto);
    f.FijarValor(inicial);
    f.exec();
    const auto r = f.Respuesta();
    // Cancelling gives no value at all, which keeps it distinct from an accepted amount of zero.
    if (!r.Aceptada) return std::nullopt;
    return r.Valor;
  };
  e.elegirFormaPago = [](QWidget*, qint32 propuesta, bool devolucion) {
    const QStringList textos = PosteoCompra::TextosFormaPago(devolucion);
    // The options count from 1, in the order of the two texts: a proposal of Efectivo preselects 2
    // and any other preselects 1.
    const qint32 r = DialogoOpciones::PromptOpciones(false, 2, propuesta == PosteoCompra::Efectivo ? 2 : 1,
                                                     QStringLiteral("Seleccionar forma de pago"), textos.at(0),
                                                     textos.at(1));
    // Any answer below 1, such as -1, becomes the 0 that callers take as cancelled.
    return r < 1 ? 0 : r;
  };
  // The functions capture this pointer and not `e`, which is a local that ends with this call. The
  // connection itself must outlive them.
  clsDB* db = e.db;
  e.costosImportacion.monedasExtranjeras = [db] {
    return lista(db, QStringLiteral("SELECT idMoneda FROM Monedas WHERE MonedaExtranjera = 1 ORDER BY idMoneda"));
  };
  e.costosImportacion.agentesAduanales = [db] {
    // "DEF" goes in before the query, so the list offers it even when nothing could be read.
    QStringList r{QStringLiteral("DEF")};
    r << lista(db, QStringLiteral("SELECT idProveedor FROM Proveedores WHERE EsAgenteAduanal = 1 ORDER BY "
                                  "idProveedor"));
    return r;
  };
  e.costosImportacion.nombreProveedor = [db](const QString& codigo) {
    clsRecordset rs;
    // The order of the tests matters: the recordset is asked for its end only after it opened. No
    // connection, a failed read and an unknown code all give an empty name.
    if (!db || !db->AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Proveedores WHERE idProveedor = ?"),
                                 {codigo}, {.avisarError = false}) ||
        rs.Eof())
      return QString();
    return rs.Valor(0).toString();
  };
  e.costosImportacion.fechaHoraServidor = [s = e.sesion] { return s.Ahora(); };
  e.abrirProveedor = [](QWidget* dueno, const QString& proveedor) {
    abrirFicha(dueno, kFichaProveedores, proveedor, QVariant(), false, QStringLiteral("La ficha de proveedores"));
  };
  e.crearProveedor = &EntornoCompras::ProveedorNuevoEnFicha;
  e.costosImportacion.abrirFichaProveedor = [](QWidget* dueno) {
    abrirFicha(dueno, kFichaProveedores, QString(), QVariant(), false, QStringLiteral("La ficha de proveedores"));
  };
  e.abrirCuentasProveedor = [](QWidget* dueno, const QString& proveedor) {
    abrirFicha(dueno, kFichaCuentas, proveedor, QStringLiteral("CXPAGAR"), false,
               QStringLiteral("El estado de cuenta del proveedor"));
  };
  e.abrirComprobantesRetencion = [](QWidget* dueno) {
    abrirFicha(dueno, kFichaComprobantesRetencion, QString(), QVariant(), false,
               QStringLiteral("La revisión de comprobantes de retención"));
  };
  e.pagarProveedor = [](QWidget* dueno, qint32 idMovimiento, const QString& proveedor) {
    RegistroServicios::obtener<ServiciosCuentas>()->NuevoPagoProveedor(idMovimiento, proveedor, dueno);
  };
  e.abrirConversionEntradas = [db = e.db, sesion = e.sesion](QWidget* dueno) {
    // The conversion takes the connection by reference, so a null one is turned away here with the
    // message.
    if (db)
      frmEntradaACompras::MostrarConversionEntradas(*db, sesion, dueno);
    else
      ServicioVecino::avisarNoDisponible(QStringLiteral("La conversión de entradas de mercancía en compras"));
  };
  // tituloPrograma, pagarEfectivo and mantenimiento are not set above and keep their defaults.
  return e;
}

// The code travels as claveAgregar, where abrirFicha uses clave to open an existing record. The
// result is empty when the card is not registered, when AbrirFichaPorNumero returns false, or when
// the code handed back is blank; otherwise it is that code without outer spaces, which may differ
// from the one proposed.
QString EntornoCompras::ProveedorNuevoEnFicha(QWidget* dueno, const QString& codigo) {
  if (!FabricaFichas::Registrada(kFichaProveedores)) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La ficha de proveedores"));
    return {};
  }
  PeticionFicha p;
  p.numero = kFichaProveedores;
  p.claveAgregar = codigo;
  p.cerrarAlGuardar = true;
  p.permitirEliminar = false;
  p.padre = dueno;
  QString devuelta;
  if (!RegistroServicios::obtener<ServiciosFichas>()->AbrirFichaPorNumero(p, &devuelta)) return {};
  return devuelta.trimmed();
}
