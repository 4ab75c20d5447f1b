// Temporary report instances: ids in the registry form, and each run
// removing its own rows and never another's.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>

#include "PruebaServiciosDB.h"
#include "reportestemp/clsReporteTemporalMini.h"

namespace {

// Every test starts from two tables without a key on idInstancia, so several rows can share one
// instance id and are told apart only by it.
class PruebaReporteTemporal : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    // The base set-up can skip or fail the test without leaving this function, so it has to return
    // here before any table is created.
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* t : {"rptTemporal_A", "rptTemporal_B"})
      ejecutar(QStringLiteral("CREATE TABLE %1 (idInstancia VARCHAR(38) NOT NULL, Valor INT NULL)").arg(QLatin1String(t)));
  }
  // Writes the given number of rows under one id, with Valor running from 0. The first arg call
  // fills %1 and %2 and leaves %3 for the row number.
  void escribir(const QString& tabla, const QString& id, int filas) {
    for (int i = 0; i < filas; ++i)
      ejecutar(QStringLiteral("INSERT INTO %1 (idInstancia, Valor) VALUES ('%2', %3)").arg(tabla, id).arg(i));
  }
  int filasDe(const QString& tabla, const QString& id) {
    return contar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE idInstancia = '%2'").arg(tabla, id));
  }
};

TEST(clsReporteTemporalMini, IdsAreFreshUpperCaseGuidsInBraces) {
  static const QRegularExpression forma(
      QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
  const QString a = clsReporteTemporalMini::NuevoGUID();
  // Two braces, 32 hexadecimal digits and four hyphens make 38, the width of the idInstancia
  // column.
  EXPECT_EQ(a.size(), 38);
  EXPECT_TRUE(forma.match(a).hasMatch()) << a.toStdString();
  EXPECT_NE(a, clsReporteTemporalMini::NuevoGUID());
}

TEST_P(PruebaReporteTemporal, TwoRunsNeverDeleteEachOthersRows) {
  // Held by pointer so that reset() can destroy it in mid-test while the second run is still
  // alive.
  auto primera = std::make_unique<clsReporteTemporalMini>(dbv);
  clsDB otraEstacion;
  ASSERT_TRUE(abrir(otraEstacion));
  clsReporteTemporalMini segunda(otraEstacion);

  const QString a1 = primera->rtemp_Otros(QStringLiteral("rptTemporal_A"));
  const QString a2 = primera->rtemp_Otros(QStringLiteral("rptTemporal_A"));
  const QString b1 = primera->rtemp_Otros(QStringLiteral("rptTemporal_B"));
  const QString otra = segunda.rtemp_Otros(QStringLiteral("rptTemporal_A"));
  // Ids are counted one by one, not by table: two for rptTemporal_A and one for rptTemporal_B. The
  // id of the other run is not in this count.
  ASSERT_EQ(primera->NumeroRegistros(), 3);
  escribir(QStringLiteral("rptTemporal_A"), a1, 3);
  escribir(QStringLiteral("rptTemporal_A"), a2, 2);
  escribir(QStringLiteral("rptTemporal_B"), b1, 1);
  escribir(QStringLiteral("rptTemporal_A"), otra, 4);

  primera.reset();  // the first run ends
  EXPECT_EQ(filasDe(QStringLiteral("rptTemporal_A"), a1), 0);
  EXPECT_EQ(filasDe(QStringLiteral("rptTemporal_A"), a2), 0);
  EXPECT_EQ(filasDe(QStringLiteral("rptTemporal_B"), b1), 0);
  EXPECT_EQ(filasDe(QStringLiteral("rptTemporal_A"), otra), 4);

  // The explicit release does the same work as the destructor, and it also empties the register.
  EXPECT_TRUE(segunda.LiberarInstancias());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM rptTemporal_A")), 0);
  EXPECT_EQ(segunda.NumeroRegistros(), 0);
}

TEST_P(PruebaReporteTemporal, AFailedCleanUpStillCleansTheOtherTables) {
  clsReporteTemporalMini r(dbv);
  // The missing table is registered first, so a clean-up that stopped at its first failure in that
  // order would leave the two rows of rptTemporal_B.
  r.rtemp_Otros(QStringLiteral("rptTemporal_NoExiste"));
  const QString b = r.rtemp_Otros(QStringLiteral("rptTemporal_B"));
  escribir(QStringLiteral("rptTemporal_B"), b, 2);
  EXPECT_FALSE(r.LiberarInstancias());
  EXPECT_EQ(filasDe(QStringLiteral("rptTemporal_B"), b), 0);
  EXPECT_EQ(mensajes->preguntas().size(), 1u) << "the failed delete is shown";
}

TEST_P(PruebaReporteTemporal, NuevoIDIsNotRegisteredAndNamesMustBePlain) {
  clsReporteTemporalMini r(dbv);
  const QString id = r.NuevoID(QStringLiteral("rptTemporal_A"));
  EXPECT_EQ(id.size(), 38);
  EXPECT_EQ(r.NumeroRegistros(), 0);
  escribir(QStringLiteral("rptTemporal_A"), id, 1);
  EXPECT_TRUE(r.LiberarInstancias());
  EXPECT_EQ(filasDe(QStringLiteral("rptTemporal_A"), id), 1) << "the caller owns what NuevoID gave";

  // A table name cannot be bound as a query parameter. The cases are a second statement, a space,
  // an empty name and a leading digit.
  for (const QString& malo : {QStringLiteral("rptTemporal_A; DROP TABLE rptTemporal_B"), QStringLiteral("a b"),
                              QString(), QStringLiteral("1abc")}) {
    EXPECT_TRUE(r.rtemp_Otros(malo).isEmpty()) << malo.toStdString();
    EXPECT_TRUE(r.NuevoID(malo).isEmpty()) << malo.toStdString();
  }
  EXPECT_EQ(r.NumeroRegistros(), 0);
  // This name is plain, so it passes the name check and fails only because the table does not
  // exist.
  EXPECT_TRUE(r.NuevoID(QStringLiteral("rptTemporal_NoExiste")).isEmpty()) << "an error gives no id";
}

VELMORA_EN_CADA_MOTOR(PruebaReporteTemporal);

}  // namespace
