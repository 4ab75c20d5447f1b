#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

class clsSQLSyntaxEngine;

// The parameters of the patient follow-up report: the departments of the
// initial and of the control services, the days of absence and the
// history filter.
class SeguimientoServicios {
 public:
  enum class Resultado { Valido, FaltaDepartamento, DepartamentosIguales, DiasInvalidos };

  // Checked in this order; the first failure is the answer. A day count
  // that is not a whole number, or whose cut-off day cannot exist, fails.
  static Resultado Validar(const QString& departamentoInicial, bool haySeleccionInicial,
                           const QString& departamentoSeguimiento, bool haySeleccionSeguimiento,
                           const QString& dias, const QDate& hoy);
  static QString Mensaje(Resultado r);

  // The day that many days before hoy; an invalid date when the text is not
  // a whole number of days or the day does not exist.
  static QDate FechaCorte(const QDate& hoy, const QString& dias);

  static QString Descriptor(bool soloHistoriaActiva, const QString& departamentoInicial,
                            const QString& departamentoSeguimiento, const QString& dias);

  static QString ConsultaDepartamentos(const clsSQLSyntaxEngine& sql);
};
