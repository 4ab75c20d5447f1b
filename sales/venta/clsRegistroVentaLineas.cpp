#include <exception>

#include "RegistroServicios.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "lineas/ClaseImpuestoLinea.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "stock/AvisosInventario.h"
#include "venta/IVentanaVenta.h"
#include "venta/ServiciosLineaVenta.h"
#include "venta/TotalesDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

TotalesVenta clsRegistroVenta::TotalesVentaParaRepintar() const {
  TotalesVenta t =
      TotalesDocumentoVenta::Calcular(*renglones_, DescuentoGlobal(), encabezado_.RetencionISLR, retencionIVA_);
  const EncabezadoVenta& e = encabezado_;
  const bool devolucion = e.idVentaAfectada > 0 && e.idVentaAfectada != e.idVenta && !e.Anulado;
  if (devolucion && e.VentaRealizada && e.idVenta > 0 && e.GranTotal.esNegativo()) {
    // A stored return shows what it refunded: the return that took the
    // last of its sale was held to what the sale had left.
    const Monto base = TotalesDocumentoVenta::EnCentimos(t.TotalImporte - t.TotalDescuento) -
                       TotalesDocumentoVenta::EnCentimos(t.DescuentoGlobal);
    if (base == e.SubTotal - e.Descuentos - e.OtroDescuento &&
        TotalesDocumentoVenta::EnCentimos(t.Total) != e.GranTotal) {
      t.Total = e.GranTotal;
      t.Impuesto = t.Total - t.BaseImponible;
      t.NetoAPagar = t.Total - t.RetencionIVA - t.RetencionISLR;
      t.NetoMenosPrP = t.NetoAPagar - t.TotalPrP;
    }
  } else if (devolucion && !e.VentaRealizada && DevolucionAlResto()) {
    if (const auto clases = ClasesDevolucion()) {
      // Each class as the sale charged it for the lines given back: the
      // tax is the classes', the total their net plus that tax.
      t.Impuesto = clases->Impuesto;
      t.Total = clases->Neto + clases->Impuesto;
      t.NetoAPagar = t.Total - t.RetencionIVA - t.RetencionISLR;
      t.NetoMenosPrP = t.NetoAPagar - t.TotalPrP;
    } else {
      TotalesDocumentoVenta::AjustarAlResto(t, restoDevuelta_->Montos, DevolucionTomaLoUltimo());
    }
  }
  return t;
}

Monto clsRegistroVenta::MontoNetoConDescuentoAplicadoSinImpuestos() const {
  const clsRenglonFactura::Sumas s = renglones_->SumasParaRepintar();
  return s.Importe - s.Descuento - DescuentoGlobal() - s.PrP;
}

Monto clsRegistroVenta::PorcentajeTipActual() {
  clsDB* db = BaseDatos();
  if (!db) return {};
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, QStringLiteral("SELECT PorcentajeTip FROM Ambientes WHERE idAmbiente = ?"),
                        {encabezado_.Ambiente}, {.avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.MontoCampo(QStringLiteral("PorcentajeTip"));
}

namespace {

void AvisarLinea(const QString& texto, int estilo, const QString& titulo) { ServicioMensajes::MsgBox(texto, estilo, titulo); }

}  // namespace

void clsRegistroVenta::AgregarLineaFormularioVenta(
    IVentanaVenta& FV, bool ClienteExento, bool mAgruparRenglon, QString& cache_idLista, bool DobleMoneda,
    const QString& TextoDivisa, const Monto& FactorCambioVenta, bool& SeleccionProductoPorBarcode,
    qint32& PosicionPatron, QString& SerialObtenido, bool& AgregandoLinea, LineaVenta& FLineaVenta, bool Agregar,
    QString& codigoItem, bool& Cancel, bool vAuto, const QString& vidItemAuto, const QString& vidListaAuto,
    qint32 vCantAuto, bool EstablecerPrecioAuto, const Monto& vPrecioAuto, const QString& vUnidadAuto) {
  LineaVenta l = FLineaVenta;
  const QString codigo = vAuto ? vidItemAuto : codigoItem;
  PosicionPatron = 0;
  clsDB* db = BaseDatos();
  if (!Agregar || codigo.isEmpty() || !db) return;
  try {
    auto servicios = RegistroServicios::obtener<ServiciosLineaVenta>();
    CodigoItemResuelto r;
    r.Codigo = codigo;
    servicios->ResolverCodigo(r, entorno_->ObligarBarcodeVenta(), *db);
    if (!r.Encontrado) {
      // A code that names no item, lot, barcode or serial is told, as a
      // missing item is: the cashier must not take silence for a sale.
      AvisarLinea(Core::CargarTextoRecurso(35126) + codigo, vb::Exclamation, FV.CaptionVentana());
      Cancel = true;
      return;
    }
    if (!vAuto) {
      if (r.Codigo != codigo)
        codigoItem = r.Codigo;
      else
        ReglasCampos::AcomodarCodigo_STD_String(codigoItem, servicios->LongitudCodigoItem(*db));
    }

    const clsSQLSyntaxEngine& s = db->Sintaxis();
    clsRecordset rs;
    // Hidden and inactive items cannot be sold.
    if (!db->AbrirRsParam(rs,
                          QStringLiteral("SELECT * FROM Items WHERE idItem = ? AND Oculto = ") + s.sFalse() +
                              QStringLiteral(" AND Activo = ") + s.sTrue(),
                          {r.Codigo}, {.avisarError = false})) {
      AvisarLinea(Core::CargarTextoRecurso(35127), vb::Critical, FV.CaptionVentana());
      return;
    }
    if (rs.Eof()) {
      AvisarLinea(Core::CargarTextoRecurso(35126) + r.Codigo, vb::Exclamation, FV.CaptionVentana());
      Cancel = true;
      return;
    }

    QString unidad;
    if (vAuto) {
      l.idLista = vidListaAuto;
      unidad = servicios->SeleccionarPresentacion(*db, r.Codigo.toUpper(), vUnidadAuto);
    } else if (r.Unidad.isEmpty()) {
      unidad = servicios->SeleccionarPresentacion(*db, r.Codigo.toUpper(), {});
    } else {
      unidad = r.Unidad;
    }
    if (!AvisosInventario::AvisarSinPresentaciones(unidad)) {
      Cancel = true;
      return;
    }
    l.idUnidad = unidad;
    // The mode belongs to this item's unit, not to the line the template held.
    l.idItem = rs.Texto(QStringLiteral("idItem"));
    SeleccionProductoPorBarcode = PosicionPatron > 0;
    if (!servicios->CantidadSegunModo(*db, l)) {
      Cancel = true;
      return;
    }

    PeticionPrecio p;
    p.idItem = r.Codigo;
    p.idLista = l.idLista;
    p.Unidad = unidad;
    p.Capa = r.Capa;
    p.AvisarErrorAbriendo = true;
    p.AvisarErrorNoPrecio = true;
    p.PermitirAdicionManual = PermitirCambiarPrecio();
    p.CalcularExtranjero = true;
    p.ForzarDivisaExtranjera = DobleMoneda ? TextoDivisa : QString();
    p.ForzarFactorCambio = true;
    p.ForzarExento = ClienteExento;
    // A grouping window or a pattern barcode keeps the list of the line
    // before; the first line of the sale has none to keep and is priced
    // as any other.
    if ((mAgruparRenglon || SeleccionProductoPorBarcode) && !cache_idLista.isEmpty()) {
      p.ForzarLista = true;
      p.idLista = cache_idLista;
    }
    p.PrecioManual = l.PrecioModificadoManual;
    p.DescuentoSugerido = l.DescuentoUnitario;
    p.Precio = l.PrecioUnitario;
    if (!servicios->UbicarPrecio(*db, p)) {
      Cancel = true;
      SerialObtenido = r.SerialOut;
      return;
    }

    l.idLista = p.idLista;
    l.PrecioUnitario = p.Precio;
    l.Exento = p.Exento;
    l.EsImportado = p.Importado;
    l.Ext_PrecioUnitario = p.PrecioExt;
    l.Ext_Moneda = p.MonedaExt;
    l.PrecioModificadoManual = p.PrecioManual;
    l.DescuentoUnitario = p.DescuentoSugerido;
    if (!r.Capa.isEmpty()) {
      l.ItemCapaCodigo = r.Capa;
      l.TieneCapa = 1;
    }
    cache_idLista = l.idLista;
    l.Ext_FactorCambio = FactorCambioVenta;
    if (!l.UtilizaBalanzaVenta) l.Cant = vAuto ? Monto(vCantAuto) : Monto(1);
    if (vAuto && EstablecerPrecioAuto) l.PrecioUnitario = vPrecioAuto;
    if (!(l.DescuentoUnitario > Monto())) l.DescuentoUnitario = Monto();

    l.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    l.idDepartamento = rs.Texto(QStringLiteral("idDepartamento"));
    // The line is charged at its item's class from here on: the window
    // shows its price with that rate and hands the class on when it adds
    // the line.
    l.ClaseI = ClaseImpuestoLinea::DeColumna(rs.Valor(QStringLiteral("ClaseI")));
    l.RequiereSerialesCompuesto = rs.Logico(QStringLiteral("RequiereSerialesCompuesto"));
    l.RequiereSeriales = !rs.EsNulo(QStringLiteral("RequiereSeriales")) && rs.Logico(QStringLiteral("RequiereSeriales"));
    l.idItem = rs.Texto(QStringLiteral("idItem"));
    l.Patron.idPatron = rs.EsNulo(QStringLiteral("idPatron")) ? QString() : rs.Texto(QStringLiteral("idPatron"));
    l.DescripcionModificable =
        !rs.EsNulo(QStringLiteral("ModificarDescripcion")) && rs.Logico(QStringLiteral("ModificarDescripcion"));
    if (!l.Patron.idPatron.isEmpty()) {
      l.Patron.C.fill(0);
      if (PosicionPatron > 0 && PosicionPatron <= DatosPatron::kCeldas) l.Patron.C[PosicionPatron - 1] = 1;
    }
    l.CalcularTotales();

    FV.LocalHabilitarCamposGrupo(0, false);
    FV.RepintarLineaVenta(l, true, false);
    AgregandoLinea = true;
    SerialObtenido = r.SerialOut;
    FLineaVenta = l;
  } catch (const std::exception&) {
    // The template line stays as it was.
  }
}
