/*
 * Takes the lines of one tax class out of the Detail section and closes the gap they leave.
 * Controles builds the names of the class's controls, and Quitar hides those the design has, moves
 * up what lies below and shortens the section. Quitar measures everything before its first change,
 * because positions read afterwards would already be shifted.
 */
#include "ClasesDeclaracionIVA.h"

#include <QList>
#include <QPair>
#include <algorithm>

#include "companias/ImpuestosPais.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"

namespace {

// Indexed by class number, so the order must stay 0, 1, 2.
const char* const kSufijos[ImpuestosPais::kClases] = {"General", "Reducida", "Lujo"};
const QString kSeccion = QStringLiteral("Detail");

}  // namespace

QStringList ClasesDeclaracionIVA::Controles(qint32 clase) {
  if (clase < 0 || clase >= ImpuestosPais::kClases) return {};
  QStringList r;
  const QString sufijo = QString::fromLatin1(kSufijos[clase]);
  for (const char* libro : {"di", "ce", "ci"})
    for (const char* monto : {"BI_", "I_"}) {
      // Class 1 gives lbldiBI_Reducida and flddiBI_Reducida first, and twelve names in all.
      const QString campo = QLatin1String(libro) + QLatin1String(monto) + sufijo;
      r << QStringLiteral("lbl") + campo << QStringLiteral("fld") + campo;
    }
  return r;
}

bool ClasesDeclaracionIVA::Imprime(const QString& pais, qint32 clase, bool conCifras) {
  return conCifras || ImpuestosPais::ClaseDelPais(pais, clase);
}

void ClasesDeclaracionIVA::Quitar(ReporteGrafico& r, qint32 clase) {
  const SeccionReporte* s = r.Diseno().Seccion(kSeccion);
  if (!s) return;
  const double altoSeccion = s->alto;
  // The bands the lines left out took, top and height, each once.
  QList<QPair<double, double>> bandas;
  const QStringList quitados = Controles(clase);
  for (const QString& nombre : quitados) {
    const ControlReporte* c = r.Diseno().Control(nombre);
    if (!c) continue;
    const QPair<double, double> banda{c->arriba, c->alto};
    // A label and its field with the same top and height are one band, so their room is counted
    // once.
    if (!bandas.contains(banda)) bandas << banda;
  }
  if (bandas.isEmpty()) return;
  double libre = 0;
  for (const auto& b : std::as_const(bandas)) libre += b.second;
  // Every other control moves up by the room of the bands above it.
  QList<QPair<QString, double>> mover;
  for (const ControlReporte& c : s->controles) {
    if (quitados.contains(c.nombre)) continue;
    // A Line is placed by its upper end, whichever of its two points that is.
    const double arriba = c.tipo == TipoControl::Line ? std::min(c.y1, c.y2) : c.arriba;
    double encima = 0;
    // With bands at 300 and 600, each 240 high, a control at 900 moves up 480 and one at 450 moves
    // up 240.
    for (const auto& b : std::as_const(bandas))
      if (b.first < arriba) encima += b.second;
    if (encima > 0) mover.append({c.nombre, encima});
  }
  // Each control is looked up again after a change: a change may copy the
  // design.
  for (const QString& nombre : quitados)
    if (r.Diseno().Control(nombre)) r.FijarVisible(nombre, false);
  for (const auto& [nombre, subir] : std::as_const(mover)) {
    const ControlReporte* c = r.Diseno().Control(nombre);
    if (!c) continue;
    if (c->tipo == TipoControl::Line) {
      // Both ends are read before the first change, after which c may no longer be valid.
      const double y1 = c->y1, y2 = c->y2;
      r.FijarPropiedad(nombre, QStringLiteral("Y1"), y1 - subir);
      r.FijarPropiedad(nombre, QStringLiteral("Y2"), y2 - subir);
    } else {
      r.FijarPropiedad(nombre, QStringLiteral("Top"), c->arriba - subir);
    }
  }
  r.FijarPropiedad(kSeccion, QStringLiteral("Alto"), std::max(0.0, altoSeccion - libre));
}
