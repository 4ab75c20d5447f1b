// The collection's line state and information: validity and annulment of a
// stored sale, the information text, the customer display and the costs.
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "lineas/InfoRenglonVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "servicios/IVisorCliente.h"

// The service is looked up on first use and then kept, so the same instance answers for the rest
// of this object's life.
IConsultasRenglon& clsRenglonFactura::Consultas() {
  if (!consultas_) consultas_ = RegistroServicios::obtener<IConsultasRenglon>();
  return *consultas_;
}

IVisorCliente& clsRenglonFactura::Visor() {
  if (!visor_) visor_ = RegistroServicios::obtener<IVisorCliente>();
  return *visor_;
}

// Valido is written either way, but Anulado is only ever set: passing false leaves the stored mark
// as it was, so this call cannot undo an annulment. The filter is the sale's id, so every stored
// row of that sale changes.
bool clsRenglonFactura::EstablecerEstado(clsDB& db, qint32 vidVenta, bool vValido, bool vAnulado) const {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  QString sql = QStringLiteral("UPDATE MovimientoInventario_A SET Valido=") + s.Logico(vValido);
  if (vAnulado) sql += QStringLiteral(", Anulado = ") + s.sTrue();
  sql += QStringLiteral(" WHERE idVenta=") + QString::number(vidVenta);
  return db.EjecutarSQL(sql);
}

// A rate comes back only when all the lines not removed agree on class, exemption and rate. Lines
// at 0.16 and 0.08 give an empty text, and so does a sale with no live line.
QString clsRenglonFactura::vAlicuotaImpuesto() const {
  const LineaVenta* primera = nullptr;
  for (const auto& l : lineas_) {
    if (l.Quitado) continue;
    if (!primera) {
      primera = &l;
    } else if (l.ClaseI != primera->ClaseI || l.Exento != primera->Exento ||
               l.AlicuotaImpuesto != primera->AlicuotaImpuesto) {
      return {};
    }
  }
  return primera ? primera->AlicuotaImpuesto.toString() : QString();
}

// A total that gives no 32-bit integer counts as 0 pieces.
qint32 clsRenglonFactura::PiezasEnteras() const { return TotalPiezas_.aEntero32().value_or(0); }

void clsRenglonFactura::MasInfoRenglon(qint32 id) const {
  const QString local = FormatoMoneda.isEmpty() ? QStringLiteral("#,##0.00") : FormatoMoneda;
  const QString ext = FormatoMonedaExt.isEmpty() ? local : FormatoMonedaExt;
  ServicioMensajes::MsgBox(InfoRenglonVenta::Texto(Linea(id), local, ext), vb::OKOnly | vb::Information,
                           InfoRenglonVenta::Titulo());
}

void clsRenglonFactura::MostrarRenglonEnVisor(qint32 id) {
  const LineaVenta& l = Linea(id);
  const Monto importe = l.PrecioTotalNeto - l.DescuentoTotalNeto + l.Impuesto;
  // While the running total is current, only this line is added: 200 shown plus a line of 100 - 10
  // + 14.40 makes 304.40. Showing the same line twice without clearing the flag would count it
  // twice.
  if (TotalVisorCalculado_) {
    TotalVisor_ += importe;
  } else {
    TotalVisorCalculado_ = true;
    // These totals already hold this line, so its amount is not added on top.
    TotalVisor_ = TotalImporte(true) - TotalDescuento() + TotalImpuesto();
  }
  Visor().EntradaItem(l.Descripcion, importe, TotalVisor_, l.Cant);
}

void clsRenglonFactura::RefrescarCostosRenglon(LineaVenta& l) {
  // Everything is cleared first, so an item whose cost is not found ends with zeros and not with
  // earlier figures.
  l.CostoUnitario = l.CostoTotalNeto = l.CostoUnitarioProm = l.CostoTotalNetoProm = Monto();
  l.PorcentajeCAP = l.CostoCAPUnitario = l.CostoCAPNeto = Monto();
  IConsultasRenglon::Costo c;
  if (!Consultas().CostoItem(l.idItem, l.idUnidad, l.ItemCapaCodigo, c)) return;
  l.CostoUnitario = c.Ultimo;
  l.CostoTotalNeto = l.Cant * l.CostoUnitario;
  l.PorcentajeCAP = c.PorcentajeCAP;
  // The percentage is used as a fraction: a cost of 10 at 0.2 gives 2 per unit, and 6 for a
  // quantity of 3.
  l.CostoCAPUnitario = l.CostoUnitario * l.PorcentajeCAP;
  l.CostoCAPNeto = l.Cant * l.CostoCAPUnitario;
  // Without a last cost the average is not trusted either.
  if (!l.CostoUnitario.esCero()) {
    l.CostoUnitarioProm = c.Promedio;
    l.CostoTotalNetoProm = l.CostoUnitarioProm * l.Cant;
  }
}
