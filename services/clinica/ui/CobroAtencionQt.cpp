/*
 * Takes a visit from charge to settlement. FacturarAtencion loads the visit, sends the user to the
 * cash sale or to the service history, and gathers what comes back into a Pago; FiniquitarAtencion
 * reads the visit again, asks what must be asked and hands the writing to CobroAtencion. The cash
 * sale's window runs in a local event loop, so its caller goes on once that window has closed. The
 * visit's specialist travels to the sale in a member that is filled just for that call.
 */
#include "clinica/ui/CobroAtencionQt.h"

#include <QEventLoop>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "ServiciosCaja.h"
#include "ServiciosSeguridad.h"
#include "atenciones/AtencionesClientes.h"
#include "clinica/EntornoAtencion.h"
#include "clinica/ui/EntornoAtencionQt.h"
#include "clsDB.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/FichaRegistro.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "texto/TablaCadenas.h"
#include "touch/ui/frmPos03.h"

namespace {

constexpr qint32 kFichaPosTouch = 80;

}  // namespace

CobroAtencionQt::CobroAtencionQt(clsDB* db, std::shared_ptr<EntornoAtencion> entorno)
    : db_(db), entorno_(std::move(entorno)) {}

CobroAtencionQt::~CobroAtencionQt() = default;

// Built at first use and then kept for the later calls; an environment given to the constructor
// takes its place.
EntornoAtencion& CobroAtencionQt::entorno(QObject* dueno) {
  if (!entorno_) entorno_ = std::make_shared<EntornoAtencionQt>(qobject_cast<QWidget*>(dueno));
  return *entorno_;
}

QString CobroAtencionQt::producto() { return entorno(nullptr).Clinica().NombreProducto(); }

int CobroAtencionQt::Mensaje(const QString& texto, int estilo, const QString& titulo) {
  return ServicioMensajes::MsgBox(texto, estilo, titulo);
}

std::optional<bool> CobroAtencionQt::CajaAbierta() { return Servicio<ServiciosCaja>()->EstadoCaja(QString()); }

void CobroAtencionQt::FacturarAtencion(qint32 idAtencion, bool pedirPago, bool finiquitar, bool permitirSinPago,
                                       QObject* dueno) {
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  DatosAtencion d;
  if (idAtencion <= 0 || !db || !AtencionesClientes::CargarAtencion(*db, idAtencion, d)) return;
  // Without a payment to ask for, or with the visit already invoiced, the register check and the
  // choice are skipped. The empty payment is enough, because FiniquitarAtencion looks at Facturada
  // itself.
  if (!pedirPago || d.Facturada) {
    FiniquitarAtencion(idAtencion, {}, finiquitar, dueno);
    return;
  }
  // A closed register is offered, not required: the charge goes on.
  if (CajaAbierta() == std::optional<bool>(false)) {
    // A state that cannot be told has no value and so differs from false: it passes without this
    // message.
    Mensaje(QStringLiteral("La Caja está cerrada. A continuación se mostrará la ventana Movimiento Caja"),
            vb::Information, producto());
    entorno(dueno).AbrirCaja(dueno);
  }
  // A visit with a service and no sale goes straight to the history (2). Otherwise the user
  // chooses: 1 is the cash sale, 2 the history, and another answer counts as no choice.
  const qint32 opcion =
      d.TieneServicio && !d.TieneVenta
          ? 2
          : entorno(dueno).PromptOpciones(
                QStringLiteral("¿Cómo desea proceder?"),
                {QStringLiteral("Facturar de contado"), QStringLiteral("Consultar/facturar servicios crédito")}, 1);
  if (opcion == 1) {
    qint32 venta = 0;
    // FacturarContado reads the specialist from this member, which is cleared as soon as it
    // returns so that it does not carry over to a later sale.
    especialista_ = d.Personal;
    const bool mostrado = FacturarContado(d.idCliente, d.idPaciente, d.VentaAbierta, venta, false, dueno);
    especialista_.clear();
    // False means the window was never shown, and the visit stays as it was. A window closed
    // without a sale still goes on with 0, leaving FiniquitarAtencion to decide.
    if (mostrado) FiniquitarAtencion(idAtencion, {venta, 0, 0}, finiquitar, dueno);
  } else if (opcion == 2) {
    EntornoAtencion::PeticionHistorial p;
    p.idCliente = d.idCliente;
    p.idPaciente = d.idPaciente;
    p.botonesFacturacion = true;
    p.soloLectura = false;
    p.servicioAbrir = d.TieneServicio ? d.idServicio : 0;
    p.idPersonal = d.Personal;
    // The service reaches the payment only when the history was accepted. With a sale of 15, no
    // instalment and no acceptance, the payment passed on is {15, 0, 0}.
    EntornoAtencion::RetornoHistorial r;
    // The money taken in the history pays the visit even when the user
    // did not accept: a patient who paid is never asked about as one who
    // leaves without paying.
    if (entorno(dueno).MostrarHistorialServicios(p, r, dueno))
      FiniquitarAtencion(idAtencion, {r.venta, r.abono, r.servicio}, finiquitar, dueno);
    else if (finiquitar || r.venta > 0 || r.abono > 0)
      FiniquitarAtencion(idAtencion, {r.venta, r.abono, 0}, finiquitar, dueno);
  } else if (finiquitar && permitirSinPago) {
    // Reached when neither route was chosen: the visit is closed unpaid only if the caller both
    // asked to settle and allows it.
    FiniquitarAtencion(idAtencion, {}, true, dueno);
  }
}

void CobroAtencionQt::FiniquitarAtencion(qint32 idAtencion, const CobroAtencion::Pago& pago, bool finiquitar,
                                         QObject*) {
  clsDB* db = db_ ? db_ : Core::BaseDatosAplicacion();
  // Loaded again instead of taken from the caller, since the windows shown in between may have
  // changed whether the visit is invoiced.
  DatosAtencion d;
  if (!db || !AtencionesClientes::CargarAtencion(*db, idAtencion, d)) return;
  const bool pagada = d.Facturada || pago.Alguno();
  // With no payment and no settlement asked for there is nothing to write.
  if (!finiquitar && !pagada) return;
  // Asked before any transaction opens; the row is read again inside it.
  if (finiquitar && !pagada &&
      Mensaje(QStringLiteral("Está indicando que el cliente se retira de esta visita sin realizar ningún pago\n\n"
                             "¿Está Seguro(a)?"),
              vb::YesNo | vb::Exclamation | vb::DefaultButton2, QStringLiteral("Cliente sin pago")) != vb::Yes)
    return;
  const auto seguridad = Servicio<ServiciosSeguridad>();
  CobroAtencion cobro(*db, seguridad->CodigoCompania(), seguridad->SedeCompania(), producto());
  if (!finiquitar) {
    cobro.RegistrarPago(idAtencion, pago);
    return;
  }
  switch (cobro.Finiquitar(idAtencion, pago)) {
    case CobroAtencion::Resultado::Hecho:
      Mensaje(QStringLiteral("Cliente retirado con éxito"), vb::Information, producto());
      return;
    case CobroAtencion::Resultado::YaFiniquitada:
      // The payment made here still belongs to the visit.
      if (pago.Alguno()) cobro.RegistrarPago(idAtencion, pago);
      Mensaje(QStringLiteral("Esta atención ya fue finiquitada en otra estación"), vb::Exclamation, producto());
      return;
    case CobroAtencion::Resultado::NoEncontrada:
      return;
    case CobroAtencion::Resultado::Error:
      // The settlement failed but the payment was already taken in another window, so its
      // references are recorded on their own; the message speaks only of the settlement.
      if (pago.Alguno()) cobro.RegistrarPago(idAtencion, pago);
      Mensaje(QStringLiteral("No se pudo finiquitar esta atención ni crear la cita correspondiente; no se guardó "
                             "ningún cambio del finiquito, favor intente de nuevo"),
              vb::Exclamation, producto());
      return;
  }
}

void CobroAtencionQt::OtraFactura(QObject* dueno) {
  qint32 venta = 0;
  FacturarContado(QString(), QString(), 0, venta, true, dueno);
}

bool CobroAtencionQt::FacturarContado(const QString& idCliente, const QString& idPaciente, qint32 ventaPendiente,
                                      qint32& venta, bool sinPreset, QObject*) {
  // Cleared first, so that the early exits below report no sale.
  venta = 0;
  QPointer<FichaRegistro> f =
      FabricaFichas::Registrada(kFichaPosTouch) ? FabricaFichas::CrearFormFicha(kFichaPosTouch, 0) : nullptr;
  auto* pos = qobject_cast<frmPos03*>(f.data());
  if (!pos) {
    // Covers both a form that was not registered, where deleting null does nothing, and a
    // registered one of another class. The replacement is built on this object's database.
    delete f.data();
    pos = new frmPos03(nullptr, db_);
    f = pos;
  }
  // Both checks come before the window is shown; as nothing else will close it, each failing path
  // deletes it.
  if (!pos->PermisoOK()) {
    Mensaje(TablaCadenas::zelVuzazir().texto(10006), vb::Exclamation, pos->windowTitle());
    delete pos;
    return false;
  }
  if (!pos->LlenarCodigo()) {
    delete pos;
    return false;
  }
  const char* tag = ZelC_ConfiguracionesVentana::kPropiedadTag;
  pos->setProperty(tag, pos->property(tag).toString() + QStringLiteral("_1"));
  ZelC_ConfiguracionesVentana::CargarVentana(pos);
  if (!sinPreset) {
    // A number below 1 means a new sale, which starts with the customer, patient and specialist.
    // With 27, sale 27 is loaded instead and those three are not passed.
    if (ventaPendiente < 1) {
      pos->EstablecerClientePacienteDesdeAtencion(idCliente, idPaciente);
      pos->EstablecerEspecialistaDesdeAtencion(especialista_);
    } else
      pos->ModoRestaurant(1, QString(), QString(), QString(), ventaPendiente);
  }
  // Closing must hide the window and not destroy it, because the sale's number is read from it
  // after the wait.
  pos->OcultarAlCerrar(true);
  pos->setWindowModality(Qt::ApplicationModal);
  QEventLoop espera;
  // The wait ends in two ways: this timer notices within about 100 ms that the window is hidden,
  // and `destroyed` covers a window deleted meanwhile.
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, &espera, [&] {
    if (!f || !f->isVisible()) espera.quit();
  });
  QObject::connect(pos, &QObject::destroyed, &espera, &QEventLoop::quit);
  pos->show();
  vigia.start(100);
  espera.exec();
  // The guarded pointer is null if the window was destroyed during the wait; `pos` is then
  // dangling and must not be used, and `venta` stays 0. A negative code also counts as 0.
  if (f) {
    venta = qMax<qint32>(0, pos->CodigoCCVenta());
    delete f.data();
  }
  return true;
}
