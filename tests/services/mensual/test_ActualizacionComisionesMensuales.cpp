// A database made before the monthly commissions is brought up to date:
// the rules, the monthly rows with their one-row-per-key rule and the
// calculation headers are made, the card enters the permission tree once,
// and the version runs again without harm.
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

// Builds a database from a copy of the shipped scripts with three of them left out, then updates
// it from the full script folder and checks what the update added. crearAnterior must run first:
// it fills the temporary folder, creates the database through creador_ and leaves the version at
// 46. actualizar then works on the same connection db() with an executor of its own. Both use
// ASSERT, which only leaves the helper itself, so the test asks HasFatalFailure after each one.
class ActualizacionMensual : public PruebaConMotor {
 protected:
  void TearDown() override {
    creador_.reset();
    PruebaConMotor::TearDown();
  }
  std::unique_ptr<EjecutorAccionesSQL> ejecutor(const QString& carpeta) {
    auto e = std::make_unique<EjecutorAccionesSQL>(db(), carpeta);
    e->DatabaseEstaCreadaYEnBlanco = true;
    e->NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    return e;
  }
  // The three files left out hold the monthly tables, their defaults and the updates, so nothing
  // in the copied folder can bring the new tables in early.
  void crearAnterior() {
    const QStringList fuera = {QStringLiteral("schema_35m_comisionesmensuales.cm"),
                               QStringLiteral("defaults_35m_comisionesmensuales.cm"), QStringLiteral("updates.cm")};
    const QString origen = UbicacionScripts::Carpeta();
    const QString c = antigua_.path() + u'/';
    for (const QString& n : QDir(origen).entryList({QStringLiteral("*.cm")}, QDir::Files))
      if (!fuera.contains(n)) ASSERT_TRUE(QFile::copy(origen + n, c + n)) << n.toStdString();
    // Truncate drops whatever defaults.cm was copied, which leaves the DBVERSION row as its whole
    // content. The file is closed before the executor reads the folder, so that the text is on
    // disk by then.
    QFile f(c + QStringLiteral("defaults.cm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (N'DBVERSION', 1, 46)\nGO\n");
    f.close();
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  }
  void actualizar() {
    auto e = ejecutor(UbicacionScripts::Carpeta());
    ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
    EXPECT_GE(e->LeerVersionDB(), 48);
  }
  bool ejecutar(const QString& s) {
    QSqlQuery q(db());
    return q.exec(s);
  }
  // A failed query gives -1, so a missing table is never taken for an empty one.
  int contar(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return -1;
    return q.value(0).toInt();
  }

  QTemporaryDir antigua_;
  std::unique_ptr<EjecutorAccionesSQL> creador_;
};

TEST_P(ActualizacionMensual, LasTablasYElPermisoLleganUnaVez) {
  crearAnterior();
  if (HasFatalFailure()) return;
  // The query has to fail here: it proves that the old database really lacks the table.
  EXPECT_FALSE(ejecutar(QStringLiteral("SELECT COUNT(*) FROM CalculosDeComisionesMensuales")));
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    SCOPED_TRACE(vuelta);
    // The second round goes back to 46 with the tables already in place, so the same steps meet
    // their own earlier work.
    if (vuelta == 1)
      ASSERT_TRUE(ejecutar(QStringLiteral("UPDATE Valores SET ValorLargo = 46 WHERE idVariable = 'DBVERSION'")));
    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DetalleArbol WHERE idModulo = 'VELMORA' AND idCategoria = "
                                    "20090")),
              1);
    // Zero means that the table exists and is empty; a missing one would give -1.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ecTablaComisionTag")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CalculosComisiones")), 0);
  }
  const QString fila = QStringLiteral(
      "INSERT INTO CalculosDeComisionesMensuales (idCompania, TipoBeneficiario, Sobre, CodigoBeneficiario, Anno, Mes, "
      "Concepto, FechaGeneracion, Fecha) VALUES ('C1', 2, 0, 'CLI-A', 2026, 10, 'COMISION A', '%1', "
      "'2026-10-01 00:00:00')");
  EXPECT_TRUE(ejecutar(fila.arg(QStringLiteral("2026-11-01 08:00:00"))));
  // Another run's row for the same key is refused, whatever the case.
  EXPECT_FALSE(ejecutar(fila.arg(QStringLiteral("2026-11-02 08:00:00")).replace(QStringLiteral("COMISION A"),
                                                                                  QStringLiteral("comision a"))));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CalculosDeComisionesMensuales")), 1);
}

VELMORA_EN_CADA_MOTOR(ActualizacionMensual);

}  // namespace
