// A movement summary whose statement fails at any step gives no id: the
// database error is kept for the window to show once, and the worker's
// rollback leaves no row of the run.
#include <gtest/gtest.h>

#include <functional>

#include "PruebaResumen.h"
#include "computed/ConstructorResumenKardex.h"

namespace {

// Gives the cases one row that stays in the report, A in D1, with something for the broken steps
// to work on: a purchase entry, an invoiced sale, a transfer out and a composite's component. F
// has stock but no movement, so a run with IncluirSinMovimiento off has a row to delete.
class FallosResumenKardex : public PruebaResumen {
 protected:
  void SetUp() override {
    PruebaResumen::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* i : {"A", "F", "K"}) item(i);
    existencia("DEF", "D1", "A", "DEF", "DEF", "5");
    existencia("DEF", "D1", "F", "DEF", "DEF", "1");
    // Falls in March 2026, the Mes and Anno the runs set, and before the movements below, which
    // would not count if they came earlier than the start.
    instantanea(1, "DEF", "2026-03-03 00:00:00", "2026-03-03 09:00:00");
    linea(1, "D1", "A", "DEF", "DEF", "5");
    // 501 and 701 are the ids that the entry and the sale below carry, so the purchase and
    // document lookups have a match.
    compra(1, 501, 0);
    documento(701, 0);
    mov({.tipo = 0, .fecha = "2026-03-04 10:00:00", .cant = "2", .costo = "20", .ingreso = 501});
    mov({.tipo = 2, .fecha = "2026-03-05 10:00:00", .cant = "1", .costo = "10", .venta = 701});
    mov({.tipo = 4,
         .fecha = "2026-03-06 10:00:00",
         .deposito = "D2",
         .costo = "10",
         .diferencia = "1",
         .anterior = "D1"});
    // K has no stock and so no row of its own; its sale reaches A only through this component, 1 x
    // 2 units.
    componente(mov({.tipo = 2, .fecha = "2026-03-07 10:00:00", .item = "K", .cant = "1", .venta = 701}), "A", "2", "1");
  }
};

TEST_P(FallosResumenKardex, AFailedStepFailsTheRun) {
  // Gives a pair: break, then restore. The name Fuera is shared, so a case must put its table back
  // before the next one renames another.
  const auto renombrar = [this](const char* tabla) {
    return std::pair<std::function<void()>, std::function<void()>>{
        [this, tabla] { sql(QStringLiteral("ALTER TABLE %1 RENAME TO Fuera").arg(QLatin1String(tabla))); },
        [this, tabla] { sql(QStringLiteral("ALTER TABLE Fuera RENAME TO %1").arg(QLatin1String(tabla))); }};
  };
  // The table stays readable and only a matching write fails, which reaches the steps that a
  // renamed table would stop too early.
  const auto disparador = [this](const char* operacion, const char* cuando) {
    return std::pair<std::function<void()>, std::function<void()>>{
        [this, operacion, cuando] { prohibir(operacion, cuando); }, [this] { sql("DROP TRIGGER prohibido"); }};
  };
  // The dropped column comes back as NULL in the existing rows, so cases placed after "transfers
  // out" cannot rely on the transfer's origin.
  const struct {
    const char* paso;
    bool fiscal;
    std::pair<std::function<void()>, std::function<void()>> falla;  // made to fail, put back
  } casos[] = {
      {"stock now", false, renombrar("Cantidades")},
      {"starting snapshot", false, renombrar("InstantaneasInventario")},
      {"snapshot of the month", true, renombrar("InstantaneasInventario")},
      {"snapshot lines", true, renombrar("InstantaneasInventario_Detalle")},
      {"later adjustments", false, renombrar("MovimientoInventario_A")},
      {"movements of the row", true, renombrar("MovimientoInventario_A")},
      {"purchase of an entry", true, renombrar("ComprasInventario")},
      {"document of a sale", true, renombrar("Documentos")},
      {"transfers out",
       false,
       {[this] { sql("ALTER TABLE MovimientoInventario_A DROP COLUMN idDepositoAnterior"); },
        [this] { sql("ALTER TABLE MovimientoInventario_A ADD idDepositoAnterior VARCHAR(12) NULL"); }}},
      {"main unit", false, renombrar("ItemsUnidades")},
      {"components of composites", false, renombrar("MovimientoInventario_CompuestoDetalle_A")},
      {"writing a row", false, disparador("UPDATE", "NEW.Ventas <> 0")},
      {"writing a row", true, disparador("UPDATE", "NEW.Ventas <> 0")},
      {"rows without movements", false, disparador("DELETE", "OLD.TieneMovimientos = 0")},
  };
  // Each step is first seen to run when nothing fails.
  for (const bool fiscal : {false, true}) {
    ConstructorResumenKardex b(fiscal);
    Corrida r(estacion_);
    r.c.Eleccion = QStringLiteral("1");
    r.c.opciones = {.IncluirSinMovimiento = false, .IncluirSinVariacion = true, .Mes = 3, .Anno = 2026};
    ASSERT_EQ(correr(b, r), r.c.IdInstancia) << r.c.Errores.join(u'\n').toStdString();
    // Only A is left. F was deleted for its 0 flag, which shows that the DELETE trigger below will
    // have a row to fire on.
    ASSERT_EQ(filas(r.c.IdInstancia).size(), 1);
    // These runs were committed and filasDeLaTabla counts the whole table, so a row left here
    // would spoil the 0 expected of each case.
    sql("DELETE FROM rptTemporal_ResumenKardexInventario");
  }
  for (const auto& caso : casos) {
    SCOPED_TRACE(::testing::Message() << caso.paso << (caso.fiscal ? " (fiscal)" : ""));
    caso.falla.first();
    ConstructorResumenKardex b(caso.fiscal);
    Corrida r(estacion_);
    r.c.Eleccion = QStringLiteral("1");
    r.c.opciones = {.IncluirSinMovimiento = false, .IncluirSinVariacion = true, .Mes = 3, .Anno = 2026};
    // The checks are EXPECT, not ASSERT, because an early return would skip falla.second() and
    // leave the schema altered.
    EXPECT_TRUE(correr(b, r).isEmpty());
    EXPECT_FALSE(r.c.Errores.isEmpty());
    EXPECT_EQ(filasDeLaTabla(), 0);
    EXPECT_FALSE(r.progreso.visible);
    caso.falla.second();
  }
}

VELMORA_EN_CADA_MOTOR(FallosResumenKardex);

}  // namespace
