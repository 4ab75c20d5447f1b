// The customer's main branch and the code of a new branch, on each engine:
// the main branch comes first and once, codes fill the first gap, two
// stations adding the main branch at once end with one row, and a failure
// at any statement leaves nothing behind.
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>

#include "EstacionEnHilo.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "sedes/SedesCliente.h"

class SedesClientePrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, Activo) VALUES ('C1', 'UNO', 0), "
                       "('C2', 'DOS', 0)"));
  }
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  int cuantos(const QString& desde) {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + desde) || !q.next()) return -1;
    return q.value(0).toInt();
  }
  void sedes(const QString& cliente, const QStringList& codigos) {
    for (const QString& c : codigos)
      sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede) VALUES ('%1', '%2')").arg(cliente, c));
  }
  // A statement of the table that fails from now on, as a full disk or a
  // lost link would make it fail.
  void hacerFallar(const QString& tabla, const QString& evento) {
    const QString nombre = QStringLiteral("trg_falla_") + tabla + evento;
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END")
              .arg(nombre, evento, tabla));
    else
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'falla de prueba'")
              .arg(nombre, evento, tabla));
  }
};

TEST_P(SedesClientePrueba, ANewBranchCodeIsTheMainOneFirstThenTheFirstGap) {
  struct Caso {
    QStringList usados;
    const char* esperado;
  };
  const Caso casos[] = {
      {{}, "DEF"},
      {{"000001S"}, "DEF"},
      {{"DEF"}, "000001S"},
      {{"DEF", "000001S", "000002S"}, "000003S"},
      {{"DEF", "000001S", "000003S"}, "000002S"},
      {{"DEF", "000002S"}, "000001S"},
      {{"DEF", "OFICINA", "1S", "000000S"}, "000001S"},
      {{"def", "000001s"}, "000002S"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.usados.join(u',').toStdString());
    sql(QStringLiteral("DELETE FROM ClientesSedes WHERE idCliente IN ('C1', 'C2')"));
    sedes(QStringLiteral("C1"), c.usados);
    // Another customer's branches never count.
    sedes(QStringLiteral("C2"), {QStringLiteral("DEF"), QStringLiteral("000001S"), QStringLiteral("000002S")});
    EXPECT_EQ(SedesCliente(db_).NuevoCodigoSedeCliente(QStringLiteral("C1")), QLatin1String(c.esperado));
  }
}

TEST_P(SedesClientePrueba, TheMainBranchIsAddedOnceAndOnlyForAKnownCustomer) {
  SedesCliente s(db_);
  sedes(QStringLiteral("C1"), {QStringLiteral("000001S")});
  ASSERT_TRUE(s.AsegurarSedePrincipalCliente(QStringLiteral("C1"))) << s.UltimoError().text().toStdString();
  ASSERT_TRUE(s.AsegurarSedePrincipalCliente(QStringLiteral("C1")));
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1' AND idSede = 'DEF' AND EsPrincipal = 1")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1' AND idSede = '000001S' AND EsPrincipal = 0")),
            1);
  EXPECT_EQ(SedesCliente(db_).NuevoCodigoSedeCliente(QStringLiteral("C1")), "000002S");

  MensajesGuionados mensajes;
  EXPECT_FALSE(s.AsegurarSedePrincipalCliente(QStringLiteral("NOHAY")));
  EXPECT_FALSE(s.AsegurarSedePrincipalCliente(QStringLiteral("  ")));
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'NOHAY'")), 0);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

// Only a sale re-activates the customer; a card save (the default) never.
TEST_P(SedesClientePrueba, TheCustomerIsReactivatedOnlyWhenAsked) {
  SedesCliente s(db_);
  ASSERT_TRUE(s.AsegurarSedePrincipalCliente(QStringLiteral("C1")));
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'C1' AND Activo = 0")), 1);
  ASSERT_TRUE(s.AsegurarSedePrincipalCliente(QStringLiteral("C1"), true));
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'C1' AND Activo = 1")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'C2' AND Activo = 0")), 1);
}

// A failure at either statement leaves neither the branch nor the
// re-activation, and the message comes once the transaction is over.
TEST_P(SedesClientePrueba, AFailureAtEachStatementLeavesNothing) {
  struct Caso {
    const char* tabla;
    const char* evento;
  };
  for (const Caso& c : {Caso{"ClientesSedes", "INSERT"}, Caso{"Clientes", "UPDATE"}}) {
    SCOPED_TRACE(c.tabla);
    hacerFallar(QLatin1String(c.tabla), QLatin1String(c.evento));
    struct Avisos : MensajesGuionados {
      explicit Avisos(clsDB& d) : db(d) {}
      int MsgBox(const QString& t, int e, const QString& ti) override {
        niveles.push_back(db.NivelTransaccion());
        return MensajesGuionados::MsgBox(t, e, ti);
      }
      clsDB& db;
      std::vector<int> niveles;
    } avisos(db_);
    SedesCliente s(db_);
    EXPECT_FALSE(s.AsegurarSedePrincipalCliente(QStringLiteral("C1"), true));
    EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1'")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'C1' AND Activo = 0")), 1);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    ASSERT_EQ(avisos.niveles.size(), 1u);
    EXPECT_EQ(avisos.niveles[0], 0);
    sql(QStringLiteral("DROP TRIGGER trg_falla_%1%2").arg(QLatin1String(c.tabla), QLatin1String(c.evento)));
  }
}

// Inside a caller's transaction (a sale) a failure dooms the whole of it,
// and nothing is shown until the caller is done.
TEST_P(SedesClientePrueba, AFailureInsideTheCallersTransactionDoomsItAndWaitsToBeShown) {
  hacerFallar(QStringLiteral("Clientes"), QStringLiteral("UPDATE"));
  MensajesGuionados mensajes;
  ASSERT_TRUE(db_.vBeginTrans());
  sql(QStringLiteral("UPDATE ClientesSedes SET Telefonos = 'X' WHERE idCliente = 'DEF'"));
  EXPECT_FALSE(SedesCliente(db_).AsegurarSedePrincipalCliente(QStringLiteral("C1"), true));
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_TRUE(db_.TransaccionFallida());
  db_.vRollBackTrans();
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1'")), 0);
}

// Station B asks for the main branch while station A has just added it in
// a transaction still open: B waits for A and then finds the row.
TEST_P(SedesClientePrueba, TwoStationsAddingTheMainBranchAtOnceEndWithOneRow) {
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(SedesCliente(db_).AsegurarSedePrincipalCliente(QStringLiteral("C1"), false, false));

  QSemaphore lista;
  std::atomic<bool> resultadoB{false};
  std::atomic<bool> terminoB{false};
  QString errorB;
  EstacionEnHilo estacionB;
  estacionB.Lanzar(base(), [&](clsDB& dbB) {
    lista.release();
    SedesCliente s(dbB);
    resultadoB = s.AsegurarSedePrincipalCliente(QStringLiteral("C1"), false, false);
    errorB = s.UltimoError().text();
    terminoB = true;
  });
  lista.acquire();
  // B is now waiting on A's row (or about to); A keeps it a moment longer.
  QThread::msleep(400);
  EXPECT_FALSE(terminoB.load());
  EXPECT_TRUE(db_.vCommitTrans(false));
  estacionB.Esperar();
  EXPECT_TRUE(resultadoB.load()) << errorB.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1' AND idSede = 'DEF'")), 1);
}

VELMORA_EN_CADA_MOTOR(SedesClientePrueba);
