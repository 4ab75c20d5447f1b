/*
 * Puts an entered line into a sale, as a new line or over a listed one, and tells whether stock
 * allows it. Agregar settles the quantity and amounts on the caller's line, has Datos copy it into
 * the record the line collection takes, then adds or edits and reports what to repaint.
 * ExistenciaOK leaves the sale's lines as they are and is not called by Agregar, so a caller that
 * wants the stock checked must ask it separately, with the same deposit and edited index.
 */
#include "pos/AgregadoLineaPos.h"

#include <QCoreApplication>

#include "clsDB.h"
#include "existencia/ExistenciaRenglones.h"
#include "lineas/DatosAgregarLinea.h"
#include "lineas/LineaVenta.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "pos/CamposEntradaPos.h"
#include "pos/EstadoEntradaPos.h"
#include "stock/CapasInventario.h"
#include "stock/ExistenciasInventario.h"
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
  // The code is passed on only when the line is marked as having a layer; otherwise the record's
  // layer stays empty.
  d.Capa = l.TieneCapa ? l.ItemCapaCodigo : QString();
  d.Condensar = condensar;
  d.SerialObtenido = serialObtenido;
  // The class the document resolved for the item when it priced the line.
  d.ForzarClaseI = l.ClaseI;
  return d;
}

namespace {

// An empty layer code stands for the default layer, so a line without a code and one naming the
// default compare as the same stock.
QString capaDe(const QString& capa) { return capa.isEmpty() ? CapasInventario::kCapaPredeterminada : capa; }

// Deposit, unit and layer count as well as the item, so the same item in another unit is not added
// to the quantity checked.
bool MismaFila(const LineaVenta& a, const LineaVenta& b) {
  return a.idItem.compare(b.idItem, Qt::CaseInsensitive) == 0 &&
         a.idDeposito.compare(b.idDeposito, Qt::CaseInsensitive) == 0 &&
         a.idUnidad.compare(b.idUnidad, Qt::CaseInsensitive) == 0 &&
         capaDe(a.ItemCapaCodigo).compare(capaDe(b.ItemCapaCodigo), Qt::CaseInsensitive) == 0;
}

}  // namespace

// False means the line must not go in. Lines count from 1, and an indiceEditado of 0 leaves no
// listed line out of the sum.
bool AgregadoLineaPos::ExistenciaOK(clsRegistroVenta& venta, clsDB& db, const LineaVenta& linea,
                                    const QString& deposito, const QString& inventario, qint32 indiceEditado,
                                    bool& sinAvisos) {
  if (linea.idItem.isEmpty() || !(linea.Cant > Monto())) return true;
  const clsRenglonFactura& lineas = venta.Renglones();
  // A new sale asks again.
  if (lineas.Renglones() == 0) sinAvisos = false;
  // Work goes on in a copy: the deposit, layer and summed quantity below must not reach the
  // caller's line.
  LineaVenta l = linea;
  if (!deposito.isEmpty()) l.idDeposito = deposito;
  l.ItemCapaCodigo = capaDe(l.ItemCapaCodigo);
  // Items kept out of stock are never posted, so never short.
  ExistenciasInventario existencias(db);
  if (!existencias.EsItemInventariable(l.idItem) ||
      existencias.LeerTipoItem(l.idItem) == ExistenciasInventario::kServicio)
    return true;
  // What the sale takes of the same stock row in all.
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaVenta& otra = lineas.Linea(i);
    // The line being edited is skipped because the new quantity replaces its old one. With 3
    // entered and matching lines of 2 and 4, 9 is checked; when editing the line of 4, only 5.
    if (i == indiceEditado || otra.Quitado || !(otra.Cant > Monto()) || !MismaFila(otra, l)) continue;
    const std::optional<Monto> suma = l.Cant.sumar(otra.Cant);
    // A sum that cannot be represented refuses the line instead of checking a partial quantity.
    if (!suma) return false;
    l.Cant = *suma;
  }
  // The check of one line, on a collection of its own with the user's
  // stock rights, as the posting will check it.
  clsRenglonFactura una(nullptr, PermisosExistencia{lineas.PermisoVenderSinExistencia(),
                                                    lineas.PermisoVenderSinExistenciaCapas()});
  bool condensar = false;
  una.AgregarLinea(l, condensar);
  ExistenciaRenglones chequeo(una, db, ExistenciaRenglones::Avisos::Preguntar);
  // The line is number 1 of its own collection, whatever its place in the sale.
  return !chequeo.VerificarExistenciaRenglonOK(una.Linea(1), true, 1, inventario, false, sinAvisos).Detener;
}

AgregadoLineaPos::Resultado AgregadoLineaPos::Agregar(clsRegistroVenta& venta, LineaVenta& linea,
                                                      EstadoEntradaPos& estado, const QString& deposito,
                                                      bool agrupar, qint32 maximoDepartamento,
                                                      qint32 indiceEditado) {
  Resultado r;
  if (linea.Cant.esNegativo() && !venta.PermisoRenglonNegativo()) {
    ServicioMensajes::MsgBox(CamposEntradaPos::TextoNegativoNoPermitido(), vb::Exclamation,
                             QCoreApplication::applicationName());
    return r;
  }
  // The quantity is settled before the amounts are recalculated, so this order must stay.
  linea.Cant = CamposEntradaPos::CantidadDepartamento(linea.Cant, maximoDepartamento, linea.UtilizaBalanzaVenta);
  CamposEntradaPos::RecalcularImporte(linea);
  if (!venta.DescuentoGlobal().esCero()) venta.DescuentoGlobal(Monto());
  if (!deposito.isEmpty()) linea.idDeposito = deposito;
  clsRenglonFactura& lineas = venta.Renglones();
  if (estado.EditandoLineaListada) {
    DatosAgregarLinea d = Datos(linea, false, estado.SerialObtenido);
    d.DescripcionModificable = linea.DescripcionModificable;
    // The index is checked before Editar; one outside the lines gives Agregada false and Indice 0.
    r.Agregada = indiceEditado >= 1 && indiceEditado <= lineas.Renglones() && lineas.Editar(indiceEditado, d, true);
    r.Indice = r.Agregada ? indiceEditado : 0;
    r.RepintarTodo = false;
  } else {
    DatosAgregarLinea d = Datos(linea, agrupar, estado.SerialObtenido);
    d.DescripcionModificable = false;
    const qint32 antes = lineas.Renglones();
    const qint32 n = lineas.Agregar(d);
    r.Agregada = n > 0;
    // With 3 lines before, a result of 4 is an append; a result of 3 is a merge into the last
    // line, which only the comparison with antes tells apart.
    r.Indice = n;
    // A line appended at the end only adds its row, grouped list or not; a
    // line merged into a listed one paints the list again whole.
    r.RepintarTodo = !(n == lineas.Renglones() && n > antes);
  }
  // Comes last because the branches above read estado. It also runs when the collection refused
  // the line, but not after the early return for a negative quantity.
  estado.TrasAgregar();
  return r;
}
