// Backups and restores of a database a hosting provider prepared: one
// database and one login with every right on it and none elsewhere. The
// program fills it through that login (the real scripts, with their views,
// triggers and foreign keys) and backs it up and restores it with that same
// login, which may make no other database: the archive is loaded into the
// database itself under names of the restore's own and swapped in. The
// server's root only prepares what the provider prepares and looks on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <utility>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AperturaConexion.h"
#include "ArchivoRespaldoDePrueba.h"
#include "ArchivoZip.h"
#include "BaseConSuLogin.h"
#include "BaseRespaldable.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "ReconocimientoBaseDatos.h"
#include "RespaldoMariaDB.h"
#include "RestauracionMatadaEnPaso.h"
#include "ServidorMariaDB.h"
#include "UbicacionScripts.h"
#include "clsManejadorRespaldo.h"

namespace {

class RestauracionAlojada : public ::testing::Test {
 protected:
  void SetUp() override {
    VELMORA_REQUIERE_MARIADB();
    // What the provider prepares: the database and its one login.
    static int n = 0;
    ++n;
    ASSERT_NO_FATAL_FAILURE(alojada_.Crear(QStringLiteral("Alojada_%1_%2").arg(getpid()).arg(n),
                                           QStringLiteral("aloj_%1_%2").arg(getpid()).arg(n)));
    admin_ = alojada_.admin();
    base_ = alojada_.base();
    login_ = alojada_.login();
    cadena_ = alojada_.cadena();
    // The program fills it through that login, once asked.
    ASSERT_NO_FATAL_FAILURE(alojada_.PrepararConElPrograma(mensajes_));
    mensajes_.limpiar();
    QSqlError e;
    ASSERT_TRUE(AperturaConexion::abrir(db_, QStringLiteral("alojada_diaria"), cadena_, &e))
        << AperturaConexion::textoError(e).toStdString();
    // The fault lives in views, triggers and foreign keys: the database has
    // all three.
    ASSERT_GT(claves().size(), 0);
    ASSERT_GT(disparadores().size(), 0);
    ASSERT_GT(vistas().size(), 0);
    ejecutarPrueba(db_, QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) "
                                       "VALUES ('PRUEBA_RESPALDO', 1, 'Ñandú O''Brien \\\\ barra', 7)"));
    ejecutarPrueba(db_, QStringLiteral("INSERT INTO InstanciaDB (InstanciaDB) VALUES ('TIENDA-ALOJADA')"));

    m_.DatosCompania(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"));
    m_.SetPermisos(true, true);
    m_.EsperaBloqueo(5);
    ASSERT_TRUE(m_.SetCadenaConexion(cadena_, base_)) << m_.UltimoError().toStdString();
  }

  void TearDown() override {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("alojada_diaria"));
    admin_ = QSqlDatabase();
    alojada_.Quitar();
  }

  void admin(const QString& s) {
    QSqlQuery q(admin_);
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // One text per row of what the server says of the working database.
  QStringList filas(const QString& sql) {
    QSqlQuery q(admin_);
    q.prepare(sql);
    q.addBindValue(base_);
    QStringList r;
    if (q.exec())
      while (q.next()) r << q.value(0).toString();
    else
      ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return r;
  }
  QStringList disparadores() {
    return filas(QStringLiteral("SELECT CONCAT(TRIGGER_NAME, ' ', ACTION_TIMING, ' ', EVENT_MANIPULATION, ' ', "
                                "EVENT_OBJECT_TABLE, ' ', ACTION_STATEMENT) FROM information_schema.TRIGGERS WHERE "
                                "TRIGGER_SCHEMA = ? ORDER BY 1"));
  }
  QStringList vistas() {
    return filas(QStringLiteral("SELECT CONCAT(TABLE_NAME, ' ', SECURITY_TYPE) FROM information_schema.VIEWS WHERE "
                                "TABLE_SCHEMA = ? ORDER BY 1"));
  }
  // Every foreign key by its name, its table, what it references and what
  // it does on a change.
  QStringList claves() {
    return filas(QStringLiteral("SELECT CONCAT(CONSTRAINT_NAME, ' ', TABLE_NAME, ' ', REFERENCED_TABLE_NAME, ' ', "
                                "UPDATE_RULE, ' ', DELETE_RULE) FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE "
                                "CONSTRAINT_SCHEMA = ? ORDER BY 1"));
  }
  QStringList tablas() {
    return filas(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? ORDER BY 1"));
  }
  // What a restore made and left behind: its tables in the database, or
  // any database beside it.
  QStringList restos() {
    QStringList r = filas(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND "
                                         "TABLE_NAME LIKE 'vr%'"));
    QSqlQuery q(admin_);
    q.exec(QStringLiteral("SHOW DATABASES"));
    while (q.next())
      if (q.value(0).toString().startsWith(base_ + u'_', Qt::CaseInsensitive)) r << q.value(0).toString();
    return r;
  }
  struct Estado {
    Huella datos;
    QStringList tablas, vistas, disparadores, claves;
    bool operator==(const Estado& o) const {
      return datos == o.datos && tablas == o.tablas && vistas == o.vistas && disparadores == o.disparadores &&
             claves == o.claves;
    }
  };
  Estado estado() {
    db_.close();
    EXPECT_TRUE(db_.open());
    return Estado{huellaDe(db_), tablas(), vistas(), disparadores(), claves()};
  }
  friend void PrintTo(const Estado& e, std::ostream* os) {
    *os << e.tablas.size() << " tables, " << e.vistas.size() << " views, " << e.disparadores.size() << " triggers, "
        << e.claves.size() << " foreign keys";
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  BaseConSuLogin alojada_{QStringLiteral("admin_alojada")};
  QSqlDatabase admin_;
  QSqlDatabase db_;
  QString base_, login_, cadena_;
  clsManejadorRespaldo m_;
};

TEST_F(RestauracionAlojada, ItsOneLoginRestoresTheDatabaseExactlyWithItsViewsTriggersAndForeignKeys) {
  // The login may make no other database.
  {
    QSqlDatabase solo;
    QSqlError e;
    ASSERT_TRUE(AperturaConexion::abrir(solo, QStringLiteral("alojada_sola"), cadena_, &e));
    QSqlQuery q(solo);
    EXPECT_FALSE(q.exec(QStringLiteral("CREATE DATABASE `%1_otra`").arg(base_)));
    solo.close();
    solo = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("alojada_sola"));
  }
  const Estado antes = estado();
  m_.Password(QStringLiteral("clave"));
  ASSERT_TRUE(m_.Respaldar()) << m_.UltimoError().toStdString();
  const QString hecho = m_.UltimoArchivo();

  ejecutarPrueba(db_, QStringLiteral("DELETE FROM Valores WHERE idVariable = 'PRUEBA_RESPALDO'"));
  ejecutarPrueba(db_, QStringLiteral("UPDATE Valores SET ValorLargo = ValorLargo + 1 WHERE idVariable = 'DBVERSION'"));
  ASSERT_NE(huellaDe(db_), antes.datos);

  ASSERT_TRUE(m_.Restaurar(hecho)) << m_.UltimoError().toStdString();
  EXPECT_EQ(estado(), antes);
  EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
  for (const QString& v : vistas()) EXPECT_TRUE(v.endsWith(QStringLiteral(" INVOKER"))) << v.toStdString();
  EXPECT_TRUE(mensajes_.preguntas().empty()) << mensajes_.ultima().texto.toStdString();

  // A restored trigger keeps moving the row versions of its table, for the
  // shop's login.
  QString tabla;
  for (const QString& d : disparadores()) {
    const QStringList partes = d.split(u' ');
    if (partes.size() < 4 || !partes[0].endsWith(QStringLiteral("_RWVS"), Qt::CaseInsensitive)) continue;
    QSqlQuery c(db_);
    if (c.exec(QStringLiteral("SELECT COUNT(*) FROM ") + partes[3]) && c.next() && c.value(0).toInt() > 0) {
      tabla = partes[3];
      break;
    }
  }
  ASSERT_FALSE(tabla.isEmpty());
  auto versiones = [&] {
    QSqlQuery v(db_);
    return v.exec(QStringLiteral("SELECT SUM(COALESCE(RWVS, 0)), COUNT(*) FROM ") + tabla) && v.next()
               ? std::pair<qint64, qint64>{v.value(0).toLongLong(), v.value(1).toLongLong()}
               : std::pair<qint64, qint64>{-1, -1};
  };
  const auto antesRWVS = versiones();
  ASSERT_TRUE(ejecutarPrueba(db_, QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET RWVS = RWVS")));
  EXPECT_EQ(versiones().first, antesRWVS.first + antesRWVS.second) << tabla.toStdString();

  // And its safety copy undoes it, the same way.
  ASSERT_TRUE(m_.Restaurar(m_.UltimaCopiaSeguridad())) << m_.UltimoError().toStdString();
  EXPECT_EQ(estado().claves, antes.claves);
  EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
}

// A restore killed at each of its steps: the working data is whole after
// it (its own, or the archive's once the tables changed places), and the
// next start puts back or finishes what the restore took off or had not
// made yet (views, triggers, foreign keys), removes the rest and tells it
// once.
TEST_F(RestauracionAlojada, KilledAtAnyStepItLeavesTheDataWholeAndTheNextStartCleansUp) {
  ASSERT_TRUE(m_.Respaldar(entorno_.ruta(QStringLiteral("matado.zip")))) << m_.UltimoError().toStdString();
  const QString hecho = m_.UltimoArchivo();
  const Estado respaldado = estado();
  struct Caso {
    const char* paso;
    bool restaurada;
  };
  for (const Caso& c : {Caso{"cargando", false}, Caso{"cargada", false}, Caso{"apartada", false},
                        Caso{"intercambiada", true}}) {
    SCOPED_TRACE(c.paso);
    ASSERT_TRUE(ejecutarPrueba(db_, QStringLiteral("UPDATE Valores SET ValorLargo = ValorLargo + 1 WHERE "
                                                   "idVariable = 'PRUEBA_RESPALDO'")));
    const Estado propio = estado();
    ASSERT_NE(propio.datos, respaldado.datos);
    ASSERT_TRUE(RestauracionMatadaEnPaso(c.paso, [&] { m_.Restaurar(hecho, false); }));
    // The dead session's locks are free once the server saw it go. Before
    // the archive loads nothing is there yet.
    const bool dejo = !restos().isEmpty();
    EXPECT_EQ(dejo, std::string(c.paso) != "cargando") << restos().join(u' ').toStdString();
    QStringList quitados;
    for (int i = 0; i < 50 && quitados.isEmpty() && dejo; ++i) {
      quitados = clsManejadorRespaldo::LimpiarRestauracionesInterrumpidas(cadena_, base_);
      if (quitados.isEmpty()) QThread::msleep(100);
    }
    EXPECT_EQ(quitados.isEmpty(), !dejo);
    EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
    EXPECT_TRUE(clsManejadorRespaldo::LimpiarRestauracionesInterrumpidas(cadena_, base_).isEmpty()) << "told once";
    const Estado despues = estado();
    EXPECT_EQ(despues.tablas, propio.tablas);
    EXPECT_EQ(despues.vistas, propio.vistas);
    EXPECT_EQ(despues.disparadores, propio.disparadores);
    EXPECT_EQ(despues.claves, propio.claves);
    EXPECT_EQ(despues.datos, c.restaurada ? respaldado.datos : propio.datos);
  }
}

// What cannot be restored here changes nothing and leaves nothing: another
// database's archive is told first and declined, a dump cut short and one
// that reaches for another database are refused in one sentence.
TEST_F(RestauracionAlojada, WhatCannotBeRestoredChangesNothing) {
  const QString hecho = entorno_.ruta(QStringLiteral("hecho.zip"));
  ASSERT_TRUE(m_.Respaldar(hecho)) << m_.UltimoError().toStdString();
  QByteArray manifiesto, volcado;
  {
    ArchivoZip zip;
    ASSERT_EQ(zip.Leer(hecho, QStringLiteral("Respaldo.ini"), manifiesto, 1 << 20), ArchivoZip::kExito);
    ASSERT_EQ(zip.Leer(hecho, QStringLiteral("RespaldoDB.sql"), volcado, 1 << 28), ArchivoZip::kExito);
  }
  auto archivo = [&](const char* nombre, const QByteArray& texto) {
    const QString ruta = entorno_.ruta(QString::fromLatin1(nombre));
    EXPECT_EQ(EscribirArchivoRespaldo(ruta, manifiesto, texto), ArchivoZip::kExito);
    return ruta;
  };
  const qsizetype mitad = volcado.indexOf('\n', volcado.size() / 2) + 1;
  // Between two statements: where one that reaches for another database
  // would run.
  const qsizetype entre = volcado.indexOf("\nDROP TABLE IF EXISTS", mitad) + 1;
  ASSERT_GT(entre, 0);
  struct Caso {
    const char* nombre;
    QString archivo;
    const char* dice;
  };
  const QList<Caso> casos{
      {"cut short", archivo("cortado.zip", volcado.left(mitad)), "incompleto"},
      {"reaching for another database",
       archivo("otra.zip", volcado.left(entre) + "USE `mysql`;\nDROP TABLE IF EXISTS `valores`;\n" + volcado.mid(entre)),
       "no se puede restaurar en esta base de datos"},
  };
  ejecutarPrueba(db_, QStringLiteral("DELETE FROM Valores WHERE idVariable = 'PRUEBA_RESPALDO'"));
  const Estado antes = estado();
  m_.Password(QString());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_FALSE(m_.Restaurar(c.archivo));
    EXPECT_TRUE(m_.UltimoError().contains(QString::fromUtf8(c.dice))) << m_.UltimoError().toStdString();
    EXPECT_FALSE(m_.UltimoError().contains(u'\n')) << m_.UltimoError().toStdString();
    EXPECT_EQ(estado(), antes);
    EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
    EXPECT_TRUE(m_.UltimaCopiaSeguridad().isEmpty());
  }

  // Another database's archive: the person is asked first, and a No
  // changes nothing.
  ejecutarPrueba(db_, QStringLiteral("UPDATE InstanciaDB SET InstanciaDB = 'OTRA-TIENDA'"));
  const Estado otra = estado();
  mensajes_.limpiar();
  mensajes_.responder(vb::No);
  EXPECT_FALSE(m_.Restaurar(hecho));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("es un respaldo de otra base de datos")))
      << mensajes_.ultima().texto.toStdString();
  EXPECT_EQ(estado(), otra);
  EXPECT_TRUE(restos().isEmpty()) << restos().join(u' ').toStdString();
}

}  // namespace
