#include "lineas/clsRenglonFactura.h"

#include <stdexcept>

#include "lineas/ImpuestoLineasPorClase.h"
#include "servicios/IEditorRenglonServicio.h"
#include "stock/CapasInventario.h"

clsRenglonFactura::clsRenglonFactura(std::shared_ptr<IImpuestoLineas> impuestos, PermisosExistencia permisos)
    : impuestos_(impuestos ? std::move(impuestos) : std::make_shared<ImpuestoLineasPorClase>()),
      permisos_(permisos) {
  Limpiar();
}

void clsRenglonFactura::Limpiar() {
  // Window flags, permissions, the currency mode and the display settings
  // stay: they belong to the window, not to the sale.
  lineas_.clear();
  quitados_.clear();
  QuitadosGuardados_ = 0;
  MonedaExtranjera_.clear();
  SimboloMonedaExtranjera_.clear();
  FactorCambio_ = Monto(1);
  TotalPiezas_ = Monto();
  SiguienteSerial_.clear();
  TotalVisor_ = Monto();
  TotalVisorCalculado_ = false;
  impuestos_->ResetearRenglones();
  if (servicios_) servicios_->Limpiar();
  EsHistorico_ = false;
  PermisoEditarSeriales_ = false;
  ModoNota_ = false;
  ClienteApartado_.clear(), ApartadosCargados_.clear();
  ordenesServicioCargadas_.clear();
}

void clsRenglonFactura::ActivarModoNota(const TotalesNotaVenta& totales) {
  Limpiar();
  TotalesNota_ = totales;
  ModoNota_ = true;
}

qint32 clsRenglonFactura::RenglonesNoQuitados() const {
  qint32 n = 0;
  for (const auto& l : lineas_)
    if (!l.Quitado) ++n;
  return n;
}

const LineaVenta& clsRenglonFactura::Linea(qint32 id) const {
  if (id < 1 || id > Renglones()) throw std::out_of_range("renglón fuera de la venta");
  return lineas_[static_cast<size_t>(id - 1)];
}

LineaVenta& clsRenglonFactura::LineaMutable(qint32 id) {
  if (id < 1 || id > Renglones()) throw std::out_of_range("renglón fuera de la venta");
  return lineas_[static_cast<size_t>(id - 1)];
}

bool clsRenglonFactura::DevolverLineaVentaT(qint32 id, LineaVenta& linea) const {
  if (id > Renglones()) return false;
  linea = Linea(id);
  return true;
}

bool clsRenglonFactura::EsCambio() const {
  if (Renglones() < 2) return false;
  bool positiva = false;
  bool negativa = false;
  for (const auto& l : lineas_) {
    if (l.Quitado) continue;
    if (l.Cant > Monto()) positiva = true;
    if (l.Cant < Monto()) negativa = true;
  }
  return positiva && negativa;
}

namespace {

// No lot and the default lot are one lot: both take the default stock row.
bool MismaCapa(const QString& a, const QString& b) {
  const auto capa = [](const QString& c) { return c.isEmpty() ? CapasInventario::kCapaPredeterminada : c; };
  return capa(a) == capa(b);
}

}  // namespace

qint32 clsRenglonFactura::BuscarLineaParaCondensar(const LineaVenta& r) const {
  // A measured or weighed quantity and a service each stand for one
  // operation of their own: they are never joined.
  if (r.CantidadAutomatica || LineaVenta::EsModoAutomatico(r.ModoCant.UtilizaBalanzaVenta) || r.EsServicio)
    return 0;
  for (qint32 i = 1; i <= Renglones(); ++i) {
    const LineaVenta& l = lineas_[static_cast<size_t>(i - 1)];
    if (l.Quitado || l.EsServicio || l.CantidadAutomatica) continue;
    // A stored line that may no longer change, or one the kitchen has, takes
    // nothing more: the same dish ordered again is a line of its own, sent
    // with the next save, and the line sent keeps its protection.
    if (l.SoloLectura || l.RenglonProtegido || !l.idComanda.isEmpty()) continue;
    if (!Sincronizando_ && l.Cant <= Monto()) continue;
    // A return never cancels part of a line that was sold.
    if (r.Cant < Monto() && l.Cant > Monto()) continue;
    if (l.idItem != r.idItem || !MismaCapa(l.ItemCapaCodigo, r.ItemCapaCodigo) || l.idUnidad != r.idUnidad ||
        l.idDeposito != r.idDeposito || l.idLista != r.idLista || l.CategoriaRenglon != r.CategoriaRenglon)
      continue;
    if (l.PrecioUnitario != r.PrecioUnitario || l.DescuentoUnitario != r.DescuentoUnitario ||
        l.Ext_PrecioUnitario != r.Ext_PrecioUnitario || l.Ext_Moneda != r.Ext_Moneda)
      continue;
    if (l.Patron.idPatron != r.Patron.idPatron || l.Patron.C != r.Patron.C) continue;
    if (l.TieneDescripcionPersonal != r.TieneDescripcionPersonal ||
        (r.TieneDescripcionPersonal && l.Descripcion != r.Descripcion))
      continue;
    // Kitchen areas and variants describe how the dish is made.
    if (!(l.Variante == r.Variante) || !(l.Comandera == r.Comandera)) continue;
    return i;
  }
  return 0;
}

qint32 clsRenglonFactura::AnexarOCondensarLinea(const LineaVenta& r, bool& condensar) {
  if (condensar) {
    const qint32 i = BuscarLineaParaCondensar(r);
    if (i > 0) {
      LineaVenta& l = lineas_[static_cast<size_t>(i - 1)];
      // The sum is taken before anything changes, so an overflow leaves the
      // line as it was.
      LineaVenta unida = l;
      unida.Cant = l.Cant + r.Cant;
      unida.Patron.Cantidad = l.Patron.Cantidad + r.Patron.Cantidad;
      unida.CalcularTotales();
      l = std::move(unida);
      return i;
    }
  }
  condensar = false;
  lineas_.push_back(r);
  return Renglones();
}

void clsRenglonFactura::EscribirImpuesto(qint32 id) {
  LineaVenta& l = LineaMutable(id);
  Monto alicuota;
  // A removed line keeps an empty tax row, and its own figures as they
  // were removed.
  if (l.Quitado) {
    impuestos_->RegistrarRenglon(id, l.ClaseI, l.Exento, Monto(), Monto(), alicuota);
    return;
  }
  const Monto impuesto =
      impuestos_->RegistrarRenglon(id, l.ClaseI, l.Exento, l.PrecioUnitario - l.DescuentoUnitario, l.Cant, alicuota);
  l.Impuesto = impuesto;
  l.AlicuotaImpuesto = alicuota;
}

qint32 clsRenglonFactura::AgregarLinea(const LineaVenta& linea, bool& condensar) {
  const Monto piezas = TotalPiezas_ + linea.Cant;
  const bool primera = Renglones() == 0;
  if (primera) condensar = false;
  const qint32 i = AnexarOCondensarLinea(linea, condensar);
  LineaVenta& l = LineaMutable(i);
  l.SoloLectura = !PermisoQuitarNuevaCuenta_;
  l.RenglonProtegido = !PermisoQuitarNuevaCuenta_;
  EscribirImpuesto(i);
  // The pieces grow by what was added, not by the merged line's total.
  TotalPiezas_ = piezas;
  TotalVisorCalculado_ = false;
  return i;
}

void clsRenglonFactura::MarcarQuitado(qint32 id, const QString& usuario, const QString& estacion,
                                      const QDateTime& cuando) {
  LineaVenta& l = LineaMutable(id);
  // Its tax row stays, empty: the later lines keep their indexes and the
  // removed line is no part of the document's taxes.
  Monto alicuota;
  impuestos_->RegistrarRenglon(id, l.ClaseI, l.Exento, Monto(), Monto(), alicuota);
  l.Quitado = true;
  l.QuitadoPor = usuario;
  l.QuitadoDesde = estacion;
  l.QuitadoFecha = cuando;
  TotalPiezas_ -= l.Cant;
  TotalVisorCalculado_ = false;
}

Monto clsRenglonFactura::TotalImporte(bool forzarMonedaLocal) const {
  if (ModoNota_) return TotalesNota_.BIGeneral + TotalesNota_.BIReducida + TotalesNota_.BIAdicional + TotalesNota_.Exento;
  const bool ext = EnMonedaExtranjera(forzarMonedaLocal);
  Monto t;
  for (const auto& l : lineas_)
    if (!l.Quitado) t += ext ? l.Ext_PrecioTotalNeto : l.PrecioTotalNeto;
  return t;
}

Monto clsRenglonFactura::TotalCostoCon(Monto LineaVenta::*unitario, bool forzarMonedaLocal) const {
  const bool ext = EnMonedaExtranjera(forzarMonedaLocal);
  Monto t;
  for (const auto& l : lineas_) {
    if (l.Quitado) continue;
    const Monto costo = (l.*unitario) * l.Cant;
    if (!ext) {
      t += costo;
    } else if (!l.Ext_FactorCambio.esCero()) {
      // Each line is brought to the foreign currency before it is added.
      t += costo / l.Ext_FactorCambio;
    }
  }
  return t;
}

Monto clsRenglonFactura::TotalCosto(bool forzarMonedaLocal) const {
  return TotalCostoCon(&LineaVenta::CostoUnitario, forzarMonedaLocal);
}

Monto clsRenglonFactura::TotalCostoGAP(bool forzarMonedaLocal) const {
  return TotalCostoCon(&LineaVenta::CostoCAPUnitario, forzarMonedaLocal);
}

Monto clsRenglonFactura::TotalCostoPromedio(bool forzarMonedaLocal) const {
  return TotalCostoCon(&LineaVenta::CostoUnitarioProm, forzarMonedaLocal);
}

Monto clsRenglonFactura::TotalImpuesto() const {
  if (ModoNota_) return TotalesNota_.Impuesto;
  Monto t;
  for (const auto& l : lineas_)
    if (!l.Quitado) t += l.Impuesto;
  return t;
}

Monto clsRenglonFactura::TotalDescuento() const {
  Monto t;
  for (const auto& l : lineas_)
    if (!l.Quitado) t += l.DescuentoTotalNeto;
  return t;
}

Monto clsRenglonFactura::TotalPrP() const {
  Monto t;
  for (const auto& l : lineas_)
    if (!l.Quitado) t += l.DescuentoPrP * l.Cant;
  return t;
}

clsRenglonFactura::Sumas clsRenglonFactura::SumasParaRepintar() const {
  Sumas s;
  for (const auto& l : lineas_) {
    if (l.Quitado) continue;
    s.Importe += l.PrecioTotalNeto;
    s.Descuento += l.DescuentoTotalNeto;
    s.PrP += l.DescuentoPrP * l.Cant;
    s.Impuesto += l.Impuesto;
  }
  if (ModoNota_) {
    s.Importe = TotalImporte(true);
    s.Impuesto = TotalesNota_.Impuesto;
  }
  return s;
}
