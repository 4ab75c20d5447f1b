#include "pos/AgregadoLineaPos.h"

#include "lineas/DatosAgregarLinea.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "pos/CamposEntradaPos.h"
#include "pos/EstadoEntradaPos.h"
#include "venta/clsRegistroVenta.h"

DatosAgregarLinea AgregadoLineaPos::Datos(const LineaVenta& l, bool condensar, const QString& serialObtenido) {
  DatosAgregarLinea d;
  d.idItem = l.idItem;
  d.Descripcion = l.Descripcion;
  d.EsDescripcionAlternativa = l.TieneDescripcionPersonal;
  d.idLista = l.idLista;
  d.Cant = l.Cant;
  d.idDeposito = l.idDeposito;
  d.AlicuotaImpuesto = l.AlicuotaImpuesto;
  d.PrecioUnitario = l.PrecioUnitario;
  d.PrecioTotalNeto = l.PrecioTotalNeto;
  d.Impuesto = l.Impuesto;
  d.Descuento = l.DescuentoUnitario;
  d.DescuentoTotalNeto = l.DescuentoTotalNeto;
  d.PrecioModificadoManual = l.PrecioModificadoManual;
  d.Garantia = l.Garantia;
  d.Exento = l.Exento;
  d.Ext_EsImportado = l.EsImportado;
  d.Ext_PrecioUnitario = l.Ext_PrecioUnitario;
  d.Ext_PrecioTotalNeto = l.Ext_PrecioTotalNeto;
  d.Ext_Moneda = l.Ext_Moneda;
  d.Ext_FactorCambio = l.Ext_FactorCambio;
  d.Ext_PrecioModificadoManual = l.Ext_PrecioModificadoManual;
  d.idPatron = l.Patron.idPatron;
  d.Patron = l.Patron;
  d.DescripcionPatron = l.DescripcionPatron;
  d.DescripcionModificable = l.DescripcionModificable;
  d.RequiereSerial = l.RequiereSeriales;
  d.RequiereSerialCompuesto = l.RequiereSerialesCompuesto;
  d.Unidad = l.idUnidad;
  d.idDepartamento = l.idDepartamento;
  d.DescuentoPrP = Monto();
  d.UtilizaBalanzaVenta = l.UtilizaBalanzaVenta;
  d.ModoCant = l.ModoCant;
  d.Capa = l.TieneCapa ? l.ItemCapaCodigo : QString();
  d.Condensar = condensar;
  d.SerialObtenido = serialObtenido;
  // The class the document resolved for the item when it priced the line.
  d.ForzarClaseI = l.ClaseI;
  return d;
}

AgregadoLineaPos::Resultado AgregadoLineaPos::Agregar(clsRegistroVenta& venta, LineaVenta& linea,
                                                      EstadoEntradaPos& estado, const QString& deposito,
                                                      bool agrupar, qint32 maximoDepartamento,
                                                      qint32 indiceEditado) {
  Resultado r;
  linea.Cant = CamposEntradaPos::CantidadDepartamento(linea.Cant, maximoDepartamento, linea.UtilizaBalanzaVenta);
  CamposEntradaPos::RecalcularImporte(linea);
  if (!venta.DescuentoGlobal().esCero()) venta.DescuentoGlobal(Monto());
  if (!deposito.isEmpty()) linea.idDeposito = deposito;
  clsRenglonFactura& lineas = venta.Renglones();
  if (estado.EditandoLineaListada) {
    DatosAgregarLinea d = Datos(linea, false, estado.SerialObtenido);
    d.DescripcionModificable = linea.DescripcionModificable;
    r.Agregada = indiceEditado >= 1 && indiceEditado <= lineas.Renglones() && lineas.Editar(indiceEditado, d, true);
    r.Indice = r.Agregada ? indiceEditado : 0;
    r.RepintarTodo = false;
  } else {
    DatosAgregarLinea d = Datos(linea, agrupar, estado.SerialObtenido);
    d.DescripcionModificable = false;
    const qint32 n = lineas.Agregar(d);
    r.Agregada = n > 0;
    r.Indice = n;
    // Appended at the end: only a grouped list is painted again whole.
    r.RepintarTodo = n == lineas.Renglones() ? agrupar : true;
  }
  estado.TrasAgregar();
  return r;
}
