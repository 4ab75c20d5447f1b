// The open period of a bank account on each engine: its opening balance
// from the newest valid closing, its open movements oldest first (ties by
// number) with the running balance and the period's figures, availability
// and deferral by the server's clock, new movements through the builder,
// deleting only the window's own open movements, the right behind every
// operation, and two stations deleting at once.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "CuentaBancoDePrueba.h"
#include "EstacionEnHilo.h"
#include "bancos/AltaMovimientoBancoCuenta.h"
#include "bancos/IDialogoMovimientoBanco.h"
#include "bancos/MovimientosBancoCuenta.h"

namespace {

class MovimientosCuenta : public PruebaCuentaBanco {
 protected:
  // The right is granted for number 26084 alone, so an engine that asked for another number would
  // be refused even with permiso true. When no builder is passed, a fresh NuevoMovimientoDePrueba
  // on db_ is used; a test that wants to read pedidos or switch cancelar and disponible has to
  // keep its own shared pointer and pass it in.
  MovimientosBancoCuenta motor(bool permiso = true, std::shared_ptr<INuevoMovimientoBancoCuenta> nuevo = {}) {
    return MovimientosBancoCuenta(db_, sesion_, [permiso](qint32 p) { return permiso && p == 26084; },
                                  nuevo ? std::move(nuevo) : std::make_shared<NuevoMovimientoDePrueba>(db_));
  }
  // Dates fall in May 2026 at 10:00 unless told otherwise: dia(2, 15) is 2 May at 15:00 and dia(1,
  // 10, 6) is 1 June at 10:00. The argument order is day, hour, month.
  QDateTime dia(int d, int h = 10, int mes = 5) { return QDateTime(QDate(2026, mes, d), QTime(h, 0)); }

  // The period of the examples on CB-1: an opening of 800 (the newest valid
  // closing), incomes and expenses, two pairs of ties, a deferred income, a
  // blocked expense, a deferred zero, one released before now, one dated
  // ahead but never deferred, and rows that must not show: annulled,
  // closed, of another account.
  void periodo() {
    // Closings are numbered upwards per account. Number 3 is the newest but not valid, so the
    // opening must fall back to number 2; the 9999 would show at once in every balance if it were
    // taken.
    jornada(1, "CB-1", "500");
    jornada(2, "CB-1", "800");
    jornada(3, "CB-1", "9999", false);
    mov({.id = 1, .monto = "100", .fecha = dia(1), .conciliado = true, .info = "DEPOSITO", .beneficiario = "JUAN"});
    mov({.id = 2, .monto = "-30", .fecha = dia(2), .operacion = "CHQ", .documento = "000123"});
    // Number 12 goes in before number 11 with the same date and hour, so the expected order 11, 12
    // can only come from sorting by number and not from the order of insertion.
    mov({.id = 12, .monto = "7", .fecha = dia(2, 15), .info = "X", .comision = "0.5", .retencion = "0.25"});
    mov({.id = 11, .monto = "-3", .fecha = dia(2, 15)});
    // Numbers 3 and 4 share a date and are both released after the clock. One is an income and the
    // other an expense, so they land in different figures, 50 in Diferido and -20 in Bloqueado.
    mov({.id = 3, .monto = "50", .fecha = dia(3), .liberacion = dia(12)});
    mov({.id = 4, .monto = "-20", .fecha = dia(3), .liberacion = dia(11), .conciliado = true});
    // A zero amount moves no figure, but its row must still be listed and flagged as deferred.
    mov({.id = 5, .monto = "0", .fecha = dia(4), .liberacion = dia(20)});
    mov({.id = 10, .monto = "5", .fecha = dia(5), .liberacion = dia(9)});
    // The release equals the movement's own date. Both lie after the clock, yet the row counts as
    // available: being dated ahead is not enough to be deferred.
    mov({.id = 9, .monto = "10", .fecha = dia(1, 10, 6), .liberacion = dia(1, 10, 6)});
    // The three rows of 1000 each fail exactly one filter: annulled, already in closing 2, or on
    // CB-2. If one slipped in, the total would jump from 919 to 1919.
    mov({.id = 6, .monto = "1000", .fecha = dia(2), .anulado = true});
    mov({.id = 7, .monto = "1000", .fecha = dia(2), .jornada = 2});
    mov({.id = 8, .monto = "1000", .fecha = dia(2), .cuenta = "CB-2"});
  }
};

TEST_P(MovimientosCuenta, ListaLosMovimientosAbiertosConSuSaldoYLasCifrasDelPeriodo) {
  periodo();
  auto m = motor();
  const auto c = m.Cargar(QStringLiteral("CB-1"));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->SaldoInicial, M("800"));
  // Each balance is the previous one plus the row's amount, starting from the opening: 800 + 100 =
  // 900, then 900 - 30 = 870, 870 - 3 = 867, 867 + 7 = 874. Deferred rows enter the running
  // balance too, so number 3 takes it to 924.
  const struct {
    qint32 id;
    const char* saldo;
    bool diferido;
  } esperadas[] = {{1, "900", false},  {2, "870", false}, {11, "867", false}, {12, "874", false}, {3, "924", true},
                   {4, "904", true},   {5, "904", true},  {10, "909", false}, {9, "919", false}};
  // This has to stop the test on a mismatch, because the loop and the checks further down index
  // Filas directly.
  ASSERT_EQ(c->Filas.size(), std::size(esperadas));
  for (size_t i = 0; i < std::size(esperadas); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c->Filas[i].idMovimiento, esperadas[i].id);
    EXPECT_EQ(c->Filas[i].Saldo, M(esperadas[i].saldo));
    EXPECT_EQ(c->Filas[i].Diferido, esperadas[i].diferido);
  }
  // Total is the last running balance. Disponible leaves out the two amounts still waiting: 919 -
  // 50 + 20 = 889.
  EXPECT_EQ(c->Total, M("919"));
  EXPECT_EQ(c->Disponible, M("889"));
  EXPECT_EQ(c->Diferido, M("50"));
  EXPECT_EQ(c->Bloqueado, M("-20"));
  // The opening counts as reconciled: 800 + 100 - 20 = 880. The rest, -30 - 3 + 7 + 50 + 0 + 5 +
  // 10, gives 39.
  EXPECT_EQ(c->Conciliado, M("880"));
  EXPECT_EQ(c->NoConciliado, M("39"));
  // Two independent splits of the same total. Each movement must fall in exactly one part of each
  // split, whatever its sign or dates.
  EXPECT_EQ(c->Conciliado + c->NoConciliado, c->Total);
  EXPECT_EQ(c->Disponible + c->Diferido + c->Bloqueado, c->Total);

  // Detalles joins the information and the beneficiary, and puts the label only before a
  // beneficiary that exists. Row 1 has neither and gives an empty text; row 3, which is movement
  // 12, has only its information.
  EXPECT_EQ(c->Filas[0].Detalles(), QStringLiteral("DEPOSITO Beneficiario: JUAN"));
  EXPECT_TRUE(c->Filas[0].Conciliado);
  EXPECT_TRUE(c->Filas[0].Entrada);
  EXPECT_EQ(c->Filas[1].Detalles(), QString());
  EXPECT_EQ(c->Filas[1].Documento, QStringLiteral("000123"));
  EXPECT_EQ(c->Filas[1].idOperacionBanco, QStringLiteral("CHQ"));
  EXPECT_FALSE(c->Filas[1].Entrada);
  EXPECT_EQ(c->Filas[1].Monto, M("-30"));
  EXPECT_EQ(c->Filas[3].Detalles(), QStringLiteral("X"));
  EXPECT_EQ(c->Filas[3].MontoComision, M("0.5"));
  EXPECT_EQ(c->Filas[3].Retencion, M("0.25"));
}

TEST_P(MovimientosCuenta, ElRelojDelServidorLiberaLoDiferido) {
  periodo();
  // 12 May at 10:00 is exactly the release of movement 3, so this also fixes the boundary: a
  // release equal to the clock is already available. Movement 4, due on the 11th, is released as
  // well.
  reloj_ = dia(12);
  auto m = motor();
  const auto c = m.Cargar(QStringLiteral("CB-1"));
  ASSERT_TRUE(c);
  // Only the zero released on the 20th is still deferred.
  EXPECT_EQ(c->Disponible, M("919"));
  // Diferido is zero although one row is still flagged, because that row's amount is zero. Row 6
  // is movement 5 and row 4 is movement 3.
  EXPECT_EQ(c->Diferido, M("0"));
  EXPECT_EQ(c->Bloqueado, M("0"));
  EXPECT_TRUE(c->Filas[6].Diferido);
  EXPECT_FALSE(c->Filas[4].Diferido);
}

// The six figures of a period, movement by movement and all together
// (the clock stands on the 10th at noon): a movement not released yet is
// never available, whichever its direction; an expense waits as blocked,
// an income as deferred; reconciliation is counted apart from release.
TEST_P(MovimientosCuenta, LasCifrasSeparanLoDiferidoDeLoDisponible) {
  // Reconciled but not released: the same -500 must appear both in Bloqueado and in Conciliado,
  // which shows that the two splits do not depend on each other.
  const Mov retiroDiferido{.id = 1, .monto = "-500", .fecha = dia(10, 9), .liberacion = dia(11), .conciliado = true};
  const Mov depositoDiferido{.id = 2, .monto = "300", .fecha = dia(8), .liberacion = dia(15)};
  const Mov liberado{.id = 3, .monto = "200", .fecha = dia(5), .liberacion = dia(9)};
  const Mov conciliado{.id = 4, .monto = "-50", .fecha = dia(6), .conciliado = true};
  // Released at 12:00 on the 10th, the very instant of the clock, so it must count as available
  // and not as blocked.
  const Mov liberadoAhora{.id = 5, .monto = "-40", .fecha = dia(7), .liberacion = dia(10, 12)};
  // In the last case the closing of 1000 joins both Disponible and Conciliado. Disponible is 1000
  // + 200 - 50 - 40 = 1110, Conciliado is 1000 - 500 - 50 = 450, and Total is 1110 + 300 - 500 =
  // 910.
  const struct {
    const char* nombre;
    const char* apertura;  // nullptr: no closing yet
    std::vector<Mov> movimientos;
    // Total, Diferido, Disponible, Bloqueado, Conciliado, No conciliado.
    const char* cifras[6];
  } casos[] = {
      {"a supplier advance by transfer released tomorrow", nullptr, {retiroDiferido},
       {"-500", "0", "0", "-500", "-500", "0"}},
      {"a deposit released in five days", nullptr, {depositoDiferido}, {"300", "300", "0", "0", "0", "300"}},
      {"a deposit released yesterday", nullptr, {liberado}, {"200", "0", "200", "0", "0", "200"}},
      {"a reconciled expense never deferred", nullptr, {conciliado}, {"-50", "0", "-50", "0", "-50", "0"}},
      {"an expense released this very moment", nullptr, {liberadoAhora}, {"-40", "0", "-40", "0", "0", "-40"}},
      {"all of them after a closing of 1000", "1000",
       {retiroDiferido, depositoDiferido, liberado, conciliado, liberadoAhora},
       {"910", "300", "1110", "-500", "450", "460"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    // The cases reuse the same movement numbers and closing number 1, and rows left from one case
    // would enter the sums of the next.
    sql("DELETE FROM MovimientoBancos");
    sql("DELETE FROM JornadaBancos");
    if (k.apertura) jornada(1, "CB-1", k.apertura);
    for (const Mov& m : k.movimientos) mov(m);
    auto m = motor();
    const auto c = m.Cargar(QStringLiteral("CB-1"));
    ASSERT_TRUE(c);
    // The order here must match the cifras column of the cases and the names below, since the
    // three arrays are compared by position.
    const Monto cifras[6] = {c->Total, c->Diferido, c->Disponible, c->Bloqueado, c->Conciliado, c->NoConciliado};
    const char* nombres[6] = {"Total", "Diferido", "Disponible", "Bloqueado", "Conciliado", "No conciliado"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cifras[i], M(k.cifras[i])) << nombres[i];
    EXPECT_EQ(c->Disponible + c->Diferido + c->Bloqueado, c->Total);
    EXPECT_EQ(c->Conciliado + c->NoConciliado, c->Total);
  }
}

// CB-1 skips its newest closing because it is not valid, and keeps all four decimals of 800.1234.
// CB-2 has only an invalid closing and so opens at zero. CB-3 shows that an overdrawn closing
// carries its sign over.
TEST_P(MovimientosCuenta, ElSaldoInicialEsElFinalDelUltimoCierreValido) {
  jornada(1, "CB-1", "500");
  jornada(2, "CB-1", "800.1234");
  jornada(3, "CB-1", "9999", false);
  jornada(4, "CB-2", "77", false);
  jornada(5, "CB-3", "-12.5");
  const struct {
    const char* cuenta;
    const char* saldo;
  } casos[] = {{"CB-1", "800.1234"}, {"CB-2", "0"}, {"CB-3", "-12.5"}};
  auto m = motor();
  for (const auto& k : casos) {
    SCOPED_TRACE(k.cuenta);
    const auto s = m.SaldoJornadaAnterior(QString::fromLatin1(k.cuenta));
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, M(k.saldo));
    // With no movements the period is still a valid result: no rows, and the opening alone makes
    // up the total, all of it reconciled. CB-3 loads here even though CuentasActivas is expected
    // to list only CB-1 and CB-2.
    const auto c = m.Cargar(QString::fromLatin1(k.cuenta));
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->Filas.empty());
    EXPECT_EQ(c->Total, M(k.saldo));
    EXPECT_EQ(c->Conciliado, M(k.saldo));
    EXPECT_EQ(c->NoConciliado, M("0"));
  }
}

TEST_P(MovimientosCuenta, SoloLasCuentasDeLaCompania) {
  // The movement gives the foreign account something to show, so an empty result from Cargar means
  // the account was refused and not that it had no rows.
  mov({.id = 1, .monto = "10", .cuenta = "CB-OTRA"});
  auto m = motor();
  const auto activas = m.CuentasActivas();
  ASSERT_TRUE(activas);
  // Comparing whole vectors fixes the order of the accounts as well as their names.
  EXPECT_EQ(*activas, (std::vector<QString>{QStringLiteral("CB-1"), QStringLiteral("CB-2")}));
  // An account of another company, an unknown one and an empty code all end the same way, with no
  // period at all, rather than a period of zeros.
  EXPECT_FALSE(m.Cargar(QStringLiteral("CB-OTRA")));
  EXPECT_FALSE(m.Cargar(QStringLiteral("NO-EXISTE")));
  EXPECT_FALSE(m.Cargar(QString()));
}

TEST_P(MovimientosCuenta, LasOperacionesPorDireccion) {
  auto m = motor();
  // The lambda returns a value, and googletest's ASSERT macros need a function returning void.
  // Hence EXPECT followed by an explicit check before the result is dereferenced.
  const auto codigos = [&](qint32 d) {
    std::vector<QString> c;
    const auto ops = m.Operaciones(d);
    EXPECT_TRUE(ops);
    if (ops)
      for (const auto& [codigo, descripcion] : *ops) c.push_back(codigo);
    return c;
  };
  const std::vector<QString> entradas{QStringLiteral("DEPCHQ"), QStringLiteral("DEPEFE"), QStringLiteral("DEPTRA"),
                                      QStringLiteral("POS")};
  const std::vector<QString> salidas{QStringLiteral("CHQ"), QStringLiteral("RET"), QStringLiteral("TRA")};
  // Direction 1 stands for incomes and 2 for expenses, the same values that Agregar takes.
  EXPECT_EQ(codigos(1), entradas);
  EXPECT_EQ(codigos(2), salidas);
  // Any other direction: all of them, incomes first.
  std::vector<QString> todas = entradas;
  todas.insert(todas.end(), salidas.begin(), salidas.end());
  EXPECT_EQ(codigos(0), todas);
}

TEST_P(MovimientosCuenta, UnMovimientoNuevoPasaPorElConstructorConciliadoYPropio) {
  // The test keeps the builder to read the requests that the engine hands it.
  auto nuevo = std::make_shared<NuevoMovimientoDePrueba>(db_);
  auto m = motor(true, nuevo);
  // The VAT breakdown is requested for the cheque going out and not for the cash deposit coming
  // in; the other flags are the same in both directions.
  const struct {
    qint32 direccion;
    const char* codigo;
    bool desglose;
  } casos[] = {{1, "DEPEFE", false}, {2, "CHQ", true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.codigo);
    const qint32 id = m.Agregar(QStringLiteral("CB-1"), QString::fromLatin1(k.codigo), k.direccion);
    ASSERT_GT(id, 0);
    const SolicitudMovimientoBancoCuenta& s = nuevo->pedidos.back();
    EXPECT_EQ(s.idCB, QStringLiteral("CB-1"));
    EXPECT_EQ(s.CodigoOperacion, QString::fromLatin1(k.codigo));
    EXPECT_TRUE(s.Conciliado);
    EXPECT_TRUE(s.Ventana);
    EXPECT_TRUE(s.CompletarInformacionEnPrompt);
    EXPECT_EQ(s.SolicitarDesgloseIVA, k.desglose);
    // The flags are checked in the stored row too, and not only in the request.
    EXPECT_EQ(cuenta(QStringLiteral("idMovimiento = %1 AND Ventana = 1 AND Conciliado = 1").arg(id)), 1);
  }
  // A cancelled builder is still asked, so pedidos grows to 3 while the table stays at the 2 rows
  // written by the loop. Agregar reports the cancellation as 0.
  nuevo->cancelar = true;
  EXPECT_EQ(m.Agregar(QStringLiteral("CB-1"), QStringLiteral("RET"), 2), 0);
  EXPECT_EQ(cuenta(QStringLiteral("1 = 1")), 2);
  // Without an account or an operation the builder is not even asked.
  EXPECT_EQ(m.Agregar(QString(), QStringLiteral("RET"), 2), 0);
  EXPECT_EQ(m.Agregar(QStringLiteral("CB-1"), QString(), 2), 0);
  EXPECT_EQ(nuevo->pedidos.size(), 3u);
  // An unavailable builder is not asked: AgregarDisponible says so beforehand, and Agregar returns
  // 0 with pedidos still at 3.
  nuevo->disponible = false;
  EXPECT_FALSE(m.AgregarDisponible());
  EXPECT_EQ(m.Agregar(QStringLiteral("CB-1"), QStringLiteral("RET"), 2), 0);
  EXPECT_EQ(nuevo->pedidos.size(), 3u);
}

TEST_P(MovimientosCuenta, SeEliminaSoloLoPropioMientrasSigaAbierto) {
  // Closing 2 exists so that movement 4 can belong to it.
  jornada(2, "CB-1", "0");
  mov({.id = 1, .monto = "10", .ventana = true});
  // Reconciled and not yet released, yet it can be deleted: what counts is that the window created
  // it and that no closing has taken it.
  mov({.id = 2, .monto = "-10", .liberacion = dia(20), .conciliado = true, .ventana = true});
  mov({.id = 3, .monto = "10"});
  mov({.id = 4, .monto = "10", .conciliado = true, .ventana = true, .jornada = 2});
  mov({.id = 5, .monto = "10", .cuenta = "CB-OTRA", .ventana = true});
  using E = MovimientosBancoCuenta::Eliminacion;
  // The refusals are, in order: not created by the window, already closed, on another company's
  // account, never existed, and already deleted by the first case. The sequence matters, because
  // the last case needs the first to have run.
  const struct {
    qint32 id;
    E resultado;
  } casos[] = {{1, E::Eliminado}, {2, E::Eliminado}, {3, E::Rechazado}, {4, E::Rechazado},
               {5, E::Rechazado}, {99, E::Rechazado}, {1, E::Rechazado}};
  auto m = motor();
  for (const auto& k : casos) {
    SCOPED_TRACE(k.id);
    EXPECT_EQ(m.Eliminar(k.id), k.resultado);
  }
  // Checking the table as well makes sure that a refusal left its row in place and a success
  // really removed it.
  EXPECT_EQ(cuenta(QStringLiteral("idMovimiento IN (3, 4, 5)")), 3);
  EXPECT_EQ(cuenta(QStringLiteral("idMovimiento IN (1, 2)")), 0);
}

TEST_P(MovimientosCuenta, SinElDerechoNadaSeLeeNiSeEscribe) {
  periodo();
  // The window's own open movement, which Eliminar would accept with the right, so the refusal
  // below can only come from the missing right.
  mov({.id = 20, .monto = "10", .ventana = true});
  auto nuevo = std::make_shared<NuevoMovimientoDePrueba>(db_);
  auto m = motor(false, nuevo);
  EXPECT_FALSE(m.PermisoOK());
  EXPECT_FALSE(m.Cargar(QStringLiteral("CB-1")));
  // Eliminar tells a missing right apart from a refused movement. Agregar has no such distinction:
  // it returns 0, as after a cancellation, and the empty pedidos shows that the builder was not
  // reached.
  EXPECT_EQ(m.Eliminar(20), MovimientosBancoCuenta::Eliminacion::SinPermiso);
  EXPECT_EQ(m.Agregar(QStringLiteral("CB-1"), QStringLiteral("RET"), 2), 0);
  EXPECT_TRUE(nuevo->pedidos.empty());
  EXPECT_EQ(cuenta(QStringLiteral("idMovimiento = 20")), 1);
}

TEST_P(MovimientosCuenta, DosEstacionesEliminanElMismoMovimiento) {
  mov({.id = 1, .monto = "10", .ventana = true});
  mov({.id = 2, .monto = "20", .ventana = true});
  // The stations only count their results, in atomics because they run at the same time; the
  // expectations are checked afterwards in the test's own thread.
  std::atomic<int> eliminados{0}, rechazados{0}, otros{0};
  // Stations 0 and 1 both delete movement 1; station 2 deletes movement 2.
  EstacionesALaVez(base(), 3, [&](int i, clsDB& db) {
    // Engine and builder both work on the station's own connection. Using db_ here would put all
    // the stations on one connection and there would be no contest.
    MovimientosBancoCuenta m(db, sesion_, [](qint32) { return true; }, std::make_shared<NuevoMovimientoDePrueba>(db));
    // Either of stations 0 and 1 may win, so the test asks only for one Eliminado and one
    // Rechazado. Station 2 must succeed regardless, as it works on a different row.
    const auto r = m.Eliminar(i == 2 ? 2 : 1);
    if (i == 2) {
      if (r != MovimientosBancoCuenta::Eliminacion::Eliminado) ++otros;
      return;
    }
    if (r == MovimientosBancoCuenta::Eliminacion::Eliminado)
      ++eliminados;
    else if (r == MovimientosBancoCuenta::Eliminacion::Rechazado)
      ++rechazados;
    else
      ++otros;
  });
  EXPECT_EQ(eliminados, 1);
  EXPECT_EQ(rechazados, 1);
  EXPECT_EQ(otros, 0);
  EXPECT_EQ(cuenta(QStringLiteral("1 = 1")), 0);
}

TEST_P(MovimientosCuenta, LoQueOtraEstacionCerroYaNoSeElimina) {
  jornada(2, "CB-1", "10");
  mov({.id = 1, .monto = "10", .conciliado = true, .ventana = true});
  auto m = motor();
  // The movement is listed as open first, so what this station knows is out of date by the time it
  // deletes.
  ASSERT_EQ(m.Cargar(QStringLiteral("CB-1"))->Filas.size(), 1u);
  // Another station's closing takes the movement after this one listed it.
  EnConexionPropia(base(), [](clsDB& otra) {
    ASSERT_TRUE(otra.EjecutarSQL(QStringLiteral("UPDATE MovimientoBancos SET idJornada = 2 WHERE idMovimiento = 1")));
  });
  // Eliminar must judge by the row as it stands in the database and not by what Cargar returned
  // earlier. The row stays, tied to closing 2, and a new load no longer lists it.
  EXPECT_EQ(m.Eliminar(1), MovimientosBancoCuenta::Eliminacion::Rechazado);
  EXPECT_EQ(cuenta(QStringLiteral("idMovimiento = 1 AND idJornada = 2")), 1);
  EXPECT_TRUE(m.Cargar(QStringLiteral("CB-1"))->Filas.empty());
}


TEST_P(MovimientosCuenta, UnaEstacionAgregaMientrasOtraElimina) {
  // Movement 1 is the one to delete. Movement 2 is not touched by either station and has to
  // survive both.
  mov({.id = 1, .monto = "10", .ventana = true});
  mov({.id = 2, .monto = "20", .conciliado = true});
  std::atomic<int> eliminados{0};
  std::atomic<qint32> nuevo{0};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    auto constructor = std::make_shared<NuevoMovimientoDePrueba>(db);
    MovimientosBancoCuenta m(db, sesion_, [](qint32) { return true; }, constructor);
    if (i == 0) {
      if (m.Eliminar(1) == MovimientosBancoCuenta::Eliminacion::Eliminado) ++eliminados;
    } else {
      nuevo = m.Agregar(QStringLiteral("CB-1"), QStringLiteral("CHQ"), 2);
    }
  });
  EXPECT_EQ(eliminados, 1);
  // Numbers 1 and 2 are taken, so a greater one proves that a new row was created; 0 would mean
  // that nothing was added.
  ASSERT_GT(nuevo.load(), 2);
  auto m = motor();
  const auto c = m.Cargar(QStringLiteral("CB-1"));
  ASSERT_TRUE(c);
  ASSERT_EQ(c->Filas.size(), 2u);
  EXPECT_EQ(c->Filas[0].idMovimiento, 2);
  EXPECT_EQ(c->Filas[1].idMovimiento, nuevo.load());
  // There is no closing, so the opening is 0. Movement 2 gives 20 and the test builder's cheque
  // -25, hence -5; the deleted 10 no longer counts.
  EXPECT_EQ(c->Total, M("-5"));
  // The new movement is the window's own: it can be deleted in turn.
  EXPECT_EQ(m.Eliminar(nuevo), MovimientosBancoCuenta::Eliminacion::Eliminado);
}


// The builder's dialog as a test answers it: what was asked is kept; the
// user types a cheque, or cancels.
struct DialogoDeVentana : IDialogoMovimientoBanco {
  // Questions are kept as copies, in the order asked, including those that end up cancelled.
  std::vector<PreguntaMovimientoBanco> preguntas;
  bool cancelar = false;
  bool Disponible() const override { return true; }
  // Cancelling returns before the answer is touched. Otherwise the amount is given as a positive
  // 150, as a user would type it; the sign is left to the builder.
  bool Pedir(const PreguntaMovimientoBanco& p, RespuestaMovimientoBanco& r) override {
    preguntas.push_back(p);
    if (cancelar) return false;
    r.idCB = p.idCB;
    r.Monto = *Monto::leerInvariante(QStringLiteral("150"));
    r.Documento = QStringLiteral("000777");
    r.Beneficiario = QStringLiteral("JUAN PEREZ");
    r.Concepto = QStringLiteral("PAGO DE ALQUILER");
    r.Diferimiento = 0;
    return true;
  }
};

// Here the real builder, AltaMovimientoBancoCuenta, takes the place of the test one, so the path
// runs from the window's engine through the dialog to the stored row.
TEST_P(MovimientosCuenta, ElConstructorDeMovimientosEscribeElChequeDeLaVentana) {
  auto dialogo = std::make_shared<DialogoDeVentana>();
  auto m = motor(true, std::make_shared<AltaMovimientoBancoCuenta>(db_, sesion_, dialogo));
  ASSERT_TRUE(m.AgregarDisponible());
  const qint32 id = m.Agregar(QStringLiteral("CB-1"), QStringLiteral("CHQ"), 2);
  ASSERT_GT(id, 0);
  ASSERT_EQ(dialogo->preguntas.size(), 1u);
  EXPECT_TRUE(dialogo->preguntas[0].PedirConcepto) << "the window's movements carry a concept";
  EXPECT_TRUE(dialogo->preguntas[0].PreCargar);
  EXPECT_EQ(dialogo->preguntas[0].idCB, QStringLiteral("CB-1"));
  // The 150 typed is stored as -150 because a cheque is an expense. The concept ends up in
  // InfoAdic, and idJornada stays null, which keeps the movement open.
  EXPECT_EQ(cuenta(QStringLiteral("idMovimiento = %1 AND idCB = 'CB-1' AND idOperacionBanco = 'CHQ' AND Monto = -150 "
                                  "AND Ventana = 1 AND Conciliado = 1 AND InfoAdic = 'PAGO DE ALQUILER' AND "
                                  "Documento = '000777' AND idJornada IS NULL")
                       .arg(id)),
            1);
  const auto c = m.Cargar(QStringLiteral("CB-1"));
  ASSERT_TRUE(c);
  ASSERT_EQ(c->Filas.size(), 1u);
  EXPECT_EQ(c->Filas[0].Detalles(), QStringLiteral("PAGO DE ALQUILER Beneficiario: JUAN PEREZ"));
  EXPECT_TRUE(c->Filas[0].Conciliado);
  EXPECT_EQ(c->Conciliado, M("-150"));
  // Cancelled in the dialog: nothing written.
  dialogo->cancelar = true;
  // The dialog is shared with the builder inside m, so changing cancelar affects its next question
  // without building a new engine.
  EXPECT_EQ(m.Agregar(QStringLiteral("CB-1"), QStringLiteral("RET"), 2), 0);
  EXPECT_EQ(cuenta(QStringLiteral("1 = 1")), 1);
  // The window's own movement, reconciled, can still be deleted while open.
  EXPECT_EQ(m.Eliminar(id), MovimientosBancoCuenta::Eliminacion::Eliminado);
}

}  // namespace

// The TEST_P bodies above are only patterns; they run once the fixture is instantiated, here for
// each engine.
VELMORA_EN_CADA_MOTOR(MovimientosCuenta);
