// What the controller does to all the lines at once: a clone, a note, the
// serial categories before validating.
#include "lineas/clsRenglonFactura.h"

void clsRenglonFactura::QuitarRenglonesQuitados() {
  for (qint32 i = Renglones(); i >= 1; --i) {
    if (!lineas_[static_cast<size_t>(i - 1)].Quitado) continue;
    // The rows of later lines move down one, in step with the lines.
    impuestos_->QuitarRenglon(i);
    if (seriales_) seriales_->QuitarRenglon(i);
    lineas_.erase(lineas_.begin() + (i - 1));
  }
  quitados_.clear();
  TotalVisorCalculado_ = false;
}

void clsRenglonFactura::BlanquearRenglonesParaClonar() {
  // A removed line was never sold: a clone that revived it would bill it.
  QuitarRenglonesQuitados();
  for (auto& l : lineas_) {
    l.idComanda.clear();
    l.idComandaAnulacion.clear();
    l.SoloLectura = false;
    l.RenglonProtegido = false;
    l.InfoCuota = InfoCuotaServicio{};
    l.IndiceServicio = 0;
    l.idMovimientoInventario = 0;
    l.idApartado = 0;
  }
  // The clone consumes no layaway: its rows stay with the customer.
  ClienteApartado_.clear();
  ApartadosCargados_.clear();
}

void clsRenglonFactura::ActivarModoNota(qint32 TipoDoc, const TotalesNotaVenta& totales) {
  TotalesNotaVenta t = totales;
  if (TipoDocNegativo(TipoDoc)) {
    t.Exento = -t.Exento;
    t.BIGeneral = -t.BIGeneral;
    t.BIReducida = -t.BIReducida;
    t.BIAdicional = -t.BIAdicional;
    t.Impuesto = -t.Impuesto;
  }
  ActivarModoNota(t);
}

bool clsRenglonFactura::RequiereSeriales() {
  return SerialesRenglones().NumeroRenglones() > 0 || TieneRenglonesConSeriales();
}

void clsRenglonFactura::AcomodarCategoriasSerialParaValidar() {
  if (!seriales_) return;
  for (qint32 i = 1; i <= Renglones(); ++i) {
    LineaVenta& l = lineas_[static_cast<size_t>(i - 1)];
    if (l.Quitado || !l.RequiereSeriales) continue;
    if (l.Cant != Monto(1) && l.Cant != Monto(-1)) continue;
    const QString serial = seriales_->Serial(i, 1);
    if (serial.isEmpty()) continue;
    const QString categoria = seriales_->CategoriaSerial(serial);
    if (!categoria.isEmpty()) l.CategoriaRenglon = categoria;
  }
}
