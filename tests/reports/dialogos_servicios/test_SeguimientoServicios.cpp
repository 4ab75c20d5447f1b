/*
 * Checks the static functions of SeguimientoServicios without any window or database connection:
 * validation of the two departments and the day count, the cut-off date, the descriptor text and
 * the department query. Today's date is passed in as an argument, so results do not depend on the
 * clock. Validar and FechaCorte must agree on what an unusable day count is, since the first
 * rejects it and the second returns a null date.
 */
#include <gtest/gtest.h>

#include "clsSQLSyntaxEngine.h"
#include "dialogs/SeguimientoServicios.h"

namespace {

using S = SeguimientoServicios;

TEST(SeguimientoServicios, LaValidacionSeDetieneEnLaPrimeraFalla) {
  const QDate hoy(2026, 12, 31);
  struct Caso {
    const char* nombre;
    const char* inicial;
    // Whether something is selected is passed apart from the text.
    bool hayInicial;
    const char* seguimiento;
    bool haySeguimiento;
    const char* dias;
    S::Resultado esperado;
  };
  // Two rows carry two faults to fix the order of the checks: missing department first, then equal
  // departments, then days. With CONS twice and "x" as days, the answer is DepartamentosIguales.
  // Zero days is valid, and a count is refused when it overflows or takes the date out of the
  // calendar.
  const Caso casos[] = {
      {"todo bien", "CONS", true, "CTRL", true, "90", S::Resultado::Valido},
      {"cero días", "CONS", true, "CTRL", true, "0", S::Resultado::Valido},
      {"sin inicial", "", false, "CTRL", true, "90", S::Resultado::FaltaDepartamento},
      {"sin seguimiento, con días malos", "CONS", true, "", false, "", S::Resultado::FaltaDepartamento},
      {"mismo departamento", "CONS", true, "CONS", true, "x", S::Resultado::DepartamentosIguales},
      {"días vacíos", "CONS", true, "CTRL", true, "", S::Resultado::DiasInvalidos},
      {"días con letras", "CONS", true, "CTRL", true, "9a", S::Resultado::DiasInvalidos},
      {"días negativos", "CONS", true, "CTRL", true, "-5", S::Resultado::DiasInvalidos},
      {"días con decimales", "CONS", true, "CTRL", true, "1,5", S::Resultado::DiasInvalidos},
      {"corte antes del calendario", "CONS", true, "CTRL", true, "999999999", S::Resultado::DiasInvalidos},
      {"número enorme", "CONS", true, "CTRL", true, "99999999999999999999", S::Resultado::DiasInvalidos},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(S::Validar(QString::fromUtf8(c.inicial), c.hayInicial, QString::fromUtf8(c.seguimiento),
                         c.haySeguimiento, QString::fromUtf8(c.dias), hoy),
              c.esperado);
  }
  EXPECT_EQ(S::Mensaje(S::Resultado::DepartamentosIguales), QStringLiteral("Favor seleccione departamentos diferentes"));
  EXPECT_EQ(S::Mensaje(S::Resultado::FaltaDepartamento),
            QStringLiteral("Debe seleccionar un valor en ambas casillas de Departamento"));
  EXPECT_EQ(S::Mensaje(S::Resultado::DiasInvalidos), QString::fromUtf8("Debe colocar un número de dias en esta casilla"));
}

TEST(SeguimientoServicios, ElCorteEsUnDiaSinHora) {
  struct Caso {
    QDate hoy;
    const char* dias;
    QDate esperado;
  };
  // Counting back 90 days from 31 December 2026 takes 31 to reach 30 November, 30 more to 31
  // October and 29 more to 2 October. The second row crosses into a leap day.
  const Caso casos[] = {
      {QDate(2026, 12, 31), "90", QDate(2026, 10, 2)},
      {QDate(2024, 3, 1), "1", QDate(2024, 2, 29)},
      {QDate(2026, 1, 1), "0", QDate(2026, 1, 1)},
      {QDate(2026, 1, 1), "365", QDate(2025, 1, 1)},
      {QDate(2026, 1, 1), "", QDate()},
      {QDate(2026, 1, 1), "999999999", QDate()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dias);
    EXPECT_EQ(S::FechaCorte(c.hoy, QString::fromUtf8(c.dias)), c.esperado);
  }
}

TEST(SeguimientoServicios, ElDescriptorTieneCuatroLineas) {
  // Lines are joined with CR LF and there is none after the last one, so the whole text is
  // compared.
  EXPECT_EQ(S::Descriptor(true, QStringLiteral("CONS"), QStringLiteral("CTRL"), QStringLiteral("90")),
            QString::fromUtf8("Solo historias abiertas\r\nServicios de Iniciación en departamento: CONS\r\n"
                              "Servicios de Seguimiento en departamento: CTRL\r\nDias: 90"));
  EXPECT_EQ(S::Descriptor(false, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("7")).section("\r\n", 0, 0),
            QStringLiteral("Con o sin historias abiertas"));
  EXPECT_EQ(S::ConsultaDepartamentos(clsSQLSyntaxEngine(esSQL_SQLite)),
            QStringLiteral("SELECT idDepartamento FROM Departamentos WHERE EsServicio = 1"));
}

}  // namespace
