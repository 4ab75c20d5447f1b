#include "AjustesDocumentosVenta.h"

#include <QLocale>

#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "formato/FormatoValores.h"
#include "numeros/Monto.h"

namespace {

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
  r.FijarPropiedad(referencia, QStringLiteral("Y2"), r.Propiedad(seccion, QStringLiteral("Alto")));
  const QVariant fondo = r.Propiedad(referencia, QStringLiteral("Y2"));
  for (qsizetype i = 1; i < lineas.size(); ++i) r.FijarPropiedad(lineas[i], QStringLiteral("Y2"), fondo);
}

bool AjustesDocumentosVenta::OcultaProntoPago(const QVariant& descuento) {
  if (!descuento.isValid() || descuento.isNull()) return false;
  if (esTexto(descuento)) {
    const auto m = Monto::leerInvariante(descuento.toString().trimmed());
    return m && m->esCero();
  }
  if (descuento.metaType().id() == QMetaType::Bool) return false;
  return clsRecordset::MontoDe(descuento).esCero() && Monto::desdeVariant(descuento).has_value();
}

void AjustesDocumentosVenta::AjustarProntoPago(ReporteGrafico& r) {
  if (!OcultaProntoPago(r.Campo(QStringLiteral("cpoDESCUENTOPRP")))) return;
  r.FijarVisible(QStringLiteral("lblPrP"), false);
  r.FijarVisible(QStringLiteral("fldPRP"), false);
}

void AjustesDocumentosVenta::MostrarSoloConTexto(ReporteGrafico& r, const QStringList& controles) {
  for (const QString& c : controles)
    if (r.ExisteControl(c)) r.FijarVisible(c, !r.Texto(c).trimmed().isEmpty());
}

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
