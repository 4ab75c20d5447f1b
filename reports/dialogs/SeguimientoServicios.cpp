/*
 * Turns the answers of the follow-up question into a verdict, a message, a cut-off day and a
 * descriptive text, working from the arguments alone. Validar judges the day count through
 * FechaCorte, so a text it accepts also yields a valid date for the same hoy.
 */
#include "SeguimientoServicios.h"

#include <QStringList>

#include "clsSQLSyntaxEngine.h"

namespace {

// A whole, non-negative number of days written with digits only.
bool leerDias(const QString& texto, qint64& dias) {
  const QString t = texto.trimmed();
  // Nine digits at most, so the largest count is 999999999 and neither toLongLong nor the later
  // negation can overflow.
  if (t.isEmpty() || t.size() > 9) return false;
  // Checked by character because toLongLong would also take a sign, as in "-5".
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  dias = t.toLongLong();
  return true;
}

}  // namespace

QDate SeguimientoServicios::FechaCorte(const QDate& hoy, const QString& dias) {
  qint64 n = 0;
  if (!hoy.isValid() || !leerDias(dias, n)) return {};
  // "0" gives hoy itself; "1" on the first of March gives the last day of February.
  const QDate corte = hoy.addDays(-n);
  // Days before the first the calendar keeps do not exist.
  if (!corte.isValid() || corte.year() < 1) return {};
  return corte;
}

SeguimientoServicios::Resultado SeguimientoServicios::Validar(const QString& departamentoInicial,
                                                              bool haySeleccionInicial,
                                                              const QString& departamentoSeguimiento,
                                                              bool haySeleccionSeguimiento, const QString& dias,
                                                              const QDate& hoy) {
  if (!haySeleccionInicial || !haySeleccionSeguimiento) return Resultado::FaltaDepartamento;
  // The comparison is exact, so codes that differ in case or spaces count as different
  // departments.
  if (departamentoInicial == departamentoSeguimiento) return Resultado::DepartamentosIguales;
  // An invalid hoy also ends here as DiasInvalidos, even when the count is well written.
  if (!FechaCorte(hoy, dias).isValid()) return Resultado::DiasInvalidos;
  return Resultado::Valido;
}

QString SeguimientoServicios::Mensaje(Resultado r) {
  switch (r) {
    case Resultado::FaltaDepartamento:
      return QStringLiteral("Debe seleccionar un valor en ambas casillas de Departamento");
    case Resultado::DepartamentosIguales: return QStringLiteral("Favor seleccione departamentos diferentes");
    case Resultado::DiasInvalidos: return QString::fromUtf8("Debe colocar un número de dias en esta casilla");
    // A valid result has no message and falls through to the empty string.
    case Resultado::Valido: break;
  }
  return {};
}

// One line per parameter, separated by CR LF; the codes and the day count appear just as passed,
// without trimming.
QString SeguimientoServicios::Descriptor(bool soloHistoriaActiva, const QString& departamentoInicial,
                                         const QString& departamentoSeguimiento, const QString& dias) {
  return QStringList{soloHistoriaActiva ? QStringLiteral("Solo historias abiertas")
                                        : QStringLiteral("Con o sin historias abiertas"),
                     QString::fromUtf8("Servicios de Iniciación en departamento: ") + departamentoInicial,
                     QStringLiteral("Servicios de Seguimiento en departamento: ") + departamentoSeguimiento,
                     QStringLiteral("Dias: ") + dias}
      .join(QStringLiteral("\r\n"));
}

QString SeguimientoServicios::ConsultaDepartamentos(const clsSQLSyntaxEngine& sql) {
  return QStringLiteral("SELECT idDepartamento FROM Departamentos WHERE EsServicio = ") + sql.sTrue();
}
