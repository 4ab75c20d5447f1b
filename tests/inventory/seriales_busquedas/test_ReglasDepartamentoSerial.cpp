// The serial settings an item takes from its department, the exemption
// permissions' switch read once per process, and the format rule of the
// database variable, on each engine.
#include <gtest/gtest.h>

#include "PruebaBusquedasSeriales.h"
#include "seriales/ReglasSeriales.h"

namespace {

// Reads serial settings from a department's row, from a variable kept in process-wide state, and
// from a variable read through a new ReglasSeriales object for each value. Only the second needs
// an explicit reset between readings.
class ReglasDepartamentoSerial : public PruebaBusquedasSeriales {};

TEST_P(ReglasDepartamentoSerial, ElDepartamentoDelArticuloDaLaReglaYSusDatos) {
  // CEL fills every serial setting, while SIM leaves out all but the first, to show what unwritten
  // columns give.
  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, RequerirSeriales, RequerirReglasSeriales, "
                     "RotuloSerial, SerialesMascara, NumeroSerialesComplementarios) VALUES ('CEL', 'Celulares', 1, 2, "
                     "'IMEI', 'MASC1', 1)"));
  sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, RequerirSeriales) VALUES ('SIM', 'SIM', 1)"));
  sql(QStringLiteral("UPDATE Items SET idDepartamento = 'CEL' WHERE idItem = 'S'"));
  sql(QStringLiteral("UPDATE Items SET idDepartamento = 'SIM' WHERE idItem = 'T'"));
  const struct {
    const char* item;
    qint32 regla;
    const char* rotulo;
    const char* mascara;
    qint32 complementarios;
  } casos[] = {
      {"s", 2, "IMEI", "MASC1", 1},
      // Nothing written: empty texts and no complementary serials.
      {"T", 0, "", "", 0},
      // No such item: the outputs stay as they came.
      {"NOEXISTE", 0, "antes", "antes", 9},
  };
  // The lower-case "s" must find item S on both engines.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    // Preset values tell a cleared output from an untouched one: T returns rule 0 with empty texts
    // and 0, NOEXISTE also returns 0 but leaves "antes" and 9.
    QString rotulo = QStringLiteral("antes"), mascara = QStringLiteral("antes");
    qint32 complementarios = 9;
    EXPECT_EQ(basSeriales::ReglasSerialesDepartamento(QString::fromLatin1(c.item), db_, rotulo, mascara,
                                                      complementarios),
              c.regla);
    EXPECT_EQ(rotulo, QString::fromLatin1(c.rotulo));
    EXPECT_EQ(mascara, QString::fromLatin1(c.mascara));
    EXPECT_EQ(complementarios, c.complementarios);
  }
}

TEST_P(ReglasDepartamentoSerial, LosPermisosDeExcepcionSeLeenUnaVez) {
  // Whatever an earlier test in this process read is dropped first, or it would answer instead of
  // this database.
  basSeriales::OlvidarPermisosExcepcion();
  EXPECT_FALSE(basSeriales::PermisosExcepcionSerialesActivos(db_)) << "no variable";
  basSeriales::OlvidarPermisosExcepcion();
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("SERPERXS"), 1, {}, 1));
  EXPECT_TRUE(basSeriales::PermisosExcepcionSerialesActivos(db_));
  // Changed meanwhile: the process keeps what it read.
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("SERPERXS"), 1, {}, 2));
  // The variable is now 2, yet the answer stays true until the kept value is forgotten; read
  // again, 2 gives false.
  EXPECT_TRUE(basSeriales::PermisosExcepcionSerialesActivos(db_));
  basSeriales::OlvidarPermisosExcepcion();
  EXPECT_FALSE(basSeriales::PermisosExcepcionSerialesActivos(db_)) << "only 1 turns them on";
  // Leaves no kept value behind for the tests that run next.
  basSeriales::OlvidarPermisosExcepcion();
}

// Values 2 and 7 come back as they are; 8 and -1 fall outside the accepted rules and give 0.
TEST_P(ReglasDepartamentoSerial, LaReglaDeLaBaseDeDatos) {
  const struct {
    qint32 valor;
    qint32 regla;
  } casos[] = {{2, 2}, {7, 7}, {8, 0}, {-1, 0}};
  // Has to come before the loop, which leaves the variable written.
  EXPECT_EQ(ReglasSeriales(&db_).TipoRegla(), 0) << "no variable, no rule";
  for (const auto& c : casos) {
    ASSERT_TRUE(db_.Set_Variable(QStringLiteral("REGLASERIAL"), 1, {}, c.valor));
    EXPECT_EQ(ReglasSeriales(&db_).TipoRegla(), c.regla) << c.valor;
  }
}

VELMORA_EN_CADA_MOTOR(ReglasDepartamentoSerial);

}  // namespace
