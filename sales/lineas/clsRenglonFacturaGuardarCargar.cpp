#include "lineas/clsRenglonFactura.h"

void clsRenglonFactura::AdoptarLineasCargadas(std::vector<LineaVenta> lineas, bool historico) {
  Limpiar();
  EsHistorico_ = historico;
  lineas_ = std::move(lineas);
  for (qint32 i = 1; i <= Renglones(); ++i) {
    const LineaVenta& l = lineas_[static_cast<size_t>(i - 1)];
    // The row keeps the collection's rows in step; the line keeps the tax
    // it was stored with. A removed line keeps its row empty, as when it
    // was removed: it is no part of the document's taxes.
    Monto alicuota;
    if (l.Quitado)
      impuestos_->RegistrarRenglon(i, l.ClaseI, l.Exento, Monto(), Monto(), alicuota);
    else
      impuestos_->RegistrarRenglon(i, l.ClaseI, l.Exento, l.PrecioUnitario - l.DescuentoUnitario, l.Cant, alicuota);
    // Pieces count live lines, as after MarcarQuitado.
    if (!l.Quitado) TotalPiezas_ += l.Cant;
  }
}
