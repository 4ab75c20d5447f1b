// Upgrades that break half-way: on SQLite one transaction undoes them, on
// MariaDB (whose DDL commits at once) the safety copy taken first is put
// back; either way the database is left at its old version.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "EstacionEnHilo.h"
#include "ActualizadorBaseDatos.h"
#include "ConexionDePrueba.h"
#include "EjecutorAccionesSQL.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "EsquemaDePrueba.h"
#include "PruebaConMotor.h"
#include "RespaldoDePrueba.h"
#include "UbicacionScripts.h"
#include "clsZelVuzazir.h"
#include "clsZelDBCnxManager.h"

namespace {

// Version 1 makes a table with rows (enough statements for the runner to
// commit at each version of a long script, were it allowed to); version 2
// makes another and then, when asked, breaks on a table that does not exist.
QByteArray guionActualizacion(bool fallaEnLaSegunda) {
  QByteArray g =
      "/*_____000*/\nGO\n"
      "CREATE TABLE Seccion1 (Id INT NOT NULL PRIMARY KEY)\nGO\n";
  for (int i = 1; i <= EjecutorAccionesSQL::kScriptLargo; ++i)
    g += "INSERT INTO Seccion1 (Id) VALUES (" + QByteArray::number(i) + ")\nGO\n";
  g += "/*_____001*/\nGO\n"
      "CREATE TABLE Seccion2 (Id INT NOT NULL PRIMARY KEY)\nGO\n"
      "UPDATE Clientes SET Nombre = 'Cambiado'\nGO\n";
  if (fallaEnLaSegunda) g += "INSERT INTO NoExiste (Id) VALUES (1)\nGO\n";
  g += "/*_____002*/\nGO\n";
  return g;
}

class ActualizacionConMotor : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    QSqlQuery q(db());
    for (const char* sql :
         {"CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, Tipo INT NOT NULL DEFAULT 0, "
          "ValorTexto VARCHAR(255) NULL, ValorLargo INT NOT NULL DEFAULT 0)",
          "INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES ('DBVERSION', 1, 0)",
          "CREATE TABLE Clientes (Codigo VARCHAR(10) NOT NULL PRIMARY KEY, Nombre VARCHAR(30) NOT NULL)",
          "INSERT INTO Clientes (Codigo, Nombre) VALUES ('C1', 'Original')"})
      ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << q.lastError().text().toStdString();
  }

  void TearDown() override {
    otra_ = QSqlDatabase();
    PruebaConMotor::TearDown();
  }

  void escribirGuion(bool falla) {
    QFile f(scripts_.filePath(QStringLiteral("updates.cm")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(guionActualizacion(falla));
  }

  ActualizadorBaseDatos::Resultado actualizar() {
    ActualizadorBaseDatos a(cadenaConexionDePrueba(motor(), db()).texto(), QString(), scripts_.path());
    const auto r = a.Actualizar();
    error_ = a.Error();
    return r;
  }

  // Read through a new connection: a restore drops the database the
  // fixture's own connection was using.
  int version() { return entero(QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = 'DBVERSION'")); }
  QString nombreCliente() {
    QSqlQuery q(otra());
    return q.exec(QStringLiteral("SELECT Nombre FROM Clientes WHERE Codigo = 'C1'")) && q.next() ? q.value(0).toString()
                                                                                              : QString();
  }
  bool existe(const QString& tabla) { return QSqlQuery(otra()).exec(QStringLiteral("SELECT 1 FROM ") + tabla); }
  int entero(const QString& sql) {
    QSqlQuery q(otra());
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
  }
  QSqlDatabase otra() {
    if (!otra_.isValid()) otra_ = base().abrirOtraConexion();
    return otra_;
  }

  EntornoTemporal entorno_;
  QTemporaryDir scripts_;
  QSqlDatabase otra_;
  QString error_;
};

TEST_P(ActualizacionConMotor, UnaActualizacionCompletaLlegaALaUltimaVersion) {
  RespaldoDePrueba respaldo;
  escribirGuion(false);
  EXPECT_EQ(actualizar(), ActualizadorBaseDatos::Resultado::Actualizada) << error_.toStdString();
  EXPECT_EQ(version(), 2);
  EXPECT_TRUE(existe(QStringLiteral("Seccion2")));
  EXPECT_EQ(nombreCliente(), QStringLiteral("Cambiado"));
  // Only the server needs the copy; a database already current needs none.
  EXPECT_EQ(respaldo.respaldos, motor() == MotorPrueba::MariaDB ? 1 : 0);
  EXPECT_EQ(actualizar(), ActualizadorBaseDatos::Resultado::AlDia);
  EXPECT_EQ(respaldo.respaldos, motor() == MotorPrueba::MariaDB ? 1 : 0);
}

TEST_P(ActualizacionConMotor, UnaActualizacionQueFallaAMitadDejaLaVersionAnterior) {
  RespaldoDePrueba respaldo;
  escribirGuion(true);
  EXPECT_EQ(actualizar(), ActualizadorBaseDatos::Resultado::Fallida);
  EXPECT_FALSE(error_.isEmpty());
  // Version 1 had been reached and recorded before the break: it is gone
  // with everything else.
  EXPECT_EQ(version(), 0);
  EXPECT_FALSE(existe(QStringLiteral("Seccion1")));
  EXPECT_FALSE(existe(QStringLiteral("Seccion2")));
  EXPECT_EQ(nombreCliente(), QStringLiteral("Original"));
  EXPECT_EQ(respaldo.restauraciones, motor() == MotorPrueba::MariaDB ? 1 : 0);

  // Mended script: the next run goes all the way.
  escribirGuion(false);
  EXPECT_EQ(actualizar(), ActualizadorBaseDatos::Resultado::Actualizada) << error_.toStdString();
  EXPECT_EQ(version(), 2);
}

VELMORA_EN_CADA_MOTOR(ActualizacionConMotor);

// The shipped upgrade of a database recorded at version 1, on a database
// the shipped scripts made: every later version runs over tables that
// already have what it adds, and the whole upgrade can run again.
class GuionEntregado : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
  }
  void TearDown() override {
    otra_ = QSqlDatabase();
    PruebaConEsquema::TearDown();
  }
  QSqlDatabase otra() {
    if (!otra_.isValid()) otra_ = base().abrirOtraConexion();
    return otra_;
  }
  int version() {
    QSqlQuery q(otra());
    return q.exec(QStringLiteral("SELECT ValorLargo FROM Valores WHERE idVariable = 'DBVERSION'")) && q.next()
               ? q.value(0).toInt()
               : -1;
  }
  bool existe(const QString& tabla) { return QSqlQuery(otra()).exec(QStringLiteral("SELECT 1 FROM ") + tabla); }

  EntornoTemporal entorno_;
  QSqlDatabase otra_;
};

TEST_P(GuionEntregado, PuedeCorrerDeNuevo) {
  RespaldoDePrueba respaldo;
  const QString carpeta = UbicacionScripts::Carpeta();
  const int ultima = version();
  ASSERT_GE(ultima, 2);
  ASSERT_TRUE(QSqlQuery(otra()).exec(QStringLiteral("DROP TABLE VelmoraMantenimiento")));
  for (int vez = 1; vez <= 2; ++vez) {
    ASSERT_TRUE(QSqlQuery(otra()).exec(QStringLiteral("UPDATE Valores SET ValorLargo = 1 WHERE idVariable = 'DBVERSION'")));
    ActualizadorBaseDatos a(cadenaConexionDePrueba(motor(), db()).texto(), QString(), carpeta);
    EXPECT_EQ(a.Actualizar(), ActualizadorBaseDatos::Resultado::Actualizada) << vez << a.Error().toStdString();
    EXPECT_TRUE(existe(QStringLiteral("VelmoraMantenimiento"))) << vez;
    EXPECT_EQ(version(), ultima) << vez;
  }
}

VELMORA_EN_CADA_MOTOR(GuionEntregado);

// What only the server has: the copy that must exist before anything runs,
// and the copy that cannot be put back.
class ActualizacionServidor : public ActualizacionConMotor {};

TEST_P(ActualizacionServidor, SinCopiaPreviaNadaCambia) {
  escribirGuion(false);
  RespaldoDePrueba respaldo;
  respaldo.fallarRespaldo = true;
  EXPECT_EQ(actualizar(), ActualizadorBaseDatos::Resultado::SinRespaldo);
  EXPECT_TRUE(error_.contains(QStringLiteral("disco lleno")));
  EXPECT_EQ(version(), 0);
  EXPECT_FALSE(existe(QStringLiteral("Seccion1")));
}

// The program's own backup manager (mariadb-dump into a zip, and the
// restore beside the working database that is then put in its place)
// takes the copy and puts it back.
TEST_P(ActualizacionServidor, ConElManejadorDeRespaldosVuelveALaVersionAnterior) {
  auto& estado = EstadoDBCnxManager::actual();
  estado.NombreCompania = QStringLiteral("Velmora Systems");
  estado.Vuzazir().EstablecerDatosCompania(estado.NombreCompania, estado.NombreProducto);
  escribirGuion(true);
  ActualizadorBaseDatos a(cadenaConexionDePrueba(motor(), db()).texto(), QString(), scripts_.path());
  EXPECT_EQ(a.Actualizar(), ActualizadorBaseDatos::Resultado::Fallida) << a.Error().toStdString();
  EXPECT_TRUE(QFileInfo::exists(a.ArchivoRespaldo())) << a.ArchivoRespaldo().toStdString();
  EXPECT_TRUE(a.ArchivoRespaldo().contains(QStringLiteral("_MARIADB_")));
  otra_ = QSqlDatabase();
  EXPECT_EQ(version(), 0);
  EXPECT_FALSE(existe(QStringLiteral("Seccion1")));
  EXPECT_FALSE(existe(QStringLiteral("Seccion2")));
  EXPECT_EQ(nombreCliente(), QStringLiteral("Original"));
}

TEST_P(ActualizacionServidor, CopiaQueNoVuelveSeDiceConSuRuta) {
  RespaldoDePrueba respaldo;
  respaldo.fallarRestauracion = true;
  escribirGuion(true);
  ActualizadorBaseDatos a(cadenaConexionDePrueba(motor(), db()).texto(), QString(), scripts_.path());
  EXPECT_EQ(a.Actualizar(), ActualizadorBaseDatos::Resultado::Danada);
  EXPECT_FALSE(a.ArchivoRespaldo().isEmpty());
  EXPECT_TRUE(a.Error().contains(a.ArchivoRespaldo()));
  EXPECT_TRUE(a.Error().contains(QStringLiteral("servidor caído")));
  // Each version is recorded as it is reached: the next run starts with
  // the version that broke.
  EXPECT_EQ(version(), 1);
}

TEST_P(ActualizacionServidor, DosEstacionesNoActualizanALaVez) {
  RespaldoDePrueba respaldo;
  escribirGuion(false);
  // The other station holds the database's upgrade lock.
  EnConexionPropia(base(), [&](clsDB& otraEstacion) {
    QSqlQuery q(otraEstacion.Conexion());
    q.prepare(QStringLiteral("SELECT GET_LOCK(?, 0)"));
    q.addBindValue(ActualizadorBaseDatos::NombreBloqueo(db().databaseName()));
    ASSERT_TRUE(q.exec() && q.next() && q.value(0).toInt() == 1);
    ActualizadorBaseDatos a(cadenaConexionDePrueba(motor(), db()).texto(), QString(), scripts_.path());
    a.EsperaBloqueoSegundos = 1;
    EXPECT_EQ(a.Actualizar(), ActualizadorBaseDatos::Resultado::Ocupada);
    EXPECT_EQ(respaldo.respaldos, 0);
    EXPECT_EQ(version(), 0);
    // Once it lets go, this one goes ahead.
    ASSERT_TRUE(QSqlQuery(otraEstacion.Conexion()).exec(QStringLiteral("DO RELEASE_ALL_LOCKS()")));
    EXPECT_EQ(a.Actualizar(), ActualizadorBaseDatos::Resultado::Actualizada) << a.Error().toStdString();
    EXPECT_EQ(version(), 2);
  });
}

INSTANTIATE_TEST_SUITE_P(Motores, ActualizacionServidor, ::testing::Values(MotorPrueba::MariaDB), NombreDeMotor());

// The whole run over the connection list: a connection that cannot be
// opened is told and skipped, the others are upgraded, and the pending
// update stays pending.
TEST_P(ActualizacionConMotor, LaListaSigueTrasUnaConexionQueNoAbre) {
  RespaldoDePrueba respaldo;
  MensajesGuionados mensajes;
  escribirGuion(false);
  auto& lista = EstadoDBCnxManager::actual().Conexiones;
  const auto anterior = lista.Lista;
  typeConexion rota;
  rota.Nombre = QStringLiteral("Rota");
  rota.CadenaConexion = QStringLiteral("Provider=QSQLITE;Data Source=") + entorno_.ruta(QStringLiteral("perdida.db"));
  typeConexion buena;
  buena.Nombre = QStringLiteral("Buena");
  buena.CadenaConexion = cadenaConexionDePrueba(motor(), db()).texto();
  lista.Lista = {rota, buena};
  UbicacionScripts::EstablecerCarpeta(scripts_.path());
  auto& zel = EstadoDBCnxManager::actual().Vuzazir();
  zel.Registro_SetValor(QString(), QStringLiteral("ActualizadorSQLPendiente"), QStringLiteral("x.sql"), eCadena);

  clsZelDBCnxManager m;
  EXPECT_TRUE(m.ActualizarDB());
  lista.Lista = anterior;
  UbicacionScripts::EstablecerCarpeta(QString());

  EXPECT_EQ(version(), 2);
  // The one that did not open is told; at the end, what was updated.
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_TRUE(mensajes.preguntas()[0].texto.contains(QStringLiteral("Rota")));
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("«Buena»: de la versión 0 a la 2.")))
      << mensajes.ultima().texto.toStdString();
  EXPECT_FALSE(mensajes.ultima().texto.contains(QStringLiteral("Rota")));
  // A missing embedded database is not made into an empty one.
  EXPECT_FALSE(QFileInfo::exists(entorno_.ruta(QStringLiteral("perdida.db"))));
  QVariant v;
  zel.Registro_GetValor(QString(), QStringLiteral("ActualizadorSQLPendiente"), v, eCadena, QString());
  EXPECT_EQ(v.toString(), QStringLiteral("x.sql"));
}

// What each run checked is told, one line a database: the upgrade made,
// and, on the next run, that the database already is at the scripts'
// version and nothing had to change (a batch run prints these lines).
TEST_P(ActualizacionConMotor, ElInformeDiceQueSeRevisoAunqueNoHubieraNadaQueHacer) {
  RespaldoDePrueba respaldo;
  MensajesGuionados mensajes;
  escribirGuion(false);
  auto& lista = EstadoDBCnxManager::actual().Conexiones;
  const auto anterior = lista.Lista;
  typeConexion buena;
  buena.Nombre = QStringLiteral("Buena");
  buena.CadenaConexion = cadenaConexionDePrueba(motor(), db()).texto();
  lista.Lista = {buena};
  UbicacionScripts::EstablecerCarpeta(scripts_.path());
  clsZelDBCnxManager m;
  EXPECT_TRUE(m.ActualizarDB());
  ASSERT_EQ(m.InformeActualizacion().size(), 1);
  EXPECT_TRUE(m.InformeActualizacion()[0].startsWith(QStringLiteral("«Buena»: de la versión 0 a la 2.")))
      << m.InformeActualizacion()[0].toStdString();
  mensajes.limpiar();
  EXPECT_TRUE(m.ActualizarDB());
  lista.Lista = anterior;
  UbicacionScripts::EstablecerCarpeta(QString());
  EXPECT_EQ(m.InformeActualizacion(),
            QStringList{QStringLiteral("«Buena»: ya está en la versión 2 de estos scripts; no había nada que actualizar.")});
  EXPECT_TRUE(mensajes.preguntas().empty()) << "a current database asks nobody";
}

// A first start: the connection template's embedded database is not made
// yet, so the update run has nothing to do there. It is not a failure that
// keeps the program from starting; any other missing file still is.
TEST_P(ActualizacionConMotor, LaBaseEmbebidaAunNoCreadaNoDetieneLaActualizacion) {
  RespaldoDePrueba respaldo;
  MensajesGuionados mensajes;
  escribirGuion(false);
  auto& lista = EstadoDBCnxManager::actual().Conexiones;
  const auto anterior = lista.Lista;
  const QString embebidaAnterior = lista.RutaBaseEmbebida;
  lista.RutaBaseEmbebida = entorno_.ruta(QStringLiteral("Velmora.db"));
  typeConexion primera;
  primera.Nombre = QStringLiteral("Esta computadora");
  primera.CadenaConexion = QStringLiteral("Provider=QSQLITE;Data Source=") + lista.RutaBaseEmbebida;
  typeConexion buena;
  buena.Nombre = QStringLiteral("Buena");
  buena.CadenaConexion = cadenaConexionDePrueba(motor(), db()).texto();
  lista.Lista = {primera, buena};
  UbicacionScripts::EstablecerCarpeta(scripts_.path());
  auto& zel = EstadoDBCnxManager::actual().Vuzazir();
  zel.Registro_SetValor(QString(), QStringLiteral("ActualizadorSQLPendiente"), QStringLiteral("x.sql"), eCadena);

  clsZelDBCnxManager m;
  EXPECT_TRUE(m.ActualizarDB());
  lista.Lista = anterior;
  lista.RutaBaseEmbebida = embebidaAnterior;
  UbicacionScripts::EstablecerCarpeta(QString());

  EXPECT_EQ(version(), 2);
  // Only what was done is told: the database to be made is not named.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("«Buena»: de la versión 0 a la 2.")))
      << mensajes.ultima().texto.toStdString();
  EXPECT_FALSE(mensajes.ultima().texto.contains(QStringLiteral("Esta computadora")));
  EXPECT_FALSE(QFileInfo::exists(entorno_.ruta(QStringLiteral("Velmora.db"))));
  QVariant v;
  zel.Registro_GetValor(QString(), QStringLiteral("ActualizadorSQLPendiente"), v, eCadena, QString());
  EXPECT_TRUE(v.toString().isEmpty());
}

}  // namespace
