#pragma once
// A fresh database of each engine made from the shipped scripts, with two
// companies and their branches, points and the code under test on the
// station's own connection (on MariaDB under a daily login the program
// creates). The session's company and branch are the test's to change.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "clsDB.h"

// The session's company and branch as the test sets them.
class CompaniaDeSesion : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override { return d; }
  typeDatosCompania d;
};

class PruebaServidorWeb : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("srvweb"), conexion_, error))
        << error.toStdString();
    punto_.Conexion(conexion_);
    for (const char* inv : {"INV1", "INV2"})
      sql(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES (?, 'x')"), {inv});
    sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('C1', 'x')"));
    sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('C''2', 'x')"));
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('C1', 'S1', 'INV1')"));
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('C''2', 'S''2', 'INV2')"));
    sesion("C1", "S1");
    PrestarServicio<ServiciosCompania>(&compania_);
  }
  void TearDown() override {
    PrestarServicio<ServiciosCompania>(nullptr);
    punto_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sesion(const char* compania, const char* sede) {
    compania_.d.idCompania = QString::fromUtf8(compania);
    compania_.d.idCompaniaSede = QString::fromUtf8(sede);
  }
  void punto(const char* id, const char* compania, const char* sede, bool recibePedidos = false,
             const char* descripcion = "Tienda") {
    sql(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, idCompania, idSedeCompania, "
                       "PtoVelmoraRecibePedidosInventario) VALUES (?, ?, ?, ?, ?)"),
        {id, descripcion, compania, sede, recibePedidos ? 1 : 0});
  }
  void variable(const char* id) {
    sql(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (?, 0, 0)"), {id});
  }
  // A date as both engines store it.
  static QString fecha(const QDateTime& f) { return f.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

  // A statement of the fixture with its values bound.
  void sql(const QString& s, const QVariantList& p = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : p) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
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

  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB punto_;
  CompaniaDeSesion compania_;
};
