/*
 * Swaps two items in stock at the same price, using the sale's two lines only as the description
 * of the swap. The lines are checked and copied, the user confirms, and the posting goes to the
 * exchange service if one is installed, otherwise to the stock document service with a document
 * built here. Both routes end in the same flag and error text, which decide the closing message
 * and the result.
 */
#include "precios/CambioMercanciaVenta.h"

#include "DocumentoEntradaSalida.h"
#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "ServiciosCambioMercancia.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// The quantity is a parameter and not taken from the line, because the exit must carry the first
// line's quantity. The direction is told by EsEntrada alone; the quantity is passed unchanged for
// both sides.
RenglonEntradaSalida renglon(const LineaVenta& l, const Monto& cantidad, bool entrada) {
  RenglonEntradaSalida r;
  r.idItem = l.idItem;
  r.Descripcion = l.Descripcion;
  r.idUnidad = l.idUnidad;
  r.idDeposito = l.idDeposito;
  r.ItemCapaCodigo = l.ItemCapaCodigo;
  r.Cantidad = cantidad;
  r.EsEntrada = entrada;
  r.idLista = l.idLista;
  r.ClaseI = l.ClaseI;
  r.idPatron = l.Patron.idPatron;
  return r;
}

}  // namespace

CambioMercanciaVenta::CambioMercanciaVenta(clsRenglonFactura& lineas, clsDB& db, const IDatosMonedas* monedas)
    : lineas_(lineas), db_(db), monedas_(monedas) {}

bool CambioMercanciaVenta::CambiarMercanciaMismoPrecio(QWidget* dueno) {
  bool posible = lineas_.Renglones() == 2;
  if (posible) {
    const LineaVenta& a = lineas_.Linea(1);
    const LineaVenta& b = lineas_.Linea(2);
    Monto pa = a.PrecioUnitario;
    const bool igual = monedas_ ? monedas_->IgualMonto(pa, b.PrecioUnitario) : pa == b.PrecioUnitario;
    posible = igual && a.idItem != b.idItem;
  }
  if (!posible) {
    ServicioMensajes::MsgBox(QStringLiteral("Seleccione primero dos artículos diferentes que tengan el mismo precio"),
                             vb::Exclamation, TextosFichas::producto());
    return false;
  }
  // These are copies, so what the user confirms is what gets posted, whatever happens to the lines
  // while the question is open.
  const LineaVenta entra = lineas_.Linea(1);
  const LineaVenta sale = lineas_.Linea(2);
  const QString dos = QStringLiteral("\r\n\r\n");
  const QString una = QStringLiteral("\r\n");
  const QString pregunta = QStringLiteral("¿Seguro desea realizar el cambio?") + dos +
                           QStringLiteral("Entra a Inventario: ") + una + entra.idItem + QStringLiteral(": ") +
                           entra.Descripcion + dos + QStringLiteral("Sale de Inventario:") + una + sale.idItem +
                           QStringLiteral(": ") + sale.Descripcion + dos + QStringLiteral("Cantidad: ") +
                           FormatoValores::formatear(entra.Cant, AjustesCampos().sDefaultMascaraMoneda);
  // No is the default button: pressing Enter by reflex moves no stock. Declining returns false
  // without a further message.
  if (ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::Question | vb::DefaultButton2) != vb::Yes) return false;

  // The second line's own quantity does not count: the same quantity goes
  // out as comes in.
  QString error;
  bool hecho = false;
  if (const auto cambio = RegistroServicios::instalado<ServiciosCambioMercancia>()) {
    // The inventory's own exchange: the right to it, each side costed
    // from its newest lot, both documents in one transaction.
    hecho = cambio->CambiarMercanciaMismoPrecio({entra.idItem, entra.idUnidad, entra.idDeposito},
                                                {sale.idItem, sale.idUnidad, sale.idDeposito}, entra.Cant, dueno, db_,
                                                error);
  } else {
    DocumentoEntradaSalida doc;
    // With 3 on the first line and 1 on the second, the document takes 3 in and 3 out.
    doc.Renglones << renglon(entra, entra.Cant, true) << renglon(sale, entra.Cant, false);
    QString numero;
    hecho =
        Servicio<ServiciosEntradaSalidaInventario>()->ValidarEntradaSalidaInventario(doc, dueno, db_, numero, error);
  }
  if (!hecho) {
    // A failure with an empty error text is not announced here; the caller learns of it only
    // through the false result.
    if (!error.isEmpty()) ServicioMensajes::MsgBox(error, vb::Exclamation, TextosFichas::producto());
    return false;
  }
  ServicioMensajes::MsgBox(QStringLiteral("Cambio registrado con éxito"), vb::Information, TextosFichas::producto());
  return true;
}
