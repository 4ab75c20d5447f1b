/*
 * Adjusts sales documents while they are laid out: column lines stretched to the row's height,
 * discount and exempt captions shown or hidden by their value, and the issuer's block closed up
 * where lines are left out. The functions keep no state of their own; they read the report's
 * fields and design and write properties back to it. BloqueEmisor alone leaves a mark on the
 * report, because its shifts must be applied once.
 */
#include "AjustesDocumentosVenta.h"

#include <QLocale>
#include <QPair>

#include <algorithm>

#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "formato/FormatoValores.h"
#include "numeros/Monto.h"

namespace {

// Builds the control names with two-digit numbers: 1 gives LineaCentro01 and 10 would give
// LineaCentro10.
QStringList lineas(std::initializer_list<int> numeros) {
  QStringList r;
  for (int n : numeros) r << QStringLiteral("LineaCentro%1").arg(n, 2, 10, QLatin1Char('0'));
  return r;
}

bool esTexto(const QVariant& v) {
  const int t = v.metaType().id();
  return t == QMetaType::QString || t == QMetaType::QByteArray;
}

}  // namespace

// The first name returned matters, as EstirarSeparadores takes it for its reference line. A design
// not listed gets an empty list, which stretches nothing.
QStringList AjustesDocumentosVenta::SeparadoresDeLinea(const QString& diseno) {
  const auto es = [&](const char* n) { return diseno.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
  if (es("arpt1VentasNotaDeEntrega") || es("arpt1VentasNotaDeEntrega03")) return lineas({1, 2, 3, 4, 5, 6, 7, 8});
  // The second delivery note has no seventh column line.
  if (es("arpt1VentasNotaDeEntrega02")) return lineas({1, 2, 3, 4, 5, 6, 8});
  if (es("arpt1VentasNotaDeEntrega04")) return lineas({1, 2, 3, 4, 5, 6, 7, 8, 9});
  return {};
}

void AjustesDocumentosVenta::EstirarSeparadores(ReporteGrafico& r, const QString& seccion,
                                                const QStringList& lineas) {
  if (lineas.isEmpty()) return;
  const SeccionReporte* s = r.Diseno().Seccion(seccion);
  if (!s || s->tipo != TipoSeccion::Detail) return;
  const QString& referencia = lineas.first();
  if (!r.ExisteControl(referencia)) return;
  // The first line is taken down to the section's height, then its end is read back and given to
  // the others, so they all finish at the value the report really holds.
  r.FijarPropiedad(referencia, QStringLiteral("Y2"), r.Propiedad(seccion, QStringLiteral("Alto")));
  const QVariant fondo = r.Propiedad(referencia, QStringLiteral("Y2"));
  for (qsizetype i = 1; i < lineas.size(); ++i) r.FijarPropiedad(lineas[i], QStringLiteral("Y2"), fondo);
}

// True only for a discount that is present and reads as zero: "0.00" hides it, "5" does not. Null,
// booleans and unreadable text give false, which leaves the caption and field as they were.
bool AjustesDocumentosVenta::OcultaProntoPago(const QVariant& descuento) {
  if (!descuento.isValid() || descuento.isNull()) return false;
  if (esTexto(descuento)) {
    const auto m = Monto::leerInvariante(descuento.toString().trimmed());
    return m && m->esCero();
  }
  if (descuento.metaType().id() == QMetaType::Bool) return false;
  // The second condition makes sure the value really converts to an amount, so that a zero
  // standing for a failed conversion does not hide the discount.
  return clsRecordset::MontoDe(descuento).esCero() && Monto::desdeVariant(descuento).has_value();
}

void AjustesDocumentosVenta::AjustarProntoPago(ReporteGrafico& r) {
  if (!OcultaProntoPago(r.Campo(QStringLiteral("cpoDESCUENTOPRP")))) return;
  r.FijarVisible(QStringLiteral("lblPrP"), false);
  r.FijarVisible(QStringLiteral("fldPRP"), false);
}

void AjustesDocumentosVenta::AjustarExento(ReporteGrafico& r) {
  if (!r.ExisteControl(QStringLiteral("fldExento"))) return;
  const QVariant exento = r.Campo(QStringLiteral("cpoTOTALEXENTO"));
  // Presence is what counts, not the amount: a total of 0 is still shown. Visibility is set both
  // ways, so a document with a total brings back what an earlier one hid.
  const bool hay = exento.isValid() && !exento.isNull() && !exento.toString().trimmed().isEmpty();
  r.FijarVisible(QStringLiteral("lblExento"), hay);
  r.FijarVisible(QStringLiteral("fldExento"), hay);
}

void AjustesDocumentosVenta::MostrarSoloConTexto(ReporteGrafico& r, const QStringList& controles) {
  for (const QString& c : controles)
    if (r.ExisteControl(c)) r.FijarVisible(c, !r.Texto(c).trimmed().isEmpty());
}

void AjustesDocumentosVenta::BloqueEmisor(ReporteGrafico& r, const QString& seccion, bool imprimir) {
  const QString hecho = QStringLiteral("BloqueEmisorAjustado");
  if (r.Propiedad({}, hecho).toBool()) return;
  // The empty name addresses the report itself. The mark is set before any move, since a second
  // pass would take the same room off again.
  r.FijarPropiedad({}, hecho, true);
  const SeccionReporte* s = r.Diseno().Seccion(seccion);
  if (!s) return;
  // Top to bottom; the room of each line left out is taken by what follows.
  double libre = 0, fondoBloque = 0;
  for (const char* n : {"fldEmisorNombre", "fldEmisorRIF", "fldResolucion"}) {
    const QString nombre = QString::fromLatin1(n);
    const ControlReporte* c = r.Diseno().Control(nombre);
    if (!c) continue;
    // The block's bottom counts lines left out as well, because it marks where the content below
    // begins in the design. With three lines of height 200 at 0, 200 and 400 it is 600; if the
    // second is empty, libre is 200 and the third moves up to 200.
    fondoBloque = std::max(fondoBloque, c->arriba + c->alto);
    if (imprimir && !r.Texto(nombre).trimmed().isEmpty()) {
      if (libre > 0) r.FijarPropiedad(nombre, QStringLiteral("Top"), c->arriba - libre);
      continue;
    }
    r.FijarVisible(nombre, false);
    libre += c->alto;
  }
  if (libre <= 0) return;
  // The controls to move are listed with their positions first and moved afterwards, so that no
  // move can affect which ones are chosen.
  QList<QPair<QString, double>> debajo;
  for (const ControlReporte& c : s->controles) {
    const double arriba = c.tipo == TipoControl::Line ? std::min(c.y1, c.y2) : c.arriba;
    // The half unit absorbs rounding, so a control that starts right at the block's bottom still
    // counts as below it.
    if (arriba >= fondoBloque - 0.5) debajo.append({c.nombre, arriba});
  }
  for (const auto& [nombre, arriba] : debajo) {
    const ControlReporte* c = r.Diseno().Control(nombre);
    // A line is placed by its two ends, so both move by the same distance and it keeps its length
    // and slope.
    if (c && c->tipo == TipoControl::Line) {
      r.FijarPropiedad(nombre, QStringLiteral("Y1"), c->y1 - libre);
      r.FijarPropiedad(nombre, QStringLiteral("Y2"), c->y2 - libre);
    } else {
      r.FijarPropiedad(nombre, QStringLiteral("Top"), arriba - libre);
    }
  }
  r.FijarPropiedad(seccion, QStringLiteral("Alto"), std::max(0.0, s->alto - libre));
}

// Gives the total two decimals and a decimal point whatever the system's locale: "12.5" becomes
// "12.50". Text that is no number comes back unchanged, spaces included, and an absent total gives
// a null string.
QString AjustesDocumentosVenta::TotalComanda(const QVariant& total) {
  if (!total.isValid() || total.isNull()) return {};
  std::optional<Monto> m;
  if (esTexto(total)) {
    const QString t = total.toString();
    m = Monto::leerInvariante(t.trimmed());
    if (!m) return t;
  } else {
    m = clsRecordset::MontoDe(total);
  }
  return FormatoValores::formatear(*m, QStringLiteral("0.00"), QLocale::c());
}
