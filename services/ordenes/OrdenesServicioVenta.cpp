/*
 * Turns stored orders into sale lines and hands a sale's service requests to the line collection
 * that sale holds. Loading reads the header, then its lines through clsRenglonServicio, then
 * converts each one with lineaOrden; the commission lookup uses the same conversion, so both give
 * lines of the same form. The object keeps nothing but the shared environment, and failures come
 * back as false.
 */
#include "ordenes/OrdenesServicioVenta.h"

#include "clsDB.h"
#include "ordenes/CargarDatosServicio.h"
#include "ordenes/DescripcionesServicio.h"
#include "ordenes/EntornoServicios.h"
#include "lineas/clsRenglonFactura.h"
#include "renglones/ServiciosVentaRenglones.h"
#include "renglones/clsRenglonServicio.h"
#include "servicios/IEditorRenglonServicio.h"

namespace {

// An order line as a sale line carries it.
LineaOrdenServicio lineaOrden(const typeLineaServicio& l) {
  LineaOrdenServicio o;
  o.Tipo = l.Tipo;
  o.idItem = l.idItem;
  o.idLista = l.idLista;
  o.idDeposito = l.idDeposito;
  // The flag decides, not the text: a flagged alternate description is used even when it is empty.
  o.Descripcion = l.TieneDescripcionAlterna ? l.DescripcionAlterna : l.Descripcion;
  o.Cant = l.Cant;
  o.ModoCant = l.ModoCantidad;
  o.Exento = l.Exento;
  o.PrecioUnitario = l.PrecioUnitario;
  o.DescuentoUnitario = l.DescuentoUnitario;
  o.CostoUnitario = l.CostoUnitario;
  o.CostoInsumos = l.CostoInsumos;
  o.CostoLab = l.CostoLab;
  o.idOrdenServicioDetalle = l.idOrdenServicioDetalle;
  o.ClaseI = l.ClaseI;
  // Keeps just the amounts, in instalment order: instalments of 40, 30 and 30 give Cuotas {40, 30,
  // 30}, and a line without instalments leaves it empty.
  for (const typeCuotaServicio& c : l.Financiamiento.Cuotas) o.Cuotas.push_back(c.MontoCuota);
  o.Personal = DescripcionesServicio::DescripcionPersonalAsignado(l, true, true);
  return o;
}

}  // namespace

// A null argument is replaced by a new environment, so entorno_ is never null when it reaches
// clsRenglonServicio.
OrdenesServicioVenta::OrdenesServicioVenta(std::shared_ptr<EntornoServicios> entorno)
    : entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoServicios>()) {}

bool OrdenesServicioVenta::CargarRenglones(clsDB& db, qint32 idOrden, std::vector<LineaOrdenServicio>& lineas,
                                           QString& razon) {
  // Cleared before anything can fail, so a false return leaves an empty list and not the lines of
  // an earlier order.
  lineas.clear();
  typeDatosServicio d;
  if (!CargarServicio(db, idOrden, d)) {
    razon = QStringLiteral("No se pudo leer la orden de servicios %1.").arg(idOrden);
    return false;
  }
  clsRenglonServicio r(db, entorno_);
  if (!r.CargarRenglones(d)) {
    razon = r.Motivo();
    return false;
  }
  // The collection numbers its lines from 1, so the upper bound is included; the vector filled
  // here starts at 0.
  for (qint32 i = 1; i <= r.Renglones(); ++i) lineas.push_back(lineaOrden(r.DevolverLineaServicioT(i)));
  return true;
}

bool OrdenesServicioVenta::CompletarRenglonServicio(clsRenglonFactura& renglones, qint32 id, const QString& servidor,
                                                    QString& razon) {
  // With 3 lines, ids 1 to 3 pass, while 0 and 4 are refused with a message before the collection
  // is asked.
  if (id < 1 || id > renglones.Renglones()) {
    razon = QStringLiteral("El renglón %1 no existe en la venta.").arg(id);
    return false;
  }
  if (renglones.CompletarRenglonServicioOK(id, servidor)) return true;
  // Whatever stopped it was already said, or the user chose no service.
  razon.clear();
  return false;
}

void OrdenesServicioVenta::PrecargarCliente(clsRenglonFactura& renglones, const QString& idCliente) {
  renglones.Servicios().EstablecerCliente(idCliente);
}

qint32 OrdenesServicioVenta::RenglonesServicio(const clsRenglonFactura& renglones) const {
  // A sale that never needed its service lines has none.
  const std::shared_ptr<IEditorRenglonServicio> s = renglones.EditorServicios();
  return s ? s->Renglones() : 0;
}

bool OrdenesServicioVenta::MarcarVentaServiciosSalida(clsDB& db, const clsRenglonFactura& renglones, qint32 idVenta,
                                                      QString& razon) {
  const std::shared_ptr<IEditorRenglonServicio> s = renglones.EditorServicios();
  // Having nothing to mark counts as success, so a sale without services goes on.
  if (!s || s->Renglones() == 0) return true;
  if (s->MarcarVentaServiciosSalida(db, idVenta, razon)) return true;
  // A reason already given is kept; the general text just fills an empty one.
  if (razon.isEmpty()) razon = QStringLiteral("No se pudieron marcar los servicios con la venta.");
  return false;
}

bool OrdenesServicioVenta::InfoCuotaComisionDesdeRenglon(const clsRenglonFactura& renglones, qint32 indiceServicio,
                                                         InfoCuotaServicio& info) {
  const std::shared_ptr<IEditorRenglonServicio> s = renglones.EditorServicios();
  // The cast of a null pointer is null too, so the next test covers both a sale without a
  // collection and one of another class.
  const auto* propios = dynamic_cast<const ServiciosVentaRenglones*>(s.get());
  if (!propios) return false;
  const clsRenglonServicio::EntradaComisionServicio e =
      propios->Coleccion().InfoCuotaComisionDesdeRenglonEntero(indiceServicio);
  // Both keys must be positive. Up to here info is untouched, so a false return leaves the
  // caller's values as they were.
  if (e.Encabezado.idOrden <= 0 || e.Renglon.idOrdenServicioDetalle <= 0) return false;
  info = InfoCuotaServicio{};
  info.idOrden = e.Encabezado.idOrden;
  info.idCliente = e.Encabezado.idCliente;
  info.idPaciente = e.Renglon.idPaciente;
  // The whole service line, not one of its instalments.
  info.idCuota = -1;
  info.Linea = lineaOrden(e.Renglon);
  return true;
}
