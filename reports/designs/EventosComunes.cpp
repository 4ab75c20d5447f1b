/*
 * Attaches the hooks that several designs share, by design name. The page text goes through
 * agregarEtiqueta, whose set of names stops a second registration, while the remaining hooks rely
 * on one flag in Registrar.
 */
#include "EventosComunes.h"

#include <QCoreApplication>
#include <QSet>

#include "AjustesCamposDisenos.h"
#include "EtiquetaPaginas.h"
#include "SubreporteVacio.h"
#include "componente/EventosDisenos.h"
#include "engine/DisenosIntegrados.h"

namespace {
QSet<QString>& conEtiqueta() {
  static QSet<QString> s;
  return s;
}

QString producto() {
  const QString n = QCoreApplication::applicationName();
  return n.isEmpty() ? QStringLiteral("Velmora") : n;
}

void agregarEtiqueta(const QString& diseno) {
  // Names are compared in lower case, so "arpt1Clientes" and "ARPT1CLIENTES" count as one design
  // and the hook is not stacked twice.
  if (diseno.isEmpty() || conEtiqueta().contains(diseno.toLower())) return;
  conEtiqueta().insert(diseno.toLower());
  EventosReporte e;
  e.AlFormatear = &EtiquetaPaginas::AlFormatear;
  EventosDisenos::Agregar(diseno, std::move(e));
}
}  // namespace

void EventosComunes::RegistrarDiseno(const QString& diseno) { agregarEtiqueta(diseno); }

void EventosComunes::Registrar() {
  static bool hecho = false;
  // The page text for the designs known to carry it and for every design
  // of the folder: it only acts where the three controls stand together.
  for (const QString& d : EtiquetaPaginas::Disenos()) agregarEtiqueta(d);
  for (const QString& d : DisenosIntegrados::Nombres()) agregarEtiqueta(d);
  // Stands after the page-text loops so that a later call still picks up new names. The hooks
  // below have no set of names to guard them and would be added again.
  if (hecho) return;
  hecho = true;

  for (const QString& d : SubreporteVacio::Disenos()) {
    EventosReporte e;
    e.SinDatos = &SubreporteVacio::Cancelar;
    EventosDisenos::Agregar(d, std::move(e));
  }
  for (const char* d : {"arpt1MovimientoCaja_01", "arpt1MovimientoCaja_02", "arpt1NotaES"}) {
    EventosReporte e;
    // The name is read when the report starts, so an application name set after registration is
    // still used.
    e.AlIniciar = [](ReporteGrafico& r) { r.Caption = producto(); };
    EventosDisenos::Agregar(QString::fromLatin1(d), std::move(e));
  }
  AjustesCamposDisenos::Registrar();
}
