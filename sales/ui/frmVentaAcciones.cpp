// The document actions of the office sales window. Until they are written
// each command tells the user it is not available and does nothing.
#include <QString>

#include "mensajes/ServicioMensajes.h"
#include "ui/frmVenta.h"

namespace {
// The text passed in opens the sentence, so it needs its article and a capital: "La emisión de
// documentos" becomes "La emisión de documentos no está disponible en esta instalación." The
// window is passed for its caption, which titles the message.
void NoDisponible(frmVenta& v, const QString& que) {
  ServicioMensajes::MsgBox(que + QStringLiteral(" no está disponible en esta instalación."), vb::Information,
                           v.CaptionVentana());
}
}  // namespace

// Goes through ValidarVentaVentana, which shows the message; a second one here would tell the user
// twice.
void frmVenta::bValidar_Click() { ValidarVentaVentana(false); }
void frmVenta::ValidarVentaVentana(bool) { NoDisponible(*this, QStringLiteral("La validación de ventas")); }
void frmVenta::bEmitir_Click() { NoDisponible(*this, QStringLiteral("La emisión de documentos")); }
// The false tells the caller that nothing was issued, whatever number it passed.
bool frmVenta::mnuEmitirEmitir_Click(qint32) {
  NoDisponible(*this, QStringLiteral("La emisión de documentos"));
  return false;
}
void frmVenta::bAnular_Click() { NoDisponible(*this, QStringLiteral("La anulación de ventas")); }
void frmVenta::bSeriales_Click() { NoDisponible(*this, QStringLiteral("La edición de seriales")); }
void frmVenta::bDescuento_Click() { NoDisponible(*this, QStringLiteral("El descuento de la venta")); }
// Shows its own message and is not reached from bDescuento_Click, so a single action does not
// produce two.
void frmVenta::AplicarDescuento(bool, bool) { NoDisponible(*this, QStringLiteral("El descuento de la venta")); }
void frmVenta::bArticulo_Click() { NoDisponible(*this, QStringLiteral("La consulta de precios")); }
void frmVenta::bElim_Click() { NoDisponible(*this, QStringLiteral("La eliminación de renglones")); }
void frmVenta::bRetenciones_Click() { NoDisponible(*this, QStringLiteral("Las retenciones")); }
void frmVenta::bAbonoCliente_Click() { NoDisponible(*this, QStringLiteral("El abono del cliente")); }
void frmVenta::bAbrir_Click() { NoDisponible(*this, QStringLiteral("La revisión de ventas")); }
void frmVenta::bAbrirCliente_Click() { NoDisponible(*this, QStringLiteral("La ficha de clientes")); }
void frmVenta::bCambiarSede_Click() { NoDisponible(*this, QStringLiteral("El cambio de sede")); }
// Hides without closing: no close event is sent, and the window object with its contents remains
// for the next show.
void frmVenta::bCancelar_Click() { hide(); }
void frmVenta::RecargarVentaOCerrar(bool) {}
void frmVenta::NavegarVenta(bool, Qt::KeyboardModifiers) {}
void frmVenta::AbrirFichaCliente(bool) { NoDisponible(*this, QStringLiteral("La ficha de clientes")); }
