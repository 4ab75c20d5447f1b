/*
 * Serves one call of a host report: it reads ids from the run's parameters and creates, fills and
 * captions the designs of the host's subreports. PrepararSubreportes makes three passes over one
 * list, and the later passes take each design back from its slot. Slots are held both in the run's
 * context and in EstadoReportes, so changes go through FijarRanura to keep the two alike.
 */
#include "LlamadaReporte1.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSet>

#include "ConstructorDatosReporte1.h"
#include "componente/ReporteGrafico.h"
#include "engine/CaptionsReporte.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/CreadorDisenoReporte.h"
#include "engine/EleccionDisenoReporte.h"
#include "engine/EstadoReportes.h"
#include "engine/clsZelReportes.h"

namespace {
const QString kModuloReportes = QStringLiteral("REPORTES");
}  // namespace

LlamadaReporte1::LlamadaReporte1(ConstructorDatosReporte1& constructor, clsZelReportes& reportes,
                                 ContextoCorridaReporte& contexto, const PreludioReporte1& preludio, int profundidad)
    : constructor_(constructor), reportes_(reportes), contexto_(contexto), preludio_(preludio),
      profundidad_(profundidad) {}

int LlamadaReporte1::Numero() const { return EleccionDisenoReporte::NumeroDeClave(contexto_.ClaveReporte); }

// With conBase false the dialect alone is enough, for callers that only compose text.
const clsSQLSyntaxEngine* LlamadaReporte1::Sintaxis(bool conBase) {
  const clsSQLSyntaxEngine* s = reportes_.Sintaxis();
  if (!s || (conBase && !reportes_.DB())) {
    contexto_.Motivo = QStringLiteral("sin base de datos");
    return nullptr;
  }
  return s;
}

// valor is written only on success. "+12" gives 12, while an empty text, "12.5" and any number of
// 19 digits are refused.
bool LlamadaReporte1::EnteroDecimal(const QString& texto, qint64& valor) {
  // At most 18 digits always fit in 64 bits.
  static const QRegularExpression forma(QStringLiteral("^[+-]?[0-9]{1,18}$"));
  if (!forma.match(texto).hasMatch()) return false;
  bool ok = false;
  const qint64 v = texto.toLongLong(&ok);
  if (!ok) return false;
  valor = v;
  return true;
}

// Accepts a whole number or a code made of digits, so the code "0045" gives 45. A missing
// parameter or one of another type fails with a reason in Motivo, and id keeps its value.
bool LlamadaReporte1::Id(const QString& nombre, qint64& id) {
  const ParametrosReporte& p = contexto_.Parametros;
  bool ok = false;
  qint64 v = 0;
  if (p.Tiene(nombre)) {
    switch (p.TipoDe(nombre)) {
      case ParametrosReporte::Tipo::Entero:
        v = p.LeerEntero(nombre);
        ok = true;
        break;
      case ParametrosReporte::Tipo::Codigo:
        ok = EnteroDecimal(p.LeerCodigo(nombre), v);
        break;
      default:
        break;
    }
  }
  if (!ok) {
    contexto_.Motivo = QStringLiteral("El identificador ") + nombre + QStringLiteral(" del reporte ") +
                       contexto_.ClaveReporte + QStringLiteral(" no es un número entero.");
    return false;
  }
  id = v;
  return true;
}

// Slots count from 1 and the array from 0; null means either an empty slot or a number out of
// range.
std::shared_ptr<ReporteGrafico> LlamadaReporte1::Ranura(int n) const {
  if (n < 1 || n > ContextoCorridaReporte::kSubreportes) return nullptr;
  return contexto_.Subreportes[static_cast<size_t>(n - 1)];
}

void LlamadaReporte1::FijarRanura(int n, std::shared_ptr<ReporteGrafico> diseno) {
  if (n < 1 || n > ContextoCorridaReporte::kSubreportes) return;
  // The run keeps its own record of the slots; the host designs read the
  // library's.
  if (const auto estado = EstadoReportes::Actual()) estado->SubReporte(n - 1, diseno);
  // The move comes last because the call above still needs the pointer.
  contexto_.Subreportes[static_cast<size_t>(n - 1)] = std::move(diseno);
}

void LlamadaReporte1::VaciarRanuras() {
  for (int n = 1; n <= ContextoCorridaReporte::kSubreportes; ++n) FijarRanura(n, nullptr);
}

// Stops at the first number that is not available, before any design is created.
bool LlamadaReporte1::SubreportesDisponibles(const QList<int>& numeros) {
  for (int n : numeros) {
    QString motivo;
    if (!constructor_.Disponible(kModuloReportes, RegistroConstructoresReporte::ClaveNumerada(n), motivo)) {
      // The user asked for the host: it is named first.
      contexto_.Motivo = QStringLiteral("No se puede preparar el reporte ") + contexto_.ClaveReporte +
                         QStringLiteral(": ") + motivo;
      return false;
    }
  }
  return true;
}

// All or nothing: a failure in the design or data pass empties every slot, so the host never
// prints with only some of its subreports.
bool LlamadaReporte1::PrepararSubreportes(QList<SubreporteReporte1>& subreportes) {
  // Every design is attempted; the results are combined.
  bool creados = true;
  QSet<int> usadas;
  for (SubreporteReporte1& s : subreportes) {
    s.Hecho = false;
    s.SQL.clear();
    s.Valores.clear();
    s.DescripcionFiltro.clear();
    // A slot asked for twice is refused, as the second design would replace the first.
    if (s.Ranura < 1 || s.Ranura > ContextoCorridaReporte::kSubreportes || usadas.contains(s.Ranura) || s.Numero < 0) {
      qWarning().noquote() << "reportes:" << contexto_.ClaveReporte << "pide el subreporte" << s.Numero
                           << "en la ranura" << s.Ranura << ", que no es válida";
      creados = false;
      continue;
    }
    usadas.insert(s.Ranura);
    std::unique_ptr<ReporteGrafico> diseno;
    const bool creado =
        CrearDisenoReporte(reportes_, kModuloReportes, RegistroConstructoresReporte::ClaveNumerada(s.Numero), diseno,
                           false) &&
        diseno;
    // A failed creation stores null, which also removes a design left there earlier.
    FijarRanura(s.Ranura, creado ? std::shared_ptr<ReporteGrafico>(std::move(diseno)) : nullptr);
    creados = creados && creado;
  }
  if (!creados) {
    VaciarRanuras();
    return false;
  }

  // Every subreport's data, each call made even when an earlier one
  // failed.
  bool preparados = true;
  QString motivo;
  for (SubreporteReporte1& s : subreportes) {
    const std::shared_ptr<ReporteGrafico> diseno = Ranura(s.Ranura);
    QString motivoSub;
    // Called before its result is combined, so an earlier failure cannot skip it.
    s.Hecho = constructor_.PrepararSubreporte(reportes_, contexto_, s, diseno.get(), profundidad_ + 1, motivoSub);
    if (!s.Hecho && motivo.isEmpty()) motivo = motivoSub;
    preparados = preparados && s.Hecho;
  }
  if (!preparados) {
    VaciarRanuras();
    // A reason already in the context is kept; otherwise the first one a subreport gave is used.
    if (contexto_.Motivo.isEmpty()) contexto_.Motivo = motivo;
    return false;
  }

  // The captions of those that ask for them.
  for (const SubreporteReporte1& s : subreportes) {
    // Captions wait for the data pass because DescripcionFiltro was cleared in the first pass and
    // is read only here.
    if (!s.Captions) continue;
    if (const std::shared_ptr<ReporteGrafico> diseno = Ranura(s.Ranura))
      EstablecerCaptionsReporte(reportes_, RegistroConstructoresReporte::ClaveNumerada(s.Numero), *diseno,
                                s.DescripcionFiltro);
  }
  return true;
}
