// A database of the version before the commission payments is brought up
// to date: the payments table numbers its rows and the database dates
// them; the version runs again without harm. A new database has the same.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

#include "EjecutorAccionesSQL.h"
#include "PruebaConMotor.h"
#include "UbicacionScripts.h"

namespace {

// Builds a database out of a private copy of the scripts, optionally without what belongs to the
// payments, and then updates it from the shipped folder. Both paths end in the same check,
// pagosNumeradosYFechados.
class EsquemaPagosComisiones : public PruebaConMotor {
 protected:
  void TearDown() override {
    // The executor was built on db(), so it is destroyed before the base class takes the fixture
    // down.
    creador_.reset();
    PruebaConMotor::TearDown();
  }
  std::unique_ptr<EjecutorAccionesSQL> ejecutor(const QString& carpeta) {
    auto e = std::make_unique<EjecutorAccionesSQL>(db(), carpeta);
    e->DatabaseEstaCreadaYEnBlanco = true;
    // SQLite gets a null name; the other engine gets the name of the database that the connection
    // is on.
    e->NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    return e;
  }
  // The shipped scripts, without the payments' own when anterior.
  void crear(bool anterior) {
    // The two files are left out of the copy only. actualizar reads the shipped folder, so they
    // come back with the update.
    const QStringList fuera = anterior ? QStringList{QStringLiteral("schema_35p_pagoscomisiones.cm"),
                                                     QStringLiteral("updates.cm")}
                                       : QStringList{};
    const QString origen = UbicacionScripts::Carpeta();
    const QString c = carpeta_.path() + u'/';
    // A fatal assertion here returns from crear alone, which is why the tests ask HasFatalFailure
    // after calling it.
    for (const QString& n : QDir(origen).entryList({QStringLiteral("*.cm")}, QDir::Files))
      if (!fuera.contains(n)) ASSERT_TRUE(QFile::copy(origen + n, c + n)) << n.toStdString();
    if (anterior) {
      // Truncating the copied defaults leaves one row, version 46, so the update has something to
      // do. The shipped file is not touched.
      QFile f(c + QStringLiteral("defaults.cm"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (N'DBVERSION', 1, 46)\nGO\n");
    }
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  }
  void actualizar() {
    auto e = ejecutor(UbicacionScripts::Carpeta());
    ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
    // Starting at 46, the update must reach at least 47; a higher version passes too.
    EXPECT_GE(e->LeerVersionDB(), 47);
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Two payments inserted as the validation does: numbered in turn and
  // dated by the database.
  void pagosNumeradosYFechados() {
    sql(QStringLiteral("INSERT INTO PagosComisiones (idCompania, idPersonal) VALUES ('DEF', 'F')"));
    sql(QStringLiteral("INSERT INTO PagosComisiones (idCompania, idPersonal) VALUES ('DEF', 'G')"));
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT idPagoComision, FechaCreacion FROM PagosComisiones ORDER BY "
                                      "idPagoComision")));
    QList<int> ids;
    while (q.next()) {
      ids << q.value(0).toInt();
      EXPECT_FALSE(q.value(1).isNull());
      EXPECT_FALSE(q.value(1).toString().isEmpty());
    }
    // Fatal, because the two checks below index the list.
    ASSERT_EQ(ids.size(), 2);
    EXPECT_GT(ids[0], 0);
    EXPECT_EQ(ids[1], ids[0] + 1);
  }

  QTemporaryDir carpeta_;
  std::unique_ptr<EjecutorAccionesSQL> creador_;
};

TEST_P(EsquemaPagosComisiones, UnaBaseAnteriorRecibeLosPagos) {
  crear(true);
  if (HasFatalFailure()) return;
  QSqlQuery q(db());
  // The query has to fail: if the table were already there, the update would prove nothing.
  EXPECT_FALSE(q.exec(QStringLiteral("SELECT COUNT(*) FROM PagosComisiones")));
  actualizar();
  if (HasFatalFailure()) return;
  pagosNumeradosYFechados();
  // The version again, as after a break half-way.
  sql(QStringLiteral("UPDATE Valores SET ValorLargo = 46 WHERE idVariable = 'DBVERSION'"));
  actualizar();
  QSqlQuery n(db());
  ASSERT_TRUE(n.exec(QStringLiteral("SELECT COUNT(*) FROM PagosComisiones")) && n.next());
  // The two payments from before the second run are still there, and no others: running the
  // version again neither empties the table nor builds it anew.
  EXPECT_EQ(n.value(0).toInt(), 2);
}

TEST_P(EsquemaPagosComisiones, UnaBaseNuevaTieneLosPagos) {
  crear(false);
  if (HasFatalFailure()) return;
  pagosNumeradosYFechados();
}

VELMORA_EN_CADA_MOTOR(EsquemaPagosComisiones);

}  // namespace
