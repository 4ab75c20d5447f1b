// Two stations posting at once: each reads, then writes, in its own
// transaction. The second must wait for the first and then post whole; on
// SQLite a transaction that only took its write lock at the first write
// would find the other's commit in between and fail half way.
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <thread>

#include "PruebaConMotor.h"
#include "clsDB.h"
#include "clsRecordset.h"

class TransaccionesConcurrentes : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Existencia (idItem VARCHAR(10) NOT NULL PRIMARY KEY, "
                                      "Cantidad INT NOT NULL)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Existencia (idItem, Cantidad) VALUES ('A', 10)")));
    db_.Conexion(db());
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }

  // One posting: reads the stock, then takes one unit of it.
  static bool vender(clsDB& db, int* visto) {
    if (!db.vBeginTrans()) return false;
    clsRecordset rs;
    if (!db.AbrirRs(rs, QStringLiteral("SELECT Cantidad FROM Existencia WHERE idItem = 'A'"), {.avisarError = false}) ||
        rs.Eof()) {
      db.vRollBackTrans();
      return false;
    }
    *visto = rs.Entero(QStringLiteral("Cantidad"));
    rs.Close();
    if (!db.EjecutarSQL(QStringLiteral("UPDATE Existencia SET Cantidad = Cantidad - 1 WHERE idItem = 'A'"), nullptr,
                        {.avisarError = false})) {
      db.vRollBackTrans();
      return false;
    }
    return db.vCommitTrans(false);
  }

  clsDB db_;
};

TEST_P(TransaccionesConcurrentes, LaSegundaEstacionEsperaYVendeEntera) {
  // Station A has read and written, and holds its transaction open.
  ASSERT_TRUE(db_.vBeginTrans());
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Cantidad FROM Existencia WHERE idItem = 'A'")));
  rs.Close();
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE Existencia SET Cantidad = Cantidad - 1 WHERE idItem = 'A'")));

  QSemaphore lista;
  std::atomic<bool> vendioB{false};
  std::atomic<bool> terminoB{false};
  int vistoB = -1;
  QString errorB;
  std::thread estacionB([&] {
    {
      QSqlDatabase otra = base().abrirOtraConexion();
      clsDB dbB;
      dbB.Conexion(otra);
      lista.release();
      vendioB = vender(dbB, &vistoB);
      errorB = dbB.UltimoError().text();
      dbB.Conexion(QSqlDatabase());
      otra.close();
    }
    terminoB = true;
  });
  lista.acquire();
  QThread::msleep(300);
  EXPECT_FALSE(terminoB.load()) << "the second station did not wait for the first";
  ASSERT_TRUE(db_.vCommitTrans(false));
  estacionB.join();

  EXPECT_TRUE(vendioB.load()) << errorB.toStdString();
  // SQLite lets the second station in only after the first committed; the
  // server reads its own snapshot (a check that must see the other's sale
  // reads FOR UPDATE) and waits at the row it changes.
  if (motor() == MotorPrueba::SQLite) EXPECT_EQ(vistoB, 9) << "the second station started before the first ended";
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Cantidad FROM Existencia WHERE idItem = 'A'")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 8);
}

VELMORA_EN_CADA_MOTOR(TransaccionesConcurrentes);
