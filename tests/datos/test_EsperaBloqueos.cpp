// Another station or program holds what a station's work needs. On the
// server every session of the program waits for it a bounded time, the
// windows stay painted meanwhile and, past a moment, a notice says the
// station is waiting; then the work is refused whole, the person is told in
// the shop's words that another station or program holds the data and that
// nothing was saved, and trying again once the other one let go saves it
// once. On SQLite the other connection's hold of the file is refused the
// same way. The station works under a daily login the program creates.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

#include "AperturaConexion.h"
#include "BloqueoAjeno.h"
#include "ConfiguracionConexion.h"
#include "ErroresBaseDatos.h"
#include "EsperaSentencia.h"
#include "EstacionDiaria.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "TrabajoConexionPropia.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"

namespace {

// A window on the screen that counts how often it was painted while a
// statement waited.
class VentanaSonda : public QWidget {
 public:
  int pintadaEnEspera = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (EsperaSentencia::EnEspera()) ++pintadaEnEspera;
  }
};

// What another station or program holds.
enum class Bloqueo {
  TablaLeida,    // LOCK TABLES of the movements, for reading (another program)
  FilaDelSaldo,  // the balance's row, in an open transaction (another station)
  Archivo,       // SQLite: the database file's write lock
};

// The work of the station: a movement and its balance.
enum class Trabajo {
  TransaccionPropia,      // begun and ended by its caller, which says "could not save"
  EjecutarTransaccion,    // the database object's runner, which runs an undone one again
  SentenciaSuelta,        // one statement, no transaction
  NadieAvisa,             // a transaction whose caller says nothing
  ErrorVisible,           // a transaction whose statements show their own error
};

const char* const kNoSeGuardo = "No se pudo guardar el movimiento.";

class EsperaBloqueos : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ConfiguracionConexion::EstablecerEsperaBloqueoServidor(kEspera);
    const bool mariadb = motor() == MotorPrueba::MariaDB;
    for (const QString& s :
         {QStringLiteral("CREATE TABLE Movimientos (id %1, Concepto VARCHAR(40) NOT NULL)")
              .arg(mariadb ? QStringLiteral("INT AUTO_INCREMENT PRIMARY KEY")
                           : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")),
          QStringLiteral("CREATE TABLE Saldo (id INT NOT NULL PRIMARY KEY, Monto INT NOT NULL)"),
          QStringLiteral("INSERT INTO Saldo (id, Monto) VALUES (1, 0)")}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
    QSqlDatabase c;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), mariadb, QStringLiteral("espera"), c, error)) << error.toStdString();
    db_.CadenaDeConexion(AperturaConexion::cadenaOtraConexion(c));
    db_.Conexion(c);
    sonda_.resize(200, 80);
    sonda_.show();
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    if (!IsSkipped()) estacion_.Cerrar(db());
    ConfiguracionConexion::EstablecerEsperaBloqueoServidor(ConfiguracionConexion::kEsperaBloqueoServidorSegundos);
    PruebaConMotor::TearDown();
  }

  int contar(const char* sql) {
    QSqlQuery q(db());
    if (!q.exec(QString::fromLatin1(sql)) || !q.next()) return -1;
    return q.value(0).toInt();
  }

  // Another program or station takes `b` and holds it until let go.
  ::testing::AssertionResult tomar(BloqueoAjeno& otro, Bloqueo b) {
    switch (b) {
      case Bloqueo::TablaLeida:
        return otro.TablaLeida(base(), QStringLiteral("Movimientos"));
      case Bloqueo::FilaDelSaldo:
        return otro.Tomar(base(),
                          {QStringLiteral("START TRANSACTION"),
                           QStringLiteral("SELECT Monto FROM Saldo WHERE id = 1 FOR UPDATE")},
                          QStringLiteral("ROLLBACK"));
      case Bloqueo::Archivo:
        return otro.Archivo(base());
    }
    return ::testing::AssertionFailure();
  }

  // The station's work: a movement and its balance, as its caller does it.
  bool trabajar(Trabajo t) {
    auto escribir = [this](bool avisar) {
      return db_.SentenciaReutilizableSilenciosa(
                    QStringLiteral("INSERT INTO Movimientos (Concepto) VALUES (?)"))
                 .Ejecutar({QStringLiteral("NOTA DE DEBITO")}) &&
             db_.EjecutarSQLParam(QStringLiteral("UPDATE Saldo SET Monto = Monto + ? WHERE id = 1"), nullptr, {1},
                                  {.avisarError = avisar});
    };
    bool ok = false;
    switch (t) {
      case Trabajo::TransaccionPropia:
      case Trabajo::NadieAvisa:
      case Trabajo::ErrorVisible:
        if (db_.vBeginTrans()) {
          ok = escribir(t == Trabajo::ErrorVisible);
          if (ok)
            ok = db_.vCommitTrans(false);
          else
            db_.vRollBackTrans();
        }
        break;
      case Trabajo::EjecutarTransaccion:
        ok = db_.EjecutarTransaccion([&] { return escribir(false); }) == clsDB::FinTransaccion::Confirmada;
        break;
      case Trabajo::SentenciaSuelta:
        ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE Saldo SET Monto = Monto + ? WHERE id = 1"), nullptr, {1},
                                  {.avisarError = false});
        break;
    }
    if (!ok && t != Trabajo::NadieAvisa && t != Trabajo::ErrorVisible)
      ServicioMensajes::MsgBox(QString::fromLatin1(kNoSeGuardo), vb::Exclamation, QStringLiteral("Error"));
    return ok;
  }

  static constexpr int kEspera = 2;
  EstacionDiaria estacion_;
  clsDB db_;
  VentanaSonda sonda_;
};

TEST_P(EsperaBloqueos, CadaSesionDelProgramaEsperaUnTiempoAcotado) {
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  auto esperas = [mariadb](QSqlDatabase c) {
    QSqlQuery q(c);
    const bool ok = mariadb ? q.exec(QStringLiteral("SELECT @@SESSION.lock_wait_timeout, "
                                                    "@@SESSION.innodb_lock_wait_timeout"))
                            : q.exec(QStringLiteral("PRAGMA busy_timeout"));
    if (!ok || !q.next()) return QStringLiteral("?");
    return mariadb ? q.value(0).toString() + u'/' + q.value(1).toString() : q.value(0).toString();
  };
  const QString esperado = mariadb ? QStringLiteral("%1/%1").arg(kEspera)
                                   : QString::number(ConfiguracionConexion::kEsperaBloqueoMs);
  // The station's own connection, the database object's own opening, a
  // work on a connection of its own beside it.
  EXPECT_EQ(esperas(db_.Conexion()), esperado);
  clsDB abierta;
  abierta.CadenaDeConexion(db_.CadenaDeConexion());
  ASSERT_TRUE(abierta.AbrirDB(false, true));
  EXPECT_EQ(esperas(abierta.Conexion()), esperado);
  QString aparte;
  ASSERT_TRUE(TrabajoConexionPropia::Ejecutar(
      db_.CadenaDeConexion(), QStringLiteral("espera_aparte"),
      [&](clsDB& otra) { aparte = esperas(otra.Conexion()); }, true));
  EXPECT_EQ(aparte, esperado);
}

TEST_P(EsperaBloqueos, UnBloqueoAjenoSeRehusaATiempoLoDiceYNoGuardaNada) {
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  struct Caso {
    const char* nombre;
    Bloqueo bloqueo;
    Trabajo trabajo;
  };
  std::vector<Caso> casos;
  if (mariadb) {
    casos = {
        {"another program's table lock, the caller's transaction", Bloqueo::TablaLeida, Trabajo::TransaccionPropia},
        {"another program's table lock, the runner", Bloqueo::TablaLeida, Trabajo::EjecutarTransaccion},
        {"another station's row, the caller's transaction (second statement)", Bloqueo::FilaDelSaldo,
         Trabajo::TransaccionPropia},
        {"another station's row, the runner (second statement)", Bloqueo::FilaDelSaldo, Trabajo::EjecutarTransaccion},
        {"another station's row, one statement", Bloqueo::FilaDelSaldo, Trabajo::SentenciaSuelta},
        {"another station's row, nobody tells", Bloqueo::FilaDelSaldo, Trabajo::NadieAvisa},
        {"another station's row, the statement's own box", Bloqueo::FilaDelSaldo, Trabajo::ErrorVisible},
    };
  } else {
    casos = {
        {"another connection's file lock, the caller's transaction", Bloqueo::Archivo, Trabajo::TransaccionPropia},
        {"another connection's file lock, the runner", Bloqueo::Archivo, Trabajo::EjecutarTransaccion},
        {"another connection's file lock, nobody tells", Bloqueo::Archivo, Trabajo::NadieAvisa},
    };
  }
  const qint64 espera = mariadb ? kEspera * 1000 : ConfiguracionConexion::kEsperaBloqueoMs;
  int guardados = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesGuionados m;
    int pintadaAlAviso = -1;
    m.alMostrarAviso = [&] {
      // The station is still waiting: the window asks to be painted again.
      pintadaAlAviso = sonda_.pintadaEnEspera;
      sonda_.update();
    };
    const int pintadaAntes = sonda_.pintadaEnEspera;
    // What closing a dialog just before leaves for the event loop (its
    // window let go of, a queued call of a line edit) does not hold the
    // painting up.
    QPointer<QWidget> cerrada(new QWidget);
    cerrada->deleteLater();
    int llamadasVentana = 0;
    QMetaObject::invokeMethod(&sonda_, [&] { ++llamadasVentana; }, Qt::QueuedConnection);
    // Nor does a socket with data waiting (the desktop's message bus): it
    // is read once the wait is over.
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    ASSERT_EQ(::write(tubo[1], "x", 1), 1);
    int leidos = 0;
    {
      QSocketNotifier enchufe(tubo[0], QSocketNotifier::Read);
      QObject::connect(&enchufe, &QSocketNotifier::activated, [&] {
        char c;
        if (::read(tubo[0], &c, 1) == 1) ++leidos;
      });
      {
        BloqueoAjeno otro;
        ASSERT_TRUE(tomar(otro, c.bloqueo));
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_FALSE(trabajar(c.trabajo));
        const qint64 tardo = reloj.elapsed();
        EXPECT_FALSE(otro.PorTope()) << "the station waited until the other one let go";
        // Once: the runner does not wait again behind the same holder.
        EXPECT_LT(tardo, espera + 4000);
        otro.Soltar();
      }
      // The person is told once, in the shop's words, by the caller's own
      // message where there is one.
      QCoreApplication::processEvents();
    }
    ::close(tubo[0]);
    ::close(tubo[1]);
    EXPECT_EQ(leidos, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cerrada.isNull()) << "what was let go of during the wait stays";
    EXPECT_EQ(llamadasVentana, 1);
    ASSERT_EQ(m.preguntas().size(), 1u);
    const QString dicho = m.ultima().texto;
    EXPECT_TRUE(dicho.contains(ErroresBaseDatos::kTextoRechazoPorBloqueo)) << dicho.toStdString();
    EXPECT_EQ(dicho.contains(QString::fromLatin1(kNoSeGuardo)),
              c.trabajo != Trabajo::NadieAvisa && c.trabajo != Trabajo::ErrorVisible)
        << dicho.toStdString();
    EXPECT_FALSE(dicho.contains(QStringLiteral("Lock wait"))) << dicho.toStdString();
    EXPECT_FALSE(dicho.contains(QStringLiteral("locked"))) << dicho.toStdString();
    // Nothing half-written.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Movimientos"), guardados);
    EXPECT_EQ(contar("SELECT Monto FROM Saldo WHERE id = 1"), guardados);
    if (mariadb) {
      // Meanwhile the station said what it waits for and stayed painted.
      ASSERT_FALSE(m.avisos().empty());
      EXPECT_EQ(m.avisos().front(), EsperaSentencia::kTextoAviso);
      EXPECT_FALSE(m.avisoVisible());
      EXPECT_GE(pintadaAlAviso, 0);
      EXPECT_GT(sonda_.pintadaEnEspera, pintadaAntes) << "not painted while it waited";
    }

    // Once the other one let go, trying again saves it once, silently.
    m.limpiar();
    EXPECT_TRUE(trabajar(c.trabajo));
    ++guardados;
    QCoreApplication::processEvents();
    EXPECT_TRUE(m.preguntas().empty()) << m.ultima().texto.toStdString();
    EXPECT_TRUE(m.avisos().empty());
    const bool conMovimiento = c.trabajo != Trabajo::SentenciaSuelta;
    if (!conMovimiento) {
      // The lone statement writes the balance only: the count follows it.
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Movimientos (Concepto) VALUES ('SUELTA')")));
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Movimientos"), guardados);
    EXPECT_EQ(contar("SELECT Monto FROM Saldo WHERE id = 1"), guardados);
  }
}

// A refusal nobody told is the person's to read once, on its own; what the
// station does afterwards (another statement on the same connection or on
// another one, then a box of its own) says only its own words, never that
// another station held the data and nothing was saved.
TEST_P(EsperaBloqueos, UnRechazoNoDichoNoSeCuelaEnElMensajeSiguiente) {
  clsDB otraConexion;
  otraConexion.CadenaDeConexion(db_.CadenaDeConexion());
  ASSERT_TRUE(otraConexion.AbrirDB(false, true));
  const QString seleccione = QStringLiteral("Seleccione primero un elemento de la lista");
  // What comes after the refusal, and the words its box says.
  struct Despues {
    const char* nombre;
    std::function<void()> hacer;
    QString propio;
  };
  const QString repetido = QStringLiteral("INSERT INTO Saldo (id, Monto) VALUES (1, 0)");
  const std::vector<Despues> despues = {
      {"the same connection's next statement fails with its own box", [&] { db_.EjecutarSQL(repetido); }, {}},
      {"another connection's statement fails with its own box", [&] { otraConexion.EjecutarSQL(repetido); }, {}},
      {"a statement reads, then the window says something of its own",
       [&] {
         clsRecordset rs;
         db_.AbrirRs(rs, QStringLiteral("SELECT Monto FROM Saldo WHERE id = 1"));
         ServicioMensajes::MsgBox(seleccione, vb::Exclamation, QStringLiteral("Velmora"));
       },
       seleccione},
  };
  // The refused work, and what comes after it.
  struct Caso {
    const char* nombre;
    Trabajo trabajo;
    std::size_t despues;
  };
  const Caso casos[] = {{"a transaction nobody tells", Trabajo::NadieAvisa, 0},
                        {"a transaction nobody tells", Trabajo::NadieAvisa, 1},
                        {"a transaction nobody tells", Trabajo::NadieAvisa, 2},
                        {"a lone statement nobody tells", Trabajo::SentenciaSuelta, 2}};
  for (const Caso& r : casos) {
    const Despues& d = despues[r.despues];
    SCOPED_TRACE(std::string(r.nombre) + ", " + d.nombre);
    MensajesGuionados m;
    {
      BloqueoAjeno otro;
      ASSERT_TRUE(tomar(otro, motor() == MotorPrueba::MariaDB ? Bloqueo::FilaDelSaldo : Bloqueo::Archivo));
      if (r.trabajo == Trabajo::SentenciaSuelta)
        EXPECT_FALSE(db_.EjecutarSQL(QStringLiteral("UPDATE Saldo SET Monto = Monto + 1 WHERE id = 1"), nullptr,
                                     {.avisarError = false}));
      else
        EXPECT_FALSE(trabajar(r.trabajo));
      otro.Soltar();
    }
    EXPECT_TRUE(m.preguntas().empty()) << m.ultima().texto.toStdString();
    d.hacer();
    ASSERT_EQ(m.preguntas().size(), 1u);
    const QString suyo = m.ultima().texto;
    EXPECT_FALSE(suyo.contains(QStringLiteral("no los liberó a tiempo"))) << suyo.toStdString();
    EXPECT_FALSE(suyo.contains(QStringLiteral("no se guardó nada"))) << suyo.toStdString();
    if (!d.propio.isEmpty()) {
      EXPECT_EQ(suyo, d.propio);
    }
    // The refusal itself is still told, once, in a box of its own.
    QCoreApplication::processEvents();
    ASSERT_EQ(m.preguntas().size(), 2u);
    EXPECT_EQ(m.ultima().texto, ErroresBaseDatos::kTextoRechazoPorBloqueo);
    QCoreApplication::processEvents();
    EXPECT_EQ(m.preguntas().size(), 2u);
    EXPECT_EQ(contar("SELECT Monto FROM Saldo WHERE id = 1"), 0);
  }
}

// A station killed half-way through its posting, on the server while its
// second statement waits for another station's row: what it wrote before
// goes with it, the other station goes on, and this station's posting
// afterwards is saved once.
TEST_P(EsperaBloqueos, UnaEstacionMuertaMientrasEsperaNoDejaNadaAMedias) {
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  BloqueoAjeno otro;
  if (mariadb) ASSERT_TRUE(tomar(otro, Bloqueo::FilaDelSaldo));
  EstacionMatable muerta;
  ASSERT_TRUE(muerta.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
    QSqlDatabase propia;
    QString nombre, error;
    if (!estacion_.Conectar(propia, nombre, error)) return;
    clsDB db;
    db.Conexion(propia);
    if (!db.vBeginTrans() ||
        !db.EjecutarSQL(QStringLiteral("INSERT INTO Movimientos (Concepto) VALUES ('MUERTA')"), nullptr,
                        {.avisarError = false}))
      return;
    if (!mariadb) detenerse();
    // Stands while its next statement waits for the other station.
    std::thread parada([&] {
      QThread::msleep(300);
      detenerse();
    });
    parada.detach();
    db.EjecutarSQL(QStringLiteral("UPDATE Saldo SET Monto = Monto + 1 WHERE id = 1"), nullptr, {.avisarError = false});
    for (;;) pause();
  }));
  ASSERT_TRUE(muerta.MatarAlDetenerse());
  otro.Soltar();
  EXPECT_FALSE(otro.PorTope());
  EXPECT_EQ(contar("SELECT COUNT(*) FROM Movimientos"), 0);
  EXPECT_EQ(contar("SELECT Monto FROM Saldo WHERE id = 1"), 0);
  MensajesGuionados m;
  EXPECT_TRUE(trabajar(Trabajo::TransaccionPropia));
  EXPECT_EQ(contar("SELECT COUNT(*) FROM Movimientos"), 1);
  EXPECT_EQ(contar("SELECT Monto FROM Saldo WHERE id = 1"), 1);
  EXPECT_TRUE(m.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(EsperaBloqueos);

}  // namespace
