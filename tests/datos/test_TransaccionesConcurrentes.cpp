// Two stations posting at once: each reads, then writes, in its own
// transaction. The second must wait for the first and then post whole; on
// SQLite a transaction that only took its write lock at the first write
// would find the other's commit in between and fail half way.
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>

#include "EstacionEnHilo.h"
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
  EstacionEnHilo estacionB;
  estacionB.Lanzar(base(), [&](clsDB& dbB) {
    lista.release();
    vendioB = vender(dbB, &vistoB);
    errorB = dbB.UltimoError().text();
    terminoB = true;
  });
  lista.acquire();
  QThread::msleep(300);
  EXPECT_FALSE(terminoB.load()) << "the second station did not wait for the first";
  ASSERT_TRUE(db_.vCommitTrans(false));
  estacionB.Esperar();

  EXPECT_TRUE(vendioB.load()) << errorB.toStdString();
  // SQLite lets the second station in only after the first committed; the
  // server reads its own snapshot (a check that must see the other's sale
  // reads FOR UPDATE) and waits at the row it changes.
  if (motor() == MotorPrueba::SQLite) EXPECT_EQ(vistoB, 9) << "the second station started before the first ended";
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Cantidad FROM Existencia WHERE idItem = 'A'")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 8);
}

// A transaction run by the connection's runner: a body that fails for its
// own reasons is rolled back once and not run again; inside a caller's
// transaction it runs once and leaves the outcome to the caller.
TEST_P(TransaccionesConcurrentes, ElEjecutorDeshaceUnCuerpoFallidoSinRepetirlo) {
  struct Caso {
    const char* nombre;
    bool anidada;
    bool cuerpoOk;
    clsDB::FinTransaccion fin;
    int cantidadDespues;
  };
  const Caso casos[] = {
      {"committed", false, true, clsDB::FinTransaccion::Confirmada, 9},
      {"body fails", false, false, clsDB::FinTransaccion::Fallida, 9},
      {"inside a caller's transaction, kept by the caller", true, true, clsDB::FinTransaccion::Confirmada, 8},
      {"inside a caller's transaction, body fails", true, false, clsDB::FinTransaccion::Fallida, 8},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.anidada) ASSERT_TRUE(db_.vBeginTrans());
    int veces = 0;
    const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
      ++veces;
      return db_.EjecutarSQL(QStringLiteral("UPDATE Existencia SET Cantidad = Cantidad - 1 WHERE idItem = 'A'"),
                             nullptr, {.avisarError = false}) &&
             c.cuerpoOk;
    });
    EXPECT_EQ(fin, c.fin);
    EXPECT_EQ(veces, 1);
    if (c.anidada) {
      // A failed inner body dooms the outer transaction.
      EXPECT_EQ(db_.vCommitTrans(false), c.cuerpoOk);
      if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    }
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Cantidad FROM Existencia WHERE idItem = 'A'")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), c.cantidadDespues);
  }
}

// A body that throws leaves no transaction behind: what it wrote is undone
// and the exception reaches the caller.
TEST_P(TransaccionesConcurrentes, UnCuerpoQueLanzaDeshaceLoEscrito) {
  EXPECT_THROW(db_.EjecutarTransaccion([&]() -> bool {
    db_.EjecutarSQL(QStringLiteral("UPDATE Existencia SET Cantidad = Cantidad - 1 WHERE idItem = 'A'"), nullptr,
                    {.avisarError = false});
    throw std::overflow_error("desbordamiento");
  }),
               std::overflow_error);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Cantidad FROM Existencia WHERE idItem = 'A'")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 10);
}

// Two stations lock the same rows in opposite order; the server undoes the
// one that wrote less, and the runner posts it again whole. An attempt run
// again that then fails for its own reasons (the stock another station's
// sale left short) is rolled back once and not taken for one the server
// undid: it is not run again, and its caller tells its own reason.
TEST_P(TransaccionesConcurrentes, ElEjecutorRepiteLaTransaccionDeshechaPorUnInterbloqueo) {
  if (motor() != MotorPrueba::MariaDB) GTEST_SKIP() << "SQLite transactions take the write lock at BEGIN: they wait";
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Existencia (idItem, Cantidad) VALUES ('B', 10)")));
  for (int k = 0; k < 50; ++k)
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Existencia (idItem, Cantidad) VALUES ('X%1', 0)").arg(k)));
  const struct {
    const char* caso;
    bool segundoFalla;  // the second attempt's body fails on its own
    clsDB::FinTransaccion fin;
    int a, b;  // on hand afterwards
  } casos[] = {
      {"run again and committed", false, clsDB::FinTransaccion::Confirmada, 9, 9},
      {"run again, then failing on its own", true, clsDB::FinTransaccion::Fallida, 10, 10},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Existencia SET Cantidad = 10 WHERE idItem IN ('A', 'B')")));
    QSemaphore tieneB;
    std::atomic<bool> otraFallo{false};
    EstacionEnHilo otra;
    int veces = 0;
    const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
      ++veces;
      if (!db_.EjecutarSQL(QStringLiteral("UPDATE Existencia SET Cantidad = Cantidad - 1 WHERE idItem = 'A'"),
                           nullptr, {.avisarError = false}))
        return false;
      if (veces == 1) {
        otra.Lanzar(base(), [&](clsDB& estacion) {
          QSqlDatabase cn = estacion.Conexion();
          QSqlQuery o(cn);
          cn.transaction();
          // Many rows: the other station is the costlier one to undo.
          if (!o.exec(QStringLiteral("UPDATE Existencia SET Cantidad = Cantidad + 1 WHERE idItem LIKE 'X%'")) ||
              !o.exec(QStringLiteral("UPDATE Existencia SET Cantidad = Cantidad + 100 WHERE idItem = 'B'")))
            otraFallo = true;
          tieneB.release();
          // Waits for A, which the first station holds.
          if (!o.exec(QStringLiteral("UPDATE Existencia SET Cantidad = Cantidad + 100 WHERE idItem = 'A'")))
            otraFallo = true;
          cn.rollback();
        });
        tieneB.acquire();
        QThread::msleep(300);
      } else if (c.segundoFalla) {
        return false;
      }
      return db_.EjecutarSQL(QStringLiteral("UPDATE Existencia SET Cantidad = Cantidad - 1 WHERE idItem = 'B'"),
                             nullptr, {.avisarError = false});
    });
    otra.Esperar();
    EXPECT_EQ(fin, c.fin) << db_.UltimoError().text().toStdString();
    EXPECT_EQ(veces, 2);
    EXPECT_FALSE(otraFallo.load());
    EXPECT_FALSE(db_.TransaccionDeshechaPorServidor());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Cantidad FROM Existencia WHERE idItem IN ('A', 'B') ORDER BY idItem")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), c.a);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), c.b);
  }
}

VELMORA_EN_CADA_MOTOR(TransaccionesConcurrentes);
