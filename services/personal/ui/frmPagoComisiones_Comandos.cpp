// The commands of the commission payment window: validating a payment and
// its receipt, recalculating ticked lines, moving a line to another
// server, the search of saved payments, bonuses and the order of a line.
#include <QTreeWidget>

#include "IServicioReportes.h"
#include "ServiciosFichas.h"
#include "ServicioVecino.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CamposFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ordenes/EntornoServicios.h"
#include "personal/ui/OrigenPagosComisiones.h"
#include "personal/ui/frmNuevaBonificacion.h"
#include "personal/ui/frmPagoComisiones.h"
#include "ui/CamposFormulario.h"
#include "ui/clsCaptionFormProgreso.h"

namespace {

// Holds UTF-8 text that bEmitirRecibo_Click converts with fromUtf8 to name the report when it
// cannot be printed.
const char* const kNombreRecibo = "El reporte \"Comisiones - Pagos Comisiones\"";

// A list key that is a record id: its number, else nothing.
std::optional<qint32> numeroDe(const QString& clave) {
  // The whole trimmed key must be a number that fits an int: " 15 " gives 15, while "15a", a blank
  // key or an overflowing one gives nothing. Zero and negative numbers pass, so a caller that
  // needs a positive id must test for it, as BuscarPago does.
  bool ok = false;
  const qint32 n = clave.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

}  // namespace

// ------------------------------------------------------------ validation

void frmPagoComisiones::bValidar_Click() {
  // Runs only while a new payment is being prepared; bEmitirRecibo_Click tests the opposite state,
  // so the two commands never act on the same view.
  if (!Agregar() || !CampoMostrar()) return;
  // Lines whose commission is not generated are never paid.
  MarcarLista(kPendientes, false);
  // Pending lines do not count here but bonuses do, so a payment made of bonuses alone can go
  // ahead.
  if (!HayRenglonesMarcados(false, true)) return;
  // The second button, No, is the default, so pressing Enter by reflex does not generate a
  // payment.
  if (ServicioMensajes::MsgBox(QString::fromUtf8("¿Seguro desea generar el nuevo pago?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2,
                               TextosFichas::producto()) != vb::Yes)
    return;
  const QString personal = CodigoPersonal();
  qint32 idPago = 0;
  Monto monto;
  QString motivo;
  // Ticks travel as row ids, and the store answers with an outcome, the new payment number and, on
  // failure, a reason. Only Hecho leaves the switch below; the other outcomes return with the
  // window still preparing a new payment.
  const auto r = origen_->Validar(personal, marcadosEnPantalla(kComisiones), marcadosEnPantalla(kBonificaciones),
                                  idPago, monto, motivo);
  using R = OrigenPagosComisiones::Resultado;
  switch (r) {
    case R::Hecho:
      break;
    case R::SinRenglones:
      HayRenglonesMarcados(false, false);
      return;
    case R::SinPersonal:
      avisar(QString::fromUtf8("No se encuentra el personal ") + personal +
                 QString::fromUtf8("; no se generó el pago."),
             vb::Exclamation);
      return;
    case R::NadaQuePagar:
      // What was ticked was paid from another workstation: show what is
      // still unpaid.
      avisar(QString::fromUtf8("Los renglones y bonificaciones marcados ya fueron incluidos en otro pago; no se "
                               "generó el pago."),
             vb::Exclamation);
      // Payment number 0 asks for what is still unpaid. The total is worked out after the load,
      // because it depends on the rows now in the lists.
      CargarListas(0);
      CalcularTotalSeleccionado();
      return;
    case R::MontoNegativo:
      avisar(QString::fromUtf8("El total de los renglones marcados es negativo; no se generó el pago. Revise las "
                               "comisiones marcadas."),
             vb::Exclamation);
      // The lists are not reloaded, so the ticked commissions stay on screen for the user to
      // correct.
      return;
    case R::Fallido:
      avisar(QString::fromUtf8("No se pudo generar el pago; no se guardó ningún cambio.") +
                 (motivo.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + motivo),
             vb::Critical);
      return;
  }
  // The window must switch to the saved payment before the receipt is offered: bEmitirRecibo_Click
  // does nothing unless Agregar() is false and numeroCC_ is above zero, and AbrirPago sets both.
  AbrirPago(idPago);
  if (ServicioMensajes::MsgBox(QString::fromUtf8("Pago de comisión generada con éxito. ¿Desea emitir comprobante?"),
                               vb::YesNo | vb::Question, TextosFichas::producto()) == vb::Yes)
    bEmitirRecibo_Click();
}

void frmPagoComisiones::bEmitirRecibo_Click() {
  // A receipt needs a saved payment on view; while a new one is being prepared there is no stored
  // number to print.
  if (Agregar() || !CampoMostrar() || numeroCC_ <= 0) return;
  const std::shared_ptr<IServicioReportes> reportes = Servicio<IServicioReportes>();
  if (!reportes || !reportes->Disponible()) {
    ServicioVecino::avisarNoDisponible(QString::fromUtf8(kNombreRecibo));
    return;
  }
  // The report reads the stored payment by its number: what it prints is
  // what the payment holds, not what the screen shows.
  reportes->Reporte(AlmacenPagosComisiones::SolicitudRecibo(numeroCC_, windowTitle()));
}

// ------------------------------------------------------------ saved payments

bool frmPagoComisiones::AbrirPago(qint32 idPago) {
  std::optional<PagoComision> pago;
  // A failed read and a payment that does not exist both return false here, before any field or
  // control has changed, so the caller keeps the view it had.
  if (!origen_->LeerPago(idPago, pago) || !pago) return false;
  MostrarPersonal(pago->idPersonal);
  personalPago_ = pago->idPersonal;
  numeroCC_ = pago->idPagoComision;
  if (isVisible() && bRevisar_->isVisible()) bRevisar_->setFocus(Qt::OtherFocusReason);
  // The qualified call changes only the base card's state, so the lists load with the card already
  // marked as saved. The class's own Agregar(false), which applies the layout, comes after the
  // load.
  FichaRegistro::Agregar(false);
  CargarListas(numeroCC_);
  Agregar(false);
  local_MostrarCampos(true);
  // A saved payment shows its whole amount.
  txtTotalAPagar()->setText(Dinero(TotalPago()));
  return true;
}

void frmPagoComisiones::BuscarPago(bool porServicio) {
  // Stays empty when the search is not by service, and the store then builds its query without an
  // order number.
  std::optional<qint32> orden;
  if (porServicio) {
    qint32 n = 0;
    // The prompt is a replaceable function; calling an empty std::function would throw, so it is
    // tested first. A cancelled prompt ends the search too.
    if (!PedirNumeroEntero || !PedirNumeroEntero(QString::fromUtf8("Introduzca el número del servicio a buscar"), n))
      return;
    orden = n;
  }
  PeticionVentanaBusqueda p;
  p.vSQL = origen_->ConsultaBusquedaPagos(orden);
  if (p.vSQL.isEmpty()) return;
  p.FormOrigen = this;
  p.db = origen_->BaseDatos();
  p.TamanoColumna = QStringLiteral("-!--");
  QString clave;
  qint32 total = 0;
  if (!Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, clave, total)) return;
  // The key of the chosen row must be a positive payment number; a key such as "0" or one with
  // letters ends the search without a message.
  const std::optional<qint32> numero = numeroDe(clave);
  if (!numero || *numero <= 0) return;
  if (!AbrirPago(*numero))
    avisar(QString::fromUtf8("No se encontró el pago de comisiones ") + QString::number(*numero), vb::Exclamation);
}

// ------------------------------------------------------------ bonuses

void frmPagoComisiones::AgregarBonificacion() {
  if (!Agregar() || !CampoMostrar()) return;
  QString tipo;
  if (!Core::PedirElementoLista(QStringLiteral("SELECT id, Descripcion FROM TipoBonificacionPersonal"), tipo,
                                QString::fromUtf8("Seleccionar el tipo de bonificación a agregar"), {}, false,
                                QString::fromUtf8("Nueva bonificación"), origen_->BaseDatos()))
    return;
  // The lists are read again only when the dialog reports true; otherwise the ticks and totals
  // remain untouched.
  if (!frmNuevaBonificacion::MostrarNuevaBonificacion(this, tipo, CodigoPersonal())) return;
  CargarListas(0);
  CalcularTotalSeleccionado();
}

void frmPagoComisiones::QuitarBonificacion() {
  if (!Agregar() || !CampoMostrar()) return;
  // Acts on the selected row, not on the ticked ones; ticks only choose what is paid.
  const std::optional<qint32> id =
      numeroDe(CamposFicha::ClaveElementoSeleccionado(lista(kBonificaciones), true));
  if (!id) return;
  using Q = OrigenPagosComisiones::Quitado;
  const Q r = origen_->QuitarBonificacion(*id);
  // A failure leaves the lists as they were. The other outcomes reload them first, since the bonus
  // is no longer unpaid whether it was removed or had gone into a payment, and only then tell the
  // user which of the two happened.
  if (r == Q::Fallido) {
    avisar(QString::fromUtf8("No se pudo eliminar la bonificación."), vb::Critical);
    return;
  }
  CargarListas(0);
  CalcularTotalSeleccionado();
  if (r == Q::Hecho)
    avisar(QString::fromUtf8("Bonificación eliminada con éxito"), vb::Information);
  else
    avisar(QString::fromUtf8("La bonificación ya fue incluida en un pago y no se eliminó."), vb::Exclamation);
}

// ------------------------------------------------------------ the order of a line

void frmPagoComisiones::AbrirServicioRenglon(int l) {
  // Only the two service lists have an order behind their rows; the bonus list is turned away.
  if (l != kComisiones && l != kPendientes) return;
  const std::optional<qint32> id = numeroDe(CamposFicha::ClaveElementoSeleccionado(lista(l), true));
  if (!id) return;
  const qint32 orden = origen_->OrdenDeRenglon(*id);
  // The store's answer has three ranges: below zero the query failed, zero means no order was
  // found, and one or more is the order number.
  if (orden < 0) {
    avisar(QString::fromUtf8("No se pudo consultar la orden de servicios del renglón."), vb::Critical);
    return;
  }
  if (orden < 1) {
    avisar(QString::fromUtf8("No se encontró la orden de servicios solicitada, favor seleccione otro renglón"),
           vb::Exclamation);
    return;
  }
  PeticionFicha p;
  p.numero = kFichaOrden;
  // The order card opens a stored order on a blank and its number.
  p.clave = QLatin1Char(' ') + QString::number(orden);
  p.registroUnico = true;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  // Only the unpaid lists are read again. Doing this with a saved payment on view would replace
  // its lines with unpaid ones, because the load is asked for payment 0.
  if (Agregar()) {
    CargarListas(0);
    CalcularTotalSeleccionado();
  }
}

// ------------------------------------------------------------ recalculation

void frmPagoComisiones::bRecalcular_Click() {
  if (!Agregar() || !CampoMostrar()) return;
  // The reverse of the test in bValidar_Click: pending lines count and bonuses do not, as only
  // service lines are recalculated.
  if (!HayRenglonesMarcados(true, false)) return;
  if (ServicioMensajes::MsgBox(QString::fromUtf8("Esto recalculará las comisiones de los renglones seleccionados.") +
                                   QStringLiteral("\r\n\r\n") + QStringLiteral("¿Seguro desea continuar?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               TextosFichas::producto()) != vb::Yes)
    return;
  const QList<qint32> comisiones = marcadosEnPantalla(kComisiones);
  const QList<qint32> pendientes = marcadosEnPantalla(kPendientes);
  bool ok = false;
  QString motivo;
  {
    // Lives in its own block so that the progress display is destroyed before the result message
    // appears and the form is refilled.
    clsCaptionFormProgreso progreso;
    progreso.setVentana(this);
    // One step to begin, one a line, one to end, and room for what the
    // store reports beyond that.
    const int pasos = 3 + 2 * static_cast<int>(comisiones.size() + pendientes.size());
    progreso.setLS(pasos);
    int dados = 0;
    // The text changes on every call, but the count stops at pasos, so extra reports from the
    // store cannot push the bar past its end. It captures locals by reference and must not be kept
    // after Recalcular returns.
    const auto paso = [&](const QString& texto) {
      progreso.setDescripcionProgreso(texto);
      if (dados < pasos) {
        ++dados;
        progreso.IncrementarEstado(1);
      }
    };
    paso(QString::fromUtf8("Iniciando transacción"));
    ok = origen_->Recalcular(comisiones, pendientes, paso, motivo);
  }
  if (ok)
    ServicioMensajes::MsgBox(QString::fromUtf8("Operación finalizada con éxito"), vb::Information,
                             TextosFichas::producto());
  else
    avisar(QString::fromUtf8("No se pudieron recalcular las comisiones; no se guardó ningún cambio.") +
               (motivo.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + motivo),
           vb::Exclamation);
  // The form is refilled after a failure as well as after a success. Local_LlenarForm takes its
  // arguments by non-const reference, hence the named variable.
  ArgumentosLlenarForm a;
  Local_LlenarForm(a);
}

// ------------------------------------------------------------ another server

void frmPagoComisiones::CambiarServidor(int l) {
  if (!Agregar() || !CampoMostrar() || (l != kComisiones && l != kPendientes)) return;
  const std::optional<qint32> id = numeroDe(CamposFicha::ClaveElementoSeleccionado(lista(l), true));
  if (!id) return;
  QString servidor, rol;
  clsDB* db = origen_->BaseDatos();
  // The pointer is tested before it is dereferenced, as the pick list takes the database by
  // reference.
  if (!db || !entorno_->SeleccionarServidorRol(*db, servidor, rol, CodigoPersonal())) return;
  // A confirmed choice still needs both values, since the row is reassigned by server and role
  // together.
  if (servidor.isEmpty() || rol.isEmpty()) return;
  if (ServicioMensajes::MsgBox(QString::fromUtf8("¿Seguro desea asignar este servicio al servidor ") + servidor +
                                   QStringLiteral(" bajo el rol ") + rol + QStringLiteral("?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2,
                               TextosFichas::producto()) != vb::Yes)
    return;
  qint32 movidas = 0;
  QString motivo;
  using R = OrigenPagosComisiones::Reasignacion;
  switch (origen_->Reasignar(*id, servidor, rol, movidas, motivo)) {
    // The braces confine the local arguments to this case; without them the later case labels
    // would jump past its initialisation. The refill precedes the message, so the user reads the
    // count over the updated lists.
    case R::Hecho: {
      ArgumentosLlenarForm a;
      Local_LlenarForm(a);
      // The store regenerates the commission of the rows it moved.
      avisar(QString::fromUtf8("Cambios guardados con éxito. Renglones/Cuotas Modificadas: ") +
                 QString::number(movidas),
             vb::Information);
      return;
    }
    case R::SinDatos:
      CamposFormulario::pitar();
      return;
    // Nothing is reloaded, so the same row can be tried again with another server or role.
    case R::Duplicado:
      avisar(QStringLiteral("Ya existen registrados movimientos del servidor ") + servidor +
                 QStringLiteral(" bajo el rol ") + rol,
             vb::Exclamation);
      return;
    case R::NadaQueMover: {
      avisar(QString::fromUtf8("Las cuotas de este servicio ya fueron incluidas en un pago; no se asignaron a otro "
                               "servidor."),
             vb::Exclamation);
      // The instalments are already in a payment, so the refill brings the lists up to date with
      // what is still unpaid.
      ArgumentosLlenarForm a;
      Local_LlenarForm(a);
      return;
    }
    case R::Fallido:
      avisar(QString::fromUtf8("No se pudo asignar el servicio al servidor ") + servidor +
                 QString::fromUtf8("; no se guardó ningún cambio.") +
                 (motivo.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + motivo),
             vb::Critical);
      return;
  }
}
