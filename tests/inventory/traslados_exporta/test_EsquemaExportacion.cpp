// The origin of goods entries made from another database's transfers, on
// each engine: a database of the layout before it upgraded keeps its
// entries, ends with the tables of a new database and takes the upgrade a
// second time; on both, one transfer of one database makes one entry.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSqlRecord>

#include "PruebaEsquemaMotor.h"

namespace {

class EsquemaExportacion : public PruebaEsquemaMotor {
 protected:
  // The scripts as they were before the origin was kept, at version `v`.
  void crearAnterior(int v) {
    const QString c = copiarGuiones({QStringLiteral("schema_28c_exportacion.cm")});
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
    ASSERT_FALSE(db().record(QStringLiteral("IngresoMercancia")).contains(QStringLiteral("InstanciaDBOrigen")));
  }

  void compruebaLlave() {
    const struct {
      const char* caso;
      const char* fila;  // InstanciaDBOrigen, idTrasladoOrigen
      bool entra;
    } casos[] = {
        {"an entry from transfer 5 of database A", "'{A}', 5", true},
        {"the same transfer of the same database again", "'{A}', 5", false},
        {"transfer 5 of another database", "'{B}', 5", true},
        {"another transfer of database A", "'{A}', 6", true},
        {"an entry of no other database", "NULL, 5", true},
        {"and another one", "NULL, 5", true},
        {"entries of no transfer", "NULL, NULL", true},
        {"and another one", "NULL, NULL", true},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.caso);
      EXPECT_EQ(intentar(QStringLiteral("INSERT INTO IngresoMercancia (InstanciaDBOrigen, idTrasladoOrigen) VALUES "
                                        "(%1)")
                             .arg(QString::fromLatin1(c.fila))),
                c.entra);
    }
  }
};

TEST_P(EsquemaExportacion, UnaBaseNuevaTieneLaLlave) {
  crearNueva();
  compruebaLlave();
}

TEST_P(EsquemaExportacion, LaActualizacionConservaLasEntradasYQuedaComoUnaNueva) {
  crearAnterior(23);
  sql("INSERT INTO IngresoMercancia (idIngreso, idTrasladoOrigen, Documento) VALUES (1, 5, 'TR5'), (2, 5, 'TR5')");
  actualizar();
  EXPECT_EQ(filas("SELECT idIngreso, idTrasladoOrigen, InstanciaDBOrigen, Documento FROM IngresoMercancia ORDER BY "
                  "idIngreso"),
            (QStringList{"1|5|NULL|TR5", "2|5|NULL|TR5"}));
  const QStringList actualizada = estructura();
  // Once more from the last version before it: nothing fails, nothing changes.
  sql("UPDATE Valores SET ValorLargo = 23 WHERE idVariable = 'DBVERSION'");
  actualizar();
  EXPECT_EQ(estructura(), actualizada);
  sql("DELETE FROM IngresoMercancia");
  compruebaLlave();
  sql("DELETE FROM IngresoMercancia");

  // A new database has the very same tables.
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  EXPECT_GT(nueva.size(), 100);
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

VELMORA_EN_CADA_MOTOR(EsquemaExportacion);

}  // namespace
