#pragma once
// A fresh database of each engine made from the shipped scripts, with the
// external databases' card engine on the station's own connection (on
// MariaDB under a daily login the program creates).
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "cifrado/SecretosInstalacion.h"
#include "clsDB.h"

class PruebaDBExterna : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("dbext"), conexion_, error))
        << error.toStdString();
    estacionDB_.Conexion(conexion_);
    // The station's key as the test found it, so a test that replaces it
    // leaves it as it was.
    (void)SecretosInstalacion::sellar(QString());
    QFile f(SecretosInstalacion::rutaClave());
    if (f.open(QIODevice::ReadOnly)) clave_ = f.readAll();
  }
  void TearDown() override {
    if (!clave_.isEmpty()) {
      QFile f(SecretosInstalacion::rutaClave());
      if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(clave_);
    }
    estacionDB_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  // A statement of the fixture with its values bound.
  void sql(const QString& s, const QVariantList& p = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : p) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  bool intentar(const QString& s, const QVariantList& p = {}) {
    QSqlQuery q(db());
    if (!q.prepare(s)) return false;
    for (const QVariant& v : p) q.addBindValue(v);
    return q.exec();
  }
  // Each row as its columns joined by "|"; Null as "<null>".
  QStringList filas(const QString& s) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i)
        f << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  // The codes of the marked rows.
  QStringList activas() { return filas(QStringLiteral("SELECT idDBExterna FROM DBExterna WHERE Act = 1")); }
  void fila(const char* id, bool act = false, const QString& guardada = {}) {
    sql(QStringLiteral("INSERT INTO DBExterna (idDBExterna, Descripcion, CadenaConexion, Act) VALUES (?, 'X', ?, ?)"),
        {id, guardada, act ? 1 : 0});
  }

  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB estacionDB_;
  QByteArray clave_;
};
