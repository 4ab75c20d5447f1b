// The charts of accounts' tables on each engine: a new database has them
// with the built-in plan; a database of the version before gets them on
// upgrade, and the upgrade runs again without harm; an account a link
// names is kept by its key.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>

#include "EjecutorAccionesSQL.h"
#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"
#include "UltimaVersionEsquema.h"

namespace {

class EsquemaPlan : public PruebaEsquemaMotor {
 protected:
  QString planDEF() {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT Mascara FROM PlanesDeCuenta WHERE idPlan = 'DEF'")) || !q.next())
      return QStringLiteral("(no está)");
    return q.value(0).toString();
  }
  bool ejecuta(const QString& s) {
    QSqlQuery q(db());
    return q.exec(s);
  }
};

TEST_P(EsquemaPlan, UnaBaseNuevaTieneElPlanPredeterminadoYSusLlaves) {
  crearNueva();
  EXPECT_EQ(planDEF(), QStringLiteral("[0-9].[0-9][0-9].[0-9][0-9][0-9]."));
  ASSERT_TRUE(ejecuta(QStringLiteral("INSERT INTO PlanesDeCuentaDetalle (idPlan, idCuentaDetalle, "
                                     "idCuentaDetalleMostrar, Descripcion) VALUES ('DEF', '1.', '1', 'ACTIVO')")));
  // One code once per plan; no account of a plan that is not there.
  EXPECT_FALSE(ejecuta(QStringLiteral("INSERT INTO PlanesDeCuentaDetalle (idPlan, idCuentaDetalle) VALUES ('DEF', "
                                      "'1.')")));
  EXPECT_FALSE(ejecuta(QStringLiteral("INSERT INTO PlanesDeCuentaDetalle (idPlan, idCuentaDetalle) VALUES ('NOHAY', "
                                      "'1.')")));
  // A link names an account that is there, which it then keeps.
  EXPECT_FALSE(ejecuta(QStringLiteral("INSERT INTO PlanesDeCuentaDetalleEnlaces (idCompania, idPlan, Tipo, "
                                      "idCuentaDetalle) VALUES ('DEF', 'DEF', 1, '9.')")));
  ASSERT_TRUE(ejecuta(QStringLiteral("INSERT INTO PlanesDeCuentaDetalleEnlaces (idCompania, idPlan, Tipo, "
                                     "idCuentaDetalle) VALUES ('DEF', 'DEF', 1, '1.')")));
  EXPECT_FALSE(ejecuta(QStringLiteral("DELETE FROM PlanesDeCuentaDetalle WHERE idCuentaDetalle = '1.'")));
}

TEST_P(EsquemaPlan, UnaBaseAnteriorLasRecibeAlActualizarseYOtraVezNoFalla) {
  const QString c =
      copiarGuiones({QStringLiteral("schema_31a_plancuentas.cm"), QStringLiteral("defaults_31a_plancuentas.cm")});
  {
    QFile f(c + QStringLiteral("defaults.cm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString t = QString::fromUtf8(f.readAll());
    f.close();
    const QString actual = QStringLiteral("(N'DBVERSION', 1, %1)").arg(UltimaVersionEsquema());
    ASSERT_TRUE(t.contains(actual));
    t.replace(actual, QStringLiteral("(N'DBVERSION', 1, 28)"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(t.toUtf8());
  }
  auto vieja = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(vieja->CrearBaseDeDatos(descripcion)) << vieja->Log().toStdString();
  ASSERT_EQ(planDEF(), QStringLiteral("(no está)"));
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    auto e = ejecutor(UbicacionScripts::Carpeta());
    ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
    EXPECT_EQ(e->LeerVersionDB(), UltimaVersionEsquema());
    EXPECT_EQ(planDEF(), QStringLiteral("[0-9].[0-9][0-9].[0-9][0-9][0-9]."));
    if (vez == 0) {
      ASSERT_TRUE(ejecuta(QStringLiteral("INSERT INTO PlanesDeCuentaDetalle (idPlan, idCuentaDetalle) VALUES ('DEF', "
                                         "'1.')")));
    }
    ASSERT_TRUE(ejecuta(QStringLiteral("UPDATE Valores SET ValorLargo = 28 WHERE idVariable = 'DBVERSION'")));
  }
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM PlanesDeCuentaDetalle")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EsquemaPlan);
