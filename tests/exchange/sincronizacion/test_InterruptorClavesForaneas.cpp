// The foreign-key switch around a re-keying transaction, on both engines:
// a reference may break between two statements, the orphans are found
// before the COMMIT, and the session keeps its checks afterwards.
#include <QSqlQuery>

#include "PruebaTransferencias.h"
#include "sincronizacion/InterruptorClavesForaneas.h"

namespace {

class Interruptor : public PruebaTransferencias {
 protected:
  // The session's checks as the station's connection has them (MariaDB).
  int chequeosSesion() {
    QSqlQuery q(conexion_);
    if (!q.exec(QStringLiteral("SELECT @@FOREIGN_KEY_CHECKS")) || !q.next()) return -1;
    return q.value(0).toInt();
  }
  // The branch DEF of the new database stands on inventory DEF, which no
  // statement may take away from under it.
  static QString borrarInventario() { return QStringLiteral("DELETE FROM Inventarios WHERE idInventario = 'DEF'"); }
};

TEST_P(Interruptor, SinElInterruptorLaReferenciaNoSeRompe) {
  ASSERT_TRUE(local_.vBeginTrans());
  EXPECT_FALSE(local_.EjecutarSQL(borrarInventario()));
  local_.vRollBackTrans();
  EXPECT_EQ(filas(QStringLiteral("SELECT idInventario FROM Inventarios WHERE idInventario = 'DEF'")).size(), 1);
}

TEST_P(Interruptor, LosHuerfanosSeVenAntesDelCommitYLaSesionRecuperaSusChequeos) {
  struct Caso {
    const char* nombre;
    bool reponer;  // the row comes back before the COMMIT
  };
  for (const Caso& c : {Caso{"repuesta", true}, Caso{"huerfana", false}}) {
    SCOPED_TRACE(c.nombre);
    {
      InterruptorClavesForaneas i(local_);
      ASSERT_TRUE(i.AntesDeTransaccion());
      ASSERT_TRUE(local_.vBeginTrans());
      ASSERT_TRUE(i.DentroDeTransaccion());
      ASSERT_TRUE(local_.EjecutarSQL(borrarInventario()));
      if (c.reponer) {
        ASSERT_TRUE(local_.EjecutarSQL(
            QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('DEF', 'x')")));
      }
      QStringList huerfanos;
      ASSERT_TRUE(i.BuscarHuerfanos(huerfanos, {QStringLiteral("inventarios")}));
      if (c.reponer) {
        EXPECT_TRUE(huerfanos.isEmpty()) << huerfanos.join(u',').toStdString();
        EXPECT_TRUE(local_.vCommitTrans(false));
      } else {
        EXPECT_TRUE(huerfanos.contains(QStringLiteral("CompaniasSede -> Inventarios"), Qt::CaseInsensitive))
            << huerfanos.join(u',').toStdString();
        // Keys of other tables are not looked at when not asked for.
        QStringList otros;
        ASSERT_TRUE(i.BuscarHuerfanos(otros, {QStringLiteral("Grupos")}));
        EXPECT_TRUE(otros.isEmpty()) << otros.join(u',').toStdString();
        local_.vRollBackTrans();
      }
      EXPECT_TRUE(i.Restablecer());
    }
    if (motor() == MotorPrueba::MariaDB) {
      EXPECT_EQ(chequeosSesion(), 1);
    }
    // The checks are on again: the same statement is refused outside the
    // switch.
    EXPECT_FALSE(local_.EjecutarSQL(borrarInventario()));
    EXPECT_EQ(filas(QStringLiteral("SELECT idInventario FROM Inventarios WHERE idInventario = 'DEF'")).size(), 1);
  }
}

TEST_P(Interruptor, ElDestructorDevuelveLosChequeosALaSesion) {
  {
    InterruptorClavesForaneas i(local_);
    ASSERT_TRUE(i.AntesDeTransaccion());
    ASSERT_TRUE(local_.vBeginTrans());
    ASSERT_TRUE(i.DentroDeTransaccion());
    local_.vRollBackTrans();
  }
  if (motor() == MotorPrueba::MariaDB) {
    EXPECT_EQ(chequeosSesion(), 1);
  }
  EXPECT_FALSE(local_.EjecutarSQL(borrarInventario()));
}

TEST_P(Interruptor, UnCommitDeSQLiteConHuerfanosNoPasa) {
  if (motor() != MotorPrueba::SQLite) GTEST_SKIP() << "MariaDB leaves the search to the caller";
  InterruptorClavesForaneas i(local_);
  ASSERT_TRUE(i.AntesDeTransaccion());
  ASSERT_TRUE(local_.vBeginTrans());
  ASSERT_TRUE(i.DentroDeTransaccion());
  ASSERT_TRUE(local_.EjecutarSQL(borrarInventario()));
  EXPECT_FALSE(local_.vCommitTrans(false));
  if (local_.NivelTransaccion() > 0) local_.vRollBackTrans();
  EXPECT_EQ(filas(QStringLiteral("SELECT idInventario FROM Inventarios WHERE idInventario = 'DEF'")).size(), 1);
}

VELMORA_EN_CADA_MOTOR(Interruptor);

}  // namespace
