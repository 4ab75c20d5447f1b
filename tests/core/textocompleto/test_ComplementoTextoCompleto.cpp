// The full-text indexes come with the database the set-up creates, on the
// creating connection: an embedded database made at a first start, and an
// empty server database an administrator prepared (a database and a login
// with every right on it) filled through that login by the wizard's engine.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

#include "CadenaConexion.h"
#include "ConexionTemporal.h"
#include "EntornoTemporal.h"
#include "InstalacionTemporal.h"
#include "MensajesGuionados.h"
#include "ReconocimientoBaseDatos.h"
#include "ServidorMariaDB.h"
#include "UbicacionScripts.h"
#include "clsZelDBCnxManager.h"
#include "textocompleto/ComplementoTextoCompleto.h"

namespace {

// Checks which ways of preparing a database give it its full-text indexes. The fixture registers
// complemento as the add-on for created databases, the tests call the set-up's functions, and
// contar() then asks the engine's own catalogue what is there. It returns -1 when a query fails,
// so a broken query is not taken for a count of 0. The two server tests use the connection raiz to
// make logins and to count, apart from the login under test.
int contar(QSqlDatabase db, const QString& sql) {
  QSqlQuery q(db);
  return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

// The member order matters: instalado refers to complemento, so it is built after it and destroyed
// before it.
class ComplementoInstalado : public PruebaConEntorno {
 protected:
  ComplementoTextoCompleto complemento;
  InstalacionTemporal<IComplementoBaseCreada> instalado{complemento};
  MensajesGuionados mensajes;
};

// The file is opened again on a connection of the test's own, so the indexes found are stored in
// it. On SQLite each index is an object of its own named after its table, such as
// Items_VelmoraFTS, so exactly one entry must bear the name.
TEST_F(ComplementoInstalado, TheEmbeddedDatabaseIsCreatedWithItsIndexes) {
  const QString archivo = entorno.ruta(QStringLiteral("nueva.db"));
  QString error;
  ASSERT_TRUE(clsZelDBCnxManager::CrearBaseEmbebida(archivo, UbicacionScripts::Carpeta(), &error))
      << error.toStdString();
  ConexionTemporal cnx(QStringLiteral("prueba_fts"));
  ASSERT_TRUE(cnx.Abrir(QStringLiteral("Provider=QSQLITE;Data Source=") + archivo, QString()));
  for (const char* t : {"Items", "Clientes"})
    EXPECT_EQ(contar(cnx.db(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = '%1_VelmoraFTS'")
                                   .arg(QLatin1String(t))),
              1)
        << t;
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(ComplementoInstalado, AnEmptyServerDatabaseFilledThroughItsOwnLoginGetsItsIndexes) {
  VELMORA_REQUIERE_MARIADB();
  auto& servidor = ServidorMariaDB::compartido();
  QString error;
  const QString base = servidor.crearBaseDeDatos(&error);
  ASSERT_FALSE(base.isEmpty()) << error.toStdString();
  // The process number keeps the logins of two runs on the same server apart.
  const QString login = QStringLiteral("tienda_") + QString::number(QCoreApplication::applicationPid());
  ConexionTemporal raiz(QStringLiteral("prueba_raiz"));
  CadenaConexion c;
  c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
  c.establecer(QStringLiteral("Socket"), servidor.socket());
  c.establecer(QStringLiteral("User ID"), servidor.usuario());
  ASSERT_TRUE(raiz.Abrir(c.texto(), QString()));
  // What an administrator does by hand, and nothing more.
  QSqlQuery q(raiz.db());
  // An assertion that fails further down ends the test before its cleanup, so a login with this
  // name may still exist.
  ASSERT_TRUE(q.exec(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(login)));
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE USER '%1'@'localhost' IDENTIFIED BY 'clave'").arg(login)));
  ASSERT_TRUE(q.exec(QStringLiteral("GRANT ALL ON `%1`.* TO '%2'@'localhost'").arg(base, login)));

  // The copy keeps the provider and the socket of the server; only the login, its password and the
  // database change.
  CadenaConexion suya = c;
  suya.establecer(QStringLiteral("User ID"), login);
  suya.establecer(QStringLiteral("Password"), QStringLiteral("clave"));
  suya.establecer(QStringLiteral("Database"), base);
  // The answer has to be waiting before the call, which asks whether to fill the empty database.
  mensajes.responder(vb::Yes);
  EXPECT_EQ(ReconocimientoBaseDatos::PrepararVaciaConSuLogin(suya.texto(), UbicacionScripts::Carpeta(), &error),
            ReconocimientoBaseDatos::Preparacion::Creada)
      << error.toStdString();
  ASSERT_EQ(mensajes.preguntas().size(), 1u) << "only the question whether to fill it";
  // The MariaDB catalogue holds one row for each column of an index, so an index over several
  // columns counts more than 1. Hence the test for more than zero.
  for (const char* t : {"Items", "Clientes"})
    EXPECT_EQ(contar(raiz.db(), QStringLiteral("SELECT COUNT(*) FROM information_schema.STATISTICS WHERE "
                                               "TABLE_SCHEMA = '%1' AND TABLE_NAME = '%2' AND INDEX_NAME = 'VelmoraFTS'")
                                    .arg(base, QLatin1String(t))) > 0,
              true)
        << t;
  // A database that is already this program's is left as it is.
  EXPECT_EQ(ReconocimientoBaseDatos::PrepararVaciaConSuLogin(suya.texto()), ReconocimientoBaseDatos::Preparacion::SinCambios);
  // Still the one question from the first call: the second call finds the database already
  // prepared and does not ask.
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  q.exec(QStringLiteral("DROP USER '%1'@'localhost'").arg(login));
  servidor.eliminarBaseDeDatos(base);
}

// A server database made before the set-up made its indexes gets them the
// next time the set-up meets it with schema rights (the wizard linking to
// it, this computer's server prepared again), never through the daily login.
TEST_F(ComplementoInstalado, AnOlderServerDatabaseGetsItsIndexesFromTheSetUpOnly) {
  VELMORA_REQUIERE_MARIADB();
  auto& servidor = ServidorMariaDB::compartido();
  QString error;
  const QString base = servidor.crearBaseDeDatos(&error);
  ASSERT_FALSE(base.isEmpty()) << error.toStdString();
  CadenaConexion c;
  c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
  c.establecer(QStringLiteral("Socket"), servidor.socket());
  c.establecer(QStringLiteral("User ID"), servidor.usuario());
  ConexionTemporal raiz(QStringLiteral("prueba_raiz"));
  ASSERT_TRUE(raiz.Abrir(c.texto(), QString()));
  // Preparing asks once whether to fill the database. Later steps find it filled, which is why
  // they must run without a question.
  mensajes.responder(vb::Yes);
  ASSERT_TRUE(ReconocimientoBaseDatos::Preparar(raiz.db(), base, UbicacionScripts::Carpeta(), nullptr, &error))
      << error.toStdString();
  // Counts tables and not rows, since an index has one catalogue row per column. The result here
  // lies between 0 and 3.
  const QString indices = QStringLiteral("SELECT COUNT(DISTINCT TABLE_NAME) FROM information_schema.STATISTICS WHERE "
                                         "TABLE_SCHEMA = '%1' AND INDEX_NAME = 'VelmoraFTS'")
                              .arg(base);
  // Brings the database back to the state of one made without indexes. A DROP fails where the
  // index is already gone, as after the daily login's case, so the statements are not checked one
  // by one; the count that follows decides.
  auto quitarIndices = [&] {
    QSqlQuery q(raiz.db());
    for (const char* t : {"Items", "Clientes", "OrdenServiciosDetalle"})
      q.exec(QStringLiteral("ALTER TABLE `%1`.%2 DROP INDEX VelmoraFTS").arg(base, QLatin1String(t)));
    ASSERT_EQ(contar(raiz.db(), indices), 0);
  };
  const QString pid = QString::number(QCoreApplication::applicationPid());
  const QString diario = QStringLiteral("diario_") + pid, dueno = QStringLiteral("dueno_") + pid;
  QSqlQuery q(raiz.db());
  for (const QString& u : {diario, dueno}) {
    q.exec(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(u));
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE USER '%1'@'localhost' IDENTIFIED BY 'clave'").arg(u)));
  }
  // These rights cover rows only. Making an index needs rights on the schema, which this login
  // lacks and the other one has on this database.
  ASSERT_TRUE(q.exec(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON `%1`.* TO '%2'@'localhost'").arg(base, diario)));
  ASSERT_TRUE(q.exec(QStringLiteral("GRANT ALL ON `%1`.* TO '%2'@'localhost'").arg(base, dueno)));
  // Each call starts from a copy of c, so the values set for one login do not reach the next.
  auto cadenaDe = [&](const QString& login) {
    CadenaConexion s = c;
    s.establecer(QStringLiteral("User ID"), login);
    s.establecer(QStringLiteral("Password"), QStringLiteral("clave"));
    s.establecer(QStringLiteral("Database"), base);
    return s.texto();
  };
  struct Caso {
    const char* nombre;
    std::function<void()> paso;
    // How many of the three tables must hold an index once paso has run.
    int tablasConIndice;
  };
  const Caso casos[] = {
      {"the daily login leaves the schema alone",
       [&] { ReconocimientoBaseDatos::PrepararVaciaConSuLogin(cadenaDe(diario)); }, 0},
      {"a login with every right on it adds them",
       [&] { ReconocimientoBaseDatos::PrepararVaciaConSuLogin(cadenaDe(dueno)); }, 3},
      {"this computer's server prepared again adds them",
       [&] { ReconocimientoBaseDatos::Preparar(raiz.db(), base, UbicacionScripts::Carpeta()); }, 3},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Each case starts without indexes, so the 3 of one case cannot come from the one before.
    quitarIndices();
    mensajes.limpiar();
    caso.paso();
    EXPECT_EQ(contar(raiz.db(), indices), caso.tablasConIndice);
    EXPECT_TRUE(mensajes.preguntas().empty()) << mensajes.ultima().texto.toStdString();
  }
  // Logins belong to the server and not to the database, so deleting the database would leave them
  // behind.
  for (const QString& u : {diario, dueno}) q.exec(QStringLiteral("DROP USER '%1'@'localhost'").arg(u));
  servidor.eliminarBaseDeDatos(base);
}

}  // namespace
