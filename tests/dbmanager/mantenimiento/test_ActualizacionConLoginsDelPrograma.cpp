// A server database made by an earlier version's scripts, as the program's
// own set-up made it (the daily login with data rights only, its backup
// login), brought up to date by a newer program started with the daily
// connection: the schema changes under the login that may change it, after
// a backup, and the daily login may then write the new tables and still
// changes no schema. Without such a login nothing is done and the update
// stays for the server computer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <unistd.h>

#include "AperturaConexion.h"
#include "ActualizadorBaseDatos.h"
#include "ConfiguracionServidorSQL.h"
#include "ConstructorCadenaConexion.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "GuionesDesdeVersion42.h"
#include "MensajesGuionados.h"
#include "ReconocimientoBaseDatos.h"
#include "ServidorMariaDB.h"
#include "UbicacionScripts.h"
#include "clsZelVuzazir.h"

namespace {

class ActualizacionConLoginsDelPrograma : public ::testing::Test {
 protected:
  void SetUp() override {
    VELMORA_REQUIERE_MARIADB();
    auto& servidor = ServidorMariaDB::compartido();
    auto& estado = EstadoDBCnxManager::actual();
    estado.NombreProducto = QStringLiteral("Velmora");
    estado.NombreCompania = QStringLiteral("Velmora Systems");
    estado.Vuzazir().EstablecerDatosCompania(estado.NombreCompania, estado.NombreProducto);
    // The server's administrator, for the set-up the root helper does and
    // for what the test looks at and cleans up; the upgrade never uses it.
    admin_ = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("admin_actualizacion"));
    admin_.setUserName(servidor.usuario());
    admin_.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + servidor.socket());
    ASSERT_TRUE(admin_.open()) << admin_.lastError().text().toStdString();

    // The scripts of version 41: the layouts after it left out.
    const QString origen = UbicacionScripts::Carpeta();
    for (const QString& n : QDir(origen).entryList({QStringLiteral("*.cm"), QStringLiteral("*.tsv")}, QDir::Files))
      if (!kGuionesDesde42.contains(n))
        ASSERT_TRUE(QFile::copy(QDir(origen).filePath(n), viejos_.filePath(n))) << n.toStdString();
    {
      QFile f(viejos_.filePath(QStringLiteral("defaults.cm")));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      QString t = QString::fromUtf8(f.readAll());
      f.close();
      const QRegularExpression version(QStringLiteral(R"(N'DBVERSION', 1, \d+\))"));
      ASSERT_TRUE(t.contains(version));
      t.replace(version, QStringLiteral("N'DBVERSION', 1, 41)"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(t.toUtf8());
    }

    static int n = 0;
    diaria_.BaseDatos = QStringLiteral("tienda_act_%1_%2").arg(getpid()).arg(++n);
    diaria_.Servidor = QStringLiteral("127.0.0.1");
    diaria_.Puerto = servidor.puerto();
    diaria_.Login = QStringLiteral("caja_") + diaria_.BaseDatos;
    diaria_.Clave = QStringLiteral("Diaria'1");
    mensajes_.responder(vb::Yes);
    const auto r = ConfiguracionServidorSQL::ConfigurarServidorLocal(admin_, diaria_, QStringLiteral("127.0.0.1"),
                                                                     viejos_.path());
    ASSERT_TRUE(r.exito) << r.error.toStdString();
    cadenaDiaria_ = r.cadena;

    // The account the set-up gives the person who prepared the server
    // (every right on the database, the grant option among them); on a
    // real server it comes in through the socket as that system user.
    instalador_ = QStringLiteral("inst_") + diaria_.BaseDatos.right(12);
    ASSERT_TRUE(admin(QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY 'Inst1'").arg(instalador_)));
    ASSERT_TRUE(admin(QStringLiteral("GRANT ALL PRIVILEGES ON `%1`.* TO '%2'@'127.0.0.1' WITH GRANT OPTION")
                          .arg(diaria_.BaseDatos, instalador_)));
    DatosServidorSQL d = diaria_;
    d.Login = instalador_;
    d.Clave = QStringLiteral("Inst1");
    ASSERT_TRUE(ConstructorCadenaConexion::Servidor(d, cadenaInstalador_));
  }

  void TearDown() override {
    ActualizadorBaseDatos::EstablecerFuenteAdministracion({});
    diaria_db_.close();
    diaria_db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("diaria_actualizacion"));
    if (admin_.isOpen()) {
      admin(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(diaria_.BaseDatos));
      for (const char* h : {"%", "localhost", "127.0.0.1"})
        for (const QString& u : {diaria_.Login, instalador_, diaria_.Login + QStringLiteral("_respaldo")})
          admin(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(u, QLatin1String(h)));
    }
    admin_.close();
    admin_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("admin_actualizacion"));
  }

  bool admin(const QString& sql) {
    QSqlQuery q(admin_);
    return q.exec(sql);
  }
  QSqlDatabase& diaria() {
    if (!diaria_db_.isOpen()) {
      diaria_db_ = QSqlDatabase();
      QSqlDatabase::removeDatabase(QStringLiteral("diaria_actualizacion"));
      QSqlError e;
      EXPECT_TRUE(AperturaConexion::abrir(diaria_db_, QStringLiteral("diaria_actualizacion"), cadenaDiaria_, &e))
          << AperturaConexion::textoError(e).toStdString();
    }
    return diaria_db_;
  }
  bool comoDiaria(const QString& sql) {
    QSqlQuery q(diaria());
    return q.exec(sql);
  }
  int version() {
    QSqlQuery q(admin_);
    return q.exec(QStringLiteral("SELECT ValorLargo FROM `%1`.Valores WHERE idVariable = 'DBVERSION'")
                      .arg(diaria_.BaseDatos)) &&
                   q.next()
               ? q.value(0).toInt()
               : -1;
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  QTemporaryDir viejos_;
  QSqlDatabase admin_;
  QSqlDatabase diaria_db_;
  DatosServidorSQL diaria_;
  QString cadenaDiaria_;
  QString instalador_;
  QString cadenaInstalador_;
};

TEST_F(ActualizacionConLoginsDelPrograma, TheDailyConnectionsUpgradeRunsUnderTheSetUpsLoginAndGrantsTheNewTables) {
  ASSERT_EQ(version(), 41);
  ASSERT_TRUE(comoDiaria(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) "
                                        "VALUES ('PRUEBA_ACTUALIZACION', 1, 'Ñandú', 7)")));
  EXPECT_FALSE(comoDiaria(QStringLiteral("SELECT idRol FROM RolesServicioPersonal"))) << "a table of a later layout";
  diaria_db_.close();

  // A workstation: no login here may change the schema; nothing is done.
  ActualizadorBaseDatos::EstablecerFuenteAdministracion([](const QString&, const QString&) { return QString(); });
  {
    ActualizadorBaseDatos a(cadenaDiaria_, diaria_.BaseDatos, UbicacionScripts::Carpeta());
    EXPECT_EQ(a.Actualizar(), ActualizadorBaseDatos::Resultado::SinPermiso);
    EXPECT_TRUE(a.Error().contains(QStringLiteral("equipo servidor"))) << a.Error().toStdString();
    EXPECT_FALSE(a.Error().contains(diaria_.Clave));
    EXPECT_TRUE(a.ArchivoRespaldo().isEmpty());
    EXPECT_EQ(version(), 41);
  }

  // The server computer: the set-up's account does it, after a backup.
  QStringList pedidas;
  ActualizadorBaseDatos::EstablecerFuenteAdministracion([&](const QString& cadena, const QString& base) {
    pedidas << base;
    EXPECT_EQ(cadena, cadenaDiaria_);
    return cadenaInstalador_;
  });
  ActualizadorBaseDatos a(cadenaDiaria_, diaria_.BaseDatos, UbicacionScripts::Carpeta());
  ASSERT_EQ(a.Actualizar(), ActualizadorBaseDatos::Resultado::Actualizada) << a.Error().toStdString()
                                                                           << a.Log().toStdString();
  EXPECT_EQ(pedidas, QStringList{diaria_.BaseDatos});
  EXPECT_TRUE(QFileInfo::exists(a.ArchivoRespaldo())) << a.ArchivoRespaldo().toStdString();
  EXPECT_EQ(version(), ReconocimientoBaseDatos::VersionScripts(UbicacionScripts::Carpeta()));

  // The rows stay; the daily login writes the new tables and still changes
  // no schema.
  QSqlQuery q(diaria());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT ValorTexto FROM Valores WHERE idVariable = 'PRUEBA_ACTUALIZACION'")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("Ñandú"));
  for (const char* sqlNuevo :
       {"INSERT INTO Personal (idPersonal, Nombre) VALUES ('P1', 'UNO')",
        "INSERT INTO RolesServicio (idRol, Descripcion) VALUES ('R1', 'ROL')",
        "INSERT INTO RolesServicioPersonal (idRol, idPersonal, ModoParticipacion, Monto, DeducirTDC) "
        "VALUES ('R1', 'P1', 1, 0.5, 0.5)",
        "UPDATE RolesServicioPersonal SET Monto = 0.25 WHERE idRol = 'R1'",
        // A Dominican shop's voucher series kept for taxpayers, and a
        // Panamanian RUC with its check digits in every tax-id column.
        "INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, Manual, TipoCliente) "
        "SELECT 0, idCompania, idSedeCompania, 'B01', 1, 0, 1 FROM Correlativo WHERE idDocumento = 0 AND "
        "Serie = 'DEF'",
        "UPDATE Companias SET RIF = '155596713-2-2015 DV 59'",
        "INSERT INTO Clientes (idCliente, Descripcion, RIF) VALUES ('155596713-2-2015', 'C', "
        "'155596713-2-2015 DV 59')",
        "INSERT INTO Proveedores (idProveedor, Descripcion, RIF) VALUES ('155596713-2-2015', 'P', "
        "'155596713-2-2015 DV 59')"}) {
    QSqlQuery w(diaria());
    EXPECT_TRUE(w.exec(QString::fromUtf8(sqlNuevo))) << sqlNuevo << ": " << w.lastError().text().toStdString();
  }
  EXPECT_FALSE(comoDiaria(QStringLiteral("CREATE TABLE Intrusa (id INT)")));
  EXPECT_FALSE(comoDiaria(QStringLiteral("ALTER TABLE RolesServicioPersonal ADD COLUMN Intrusa INT")));
  EXPECT_FALSE(comoDiaria(QStringLiteral("DELETE FROM BinariosAct")));

  // Started again, it finds the database current.
  ActualizadorBaseDatos otraVez(cadenaDiaria_, diaria_.BaseDatos, UbicacionScripts::Carpeta());
  EXPECT_EQ(otraVez.Actualizar(), ActualizadorBaseDatos::Resultado::AlDia) << otraVez.Error().toStdString();
}

}  // namespace
