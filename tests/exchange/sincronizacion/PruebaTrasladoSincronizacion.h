#pragma once
// The transfer export's shop (warehouse EXTERNO stands for RECEPCION of
// external database SUR, a second database of the same engine) with both
// sides reached as a workstation reaches them: this database on a
// station's own connection and SUR through its sealed DBExterna row, on
// MariaDB each under a daily login the program creates. The fixture's own
// statements go through the test's connections.
#include <QSqlDatabase>

#include "../../inventory/traslados_exporta/PruebaExportacion.h"
#include "CadenaConexion.h"
#include "EstacionDiaria.h"
#include "ServidorMariaDB.h"

class PruebaTrasladoSincronizacion : public PruebaExportacion {
 protected:
  void SetUp() override {
    PruebaExportacion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const bool mariadb = motor() == MotorPrueba::MariaDB;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), mariadb, QStringLiteral("trasl"), conexion_, error)) << error.toStdString();
    local_.Conexion(conexion_);
    if (!mariadb) return;
    QSqlDatabase remota;
    ASSERT_TRUE(estacionRemota_.Abrir(remota_->db(), true, QStringLiteral("trasr"), remota, error))
        << error.toStdString();
    ASSERT_FALSE(remota.userName().isEmpty());
    CadenaConexion c;
    c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
    c.establecer(QStringLiteral("Socket"), ServidorMariaDB::compartido().socket());
    c.establecer(QStringLiteral("User ID"), remota.userName());
    c.establecer(QStringLiteral("Password"), QStringLiteral("clave"));
    c.establecer(QStringLiteral("Database"), remota.databaseName());
    sql(QStringLiteral("DELETE FROM DBExterna WHERE idDBExterna = 'SUR'"));
    baseExterna(QStringLiteral("SUR"), c.texto());
  }
  void TearDown() override {
    local_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    if (remota_) estacionRemota_.Cerrar(remota_->db());
    PruebaExportacion::TearDown();
  }

  // Another station's connection to this database.
  bool otraEstacion(QSqlDatabase& c) {
    QString nombre, error;
    const bool ok = estacion_.Conectar(c, nombre, error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
  }

  EstacionDiaria estacion_;
  EstacionDiaria estacionRemota_;
  QSqlDatabase conexion_;
  clsDB local_;
};
