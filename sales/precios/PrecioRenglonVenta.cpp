/*
 * Reworks the price or the discount of one sale line and checks the sale's lines against their
 * cost. Both setters fill a copy of the line and hand it to Aplicar, the one place that writes to
 * the stored line, so an earlier return leaves the sale line untouched. When the line bills a
 * service line, the service lines are told first and can stop the change. The cost check only
 * reads the lines and stops at the first one that fails.
 */
#include "precios/PrecioRenglonVenta.h"

#include <stdexcept>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "campos/AjustesCampos.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "precios/DescuentoRenglonPedido.h"
#include "precios/ServiciosPrecioRenglonServicio.h"
#include "servicios/IEditorRenglonServicio.h"
#include "precios/UbicadorPrecioCatalogo.h"
#include "preguntas/IDialogosVenta.h"

PrecioRenglonVenta::PrecioRenglonVenta(clsRenglonFactura& lineas, clsDB& db, std::shared_ptr<IUbicadorPrecio> precios)
    : lineas_(lineas), db_(db), precios_(precios ? std::move(precios) : std::make_shared<UbicadorPrecioCatalogo>()) {}

bool PrecioRenglonVenta::Aplicar(qint32 id, const LineaVenta& nueva) {
  LineaVenta& l = lineas_.LineaEditable(id);
  // l refers to the stored line, so this copy, taken before the assignment, is the only way back
  // when the tax row cannot be worked out.
  const LineaVenta anterior = l;
  try {
    l = nueva;
    // Runs after the assignment because it receives only the id and has to find the new amounts in
    // the stored line.
    lineas_.RefrescarImpuestoRenglon(id);
    return true;
  } catch (const std::exception&) {
    l = anterior;
    // The tax row is worked out again from the restored line, so that it does not keep figures of
    // the refused one.
    lineas_.RefrescarImpuestoRenglon(id);
    return false;
  }
}

bool PrecioRenglonVenta::EstablecerPrecio(qint32 id, bool permitirAdicionManual, bool permitirVirtual,
                                          bool habilitarSiemprePrecioManual, bool chkGuardarPrecioSiempreHabilitado,
                                          std::shared_ptr<ISelectorPrecio> selector) {
  // Line numbers run from 1 to Renglones(), both included; in an empty sale any id is refused
  // here.
  if (id < 1 || id > lineas_.Renglones()) return false;
  LineaVenta l = lineas_.Linea(id);
  if (l.SoloLectura) {
    ServicioMensajes::MsgBox(QStringLiteral("Este renglón no se puede modificar"), vb::Exclamation,
                             TextosFichas::producto());
    return false;
  }
  // The query works both ways: it takes the line's present list, unit, price and discount, and the
  // engine's answer is read back from the same fields below.
  PriceQuery q;
  q.idItem = l.idItem;
  q.idLista = l.idLista;
  q.Unidad = l.idUnidad;
  q.Capa = l.ItemCapaCodigo;
  q.Precio = l.PrecioUnitario;
  q.Exento = l.Exento;
  q.Importado = l.EsImportado;
  q.PrecioExt = l.Ext_PrecioUnitario;
  q.MonedaExt = l.Ext_Moneda;
  q.FactorCambio = l.Ext_FactorCambio;
  q.PrecioManual = l.PrecioModificadoManual;
  q.DescuentoSugerido = l.DescuentoUnitario;
  q.ForzarLista = false;
  q.AvisarErrorAbriendo = true;
  q.AvisarErrorNoPrecio = true;
  q.PermitirAdicionManual = permitirAdicionManual;
  q.FixTeclaBug = true;
  q.CalcularExtranjero = false;
  q.PermitirVirtual = permitirVirtual;
  q.HabilitarSiemprePrecioManual = habilitarSiemprePrecioManual;
  q.ChkGuardarPrecioSiempreHabilitado = chkGuardarPrecioSiempreHabilitado;
  q.ClaseI = l.ClaseI;
  q.FormSel = std::move(selector);
  // Without a price only the copy l is dropped; the stored line has not been touched yet.
  if (!precios_->UbicarPrecio(q, db_)) return false;

  try {
    l.idLista = q.idLista;
    l.PrecioUnitario = q.Precio;
    l.Exento = q.Exento;
    l.EsImportado = q.Importado;
    l.PrecioModificadoManual = q.PrecioManual;
    // A list's discount may come as a share of the price.
    l.DescuentoUnitario = q.DescuentoPorcentual ? q.Precio * q.DescuentoSugerido : q.DescuentoSugerido;
    // Keeps the net unit price from falling below zero: a price of 8 with a discount of 10 ends
    // with a discount of 8. It has to come before the total, which multiplies this discount by the
    // quantity.
    if (l.DescuentoUnitario > l.PrecioUnitario) l.DescuentoUnitario = l.PrecioUnitario;
    l.DescuentoTotalNeto = l.DescuentoUnitario * l.Cant;
    l.PrecioTotalNeto = l.PrecioUnitario * l.Cant;
    // The line keeps its own currency; without a factor its foreign amounts
    // stay as they were.
    if (!l.Ext_FactorCambio.esCero()) {
      // The factor is local money per foreign unit: 100 at a factor of 40 gives 2.5. The zero test
      // above guards this division.
      l.Ext_PrecioUnitario = l.PrecioUnitario / l.Ext_FactorCambio;
      l.Ext_PrecioTotalNeto = l.Ext_PrecioUnitario * l.Cant;
    }
  } catch (const std::exception&) {
    return false;
  }
  // An index of 0 means that the line bills no service line. The others are asked before Aplicar,
  // because a refusal must find the sale line still at its old price.
  if (l.IndiceServicio != 0) {
    QString error;
    // The sale's own service lines; a sale that made none has only the
    // installed ones to ask, which hold no line of it.
    std::shared_ptr<IEditorRenglonServicio> servicios = lineas_.EditorServicios();
    if (!servicios) servicios = RegistroServicios::obtener<IEditorRenglonServicio>();
    if (!Servicio<ServiciosPrecioRenglonServicio>()->CambiarPrecioDesdeRenglonVentas(
            *servicios, l.IndiceServicio, l.PrecioUnitario, l.DescuentoUnitario, l.Cant, error)) {
      ServicioMensajes::MsgBox(error, vb::Exclamation, TextosFichas::producto());
      return false;
    }
  }
  return Aplicar(id, l);
}

bool PrecioRenglonVenta::EstablecerDescuentoUnicoRenglon(qint32 id) {
  if (id < 1 || id > lineas_.Renglones()) return false;
  LineaVenta l = lineas_.Linea(id);
  if (l.SoloLectura) {
    ServicioMensajes::MsgBox(QStringLiteral("Este Renglón no se puede Modificar"), vb::Exclamation,
                             TextosFichas::producto());
    return false;
  }
  PeticionDescuentoRenglon p;
  p.PrecioBase = l.PrecioUnitario;
  p.Predeterminado = l.DescuentoUnitario;
  // The prompt needs the rate to turn a final price with tax into a discount; the same rate takes
  // the tax out again further down.
  p.Alicuota = l.AlicuotaImpuesto;
  p.PermitirPrecioFinal = true;
  DescuentoPedido r;
  if (!RegistroServicios::obtener<IDialogosVenta>()->PedirDescuentoRenglon(p, r)) return false;

  // Rights are checked after the prompt, so a cancelled question asks nobody for an authorisation.
  // The second right is tried only when the first is refused.
  auto seguridad = Servicio<ServiciosSeguridad>();
  const QString usuario = UsuarioActual::nombre();
  if (!seguridad->VerificarPermiso(kPermisoDescuentoRenglon, usuario, QString(), false, false) &&
      !seguridad->VerificarPermiso(kPermisoDescuentoAutorizado, usuario, QString(), true, true))
    return false;

  try {
    // The answer may include tax, so it is brought to a net amount before it is compared with the
    // net unit price.
    const Monto descuento = DescuentoRenglonPedido::DescuentoUnitario(r, l.AlicuotaImpuesto);
    // The window refuses these; a discount that turns the price negative
    // is never set from anywhere.
    if (descuento.esNegativo() || descuento > l.PrecioUnitario) return false;
    l.DescuentoUnitario = descuento;
    l.DescuentoTotalNeto = l.DescuentoUnitario * l.Cant;
  } catch (const std::exception&) {
    return false;
  }
  return Aplicar(id, l);
}

bool PrecioRenglonVenta::PrecioPorDebajoDelCostoOK() {
  // Tested first, so a user holding the right skips the scan and sees no message.
  if (Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoBajoCosto, UsuarioActual::nombre(), QString(), false,
                                                       false))
    return true;
  for (qint32 i = 1; i <= lineas_.Renglones(); ++i) {
    const LineaVenta& l = lineas_.Linea(i);
    // Lines that were removed, or whose quantity is zero or negative, are not held to their cost.
    if (l.Quitado || l.Cant <= Monto()) continue;
    const Monto neto = l.PrecioUnitario - l.DescuentoUnitario;
    // A net price equal to the cost passes: price 10 less discount 3 against a cost of 7 goes on,
    // against 7.5 it stops.
    if (neto >= l.CostoUnitario) continue;
    const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
    const QString crlf = QStringLiteral("\r\n");
    ServicioMensajes::MsgBox(QStringLiteral("El precio de este Item fue fijado por debajo del costo:") + crlf + crlf +
                                 QStringLiteral("Renglón: ") + QString::number(i) + crlf + QStringLiteral("Item: ") +
                                 l.idItem + QLatin1Char(' ') + l.Descripcion + crlf +
                                 QStringLiteral("Costo Unitario: ") +
                                 FormatoValores::formatear(l.CostoUnitario, mascara) + crlf +
                                 QStringLiteral("Precio sin impuesto: ") + FormatoValores::formatear(neto, mascara),
                             vb::Exclamation, TextosFichas::producto());
    return false;
  }
  return true;
}
