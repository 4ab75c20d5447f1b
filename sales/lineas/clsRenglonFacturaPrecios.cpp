#include <stdexcept>
#include <utility>

#include "lineas/clsRenglonFactura.h"

void clsRenglonFactura::CalcularTotalesRenglon(LineaVenta& l) {
  l.CostoTotalNeto = l.CostoUnitario * l.Cant;
  l.CostoTotalNetoProm = l.CostoUnitarioProm * l.Cant;
  l.CalcularTotales();
  if (l.Ext_Moneda != MonedaExtranjera_) MonedaExtranjera_.clear();
}

void clsRenglonFactura::SustituirLineas(std::vector<LineaVenta> nuevas) {
  if (nuevas.size() != lineas_.size()) throw std::invalid_argument("las líneas nuevas no son las de la venta");
  std::vector<LineaVenta> anteriores = std::exchange(lineas_, std::move(nuevas));
  try {
    for (qint32 i = 1; i <= Renglones(); ++i) EscribirImpuesto(i);
  } catch (...) {
    // The old lines were taxed before; writing their rows again puts the
    // tax engine back where it was.
    lineas_ = std::move(anteriores);
    for (qint32 i = 1; i <= Renglones(); ++i) EscribirImpuesto(i);
    throw;
  }
  TotalVisorCalculado_ = false;
}

void clsRenglonFactura::EliminarRenglonSistema(qint32 id) {
  // Its serial entries, tax row and service line go with it, and the later
  // lines keep theirs.
  BorrarRenglon(id);
}
