#include "ordenes/OrdenesServicioVenta.h"

#include "clsDB.h"
#include "ordenes/CargarDatosServicio.h"
#include "ordenes/EntornoServicios.h"
#include "renglones/clsRenglonServicio.h"

OrdenesServicioVenta::OrdenesServicioVenta(std::shared_ptr<EntornoServicios> entorno)
    : entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoServicios>()) {}

bool OrdenesServicioVenta::CargarRenglones(clsDB& db, qint32 idOrden, std::vector<LineaOrdenServicio>& lineas,
                                           QString& razon) {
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
  for (qint32 i = 1; i <= r.Renglones(); ++i) {
    const typeLineaServicio l = r.DevolverLineaServicioT(i);
    LineaOrdenServicio o;
    o.Tipo = l.Tipo;
    o.idItem = l.idItem;
    o.idLista = l.idLista;
    o.idDeposito = l.idDeposito;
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
    for (const typeCuotaServicio& c : l.Financiamiento.Cuotas) o.Cuotas.push_back(c.MontoCuota);
    lineas.push_back(std::move(o));
  }
  return true;
}
