// The ledger's snapshot look-ups on each engine: the first snapshot of a
// period (to the end of its last day), the quantity of an item and unit in
// the newest snapshot on or before a day (every warehouse and layer, exact
// and as a whole number, halves to even), both on the run's inventory only.
#include "PruebaKardex.h"

#include "computed/InstantaneasTemporal.h"

namespace {

class InstantaneasTemporalPrueba : public PruebaKardex {
 protected:
  void SetUp() override {
    PruebaKardex::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Code, day, taken, inventory.
    for (const char* s : {"(1, '2026-02-27 00:00:00', '2026-02-27 20:00:00', 'DEF')",
                          "(2, '2026-03-03 00:00:00', '2026-03-03 07:00:00', 'DEF')",
                          "(3, '2026-03-10 00:00:00', '2026-03-10 07:00:00', 'DEF')",
                          "(4, '2026-03-04 00:00:00', '2026-03-04 07:00:00', 'OTRO')",
                          "(5, '2026-04-01 00:00:00', '2026-04-01 18:00:00', 'DEF')",
                          "(6, '2026-04-02 00:00:00', '2026-04-02 00:00:00', 'DEF')",
                          "(7, '2026-03-01 00:00:00', '2026-03-01 06:00:00', 'OTRO')"})
      sql(QStringLiteral("INSERT INTO InstantaneasInventario (Codigo, Dia, Fecha, Inv) VALUES ") +
          QString::fromLatin1(s));
    // Snapshot, warehouse, item, unit, layer, quantity.
    for (const char* s : {"(1, 'DEF', 'A', 'UND', 'DEF', 12.5)", "(2, 'DEF', 'A', 'UND', 'DEF', 10)",
                          "(2, 'DEP2', 'A', 'UND', 'DEF', 2)", "(2, 'DEP2', 'A', 'UND', 'L1', 1.5)",
                          "(2, 'DEF', 'B', 'UND', 'DEF', 7.0001)", "(3, 'DEF', 'B', 'UND', 'DEF', 1)",
                          "(4, 'DEF', 'A', 'UND', 'DEF', 500)", "(5, 'DEF', 'C', 'UND', 'DEF', 4)",
                          "(7, 'DEF', 'A', 'UND', 'DEF', 900)"})
      sql(QStringLiteral("INSERT INTO InstantaneasInventario_Detalle (Codigo, idDeposito, idItem, idUnidad, "
                         "ItemCapaCodigo, Cantidad) VALUES ") +
          QString::fromLatin1(s));
  }
  ProgresoReporteTemporalMudo progreso;
};

QDateTime fecha(const char* t) { return QDateTime::fromString(QString::fromLatin1(t), QStringLiteral("yyyy-MM-dd HH:mm")); }

TEST_P(InstantaneasTemporalPrueba, TheFirstSnapshotOfAPeriodReachesToTheEndOfItsLastDay) {
  const struct {
    const char* desde;
    const char* hasta;
    qint32 codigo;  // 0: none found
    const char* tomada;
  } casos[] = {
      {"2026-03-01 00:00", "2026-04-01 00:00", 2, "2026-03-03 07:00"},  // the 3rd, not the other inventory's 1st
      {"2026-03-03 12:00", "2026-03-31 00:00", 2, "2026-03-03 07:00"},  // the start's time does not count
      {"2026-03-11 00:00", "2026-04-01 00:00", 5, "2026-04-01 18:00"},  // taken late on the last day
      {"2026-03-11 00:00", "2026-03-31 00:00", 0, nullptr},
      {"2026-04-03 00:00", "2026-05-01 00:00", 0, nullptr},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.desde + std::string(" - ") + k.hasta);
    ContextoReporteTemporal c = contexto(estacion, progreso);
    QDateTime desde = fecha(k.desde);
    qint32 codigo = -7;
    bool exito = false;
    const bool hallada = InstantaneasTemporal::PrimeraInstantaneaDelPeriodo(c, desde, fecha(k.hasta), codigo, &exito);
    EXPECT_TRUE(exito);
    EXPECT_EQ(hallada, k.codigo != 0);
    EXPECT_EQ(codigo, k.codigo != 0 ? k.codigo : -7);
    EXPECT_EQ(desde, k.tomada ? fecha(k.tomada) : fecha(k.desde));
    EXPECT_TRUE(c.Errores.isEmpty()) << c.Errores.join(u'\n').toStdString();
  }
}

TEST_P(InstantaneasTemporalPrueba, TheQuantityOnADayIsTheNewestSnapshotsTotalOfTheInventory) {
  const struct {
    const char* dia;
    const char* item;
    const char* unidad;
    qint32 cantidad;
    const char* total;
  } casos[] = {
      {"2026-02-26", "A", "UND", 0, "0"},        // before the first snapshot
      {"2026-02-27", "A", "UND", 12, "12.5"},    // half to even, down
      {"2026-03-04", "A", "UND", 14, "13.5"},    // three lines summed, half to even, up
      {"2026-03-31", "A", "UND", 14, "13.5"},    // the newest holding the item; not the other inventory's
      {"2026-03-05", "B", "UND", 7, "7.0001"},   // exact total kept
      {"2026-03-31", "B", "UND", 1, "1"},
      {"2026-03-04", "A", "CAJA", 0, "0"},       // no line of that unit
      {"2026-03-31", "Z", "UND", 0, "0"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.dia) + " " + k.item + " " + k.unidad);
    ContextoReporteTemporal c = contexto(estacion, progreso);
    Monto costo = Monto(5);
    qint32 cantidad = -1;
    Monto total = Monto(9);
    ASSERT_TRUE(InstantaneasTemporal::CantidadInstantaneaAlDia(
        c, QDate::fromString(QString::fromLatin1(k.dia), Qt::ISODate), QString::fromLatin1(k.item),
        QString::fromLatin1(k.unidad), costo, cantidad, &total));
    EXPECT_EQ(cantidad, k.cantidad);
    EXPECT_EQ(total, Monto::leerInvariante(QString::fromLatin1(k.total)).value());
    EXPECT_TRUE(costo.esCero());
    EXPECT_TRUE(c.Errores.isEmpty()) << c.Errores.join(u'\n').toStdString();
  }
}

TEST_P(InstantaneasTemporalPrueba, AQueryThatCannotRunIsNotedAndFails) {
  sql("DROP TABLE InstantaneasInventario_Detalle");
  ContextoReporteTemporal c = contexto(estacion, progreso);
  Monto costo;
  qint32 cantidad = -1;
  EXPECT_FALSE(InstantaneasTemporal::CantidadInstantaneaAlDia(c, QDate(2026, 3, 4), QStringLiteral("A"),
                                                              QStringLiteral("UND"), costo, cantidad));
  EXPECT_EQ(cantidad, 0);
  EXPECT_FALSE(c.Errores.isEmpty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(InstantaneasTemporalPrueba);

}  // namespace
