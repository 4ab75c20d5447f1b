// The minimum stock recalculation process on both engines: departments in
// their order, one without stocked items passed over, one of no days
// refused, the per-department mark of the log lines, and the registered
// body on its own thread.
#include <gtest/gtest.h>

#include <QDateTime>

#include "PruebaReparacion.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/RecalculoExistenciasMinimas.h"

namespace {

const QDateTime kAhora(QDate(2026, 7, 1), QTime(9, 0));

class Minimos : public PruebaReparacion {
 protected:
  void SetUp() override {
    PruebaReparacion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("UPDATE Departamentos SET CalcularMinimos = 0"));
  }
  // A department that takes part, over `dias` days, minimums of 7 and 15
  // days.
  void depto(const QString& id, int dias) {
    departamento(id);
    sql(QStringLiteral("UPDATE Departamentos SET CalcularMinimos = 1, DiasCalculoPromedio = %2, DiasMinimo1 = 7, "
                       "DiasMinimo2 = 15 WHERE idDepartamento = '%1'")
            .arg(id)
            .arg(dias));
  }
  // A stocked item of the department that sold `vendido` in the period.
  void articulo(const QString& id, const QString& depto, int vendido, bool inventariar = true,
                const QDateTime& cuando = QDateTime(QDate(2026, 6, 20), QTime(10, 0))) {
    item(id);
    unidad(id, QStringLiteral("UND"), true, QStringLiteral("DEF"));
    sql(QStringLiteral("UPDATE Items SET idDepartamento = '%2', Inventariar = %3 WHERE idItem = '%1'")
            .arg(id, depto)
            .arg(inventariar ? 1 : 0));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, idUnidad, Cant, Valido, Fecha) VALUES "
                       "('DEF', 1, '%1', 'UND', %2, 1, ")
            .arg(id)
            .arg(vendido) +
        db_.Sintaxis().Fecha(cuando, true) + QStringLiteral(")"));
  }
  qint64 minimo(const QString& id) {
    return valor(QStringLiteral("SELECT ExistenciaMinima FROM ItemsUnidadesInv WHERE idItem = '%1'").arg(id))
        .toLongLong();
  }
  bool recalcular() {
    return RecalculoExistenciasMinimas(local_, progreso_, QStringLiteral("DEF")).RecalcularExistenciasMinimas(kAhora);
  }
};

TEST_P(Minimos, UnDepartamentoSinItemsInventariadosNoTerminaLaCorrida) {
  // "A0" comes first and has only an item that is not stocked.
  depto(QStringLiteral("A0"), 30);
  articulo(QStringLiteral("NOINV"), QStringLiteral("A0"), 300, false);
  depto(QStringLiteral("B1"), 30);
  articulo(QStringLiteral("X"), QStringLiteral("B1"), 60);
  ASSERT_TRUE(recalcular());
  EXPECT_EQ(progreso_.lineas, QStringList{QStringLiteral("Procesando Item: X ...OK")});
  EXPECT_EQ(minimo(QStringLiteral("X")), 14);  // 2 a day for 7 days
  EXPECT_EQ(minimo(QStringLiteral("NOINV")), 0);
  EXPECT_EQ(progreso_.titulo, QStringLiteral("Espere mientras se recalcula la existencia mínima"));
  EXPECT_EQ(progreso_.mensaje, QString());
  EXPECT_EQ(progreso_.limites, QList<qint32>{2});
  EXPECT_EQ(progreso_.avance, 2);
}

TEST_P(Minimos, UnDepartamentoDeCeroDiasSeRechazaYDetieneLaCorrida) {
  for (const int dias : {0, -3}) {
    SCOPED_TRACE(dias);
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM ItemsUnidadesInv"));
    sql(QStringLiteral("DELETE FROM ItemsUnidades"));
    sql(QStringLiteral("DELETE FROM Items WHERE idItem IN ('X', 'Y')"));
    progreso_ = ProgresoReparacion();
    depto(QStringLiteral("A0"), dias);
    articulo(QStringLiteral("X"), QStringLiteral("A0"), 60);
    depto(QStringLiteral("B1"), 30);
    articulo(QStringLiteral("Y"), QStringLiteral("B1"), 60);
    EXPECT_FALSE(recalcular());
    EXPECT_EQ(progreso_.lineas,
              QStringList{QStringLiteral(
                  "Departamento A0: los días para el cálculo del promedio deben ser mayores que cero ...ERROR")});
    // Nothing computed, before or after it.
    EXPECT_EQ(minimo(QStringLiteral("X")), 0);
    EXPECT_EQ(minimo(QStringLiteral("Y")), 0);
  }
}

// The mark of a department turns at its first item calculated and stays:
// a later item that fails still ends " ...OK". A department whose items
// all fail ends the run there, and its result is the run's.
TEST_P(Minimos, LaMarcaDelDepartamentoYElDepartamentoQueFalla) {
  depto(QStringLiteral("D1"), 30);
  depto(QStringLiteral("D2"), 30);
  depto(QStringLiteral("D3"), 30);
  for (const char* id : {"A_F", "B_OK", "C_F"}) articulo(QString::fromLatin1(id), QStringLiteral("D1"), 60);
  articulo(QStringLiteral("D_F"), QStringLiteral("D2"), 60);
  articulo(QStringLiteral("E_OK"), QStringLiteral("D3"), 60);
  // Storing the minimums of the items ending in "_F" fails.
  if (motor() == MotorPrueba::MariaDB)
    sql(QStringLiteral("CREATE TRIGGER MinimosQueFallan BEFORE UPDATE ON ItemsUnidadesInv FOR EACH ROW "
                       "IF NEW.idItem LIKE '%\\_F' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falla'; END IF"));
  else
    sql(QStringLiteral("CREATE TRIGGER MinimosQueFallan BEFORE UPDATE ON ItemsUnidadesInv "
                       "WHEN NEW.idItem LIKE '%\\_F' ESCAPE '\\' BEGIN SELECT RAISE(ABORT, 'falla'); END"));
  EXPECT_FALSE(recalcular());
  EXPECT_EQ(progreso_.lineas, (QStringList{"Procesando Item: A_F ...ERROR", "Procesando Item: B_OK ...OK",
                                           "Procesando Item: C_F ...OK", "Procesando Item: D_F ...ERROR"}));
  EXPECT_EQ(minimo(QStringLiteral("B_OK")), 14);
  // The department after the failed one is not reached.
  EXPECT_EQ(minimo(QStringLiteral("E_OK")), 0);
  sql(QStringLiteral("DROP TRIGGER MinimosQueFallan"));
}

TEST_P(Minimos, SinDepartamentosQueParticipenNadaQueHacer) {
  articulo(QStringLiteral("X"), QStringLiteral("DEF"), 60);
  ASSERT_TRUE(recalcular());
  EXPECT_TRUE(progreso_.lineas.isEmpty());
  EXPECT_EQ(minimo(QStringLiteral("X")), 0);
}

TEST_P(Minimos, ElCuerpoRegistradoCorreEnSuPropioHiloSobreElInventarioDeLaSede) {
  depto(QStringLiteral("B1"), 30);
  // Sold yesterday by the database's clock, the end of the period.
  const QDateTime ayer = valor(QStringLiteral("SELECT ") + db_.Sintaxis().AhoraServidor()).toDateTime().addDays(-1);
  articulo(QStringLiteral("X"), QStringLiteral("B1"), 3000, true, ayer);
  CuerposSincronizacion::InstalarTodos();
  ContextoProceso c{local_, nullptr, progreso_, {}, true};
  ASSERT_TRUE((*CuerposSincronizacion::Buscar(CodigoProceso::RecalcularMinimos))(c, ArgumentosProceso{}));
  EXPECT_EQ(progreso_.lineas, QStringList{QStringLiteral("Procesando Item: X ...OK")});
  EXPECT_EQ(minimo(QStringLiteral("X")), 700);  // 100 a day for 7 days
}

VELMORA_EN_CADA_MOTOR(Minimos);

}  // namespace
