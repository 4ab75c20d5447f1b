// The fiscal movement summary of a month: every warehouse merged, from the
// first snapshot of the current inventory in the month, up to the end of
// the month (the first of the next month is not counted), purchase entries
// and exits and invoiced sales only, no transfers or adjustments.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PruebaResumen.h"
#include "computed/ConstructorResumenKardex.h"

namespace {

// Each test seeds stock, purchases and documents in SetUp, adds snapshots and movements, then
// hands a Corrida to the builder through correr and reads the written rows back as text with
// filas. The instance id, descriptor and errors come back in the same Corrida. Most movements are
// decoys that miss a single condition (date, inventory, document), so a lost filter changes a
// total in the expected rows.
class ResumenKardexFiscal : public PruebaResumen {
 protected:
  void SetUp() override {
    PruebaResumen::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the schema is used.
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* i : {"A", "K"}) item(i);
    item("C", {"DEF", "CAJ"});
    // The three DEF rows of A add up to 6 + 4 + 7 = 17, the current stock expected for A over lots
    // and warehouses. The 50 of OTRO must stay out.
    existencia("DEF", "D1", "A", "DEF", "L1", "6");
    existencia("DEF", "D1", "A", "DEF", "L2", "4");
    existencia("DEF", "D2", "A", "DEF", "DEF", "7");
    existencia("OTRO", "D1", "A", "DEF", "DEF", "50");
    existencia("DEF", "D1", "C", "DEF", "DEF", "20");
    existencia("DEF", "D2", "C", "DEF", "DEF", "5");
    existencia("DEF", "D1", "C", "CAJ", "DEF", "2");
    // The last argument separates entries (0) from exits (1), and a movement counts only if its
    // number matches a purchase of its own direction.
    compra(1, 501, 0);
    compra(2, 601, 1);
    compra(3, 503, 1);  // an exit document's number, not an entry's
    // Movements of documents 701 and 704 count as sales and those of 702 as returns, while those
    // of 703 are left out.
    documento(701, 0);
    documento(702, 6);
    documento(703, 1);
    documento(704, 0);
  }
  void instantaneasDeMarzo() {
    // Snapshot 10 is too early, 13 is of another inventory and 12 is not the first, so 11 is the
    // one to be chosen. Its time of 09:00, not the midnight of its day, starts the period.
    instantanea(10, "DEF", "2026-02-27 00:00:00", "2026-02-27 09:00:00");
    instantanea(13, "OTRO", "2026-03-02 00:00:00", "2026-03-02 09:00:00");
    instantanea(11, "DEF", "2026-03-03 00:00:00", "2026-03-03 09:00:00");
    instantanea(12, "DEF", "2026-03-10 00:00:00", "2026-03-10 09:00:00");
    // The opening quantity of A is 5 + 3 + 4 = 12. The 100 of D3 would make it 112.
    linea(11, "D1", "A", "DEF", "L1", "5");
    linea(11, "D1", "A", "DEF", "L2", "3");
    linea(11, "D2", "A", "DEF", "DEF", "4");
    linea(11, "D3", "A", "DEF", "DEF", "100");  // no stock row in D3
    linea(11, "D1", "C", "DEF", "DEF", "18");
    linea(11, "D2", "C", "DEF", "DEF", "5");
    // The 999 and 888 are there to stand out in the opening quantity if the wrong snapshot is
    // taken.
    linea(13, "D1", "A", "DEF", "DEF", "999");
    linea(12, "D1", "A", "DEF", "DEF", "888");
  }
  // Returns the same object it fills, so the call can be nested in correr and the caller still
  // reads the results from its own r.
  Corrida& marzo(Corrida& r) {
    r.c.opciones.Mes = 3;
    r.c.opciones.Anno = 2026;
    return r;
  }
};

TEST_P(ResumenKardexFiscal, TheMonthFromItsFirstSnapshotWithFiscalMovementsOnly) {
  instantaneasDeMarzo();
  // One hour before the snapshot was taken but on the same day, so it is already part of the
  // opening quantity. Counting it would add 100/1000 to the entries.
  mov({.tipo = 0, .fecha = "2026-03-03 08:00:00", .cant = "100", .costo = "1000", .ingreso = 501});  // before it
  mov({.tipo = 0, .fecha = "2026-03-04 10:00:00", .cant = "8", .costo = "80", .ingreso = 501});
  mov({.tipo = 0, .fecha = "2026-03-05 10:00:00", .cant = "50", .costo = "500", .ingreso = 502});  // no purchase
  mov({.tipo = 0, .fecha = "2026-03-05 11:00:00", .cant = "50", .costo = "500", .ingreso = 503});  // no purchase
  mov({.tipo = 1, .fecha = "2026-03-06 10:00:00", .deposito = "D2", .cant = "2", .costo = "-20", .egreso = 601});
  mov({.tipo = 1, .fecha = "2026-03-06 11:00:00", .cant = "9", .costo = "-90", .egreso = 602});  // no purchase
  mov({.tipo = 2, .fecha = "2026-03-07 10:00:00", .cant = "2.6", .costo = "26", .venta = 701});
  mov({.tipo = 2, .fecha = "2026-03-07 11:00:00", .deposito = "D2", .cant = "1", .costo = "10", .venta = 701});
  // The quantity and cost are negative in the movement but are expected as a positive 1.4/14 in
  // the third pair.
  mov({.tipo = 2, .fecha = "2026-03-08 10:00:00", .cant = "-1.4", .costo = "-14", .venta = 702});
  mov({.tipo = 2, .fecha = "2026-03-08 11:00:00", .cant = "3", .costo = "30", .venta = 703});  // delivery note
  mov({.tipo = 2, .fecha = "2026-03-08 12:00:00", .cant = "3", .costo = "30", .venta = 799});  // no document
  // This movement and those of types 5, 6 and 7 lie within the period, yet none of their
  // quantities may reach the totals of A.
  mov({.tipo = 4,
       .fecha = "2026-03-09 10:00:00",
       .deposito = "D2",
       .cant = "3",
       .costo = "30",
       .diferencia = "3",
       .anterior = "D1"});
  mov({.tipo = 5, .fecha = "2026-03-09 11:00:00", .cant = "1"});
  mov({.tipo = 6, .fecha = "2026-03-09 12:00:00", .deposito = "D2", .cant = "1"});
  // Types 8 and 9 do count without any document: 8 + 1 gives the entries 9/90, and 2 + 0.5 gives
  // the exits 2.5/25, with the negative costs shown as positive.
  mov({.tipo = 8, .fecha = "2026-03-10 10:00:00", .cant = "1", .costo = "10"});
  mov({.tipo = 9, .fecha = "2026-03-10 11:00:00", .cant = "0.5", .costo = "-5"});
  mov({.tipo = 7, .fecha = "2026-03-11 10:00:00", .cant = "40"});
  // The last second of March is still inside, which makes the sales 2.6 + 1 + 1 = 4.6. The next
  // movement, one second later, is outside.
  mov({.tipo = 2, .fecha = "2026-03-31 23:59:59", .cant = "1", .costo = "10", .venta = 701});
  mov({.tipo = 2, .fecha = "2026-04-01 00:00:00", .cant = "10", .costo = "100", .venta = 701});  // next month
  mov({.tipo = 2, .fecha = "2026-04-01 10:00:00", .cant = "10", .costo = "100", .venta = 701});
  mov({.tipo = 0, .fecha = "2026-03-12 10:00:00", .cant = "70", .costo = "1", .ingreso = 501, .inv = "OTRO"});
  // C: components of composites, from either warehouse, on fiscal documents.
  componente(mov({.tipo = 2, .fecha = "2026-03-04 10:00:00", .item = "K", .cant = "2", .venta = 701}), "C", "3", "2.5");
  // A component's quantity is multiplied by that of its composite, and its cost is per unit: 2 x 3
  // + 1 x 0.5 = 6.5 units, and 6 x 2.5 + 0.5 x 2 = 16 in cost.
  componente(mov({.tipo = 2, .fecha = "2026-03-04 11:00:00", .item = "K", .deposito = "D2", .cant = "1", .venta = 704}),
             "C", "0.5", "2");
  componente(mov({.tipo = 2, .fecha = "2026-03-04 12:00:00", .item = "K", .cant = "4", .venta = 703}), "C", "3", "2.5");
  componente(mov({.tipo = 0, .fecha = "2026-03-05 10:00:00", .item = "K", .cant = "4", .ingreso = 502}), "C", "3", "1");
  componente(mov({.tipo = 1, .fecha = "2026-03-06 10:00:00", .item = "K", .cant = "1", .costo = "-4", .egreso = 601}),
             "C", "1", "4");
  componente(mov({.tipo = 2, .fecha = "2026-04-01 00:00:00", .item = "K", .cant = "1", .venta = 701}), "C", "9", "1");

  ConstructorResumenKardex b(true);
  Corrida r(estacion_);
  const QString id = correr(b, marzo(r));
  ASSERT_EQ(id, r.c.IdInstancia) << r.c.Errores.join(u'\n').toStdString();
  // The figure after the second bar is the net movement as a whole number: 9 + 1.4 - 2.5 - 4.6 =
  // 3.3 gives 3 for A, and -1 - 6.5 = -7.5 gives -8 for C. The final 1 marks rows that moved. The
  // CAJ row has no line in the snapshot, so it opens at 0 and says Def instead of Inst.
  EXPECT_EQ(filas(id), QStringList({
                           "A DEF GEN Inst 2026-03-03 09:00:00 17 12 | 9/90 0/0 1.4/14 2.5/25 4.6/46 0/0 | 3 1",
                           "C CAJ GEN Def 2026-03-03 09:00:00 2 0 | 0/0 0/0 0/0 0/0 0/0 0/0 | 0 0",
                           "C DEF GEN Inst 2026-03-03 09:00:00 25 23 | 0/0 0/0 0/0 1/4 6.5/16 0/0 | -8 1",
                       }));
  EXPECT_EQ(r.c.Descriptor, QStringLiteral("marzo 2026"));
  EXPECT_TRUE(r.c.Errores.isEmpty()) << r.c.Errores.join(u'\n').toStdString();
}

// Which snapshot starts the month: the current inventory's first from the
// 1st up to the end of the 1st of the next month.
TEST_P(ResumenKardexFiscal, TheStartIsTheFirstSnapshotOfTheMonth) {
  const struct {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> instantaneas;  // inventory, time
    const char* inicio;                                             // empty: no run
  } casos[] = {
      {"none in the month", {{"DEF", "2026-02-28 23:59:59"}, {"DEF", "2026-04-02 00:00:00"}}, ""},
      {"on the 1st", {{"DEF", "2026-03-01 00:00:00"}, {"DEF", "2026-03-02 00:00:00"}}, "2026-03-01 00:00:00"},
      {"the 1st of the next month still counts",
       {{"DEF", "2026-02-01 10:00:00"}, {"DEF", "2026-04-01 12:00:00"}},
       "2026-04-01 12:00:00"},
      {"another inventory's", {{"OTRO", "2026-03-05 10:00:00"}}, ""},
      {"the earliest of two", {{"DEF", "2026-03-10 10:00:00"}, {"DEF", "2026-03-03 10:00:00"}}, "2026-03-03 10:00:00"},
  };
  // A sale before the 1st of April, after any start found in March.
  mov({.tipo = 2, .fecha = "2026-03-31 12:00:00", .cant = "1", .costo = "10", .venta = 701});
  // Keeps counting across the cases, so no snapshot code is used twice.
  int codigo = 100;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // The snapshots of the case before must go, or the one of the 1st of March would also start
    // the later cases.
    sql("DELETE FROM InstantaneasInventario");
    for (const auto& [inv, fecha] : caso.instantaneas) {
      // The day is the date part at midnight, so 2026-04-01 12:00:00 gives 2026-04-01 00:00:00.
      const QString dia = QString::fromLatin1(fecha).left(10) + QStringLiteral(" 00:00:00");
      instantanea(++codigo, inv, dia.toLatin1().constData(), fecha);
    }
    ConstructorResumenKardex b(true);
    Corrida r(estacion_);
    const QString id = correr(b, marzo(r));
    EXPECT_TRUE(r.c.Errores.isEmpty()) << r.c.Errores.join(u'\n').toStdString();
    EXPECT_EQ(r.c.Descriptor, QStringLiteral("marzo 2026"));
    // An empty start means a month without a snapshot: no id and no rows, but no error either,
    // unlike a month that is refused.
    if (!*caso.inicio) {
      EXPECT_TRUE(id.isEmpty());
      EXPECT_EQ(filasDeLaTabla(), 0);
      continue;
    }
    ASSERT_EQ(id, r.c.IdInstancia);
    const QStringList f = filas(id);
    // The rows come from the current stock (A, C in CAJ and C in DEF), not from the movements. The
    // count must hold before f[0] is read.
    ASSERT_EQ(f.size(), 3);
    // These snapshots have no lines, hence Def even though a start was found.
    EXPECT_TRUE(f[0].startsWith(QStringLiteral("A DEF GEN Def ") + QString::fromLatin1(caso.inicio)))
        << f[0].toStdString();
    // After a start on the 1st of April nothing of March is left.
    EXPECT_TRUE(f[0].contains(QString::fromLatin1(caso.inicio).startsWith(QStringLiteral("2026-04"))
                                  ? QStringLiteral(" 0/0 | 0 0")
                                  : QStringLiteral(" 1/10 0/0 | -1 1")))
        << f[0].toStdString();
    // A later case expects an empty table, so the rows of this one are removed.
    sql("DELETE FROM rptTemporal_ResumenKardexInventario");
  }
}

TEST_P(ResumenKardexFiscal, AMonthThatIsNoneIsRefused) {
  // With valid snapshots present, an empty result can only come from the refused month or year.
  instantaneasDeMarzo();
  // Each pair has one bad value: a month below the range, a month above it, and a year of zero.
  for (const auto& [mes, anno] : {std::pair{0, 2026}, std::pair{13, 2026}, std::pair{3, 0}}) {
    SCOPED_TRACE(::testing::Message() << mes << "/" << anno);
    ConstructorResumenKardex b(true);
    Corrida r(estacion_);
    r.c.opciones.Mes = mes;
    r.c.opciones.Anno = anno;
    EXPECT_TRUE(correr(b, r).isEmpty());
    EXPECT_FALSE(r.c.Errores.isEmpty());
    EXPECT_EQ(filasDeLaTabla(), 0);
  }
}

VELMORA_EN_CADA_MOTOR(ResumenKardexFiscal);

}  // namespace
