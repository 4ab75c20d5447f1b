/*
 * Builds a small set of service orders in a real database and checks that the WHERE text made by
 * FiltroServicios::Condicion selects the expected order numbers on the engine under test. SetUp
 * creates and fills the tables, ordenes() wraps a condition in a fixed SELECT, and the tests
 * compare the ids that come back. The condition and the SELECT are tied by the table aliases O, D,
 * P, OC, V2 and MC and by the subSelect flag, which must be the same on both sides. Dates sit on
 * the edges of 5 March 2026, so a range wrong by one minute changes a result.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QSqlError>
#include <QSqlQuery>

#include "PruebaConMotor.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/FiltroServicios.h"

namespace {

using F = FiltroServicios;

// Four orders around one day: the condition must pick exactly the orders
// each selection describes, on every engine.
class FiltroServiciosEnMotor : public PruebaConMotor {
 protected:
  // The base SetUp may skip the test or fail, and neither unwinds this function, so both states
  // are tested before the database is touched.
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The dialect must match the live connection, since the same object writes the inserted dates
    // and texts and later the condition under test. Whatever is not SQLite is treated as MySQL.
    sql_ = clsSQLSyntaxEngine(motor() == MotorPrueba::SQLite ? esSQL_SQLite : esSQL_MySQL);
    const char* tablas[] = {
        "CREATE TABLE OrdenServicios (idOrden INT, FechaCreacion DATETIME, Abierto INT, Cerrado INT, "
        "TieneInsumosCostoCero INT, TieneVariasCuotas INT, TieneCuotasFacturadas INT, TieneCuotasAbonadas INT, "
        "DesdeVenta INT, idVenta VARCHAR(20))",
        "CREATE TABLE OrdenServiciosDetalle (idOrdenServicioDetalle INT, idOrden INT, idItem VARCHAR(20))",
        "CREATE TABLE OrdenServiciosDetallePersonal (idOrdenServicioDetalle INT, idPersonal VARCHAR(20), "
        "idRol VARCHAR(20), idPagoComision VARCHAR(20))",
        "CREATE TABLE Items (idItem VARCHAR(20), idDepartamento VARCHAR(20))",
        "CREATE TABLE Departamentos (idDepartamento VARCHAR(20), ClaseDepartamento VARCHAR(20))",
        "CREATE TABLE CuotasOrden (idOrden INT, idVenta VARCHAR(20), idMovimientoCuenta VARCHAR(20))",
        "CREATE TABLE VentasCuota (idVenta VARCHAR(20), FechaValidacion DATETIME)",
        "CREATE TABLE MovimientosCuota (idMovimientoCuenta VARCHAR(20), Fecha DATETIME)",
    };
    for (const char* t : tablas) ejecutar(QString::fromUtf8(t));
    // order, created, open, closed, item, staff, role, commission, sale, sale date, receipt, receipt date
    struct Orden {
      // A null pointer means the order lacks that thing: a null venta or recibo becomes NULL in
      // CuotasOrden and adds no sale or receipt row, and the date beside it is then never read.
      int id;
      QDateTime creada;
      int abierto, cerrado;
      const char *item, *personal, *rol, *comision, *venta;
      QDateTime fechaVenta;
      const char* recibo;
      QDateTime fechaRecibo;
    };
    // Each order misses or meets the day 2026-03-05 for a different reason. Order 1 was sold at
    // 23:59, the last minute of the day, and order 4 has its receipt at 00:00, the first. Order 2
    // has its receipt at 00:00 of the next day, and order 4 was created one minute before the day
    // began. Changing a date here shifts the expected lists below.
    const Orden ordenes[] = {
        {1, dt(2026, 3, 5, 10, 0), 1, 0, "CONS", "P1", "MED", "PC1", "V1", dt(2026, 3, 5, 23, 59), nullptr, {}},
        {2, dt(2026, 2, 1, 9, 0), 1, 0, "CTRL", "O'NEIL", "ENF", nullptr, nullptr, {}, "M1", dt(2026, 3, 6, 0, 0)},
        {3, dt(2026, 3, 5, 0, 0), 0, 1, "CONS", "P1", "ENF", nullptr, nullptr, {}, nullptr, {}},
        {4, dt(2026, 3, 4, 23, 59), 1, 0, "X", nullptr, nullptr, nullptr, nullptr, {}, "M2", dt(2026, 3, 5, 0, 0)},
    };
    // NULL has to go in as a bare keyword; passed through Strg it would become a text value and
    // the IS NULL tests would stop matching.
    auto lit = [&](const char* s) { return s ? sql_.Strg(QString::fromUtf8(s)) : QStringLiteral("NULL"); };
    for (const auto& o : ordenes) {
      ejecutar(QStringLiteral("INSERT INTO OrdenServicios VALUES (%1, %2, %3, %4, 0, 0, 0, 0, 0, NULL)")
                   .arg(QString::number(o.id), sql_.Fecha(o.creada, true), QString::number(o.abierto),
                        QString::number(o.cerrado)));
      // The detail id repeats the order id (%1 is used twice), so each order has one line and the
      // staff row below can use o.id as its detail id.
      ejecutar(QStringLiteral("INSERT INTO OrdenServiciosDetalle VALUES (%1, %1, %2)").arg(o.id).arg(lit(o.item)));
      // Order 4 gets no staff row at all, which exercises the unmatched side of the LEFT JOIN: all
      // its P columns read as NULL.
      if (o.personal)
        ejecutar(QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal VALUES (%1, %2, %3, %4)")
                     .arg(o.id)
                     .arg(lit(o.personal), lit(o.rol), lit(o.comision)));
      ejecutar(QStringLiteral("INSERT INTO CuotasOrden VALUES (%1, %2, %3)").arg(o.id).arg(lit(o.venta), lit(o.recibo)));
      if (o.venta)
        ejecutar(QStringLiteral("INSERT INTO VentasCuota VALUES (%1, %2)").arg(lit(o.venta), sql_.Fecha(o.fechaVenta, true)));
      if (o.recibo)
        ejecutar(QStringLiteral("INSERT INTO MovimientosCuota VALUES (%1, %2)")
                     .arg(lit(o.recibo), sql_.Fecha(o.fechaRecibo, true)));
    }
    // CONS and CTRL lie in different departments of the same class, while X has a class of its
    // own, so department and class filters give different answers.
    ejecutar(QStringLiteral("INSERT INTO Items VALUES ('CONS', 'DEP1'), ('CTRL', 'DEP2'), ('X', 'DEP3')"));
    ejecutar(QStringLiteral("INSERT INTO Departamentos VALUES ('DEP1', 'CLA'), ('DEP2', 'CLA'), ('DEP3', 'OTRA')"));
  }
  static QDateTime dt(int a, int m, int d, int h, int n) { return QDateTime(QDate(a, m, d), QTime(h, n)); }
  // ASSERT_TRUE needs a void function and leaves only this one on failure; the caller goes on with
  // its next statement.
  void ejecutar(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Returns the ids of the orders that meet the condition, in ascending order, so that they can be
  // compared directly with a literal list.
  QList<int> ordenes(const QString& condicion, bool subSelect) {
    // With subSelect the staff table is not joined, so a condition that still named alias P would
    // fail as SQL. Without it the join is a LEFT one, which keeps orders that have no staff.
    const QString personal = subSelect ? QString()
                                       : QStringLiteral(" LEFT JOIN OrdenServiciosDetallePersonal P ON "
                                                        "P.idOrdenServicioDetalle = D.idOrdenServicioDetalle");
    // DISTINCT keeps an order from being listed once per joined row, and ORDER BY makes the result
    // independent of the engine's row order.
    const QString s = QStringLiteral(
                          "SELECT DISTINCT O.idOrden FROM OrdenServicios O INNER JOIN OrdenServiciosDetalle D ON "
                          "D.idOrden = O.idOrden") +
                      personal +
                      QStringLiteral(" LEFT JOIN CuotasOrden OC ON OC.idOrden = O.idOrden LEFT JOIN VentasCuota V2 "
                                     "ON V2.idVenta = OC.idVenta LEFT JOIN MovimientosCuota MC ON "
                                     "MC.idMovimientoCuenta = OC.idMovimientoCuenta WHERE ") +
                      condicion + QStringLiteral(" ORDER BY O.idOrden");
    QSqlQuery q(db());
    // EXPECT is used because this function returns a value. After a failed query next() yields
    // false, so the list is empty; the recorded failure is what tells this apart from a genuine
    // empty result.
    EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    QList<int> r;
    while (q.next()) r << q.value(0).toInt();
    return r;
  }
  clsSQLSyntaxEngine sql_;
};

TEST_P(FiltroServiciosEnMotor, LaCondicionEligeLasOrdenesQueDescribe) {
  // preparar alters a default Seleccion, so a case states only what differs from the dialog's
  // starting choice.
  struct Caso {
    const char* nombre;
    QDate desde, hasta;
    bool subSelect;
    std::function<void(F::Seleccion&)> preparar;
    QList<int> esperado;
  };
  const QDate d5(2026, 3, 5), f1(2026, 2, 1);
  // Position 0 stands for no filter, so a code counts only together with a non-zero position; 1 is
  // enough for a list filled from the database, as the text comes from codigo.
  auto codigo = [](F::Seleccion& s, int i, const char* c) {
    s.posicion[i] = 1;
    s.codigo[i] = QString::fromUtf8(c);
  };
  // The first case leaves the defaults: open orders with a sale or receipt on the day. Order 1
  // qualifies by its sale and order 4 by its receipt; order 2's receipt falls on the 6th, and
  // order 3 is neither open nor billed.
  const Caso casos[] = {
      {"sin tocar nada: abiertas con venta o recibo del día", d5, d5, false, [](F::Seleccion&) {}, {1, 4}},
      {"creadas el día", d5, d5, false,
       [](F::Seleccion& s) { s.posicion[F::kAbierta] = 0, s.fechaVentasRecibos = false; }, {1, 3}},
      {"servidor con comilla", f1, d5, false,
       [&](F::Seleccion& s) {
         // Lifting the open-only default and turning off the sale and receipt date makes the range
         // apply to the creation date, so the case measures just the filter set next.
         s.posicion[F::kAbierta] = 0, s.fechaVentasRecibos = false;
         codigo(s, F::kServidor, "O'NEIL");
       },
       {2}},
      {"código hostil", f1, d5, false,
       [&](F::Seleccion& s) {
         s.posicion[F::kAbierta] = 0, s.fechaVentasRecibos = false;
         // The quote must stay inside the literal: the whole text is then one staff code that no
         // row holds, and the result is empty. Read as SQL, its OR part would be true and orders
         // would appear.
         codigo(s, F::kServidor, "X' OR '1'='1");
       },
       {}},
      {"sub-select servidor y rol", d5, d5, true,
       [&](F::Seleccion& s) {
         s.posicion[F::kAbierta] = 0, s.fechaVentasRecibos = false;
         codigo(s, F::kServidor, "P1");
         // P1 also served order 1 on that day, but as MED. Only order 3 has P1 and ENF on the same
         // staff row.
         codigo(s, F::kRol, "ENF");
       },
       {3}},
      {"sub-select sin servidor ni rol", d5, d5, true,
       [](F::Seleccion& s) { s.posicion[F::kAbierta] = 0, s.fechaVentasRecibos = false; }, {1, 3}},
      {"clase", f1, d5, false,
       [&](F::Seleccion& s) {
         s.posicion[F::kAbierta] = 0, s.fechaVentasRecibos = false;
         // Goes from item to department to class: CONS and CTRL lead to CLA, which gives orders 1,
         // 2 and 3, while order 4's item X leads to OTRA.
         codigo(s, F::kClase, "CLA");
       },
       {1, 2, 3}},
      {"departamento y clase", f1, d5, false,
       [&](F::Seleccion& s) {
         s.posicion[F::kAbierta] = 0, s.fechaVentasRecibos = false;
         codigo(s, F::kDepartamento, "DEP2");
         // Both filters must hold together. The class alone would give 1, 2 and 3, and DEP2 cuts
         // that down to order 2.
         codigo(s, F::kClase, "CLA");
       },
       {2}},
      {"comisiones pagadas", f1, d5, false,
       [](F::Seleccion& s) {
         s.posicion[F::kAbierta] = 0, s.fechaVentasRecibos = false;
         s.posicion[F::kComisiones] = 1;
       },
       {1}},
      {"comisiones pendientes", f1, d5, false,
       [](F::Seleccion& s) {
         s.posicion[F::kAbierta] = 0, s.fechaVentasRecibos = false;
         // Pending means no commission payment is recorded, and order 4, which has no staff row,
         // counts as pending too.
         s.posicion[F::kComisiones] = 2;
       },
       {2, 3, 4}},
      {"cuotas sin abonar ni facturar, por la fecha de la orden", d5, d5, false,
       [](F::Seleccion& s) { s.posicion[F::kAbierta] = 0, s.posicion[F::kCuotas] = F::kSinAbonarNiFacturar; }, {3}},
      {"cuotas facturadas, por la fecha de venta", d5, d5, false,
       [](F::Seleccion& s) { s.posicion[F::kAbierta] = 0, s.posicion[F::kCuotas] = F::kFacturadas; }, {1}},
      {"abonadas con recibo, por la fecha del recibo", d5, d5, false,
       [](F::Seleccion& s) { s.posicion[F::kAbierta] = 0, s.posicion[F::kCuotas] = F::kAbonadasRecibo; }, {4}},
      {"cerradas", d5, d5, false,
       [](F::Seleccion& s) {
         s.posicion[F::kAbierta] = 0, s.fechaVentasRecibos = false;
         s.posicion[F::kCerrada] = 1;
       },
       {3}},
      {"servicio", f1, d5, false,
       [&](F::Seleccion& s) {
         s.fechaVentasRecibos = false;
         // The open-only default stays on here: orders 1 and 3 both have item CONS, but 3 is not
         // open and drops out.
         codigo(s, F::kItem, "CONS");
       },
       {1}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    F::Seleccion s;
    c.preparar(s);
    F::Contexto ctx;
    ctx.desde = c.desde;
    ctx.hasta = c.hasta;
    ctx.subSelect = c.subSelect;
    // The flag goes both into the condition and into the SELECT; if the two differed, the staff
    // filter would name a table that is not joined or skip one that is.
    EXPECT_EQ(ordenes(F::Condicion(sql_, s, ctx), c.subSelect), c.esperado);
  }
}

TEST_P(FiltroServiciosEnMotor, LosServiciosFacturadosIncluyenLasOrdenesQueLaCajaCierra) {
  // Order 5 is a visit billed at the till: its order is made closed and not
  // open, its instalment invoiced by the sale on the day.
  ejecutar(QStringLiteral("INSERT INTO OrdenServicios VALUES (5, %1, 0, 1, 0, 0, 1, 0, 1, 'V5')")
               .arg(sql_.Fecha(dt(2026, 3, 5, 11, 0), true)));
  ejecutar(QStringLiteral("INSERT INTO OrdenServiciosDetalle VALUES (5, 5, 'CONS')"));
  ejecutar(QStringLiteral("INSERT INTO CuotasOrden VALUES (5, 'V5', NULL)"));
  ejecutar(QStringLiteral("INSERT INTO VentasCuota VALUES ('V5', %1)").arg(sql_.Fecha(dt(2026, 3, 5, 11, 30), true)));
  F::Seleccion s;
  // The preset changes the selection in place and returns which boxes are to be greyed, so s must
  // not be prepared again afterwards.
  const F::EfectoPreset e = F::AplicarPreset(QStringLiteral("serviciosfacturados"), s);
  // The open-order box is greyed: it must not narrow what the user cannot
  // change.
  ASSERT_TRUE(e.deshabilitados.contains(F::kAbierta));
  EXPECT_EQ(s.posicion[F::kAbierta], 0);
  F::Contexto ctx;
  ctx.desde = ctx.hasta = QDate(2026, 3, 5);
  // Order 5 has no staff row, and no staff filter is set, so the sub-select form must not demand
  // one.
  ctx.subSelect = true;
  // Every service invoiced on the day, open or closed.
  EXPECT_EQ(ordenes(F::Condicion(sql_, s, ctx), true), (QList<int>{1, 5}));
  // The descriptor has to agree with the condition: with the open filter lifted, the printed text
  // may not claim that only open services are listed.
  EXPECT_EQ(F::Descriptor(sql_, s, ctx).indexOf(QStringLiteral("Abiertos")), -1);
}

VELMORA_EN_CADA_MOTOR(FiltroServiciosEnMotor);

}  // namespace
