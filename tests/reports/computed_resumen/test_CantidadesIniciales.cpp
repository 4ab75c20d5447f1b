// The starting rows of a movement summary: the current inventory's stock
// now, per warehouse or merged, each item, unit and warehouse once however
// many cost layers it has, and the chosen snapshot's quantities where it
// has lines for rows still in stock.
#include <gtest/gtest.h>

#include "PruebaResumen.h"
#include "computed/CantidadesInicialesTemporal.h"

namespace {

const QDateTime kPartida(QDate(2026, 3, 1), QTime(7, 0));

class CantidadesIniciales : public PruebaResumen {
 protected:
  void SetUp() override {
    PruebaResumen::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* i : {"A", "B", "O'B"}) item(i);
    // A in three warehouses, held in two cost layers in D1; another
    // inventory's row of A never counts.
    existencia("DEF", "D1", "A", "DEF", "L1", "6");
    existencia("DEF", "D1", "A", "DEF", "L2", "4");
    existencia("DEF", "D2", "A", "DEF", "DEF", "7");
    existencia("DEF", "D3", "A", "DEF", "DEF", "1");
    existencia("OTRO", "D1", "A", "DEF", "DEF", "50");
    existencia("DEF", "D1", "B", "DEF", "DEF", "4");
    existencia("DEF", "D1", "O'B", "DEF", "DEF", "2");
    // The snapshot's time differs from the starting point handed in, so the
    // rows show which of the two they took.
    instantanea(1, "DEF", "2026-03-01 00:00:00", "2026-03-01 08:00:00");
    linea(1, "D1", "A", "DEF", "L1", "5");
    linea(1, "D1", "A", "DEF", "L2", "3");
    linea(1, "D2", "A", "DEF", "DEF", "4");
    linea(1, "D9", "A", "DEF", "DEF", "100");  // no stock row in D9 any more
    linea(1, "D2", "B", "DEF", "DEF", "9");    // nor of B in D2
    linea(1, "D1", "O'B", "DEF", "DEF", "1.5");
    instantanea(2, "OTRO", "2026-03-01 00:00:00", "2026-03-01 09:00:00");
    linea(2, "D1", "A", "DEF", "DEF", "999");
  }
  // The start columns of the run's rows.
  QStringList inicio(const QString& id) {
    QStringList r;
    for (const QString& f : filas(id)) r << f.section(QStringLiteral(" |"), 0, 0);
    return r;
  }
};

TEST_P(CantidadesIniciales, StockNowAndTheSnapshotsStartPerWarehouseOrMerged) {
  const struct {
    bool general;
    QStringList filas;
  } casos[] = {
      {false,
       {"A DEF D1 Inst 2026-03-01 08:00:00 10 8", "B DEF D1 Def 2026-03-01 07:00:00 4 0",
        "O'B DEF D1 Inst 2026-03-01 08:00:00 2 1.5", "A DEF D2 Inst 2026-03-01 08:00:00 7 4",
        "A DEF D3 Def 2026-03-01 07:00:00 1 0"}},
      {true,
       {"A DEF GEN Inst 2026-03-01 08:00:00 18 12", "B DEF GEN Def 2026-03-01 07:00:00 4 0",
        "O'B DEF GEN Inst 2026-03-01 08:00:00 2 1.5"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.general ? "merged" : "per warehouse");
    Corrida r(estacion_);
    ASSERT_TRUE(CantidadesInicialesTemporal::PrepararCantidadesIniciales(r.c, r.c.IdInstancia, kPartida,
                                                                         QStringLiteral("1"), caso.general));
    EXPECT_EQ(inicio(r.c.IdInstancia), caso.filas);
    EXPECT_TRUE(r.c.Errores.isEmpty()) << r.c.Errores.join(u'\n').toStdString();
    EXPECT_EQ(r.progreso.titulos,
              QStringList({"Reuniendo información, favor esperar...", "Preparando información:"}));
    EXPECT_FALSE(r.progreso.visible);
  }
}

TEST_P(CantidadesIniciales, RefusedOrFailedStepsGiveFalse) {
  const struct {
    const char* nombre;
    const char* ddl;       // run before the call
    const char* codigo;
    const char* tabla;
    int cancelar;
    bool conError;
    int filas;  // rows left in the table (the worker would roll them back)
  } casos[] = {
      {"stock unreadable", "ALTER TABLE Cantidades RENAME TO CantidadesFuera", "1",
       "rptTemporal_ResumenKardexInventario", -1, true, 0},
      {"snapshot lines unreadable", "ALTER TABLE InstantaneasInventario_Detalle RENAME TO DetalleFuera", "1",
       "rptTemporal_ResumenKardexInventario", -1, true, 5},
      {"code not a number", nullptr, "1 OR 1=1", "rptTemporal_ResumenKardexInventario", -1, true, 0},
      {"another table", nullptr, "1", "Items", -1, true, 0},
      {"cancelled", nullptr, "1", "rptTemporal_ResumenKardexInventario", 0, false, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    sql("DELETE FROM rptTemporal_ResumenKardexInventario");
    if (caso.ddl) sql(caso.ddl);
    Corrida r(estacion_);
    r.c.TablaTemporal = QString::fromLatin1(caso.tabla);
    r.progreso.cancelarTras = caso.cancelar;
    EXPECT_FALSE(CantidadesInicialesTemporal::PrepararCantidadesIniciales(
        r.c, r.c.IdInstancia, kPartida, QString::fromLatin1(caso.codigo), false));
    EXPECT_EQ(!r.c.Errores.isEmpty(), caso.conError) << r.c.Errores.join(u'\n').toStdString();
    EXPECT_EQ(filasDeLaTabla(), caso.filas);
    if (caso.ddl) {
      // Put back as it was.
      const QString ddl = QString::fromLatin1(caso.ddl);
      const QString tabla = ddl.section(u' ', 2, 2), fuera = ddl.section(u' ', 5, 5);
      sql(QStringLiteral("ALTER TABLE ") + fuera + QStringLiteral(" RENAME TO ") + tabla);
    }
  }
}

VELMORA_EN_CADA_MOTOR(CantidadesIniciales);

}  // namespace
