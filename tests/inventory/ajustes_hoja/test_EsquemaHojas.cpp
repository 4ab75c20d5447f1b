// The register of applied count sheets on each engine: one row per
// inventory and file digest, the server's date by default; a database of the
// layout before it gains the table on upgrading, takes the upgrade a second
// time and ends like a new one.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "PruebaEsquemaMotor.h"

namespace {

class EsquemaHojas : public PruebaEsquemaMotor {
 protected:
  // The scripts as they were before the register was kept, at version `v`.
  void crearAnterior(int v) {
    const QString c = copiarGuiones({QStringLiteral("schema_29b_hojasconteo.cm")});
    QString t = leer(c + QStringLiteral("defaults.cm"));
    const QRegularExpression version(QStringLiteral(R"(N'DBVERSION', 1, \d+\))"));
    ASSERT_TRUE(version.match(t).hasMatch());
    t.replace(version, QStringLiteral("N'DBVERSION', 1, %1)").arg(v));
    QFile s(c + QStringLiteral("defaults.cm"));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
    s.write(t.toUtf8());
    s.close();
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    ASSERT_FALSE(intentar("SELECT Digesto FROM AjusteInventarioHojas"));
  }

  void compruebaLlave() {
    const struct {
      const char* caso;
      const char* fila;  // Inv, Digesto, idArea, Renglones
      bool entra;
    } casos[] = {
        {"a sheet", "'DEF', 'aa11', 'P1', 3", true},
        {"the same file again", "'DEF', 'aa11', 'P2', 3", false},
        {"the same file in another inventory", "'INV2', 'aa11', 'P1', 3", true},
        {"another file", "'DEF', 'bb22', 'P1', 0", true},
        {"without an area", "'DEF', 'cc33', NULL, 0", false},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.caso);
      EXPECT_EQ(intentar(QStringLiteral("INSERT INTO AjusteInventarioHojas (Inv, Digesto, idArea, Renglones) VALUES (%1)")
                             .arg(QString::fromLatin1(c.fila))),
                c.entra);
    }
    // The date is the server's when none is given.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM AjusteInventarioHojas WHERE Fecha IS NOT NULL"), QStringList{"3"});
    EXPECT_TRUE(intentar("DELETE FROM AjusteInventarioHojas"));
  }
};

TEST_P(EsquemaHojas, UnaBaseNuevaTieneElRegistro) {
  crearNueva();
  compruebaLlave();
}

TEST_P(EsquemaHojas, LaActualizacionCreaElRegistroYQuedaComoUnaNueva) {
  crearAnterior(25);
  actualizar();
  const QStringList actualizada = estructura();
  // Once more from the version before it: nothing fails, nothing changes,
  // nothing registered is lost.
  sql("INSERT INTO AjusteInventarioHojas (Inv, Digesto, idArea) VALUES ('DEF', 'dd44', 'P1')");
  sql("UPDATE Valores SET ValorLargo = 25 WHERE idVariable = 'DBVERSION'");
  actualizar();
  EXPECT_EQ(estructura(), actualizada);
  EXPECT_EQ(filas("SELECT Digesto FROM AjusteInventarioHojas"), QStringList{"dd44"});
  sql("DELETE FROM AjusteInventarioHojas");
  compruebaLlave();

  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  EXPECT_GT(nueva.size(), 100);
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

VELMORA_EN_CADA_MOTOR(EsquemaHojas);

}  // namespace
