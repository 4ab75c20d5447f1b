#pragma once
// A database of the shipped schema on each engine, filled through the
// administrator's connection, and the station that runs the ledger on a
// connection of its own: on MariaDB under the daily login the server's
// set-up makes (row rights only), on SQLite another connection to the file.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

#include "EstacionDiaria.h"
#include "EstacionEnHilo.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "computed/ContextoReporteTemporal.h"
#include "computed/ProgresoReporteTemporal.h"

class PruebaKardex : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("kardex"), conexion_, error))
        << error.toStdString();
    estacion.Conexion(conexion_);
  }
  void TearDown() override {
    estacion.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    diaria_.Cerrar(db());
    PruebaConMotor::TearDown();
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return QVariant(QStringLiteral("<no row>"));
    return q.value(0);
  }

  // Another connection of the station, opened on the calling thread.
  AbridorConexion otraConexion() {
    return [this](QSqlDatabase& c) {
      QString nombre;
      QString error;
      return diaria_.Conectar(c, nombre, error);
    };
  }

  // The context a run of the window gives its builder.
  static ContextoReporteTemporal contexto(clsDB& d, ProgresoReporteTemporal& p, int mes = 3, int anno = 2026) {
    ContextoReporteTemporal c(d, p);
    c.Compania = QStringLiteral("DEF");
    c.Inventario = QStringLiteral("DEF");
    c.opciones.Mes = mes;
    c.opciones.Anno = anno;
    return c;
  }

  clsDB estacion;
  EstacionDiaria diaria_;
  MensajesGuionados mensajes;

 private:
  QSqlDatabase conexion_;
};
