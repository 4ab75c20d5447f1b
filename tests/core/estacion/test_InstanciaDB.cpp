// The database identifier and the check whether this computer serves the
// database, on both engines.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlQuery>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "estacion/InstanciaDB.h"

namespace {

// Checks that a database ends up with a single identifier, a GUID in braces kept in the table
// InstanciaDB, however many stations ask for it. Once obtained, the identifier is remembered by
// the process, so the fixture makes it forgotten before and after each test, and filas reads the
// table directly to see what is really stored. The hardest case sets two stations against each
// other on threads with connections of their own, while a third holds the lock. The last tests
// need no database and check the GUID's form and the computer names.
const QRegularExpression kFormaGUID(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));

class PruebaInstanciaDB : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // What is remembered outlives a test. Left in place, it would answer for the new database with
    // the identifier of an earlier one.
    InstanciaDB::OlvidarInstanciaDB();
    db_.Conexion(db());
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
  }
  void TearDown() override {
    InstanciaDB::OlvidarInstanciaDB();
    // Lets go of the connection before the base fixture takes it down.
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }

  QStringList filas() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT InstanciaDB FROM InstanciaDB")));
    while (q.next()) r << q.value(0).toString();
    return r;
  }

  MensajesGuionados mensajes_;
  clsDB db_;
};

TEST_P(PruebaInstanciaDB, UnaTablaVaciaRecibeUnSoloIdentificadorQueNoCambia) {
  ASSERT_TRUE(InstanciaDB::AsegurarInstanciaDB(db_));
  const QStringList primera = filas();
  ASSERT_EQ(primera.size(), 1);
  EXPECT_TRUE(kFormaGUID.match(primera.first()).hasMatch()) << primera.first().toStdString();

  // The second call finds a row and leaves it alone.
  EXPECT_TRUE(InstanciaDB::AsegurarInstanciaDB(db_));
  EXPECT_EQ(filas(), primera);
  EXPECT_EQ(InstanciaDB::ObtenerInstanciaDB(db_), primera.first());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// Two stations starting at once on a new database both find the table
// empty; a third one holds the lock the identifier is written under until
// both have looked. Each station's answer is the database's one identifier,
// inside a transaction of its own or not.
TEST_P(PruebaInstanciaDB, DosEstacionesALaVezGuardanUnSoloIdentificador) {
  for (const bool enTransaccion : {false, true}) {
    SCOPED_TRACE(enTransaccion ? "inside the station's transaction" : "on its own");
    QSqlQuery borrar(db());
    // The second turn needs an empty table again, since the first one left its identifier there.
    ASSERT_TRUE(borrar.exec(QStringLiteral("DELETE FROM InstanciaDB")));
    const bool sqlite = motor() == MotorPrueba::SQLite;
    std::atomic<bool> tomado{false}, fallo{false};
    EstacionEnHilo bloqueo;
    bloqueo.Lanzar(base(), [&](clsDB& estacion) {
      QSqlDatabase c = estacion.Conexion();
      QSqlQuery q(c);
      // SQLite takes its write lock for the whole database with BEGIN IMMEDIATE. MariaDB needs a
      // transaction and a locking read of the table.
      if (!(sqlite ? q.exec(QStringLiteral("BEGIN IMMEDIATE"))
                   : c.transaction() && q.exec(QStringLiteral("SELECT InstanciaDB FROM InstanciaDB FOR UPDATE"))))
        fallo = true;
      // Set even when the lock failed, as the main thread waits for it without a limit. It is set
      // after fallo, so whoever sees it true also sees the right outcome.
      tomado = true;
      // Long enough for both stations to find the table empty and reach the write while it is
      // still locked.
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      if (sqlite)
        q.exec(QStringLiteral("ROLLBACK"));
      else
        c.rollback();
    });
    while (!tomado.load()) std::this_thread::yield();
    ASSERT_FALSE(fallo.load());
    // Each station writes just its own element, so the arrays need no lock.
    std::array<bool, 2> asegurada{};
    std::array<QString, 2> vista;
    EstacionesALaVez(base(), 2, [&](int i, clsDB& estacion) {
      const auto k = static_cast<size_t>(i);
      if (enTransaccion) {
        // A caller's own transaction: the identifier goes with it.
        asegurada[k] = estacion.EjecutarTransaccion([&] { return InstanciaDB::AsegurarInstanciaDB(estacion); }) ==
                       clsDB::FinTransaccion::Confirmada;
      } else {
        asegurada[k] = InstanciaDB::AsegurarInstanciaDB(estacion);
      }
      // Reads the table through the station's own connection, so the remembered identifier plays
      // no part in the answer.
      QSqlQuery q(estacion.Conexion());
      if (q.exec(QStringLiteral("SELECT MIN(InstanciaDB) FROM InstanciaDB")) && q.next())
        vista[k] = q.value(0).toString();
    });
    bloqueo.Esperar();
    const QStringList guardadas = filas();
    ASSERT_EQ(guardadas.size(), 1) << guardadas.join(u' ').toStdString();
    for (size_t k = 0; k < 2; ++k) {
      EXPECT_TRUE(asegurada[k]) << k;
      EXPECT_EQ(vista[k], guardadas.first()) << k;
    }
    EXPECT_TRUE(mensajes_.preguntas().empty())
        << (mensajes_.preguntas().empty() ? std::string() : mensajes_.ultima().texto.toStdString());
  }
}

TEST_P(PruebaInstanciaDB, UnIdentificadorExistenteSeRespeta) {
  QSqlQuery q(db());
  // {ABC} does not have the form of a GUID, and still it is kept: an existing identifier is not
  // judged by its form.
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO InstanciaDB (InstanciaDB) VALUES ('{ABC}')")));
  EXPECT_TRUE(InstanciaDB::AsegurarInstanciaDB(db_));
  EXPECT_EQ(InstanciaDB::ObtenerInstanciaDB(db_), QStringLiteral("{ABC}"));
  EXPECT_EQ(filas().size(), 1);
}

// The first call creates the identifier in the empty table and remembers it. The change made
// directly in the table goes unseen until OlvidarInstanciaDB forces a new read.
TEST_P(PruebaInstanciaDB, ElIdentificadorSeLeeDeLaBaseSoloHastaObtenerlo) {
  const QString id = InstanciaDB::ObtenerInstanciaDB(db_);
  ASSERT_FALSE(id.isEmpty());
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE InstanciaDB SET InstanciaDB = '{OTRO}'")));
  EXPECT_EQ(InstanciaDB::ObtenerInstanciaDB(db_), id);

  InstanciaDB::OlvidarInstanciaDB();
  EXPECT_EQ(InstanciaDB::ObtenerInstanciaDB(db_), QStringLiteral("{OTRO}"));
}

TEST_P(PruebaInstanciaDB, SinTablaNoHayIdentificadorYSeIntentaDeNuevo) {
  // With the table renamed, both reading and inserting fail. The empty result must not be
  // remembered, or the last call would still give it once the table is back.
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("ALTER TABLE InstanciaDB RENAME TO InstanciaDBAparte")));
  EXPECT_FALSE(InstanciaDB::AsegurarInstanciaDB(db_));
  EXPECT_FALSE(mensajes_.preguntas().empty()) << "the failed insert is shown";
  EXPECT_TRUE(InstanciaDB::ObtenerInstanciaDB(db_).isEmpty());

  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("ALTER TABLE InstanciaDBAparte RENAME TO InstanciaDB")));
  EXPECT_FALSE(InstanciaDB::ObtenerInstanciaDB(db_).isEmpty());
}

// The test server runs on this computer; SQLite runs in this process.
TEST_P(PruebaInstanciaDB, ElServidorDePruebaEsEsteEquipo) {
  EXPECT_TRUE(InstanciaDB::EsServidorBaseDatos(db_, true));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(PruebaInstanciaDB);

TEST(InstanciaDB, NuevoGUIDEnLaFormaDelRegistro) {
  const QString a = InstanciaDB::NuevoGUID();
  // 32 hexadecimal digits, 4 hyphens and 2 braces make 38.
  EXPECT_EQ(a.size(), 38);
  EXPECT_TRUE(kFormaGUID.match(a).hasMatch()) << a.toStdString();
  EXPECT_NE(a, InstanciaDB::NuevoGUID());
}

TEST(InstanciaDB, NombreDelServidorFrenteAlLocal) {
  struct Caso {
    const char* servidor;
    const char* local;
    bool igual;
  };
  // Blanks at the ends and letter case are ignored. An empty name matches nothing, not even
  // another empty one, so two unknown names are not taken for the same computer.
  const Caso casos[] = {
      {"SERVIDOR01 ", "servidor01", true},
      {"  caja ", "CAJA", true},
      {"servidor01", "servidor02", false},
      {"", "", false},
      {"   ", "", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(InstanciaDB::MismoEquipo(QString::fromUtf8(c.servidor), QString::fromUtf8(c.local)), c.igual)
        << c.servidor << " / " << c.local;
}

TEST(InstanciaDB, ElNombreLocalEsElDelSistema) {
  EXPECT_FALSE(InstanciaDB::NombreEquipoLocal().isEmpty());
  // A name taken from a system buffer together with its terminator would contain this character
  // and never equal the server's.
  EXPECT_FALSE(InstanciaDB::NombreEquipoLocal().contains(QChar(u'\0')));
}

}  // namespace
