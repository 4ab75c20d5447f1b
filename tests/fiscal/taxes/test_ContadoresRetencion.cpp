// The withholding voucher counters on each engine: where a counter starts,
// what a rollback gives back, and eight processes taking numbers of one
// counter at once without ever being given the same one.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <chrono>
#include <thread>

#include "EstacionEnHilo.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "taxes/ContadoresRetencion.h"

namespace {

using Tipo = ContadoresRetencion::Tipo;

class PruebaContadoresRetencion : public PruebaConEsquema {
 protected:
  // The payments on account the vouchers name (one of each station).
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    for (int id = 1; id <= 10; ++id)
      ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO PagosCuenta (idPagoCuenta, idProveedor) VALUES (?, 'DEF')"),
                                       nullptr, {id}));
  }
  // Gives the first column of the first row. A query that fails or has no row is reported as a
  // failure, because the empty QVariant returned would otherwise read as a count of 0.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) {
      ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
      return {};
    }
    return q.value(0);
  }
  // A voucher row as an earlier version of the program left it.
  void guardarComprobante(const QString& compania, const QDate& periodo, qint32 numero) {
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO PagosCuentaRetenciones (idPagoCuenta, idCompania, "
                                                    "FechaPeriodo, ComprobanteCorrelativoNumero) VALUES (?, ?, ?, ?)"),
                                     nullptr, {1, compania, periodo, numero}));
  }
  // Takes one number and commits it, so it stays used. Each call builds a new ContadoresRetencion:
  // the sequence seen by the tests has to come from the database, not from the object.
  std::optional<qint32> tomar(const QString& compania, Tipo tipo, const QString& periodo) {
    EXPECT_TRUE(db_.vBeginTrans());
    ContadoresRetencion c(db_);
    const auto n = c.Siguiente(compania, tipo, periodo);
    EXPECT_TRUE(db_.vCommitTrans(false));
    return n;
  }
};

TEST_P(PruebaContadoresRetencion, EmpiezaTrasElMayorGuardadoDeSuCompaniaYPeriodo) {
  // The larger number is stored first, so a start taken from the last row written (9) would give
  // 10 instead of 42.
  guardarComprobante(QStringLiteral("A"), QDate(2026, 12, 1), 41);
  guardarComprobante(QStringLiteral("A"), QDate(2026, 12, 1), 9);
  guardarComprobante(QStringLiteral("A"), QDate(2026, 11, 1), 77);
  guardarComprobante(QStringLiteral("B"), QDate(2026, 12, 1), 500);
  const QString diciembre = ContadoresRetencion::PeriodoMes(QDate(2026, 12, 28));
  EXPECT_EQ(diciembre, QStringLiteral("202612"));
  struct Caso {
    const char* compania;
    const char* periodo;
    qint32 esperado;
  };
  // The order matters, as each case commits its number. The last one expects 44 because 42 and 43
  // were taken above, and the other periods and companies in between did not move that counter.
  const Caso casos[] = {
      {"A", "202612", 42}, {"A", "202612", 43}, {"A", "202611", 78}, {"B", "202612", 501},
      {"C", "202612", 1},  {"A", "202701", 1},  {"A", "202612", 44},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.compania) + " " + c.periodo);
    EXPECT_EQ(tomar(QString::fromLatin1(c.compania), Tipo::ISLR, QString::fromLatin1(c.periodo)), c.esperado);
  }
  // The VAT counter of the same company and period is another counter.
  EXPECT_EQ(tomar(QStringLiteral("A"), Tipo::IVA, diciembre), 1);
  // The counter without a period is separate from the 202612 one, which has already given its 1.
  EXPECT_EQ(tomar(QStringLiteral("A"), Tipo::IVA, ContadoresRetencion::SinPeriodo()), 1);
  EXPECT_EQ(tomar(QStringLiteral("A"), Tipo::IVA, ContadoresRetencion::SinPeriodo()), 2);
}

TEST_P(PruebaContadoresRetencion, UnNumeroDeUnaTransaccionDeshechaSeDaDeNuevoYFueraDeTransaccionNinguno) {
  ContadoresRetencion c(db_);
  // Outside a transaction nothing would hold the counter: refused.
  EXPECT_EQ(c.Siguiente(QStringLiteral("A"), Tipo::ISLR, QStringLiteral("202612")), std::nullopt);
  // The refused call must not leave a counter row behind either.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ContadoresRetencion")).toInt(), 0);
  // A counter created by a transaction rolled back is gone with it.
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_EQ(c.Siguiente(QStringLiteral("A"), Tipo::ISLR, QStringLiteral("202612")), 1);
  db_.vRollBackTrans();
  EXPECT_EQ(tomar(QStringLiteral("A"), Tipo::ISLR, QStringLiteral("202612")), 1);
  // Here the counter already exists, committed at 1, so the rollback has to undo an increment and
  // not the creation of the row.
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_EQ(c.Siguiente(QStringLiteral("A"), Tipo::ISLR, QStringLiteral("202612")), 2);
  db_.vRollBackTrans();
  EXPECT_EQ(tomar(QStringLiteral("A"), Tipo::ISLR, QStringLiteral("202612")), 2);
  // A period that is no month cannot look for its stored vouchers.
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_EQ(c.Siguiente(QStringLiteral("A"), Tipo::ISLR, QStringLiteral("2026")), std::nullopt);
  db_.vRollBackTrans();
}

TEST_P(PruebaContadoresRetencion, UnaBaseAnteriorRecibeLasTablasAunqueLaActualizacionCorraDosVeces) {
  // A database of the version before the withholding tables.
  for (const char* t : {"PagosCuentaRetenciones", "TablaRetencionesDetalle", "TablaRetenciones", "TablaValoresLey",
                        "ContadoresRetencion"})
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DROP TABLE ") + QLatin1String(t)));
  MensajesGuionados mensajes;
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    // Setting the version back to 3 makes the upgrade run its later steps again. The first pass
    // finds the tables missing, the second finds them already there and must still succeed.
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE Valores SET ValorLargo = 3 WHERE idVariable = 'DBVERSION'")));
    EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
    e.DatabaseEstaCreadaYEnBlanco = true;
    e.NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    ASSERT_TRUE(e.ActualizarBaseDeDatos()) << e.Log().toStdString() << e.UltimoError().toStdString();
    EXPECT_GT(e.LeerVersionDB(), 3);
  }
  guardarComprobante(QStringLiteral("A"), QDate(2026, 12, 1), 7);
  EXPECT_EQ(tomar(QStringLiteral("A"), Tipo::ISLR, QStringLiteral("202612")), 8);
}

// Eight stations as eight processes, each taking numbers of one counter
// that none has created yet, each number in its own transaction that also
// stores it, trying again a transaction that failed.
class CarreraContadoresRetencion : public PruebaContadoresRetencion {
 protected:
  static constexpr int kEstaciones = 8;
  static constexpr int kPorEstacion = 40;
  // Bounds the retries, so a station that never succeeds ends and reports it instead of leaving
  // the parent waiting. With the pauses below, 400 failures sleep about 1.6 seconds.
  static constexpr int kIntentos = 400;

  // Runs in a forked child and must not return, or the child would carry on with the parent's
  // test. Its exit status is how many numbers it failed to take, 0 being success.
  [[noreturn]] void estacion(int indice) {
    int faltan = kPorEstacion;
    // The work goes through d and not through the db_ inherited by the fork, since two processes
    // must not share one open database connection.
    EnConexionPropia(base(), [&](clsDB& d) {
      ContadoresRetencion contador(d);
      for (int k = 0; k < kPorEstacion && d.Conexion().isOpen(); ++k) {
        for (int intento = 0; intento < kIntentos; ++intento) {
          if (d.vBeginTrans()) {
            const auto n = contador.Siguiente(QStringLiteral("DEF"), Tipo::ISLR, QStringLiteral("202612"));
            // A number counts as taken only when its row is stored and the commit succeeds. Any
            // failure falls through to the rollback, which gives the number back, so retries leave
            // no gaps.
            if (n && d.EjecutarSQLParam(QStringLiteral("INSERT INTO PagosCuentaRetenciones (idPagoCuenta, "
                                                       "idCompania, FechaPeriodo, ComprobanteCorrelativoNumero) "
                                                       "VALUES (?, 'DEF', ?, ?)"),
                                        nullptr, {indice, QDate(2026, 12, 1), *n}, {.avisarError = false}) &&
                d.vCommitTrans(false)) {
              --faltan;
              break;
            }
            d.vRollBackTrans();
          }
          // Pauses of 1 to 7 ms keep a station from retrying in a tight loop while others hold the
          // counter.
          std::this_thread::sleep_for(std::chrono::milliseconds(1 + intento % 7));
        }
      }
    });
    // An exit status keeps only 8 bits: without the limit, 256 missing numbers would read as 0.
    _exit(faltan > 255 ? 255 : faltan);
  }
};

TEST_P(CarreraContadoresRetencion, OchoProcesosNuncaTomanUnNumeroDosVeces) {
  std::vector<pid_t> hijos;
  for (int i = 0; i < kEstaciones; ++i) {
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    // Stations are numbered 1 to 8, within the ten payments inserted by SetUp. Only the parent
    // gets past this line.
    if (hijo == 0) estacion(i + 1);
    hijos.push_back(hijo);
  }
  for (pid_t h : hijos) {
    int estado = 0;
    ASSERT_EQ(waitpid(h, &estado, 0), h);
    // False when a signal killed the child, in which case it has no exit status to read.
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "numbers a station could not take";
  }
  // 8 x 40 = 320 rows, all distinct, from 1 to 320: together these checks prove a sequence with no
  // repeat and no gap. The stored counter must end on the same 320.
  const int total = kEstaciones * kPorEstacion;
  const QString filas = QStringLiteral(" FROM PagosCuentaRetenciones WHERE idCompania = 'DEF'");
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*)") + filas).toInt(), total);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(DISTINCT ComprobanteCorrelativoNumero)") + filas).toInt(), total);
  EXPECT_EQ(valor(QStringLiteral("SELECT MIN(ComprobanteCorrelativoNumero)") + filas).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT MAX(ComprobanteCorrelativoNumero)") + filas).toInt(), total);
  EXPECT_EQ(valor(QStringLiteral("SELECT Ultimo FROM ContadoresRetencion WHERE idCompania = 'DEF'")).toInt(), total);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PruebaContadoresRetencion);
// GoogleTest does not pass the TEST_P cases of a base fixture on to a derived one, so each fixture
// is instantiated by itself.
VELMORA_EN_CADA_MOTOR(CarreraContadoresRetencion);
