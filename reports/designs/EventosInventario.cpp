/*
 * Hooks three inventory designs at start, and two of them again at each band, where the band hook
 * uses what the start hook stored. The stored values are properties of the report object itself,
 * set under an empty control name, so the hooks keep no state of their own. Serial counts are made
 * ahead because a group header is laid out before the rows of its group have been passed.
 */
#include "EventosInventario.h"

#include <QVariantHash>

#include "CuentaAdelantadaGrupos.h"
#include "IAplicacion.h"
#include "LogoEnDiseno.h"
#include "clsRecordset.h"
#include "componente/EventosDisenos.h"
#include "componente/ReporteGrafico.h"
#include "engine/EstadoReportes.h"

namespace {

const QString kMovimientoSeriales = QStringLiteral("arpt1InventarioMovimientoSeriales");
const QString kListaPreciosTag = QStringLiteral("arpt1ListaPreciosTag");
const QString kMovimientoArticulo = QStringLiteral("arpt1MovimientoInventarioArticulo");
const QString kDetalle = QStringLiteral("Detail");
const QString kComponentesPedidos = QStringLiteral("inventario.componentesPedidos");
// Where the run keeps the counts read ahead.
const QString kCuentasItem = QStringLiteral("inventario.cuentasSerialesItem");
const QString kCuentasDeposito = QStringLiteral("inventario.cuentasSerialesDeposito");

const QString kColItem = QStringLiteral("cpoCODIGOITEM");
const QString kColDeposito = QStringLiteral("cpoDeposito");
const QString kColSerial = QStringLiteral("cpoSERIAL");

QVariantHash aVariantes(const QHash<QString, qint64>& h) {
  QVariantHash r;
  for (auto it = h.cbegin(); it != h.cend(); ++it) r.insert(it.key(), it.value());
  return r;
}

// The price list by tag prints the company's logo instead of its name, once
// loaded for the whole document.
void logoListaPreciosTag(ReporteGrafico& r) {
  auto estado = EstadoReportes::Actual();
  // Without a current run there is no database to take the logo from, so the design is left as it
  // is.
  if (!estado) return;
  IAplicacion* app = estado->Aplicacion();
  LogoEnDiseno::Aplicar(r, estado->clsDB(), app ? app->Compania_Codigo() : QString(), QStringLiteral("imgLogo"),
                        {QStringLiteral("lblCompania")});
}

}  // namespace

void EventosInventario::ContarSerialesAdelantados(ReporteGrafico& r) {
  const clsRecordset* rs = r.Datos();
  if (!rs) return;
  // Counts the same rows twice, by item and by item with depot. If an item has two different
  // serials in one depot and a third in another, its item count is 3 and its depot counts are 2
  // and 1.
  r.FijarPropiedad({}, kCuentasItem, aVariantes(CuentaAdelantadaGrupos::Contar(*rs, {kColItem}, kColSerial)));
  r.FijarPropiedad({}, kCuentasDeposito,
                   aVariantes(CuentaAdelantadaGrupos::Contar(*rs, {kColItem, kColDeposito}, kColSerial)));
}

void EventosInventario::MostrarCuentaSeriales(ReporteGrafico& r, const QString& seccion) {
  QString propiedad, control;
  QVariantList clave;
  if (seccion.compare(QLatin1String("H_cpoCODIGO"), Qt::CaseInsensitive) == 0) {
    propiedad = kCuentasItem;
    control = QStringLiteral("fldTotcpoSERIAL_H_cpoCODIGO");
    clave = {r.Campo(kColItem)};
  } else if (seccion.compare(QLatin1String("H_cpoDEPOSITO"), Qt::CaseInsensitive) == 0) {
    propiedad = kCuentasDeposito;
    control = QStringLiteral("fldTotcpoSERIAL_H_cpoDEPOSITO");
    // The order must match the columns counted in ContarSerialesAdelantados, item first and then
    // depot; a key built the other way round would not find its group.
    clave = {r.Campo(kColItem), r.Campo(kColDeposito)};
  } else {
    return;
  }
  const QVariantHash cuentas = r.Propiedad({}, propiedad).toHash();
  // A group with no entry prints 0 rather than a blank.
  r.FijarTexto(control, QString::number(cuentas.value(CuentaAdelantadaGrupos::Clave(clave), 0).toLongLong()));
}

void EventosInventario::RecordarDetalleComponentes(ReporteGrafico& r) {
  // Has to run before any band is laid out: MostrarComponentes overwrites the Detail's Visible on
  // each line, and a later read would give the last line's state instead of the run's choice.
  r.FijarPropiedad({}, kComponentesPedidos, r.Propiedad(kDetalle, QStringLiteral("Visible")).toBool());
}

void EventosInventario::MostrarComponentes(ReporteGrafico& r, const QString& seccion) {
  if (seccion.compare(kDetalle, Qt::CaseInsensitive) != 0) return;
  const QVariant componente = r.Campo(QStringLiteral("cpoCODIGOITEMC"));
  // Set both ways on each Detail, so a line hidden for having no component does not hide the next
  // one. If the run asked for components, a null or empty code hides the line and a code such as
  // "A1" shows it; if it did not, the line stays hidden whatever the code.
  r.FijarVisible(kDetalle, r.Propiedad({}, kComponentesPedidos).toBool() && !componente.isNull() &&
                               !componente.toString().isEmpty());
}

void EventosInventario::Registrar() {
  EventosReporte seriales;
  // The two hooks work as a pair: the headers look up counts that only the start hook stores.
  seriales.AlIniciar = &EventosInventario::ContarSerialesAdelantados;
  seriales.AlFormatear = &EventosInventario::MostrarCuentaSeriales;
  EventosDisenos::Agregar(kMovimientoSeriales, std::move(seriales));

  EventosReporte movimiento;
  movimiento.AlIniciar = &EventosInventario::RecordarDetalleComponentes;
  movimiento.AlFormatear = &EventosInventario::MostrarComponentes;
  EventosDisenos::Agregar(kMovimientoArticulo, std::move(movimiento));

  EventosReporte tag;
  tag.AlIniciar = &logoListaPreciosTag;
  EventosDisenos::Agregar(kListaPreciosTag, std::move(tag));
}
