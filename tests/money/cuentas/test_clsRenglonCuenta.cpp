// The movement list of one party's account on each engine: which ledger
// rows it holds and in what order, the totals with what is overdue (exact,
// as fixed point), the refresh of the party's cached balances, a NULL in a
// row that must not empty the list, and an edit that keeps what it does
// not carry.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PruebaLibroCuentas.h"
#include "RegistroServicios.h"
#include "cuentas/ui/RegistroCuentas.h"
#include "nucleo/Core.h"
#include "cuentas/IActualizacionSaldosCuenta.h"
#include "cuentas/clsRenglonCuenta.h"
#include "formato/FormatoValores.h"

namespace {

// Records each refresh request in order and reports success without touching the database, so a
// test can check how many refreshes were asked for, and for which class and party.
struct SaldosContados : IActualizacionSaldosCuenta {
  std::vector<std::pair<ClaseCuenta, QString>> llamadas;
  bool ActualizarSaldo(clsDB&, const SesionCaja&, ClaseCuenta clase, const QString& codigo) override {
    llamadas.emplace_back(clase, codigo);
    return true;
  }
};

// The parse result is dereferenced unchecked, so the text must be a number the invariant reader
// accepts, with a point as decimal separator.
Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class RenglonCuenta : public PruebaLibroCuentas {
 protected:
  // The list keeps working against the fixture's own recorder, so the calls of several lists in
  // one test add up in the same vector. Nothing is loaded yet; the class is set first because the
  // load depends on it.
  clsRenglonCuenta lista(ClaseCuenta clase = ClaseCuenta::Cobrar) {
    clsRenglonCuenta l(db_, sesion_, nullptr, &saldos_);
    l.EstablecerClase(clase);
    return l;
  }
  // Lines are counted from 1 up to and including Renglones(). The keys come back in list order, so
  // comparing the vectors checks the order as well as the content.
  std::vector<qint32> claves(const clsRenglonCuenta& l) {
    std::vector<qint32> r;
    for (qint32 i = 1; i <= l.Renglones(); ++i) r.push_back(l.CodigoMovimiento(i));
    return r;
  }
  SaldosContados saldos_;
};

// The rows are inserted out of due-date order, so neither insertion order nor the key can pass for
// the expected one. By due date the days are -3, 0, +5 and +20, which gives pronto, adelanto,
// parcial, tarde.
TEST_P(RenglonCuenta, CargaLosMovimientosAbiertosYValidosDelActorPorVencimiento) {
  const qint32 tarde = movimiento({.vence = reloj_.addDays(20)});
  const qint32 pronto = movimiento({.vence = reloj_.addDays(-3)});
  const qint32 adelanto = movimiento({.origen = "ADELANTO", .importe = "50", .cargo = false, .vence = reloj_});
  movimiento({.pagado = "100"});                   // settled
  movimiento({.valido = false});                   // not valid
  movimiento({.actor = "C2"});                     // another customer
  movimiento({.compania = "OTRA"});                // another company
  movimiento({.sede = "NORTE"});                   // another branch
  movimiento({.cuenta = "CXPAGAR", .columna = "idProveedor", .actor = "PRV1", .origen = "COMPRA"});
  const qint32 parcial = movimiento({.importe = "80", .pagado = "30", .vence = reloj_.addDays(5)});

  clsRenglonCuenta l = lista();
  ASSERT_TRUE(l.CargarRenglones(QStringLiteral("C1")));
  EXPECT_EQ(claves(l), (std::vector<qint32>{pronto, adelanto, parcial, tarde}));
  EXPECT_EQ(l.IdActorCargado(), QStringLiteral("C1"));
  const typeRenglonCuenta& r = l.Linea(3);
  EXPECT_EQ(r.idCuenta, QStringLiteral("CXCOBRAR"));
  EXPECT_EQ(r.idActor, QStringLiteral("C1"));
  EXPECT_EQ(r.TipoOrigen, QStringLiteral("VENTA"));
  EXPECT_EQ(r.Concepto, QStringLiteral("FACTURA"));
  // A charge is negative in Monto but positive in Debe. What was paid is added back towards zero,
  // so Abierto() is -80 + 30 = -50.
  EXPECT_EQ(r.Monto, m("-80"));
  EXPECT_EQ(r.Cancelado, m("30"));
  EXPECT_EQ(r.Abierto(), m("-50"));
  EXPECT_EQ(r.Debe, m("80"));
  EXPECT_EQ(r.Haber, m("30"));
  EXPECT_EQ(r.Vencimiento, reloj_.addDays(5));
  EXPECT_EQ(r.Documentos, QString());
  EXPECT_EQ(r.idImpuesto, QStringLiteral("0"));

  // An empty code is no party: it finds nothing, not the rows without one.
  ASSERT_TRUE(l.CargarRenglones(QString()));
  EXPECT_EQ(l.Renglones(), 0);
  // The second load has replaced the four lines of the first, and asking for a line past the end
  // gives a blank one with key 0.
  EXPECT_EQ(l.Linea(1).idMovimiento, 0);
}

TEST_P(RenglonCuenta, UnNuloEnUnaFilaNoVaciaLaLista) {
  const qint32 buena = movimiento({.vence = reloj_.addDays(-2)});
  const qint32 rara = movimiento({.importe = "40", .vence = reloj_.addDays(-1)});
  sql(QStringLiteral("UPDATE MovimientoCuenta SET Fecha = NULL, Vencimiento = NULL, Concepto = NULL, Cobrador = "
                     "NULL, CodigoOrigen = NULL, Documentos = NULL WHERE idMovimientoCuenta = ") +
      QString::number(rara));

  clsRenglonCuenta l = lista();
  ASSERT_TRUE(l.CargarRenglones(QStringLiteral("C1")));
  ASSERT_EQ(l.Renglones(), 2) << "the row with NULLs emptied the list";
  // The line is found by its key, not by a fixed position, so the test does not depend on where a
  // row without a due date is sorted.
  const qint32 i = l.IDRenglon(rara);
  ASSERT_GT(i, 0);
  EXPECT_FALSE(l.Linea(i).Fecha.isValid());
  EXPECT_FALSE(l.Linea(i).Vencimiento.isValid());
  EXPECT_EQ(l.Linea(i).Concepto, QString());
  EXPECT_EQ(l.Linea(i).CodigoOrigen, 0);
  EXPECT_EQ(l.Linea(i).Debe, m("40"));
  // Without a due date it is not overdue; the other one is.
  const auto t = l.Totales(false);
  // The default movement is 100, so 100 + 40 = 140: the row with NULLs still counts in full in the
  // debit total, though not in the overdue one.
  EXPECT_EQ(t.Debe, m("140"));
  EXPECT_EQ(t.SaldoVencido, m("100"));
  EXPECT_GT(l.IDRenglon(buena), 0);
}

TEST_P(RenglonCuenta, TotalesDelActorConLoVencidoAlRelojDelServidor) {
  struct Caso {
    const char* nombre;
    Fila fila;
    const char* adelanto;
    const char* debe;
    const char* haber;
    const char* retencion;
    const char* vencido;
  };
  const QDateTime ayer = reloj_.addDays(-1);
  const QDateTime hoyMedianoche(reloj_.date(), QTime(0, 0));
  // The columns are tied together. A charge of 100 with 30 paid gives Debe 100, Haber 30 and 70
  // overdue. An advance of 60 with 10 used shows only as Adelanto 50, leaving Debe and Haber at
  // zero and the balance at -50. A credit note goes to Haber and is not overdue even past its
  // date. Withholdings are summed, 12.0001 + 2.0002 = 14.0003, without lowering the balance of
  // 116.
  const Caso casos[] = {
      {"a charge partly paid, due yesterday", {.importe = "100", .pagado = "30", .vence = ayer}, "0", "100", "30", "0",
       "70"},
      {"a charge paid in full by its credits", {.importe = "100", .pagado = "99.99", .vence = ayer}, "0", "100",
       "99.99", "0", "0.01"},
      {"due today at midnight, an afternoon later", {.importe = "12.34", .vence = hoyMedianoche}, "0", "12.34", "0",
       "0", "0"},
      {"due tomorrow", {.importe = "12.34", .vence = reloj_.addDays(1)}, "0", "12.34", "0", "0", "0"},
      {"a sale's credit note, past due", {.origen = "NCVENTA", .importe = "25", .cargo = false, .vence = ayer}, "0",
       "0", "25", "0", "0"},
      {"an advance", {.origen = "ADELANTO", .importe = "60", .cargo = false, .pagado = "10", .vence = ayer}, "50",
       "0", "0", "0", "0"},
      {"withholdings of both kinds",
       {.importe = "116", .vence = reloj_.addDays(3), .retIVA = "12.0001", .retOtros = "2.0002"},
       "0", "116", "0", "14.0003", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case starts from an empty ledger, so its totals come from one movement alone.
    sql("DELETE FROM MovimientoCuenta");
    movimiento(c.fila);
    clsRenglonCuenta l = lista();
    ASSERT_TRUE(l.CargarRenglones(QStringLiteral("C1")));
    const auto t = l.Totales(false);
    EXPECT_EQ(t.Adelanto, m(c.adelanto));
    EXPECT_EQ(t.Debe, m(c.debe));
    EXPECT_EQ(t.Haber, m(c.haber));
    EXPECT_EQ(t.Retencion, m(c.retencion));
    EXPECT_EQ(t.SaldoVencido, m(c.vencido));
    // What the party's cached row holds: an open advance is taken off.
    EXPECT_EQ(t.Saldo, m(c.debe) - m(c.haber) - m(c.adelanto));
    EXPECT_EQ(l.Saldo(), t.Saldo);
  }
}

TEST_P(RenglonCuenta, LasSumasSonExactasEnCadaMotor) {
  // Amounts a double cannot hold: summed as doubles they drift from the
  // fixed-point total.
  const char* importes[] = {"0.1", "0.2", "0.3", "1234567.8901", "0.0001", "99999999.9999", "0.7"};
  Monto total;
  for (const char* i : importes) {
    // Each amount is stored three times: for C1, for C2, and for C2 in another branch. C1's own
    // totals must see the first copy only, and the totals of every party the first two, which is
    // why total + total is expected below.
    movimiento({.importe = i, .vence = reloj_.addDays(-5)});
    movimiento({.actor = "C2", .importe = i});
    movimiento({.actor = "C2", .importe = i, .sede = "NORTE"});
    total += m(i);
  }
  movimiento({.origen = "ADELANTO", .importe = "0.3", .cargo = false});
  // More has been paid out of this advance than it was worth, so its open part is -0.1. It must
  // lower the sum of advances and not be cut off at zero.
  movimiento({.actor = "C2", .origen = "ADELANTO", .importe = "0.1", .cargo = false, .pagado = "0.2"});

  clsRenglonCuenta l = lista();
  ASSERT_TRUE(l.CargarRenglones(QStringLiteral("C1")));
  const auto uno = l.Totales(false);
  EXPECT_EQ(uno.Debe, total);
  EXPECT_EQ(uno.SaldoVencido, total);
  EXPECT_EQ(uno.Adelanto, m("0.3"));

  // Totals for a single party refresh its cached balance, so the calls recorded so far are dropped
  // before checking that the totals of every party add none.
  saldos_.llamadas.clear();
  const auto todos = l.Totales(true);
  EXPECT_EQ(todos.Debe, total + total);
  // The advances are credits, yet they must not show up here; they are counted under Adelanto
  // only.
  EXPECT_EQ(todos.Haber, Monto());
  EXPECT_EQ(todos.Saldo, total + total - m("0.2")) << "the open advances are taken off the balance";
  // Advances apart: 0.3 and the second one's 0.1 less the 0.2 it lent out.
  EXPECT_EQ(todos.Adelanto, m("0.2"));
  EXPECT_EQ(todos.SaldoVencido, Monto()) << "overdue is only told for one party";
  EXPECT_TRUE(saldos_.llamadas.empty()) << "the totals of every party refreshed a cached balance";
}

TEST_P(RenglonCuenta, LosTotalesRefrescanElSaldoDelActorUnaVez) {
  movimiento({.cuenta = "PERSONAL", .columna = "idPersonal", .actor = "P1", .origen = "P.SUELDO"});
  clsRenglonCuenta l = lista(ClaseCuenta::Personal);
  ASSERT_TRUE(l.CargarRenglones(QStringLiteral("P1")));
  // Called without asking for the totals first: it has to leave them calculated, and still refresh
  // the balance once, not twice.
  l.ActualizarSaldoActor();
  ASSERT_EQ(saldos_.llamadas.size(), 1u);
  EXPECT_EQ(saldos_.llamadas[0].first, ClaseCuenta::Personal);
  EXPECT_EQ(saldos_.llamadas[0].second, QStringLiteral("P1"));
  EXPECT_TRUE(l.TotalesCalculados());

  // A party without movements: nothing in the list, zero totals, and its
  // cached balance is refreshed all the same.
  clsRenglonCuenta vacia = lista(ClaseCuenta::Pagar);
  ASSERT_TRUE(vacia.CargarRenglones(QStringLiteral("PRV1")));
  EXPECT_EQ(vacia.Renglones(), 0);
  const auto t = vacia.Totales(false);
  EXPECT_EQ(t.Saldo, Monto());
  ASSERT_EQ(saldos_.llamadas.size(), 2u);
  EXPECT_EQ(saldos_.llamadas[1].first, ClaseCuenta::Pagar);
  // Clearing the list also drops the calculated mark, so totals of the previous party cannot be
  // taken for current ones.
  vacia.Limpiar();
  EXPECT_FALSE(vacia.TotalesCalculados());
}

TEST_P(RenglonCuenta, UnaRecargaDeUnaLineaLaMantieneAunquEsteSaldada) {
  movimiento({.vence = reloj_.addDays(-1)});
  const qint32 id = movimiento({.importe = "40"});
  clsRenglonCuenta l = lista();
  ASSERT_TRUE(l.CargarRenglones(QStringLiteral("C1")));
  const qint32 i = l.IDRenglon(id);
  // The first movement was due yesterday, so it sorts ahead of this one. The position matters
  // because the next load names it.
  ASSERT_EQ(i, 2);
  // Another station settles it meanwhile.
  sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = 40, Haber = 40 WHERE idMovimientoCuenta = ") +
      QString::number(id));
  // With a line number the load rereads that line in place, and a row that is now settled keeps
  // its position. The load without one, further down, applies the open-rows filter again and drops
  // it.
  ASSERT_TRUE(l.CargarRenglones(QStringLiteral("C1"), i));
  EXPECT_EQ(l.Renglones(), 2);
  EXPECT_EQ(l.Linea(i).Abierto(), Monto());
  EXPECT_FALSE(l.EsPagoPendiente(i));
  ASSERT_TRUE(l.CargarRenglones(QStringLiteral("C1")));
  EXPECT_EQ(l.Renglones(), 1);
  // A key that is not in the list gives position 0, which is never a valid line, and an empty list
  // key.
  EXPECT_EQ(l.IDRenglon(id), 0);
  EXPECT_EQ(l.ClaveLVPorCodigo(id), QString());
}

// Only charges from a sale, a debit note or a purchase count as debts to pay here. Credits do not,
// and neither does the payroll row, although it is not a credit: the origin and class decide, not
// just the sign.
TEST_P(RenglonCuenta, QueLineasSonDeudasPorPagar) {
  struct Caso {
    ClaseCuenta clase;
    Fila fila;
    bool pendiente;
    bool vence;
  };
  const Caso casos[] = {
      {ClaseCuenta::Cobrar, {.origen = "VENTA"}, true, true},
      {ClaseCuenta::Cobrar, {.origen = "NDEBITO"}, true, true},
      {ClaseCuenta::Cobrar, {.origen = "NCREDITO", .cargo = false}, false, false},
      {ClaseCuenta::Cobrar, {.origen = "NCVENTA", .cargo = false}, false, false},
      {ClaseCuenta::Cobrar, {.origen = "ADELANTO", .cargo = false}, false, false},
      {ClaseCuenta::Pagar, {.cuenta = "CXPAGAR", .columna = "idProveedor", .actor = "PRV1", .origen = "COMPRA"}, true,
       true},
      {ClaseCuenta::Pagar,
       {.cuenta = "CXPAGAR", .columna = "idProveedor", .actor = "PRV1", .origen = "NCCOMPRA", .cargo = false},
       false, false},
      {ClaseCuenta::Personal, {.cuenta = "PERSONAL", .columna = "idPersonal", .actor = "P1", .origen = "P.SUELDO"},
       false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila.origen);
    sql("DELETE FROM MovimientoCuenta");
    movimiento(c.fila);
    clsRenglonCuenta l = lista(c.clase);
    ASSERT_TRUE(l.CargarRenglones(QString::fromLatin1(c.fila.actor)));
    ASSERT_EQ(l.Renglones(), 1);
    EXPECT_EQ(l.EsPagoPendiente(1), c.pendiente);
    EXPECT_EQ(clsRenglonCuenta::TieneVencimiento(l.Linea(1)), c.vence);
    EXPECT_FALSE(l.EsPagoPendiente(2)) << "a line that does not exist";
  }
}

// The list's overdue amount and the party's cached ageing, recomputed by
// the installed service as the list's totals end, put each movement in the
// same band: due today at whatever hour is not yet overdue.
TEST_P(RenglonCuenta, LoVencidoDeLaListaYElSaldoGuardadoCoinciden) {
  // Installs the real services for this test only. The destructor also runs when an ASSERT leaves
  // the test early, and it withdraws the services before clearing the application's database, the
  // reverse of the setup.
  struct Instalacion {
    explicit Instalacion(clsDB& db) {
      Core::EstablecerAplicacion(&db, nullptr);
      RegistrarCuentas();
    }
    ~Instalacion() {
      RegistroServicios::RetirarTodos();
      Core::EstablecerAplicacion(nullptr, nullptr);
    }
  } instalacion(db_);
  struct Caso {
    const char* nombre;
    QDateTime vence;
    bool vencido;
  };
  const QDate hoy = reloj_.date();
  const Caso casos[] = {
      {"today at midnight", QDateTime(hoy, QTime(0, 0)), false},
      {"today in the morning", QDateTime(hoy, QTime(9, 15)), false},
      {"today, later than the clock", QDateTime(hoy, QTime(23, 59)), false},
      {"yesterday just before midnight", QDateTime(hoy.addDays(-1), QTime(23, 59, 59)), true},
      {"yesterday at midnight", QDateTime(hoy.addDays(-1), QTime(0, 0)), true},
      {"tomorrow at midnight", QDateTime(hoy.addDays(1), QTime(0, 0)), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoCuenta");
    // The cached row goes too, so the values read below can only have been written in this round.
    sql("DELETE FROM SaldosClientes");
    movimiento({.importe = "12.34", .vence = c.vence});
    // No recorder is passed here, unlike in lista(), so the refresh goes to the installed service
    // and writes the real cached row.
    clsRenglonCuenta l(db_, sesion_);
    l.EstablecerClase(ClaseCuenta::Cobrar);
    ASSERT_TRUE(l.CargarRenglones(QStringLiteral("C1")));
    // This must run before SaldosClientes is read, since calculating the totals is what writes the
    // party's row.
    const auto t = l.Totales(false);
    EXPECT_EQ(t.SaldoVencido, c.vencido ? m("12.34") : Monto());
    const QString fila = QStringLiteral(" FROM SaldosClientes WHERE id = 'C1'");
    EXPECT_EQ(*Monto::leerInvariante(valor(QStringLiteral("SELECT SaldoVencido") + fila).toString()), t.SaldoVencido);
    // The open 12.34 falls in exactly one of the two columns: overdue when the due day is before
    // the clock's day, pending otherwise.
    EXPECT_EQ(*Monto::leerInvariante(valor(QStringLiteral("SELECT SaldoPendiente") + fila).toString()),
              c.vencido ? Monto() : m("12.34"));
  }
}

VELMORA_EN_CADA_MOTOR(RenglonCuenta);

// The list in memory, without a database: edits, removals, keys.
class RenglonCuentaMemoria : public PruebaLibroCuentas {};

TEST_P(RenglonCuentaMemoria, EditarConservaLoQueLaEdicionNoLleva) {
  const qint32 id = movimiento({.importe = "116", .retIVA = "12", .retOtros = "2"});
  sql(QStringLiteral("UPDATE MovimientoCuenta SET Documentos = 'FAC 00012', AplicaPrP = 1, AlicuotaPrP = 0.05, "
                     "DiasPrP = 8, DescuentoPrP = 12.5 WHERE idMovimientoCuenta = ") +
      QString::number(id));
  clsRenglonCuenta l(db_, sesion_, nullptr, nullptr);
  l.EstablecerClase(ClaseCuenta::Cobrar);
  ASSERT_TRUE(l.CargarRenglones(QStringLiteral("C1")));
  typeRenglonCuenta antes;
  // A copy taken before the edit, so the gross amount can be compared with what was really loaded.
  ASSERT_TRUE(l.DevolverLineaCuenta(1, antes));

  // Only the key, the concept and the two amounts are filled in. The other fields hold their
  // defaults, and copying them over would wipe the withholdings, documents and prompt-payment
  // terms checked below.
  typeRenglonCuenta cambio;
  cambio.idMovimiento = id;
  cambio.Concepto = QStringLiteral("NUEVO CONCEPTO");
  cambio.Monto = m("-116");
  cambio.Debe = m("116");
  ASSERT_TRUE(l.Editar(1, cambio, false));
  const typeRenglonCuenta& r = l.Linea(1);
  EXPECT_EQ(r.Concepto, QStringLiteral("NUEVO CONCEPTO"));
  EXPECT_EQ(r.MontoBruto, antes.MontoBruto);
  EXPECT_EQ(r.RetenidoIVA, m("12"));
  EXPECT_EQ(r.Retenido, m("2"));
  EXPECT_EQ(r.Documentos, QStringLiteral("FAC 00012"));
  EXPECT_TRUE(r.AplicaPrP);
  EXPECT_EQ(r.DiasPrP, 8);
  EXPECT_EQ(r.DescuentoPrP, m("12.5"));
  // The rate is stored as a fraction, 0.05, and shown as 5%. The amount goes through the same
  // formatter, so the expected text follows its separators.
  EXPECT_EQ(l.TextoProntoPago(1),
            FormatoValores::formatear(m("12.5"), QStringLiteral("#,##0.00")) + QStringLiteral(" (5%)"));
  // Positions outside the list are refused: 2 is past the single line, and 0 comes before the
  // first.
  EXPECT_FALSE(l.Editar(2, cambio, false));
  EXPECT_FALSE(l.DevolverLineaCuenta(0, antes));
}

TEST_P(RenglonCuentaMemoria, EliminarYClaves) {
  std::vector<qint32> ids;
  // Due dates rise with each insertion, so ids[k] sits on line k + 1.
  for (int d = 1; d <= 12; ++d) ids.push_back(movimiento({.vence = reloj_.addDays(d)}));
  clsRenglonCuenta l(db_, sesion_, nullptr, nullptr);
  l.EstablecerClase(ClaseCuenta::Cobrar);
  ASSERT_TRUE(l.CargarRenglones(QStringLiteral("C1")));
  // A list key is an underscore followed by the line's position, not the movement's code.
  // LineaDeClave undoes it and gives 0 for text without the underscore.
  EXPECT_EQ(l.ClaveLVPorCodigo(ids[11]), QStringLiteral("_12"));
  EXPECT_EQ(clsRenglonCuenta::LineaDeClave(QStringLiteral("_12")), 12);
  EXPECT_EQ(clsRenglonCuenta::LineaDeClave(QStringLiteral("12")), 0);
  EXPECT_EQ(l.IDRenglon(999999), 0);
  EXPECT_FALSE(l.EliminarItem(13, false));
  EXPECT_FALSE(l.EliminarItem(0, false));
  ASSERT_TRUE(l.EliminarItem(1, false));
  EXPECT_EQ(l.Renglones(), 11);
  EXPECT_EQ(l.CodigoMovimiento(1), ids[1]);
  EXPECT_EQ(l.ClaveLVPorCodigo(ids[11]), QStringLiteral("_11"));
  l.Limpiar();
  // An empty list accepts any removal here as already done, while a list with lines refuses a
  // position out of range, as 13 and 0 were above.
  EXPECT_TRUE(l.EliminarItem(1, false)) << "nothing to remove from an empty list";
  EXPECT_EQ(l.TextoProntoPago(1), QStringLiteral(" "));
}

// These cases run on SQLite alone, as they check what the list does in memory after loading; the
// suite above runs on each engine.
INSTANTIATE_TEST_SUITE_P(Motores, RenglonCuentaMemoria, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());

}  // namespace
