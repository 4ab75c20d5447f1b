// The index of the purchase links by goods document, on each engine: a new
// database has it, a database of the layout before it gets it on upgrade,
// and the upgrade runs again without harm.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "UltimaVersionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

class EsquemaEnlaces : public PruebaEsquemaMotor {
 protected:
  // The columns of the index, "idMovimiento,Tipo"; empty when there is none.
  QString indice() {
    QSqlQuery q(db());
    const QString sql =
        motor() == MotorPrueba::SQLite
            ? QStringLiteral("SELECT name FROM pragma_index_info('IX_ComprasInventario_Movimiento') ORDER BY seqno")
            : QStringLiteral("SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                             "AND TABLE_NAME = 'ComprasInventario' AND INDEX_NAME = 'IX_ComprasInventario_Movimiento' "
                             "ORDER BY SEQ_IN_INDEX");
    EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    QStringList c;
    while (q.next()) c << q.value(0).toString();
    return c.join(QLatin1Char(','));
  }
};

TEST_P(EsquemaEnlaces, UnaBaseNuevaTieneElIndice) {
  auto e = ejecutor(UbicacionScripts::Carpeta());
  QString descripcion;
  ASSERT_TRUE(e->CrearBaseDeDatos(descripcion)) << e->Log().toStdString();
  EXPECT_EQ(indice(), QStringLiteral("idMovimiento,Tipo"));
}

TEST_P(EsquemaEnlaces, UnaBaseAnteriorLoRecibeAlActualizarseYOtraVezNoFalla) {
  // The scripts as they were at version 15: no index.
  const QString origen = UbicacionScripts::Carpeta();
  const QString c = copiarGuiones({QStringLiteral("schema_26c_enlacescompras.cm")});
  {
    QFile f(c + QStringLiteral("defaults.cm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString t = QString::fromUtf8(f.readAll());
    f.close();
    const QString actual = QStringLiteral("(N'DBVERSION', 1, %1)").arg(UltimaVersionEsquema());
    ASSERT_TRUE(t.contains(actual));
    t.replace(actual, QStringLiteral("(N'DBVERSION', 1, 15)"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(t.toUtf8());
  }
  auto vieja = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(vieja->CrearBaseDeDatos(descripcion)) << vieja->Log().toStdString();
  ASSERT_EQ(indice(), QString());
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    auto e = ejecutor(origen);
    ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
    EXPECT_EQ(e->LeerVersionDB(), UltimaVersionEsquema());
    EXPECT_EQ(indice(), QStringLiteral("idMovimiento,Tipo"));
    // Back to 15: the version runs again over what it made.
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Valores SET ValorLargo = 15 WHERE idVariable = 'DBVERSION'")));
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EsquemaEnlaces);
