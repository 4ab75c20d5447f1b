// What the touch window writes of an account outside its save: each change
// names the row only while it is open and as loaded, commits with its
// event or not at all, and of two stations racing for one account exactly
// one gets it, on each engine.
#include <gtest/gtest.h>

#include <barrier>

#include "PruebaCuentasPos03.h"
#include "clsRecordset.h"
#include "RegistroServicios.h"
#include "almacen/IComandas.h"
#include "restaurante/ComandasVenta.h"
#include "restaurante/IImpresoraComandas.h"
#include "restaurante/ImpresionComandas.h"
#include "touch/CuentasPos03.h"

namespace {
// The kitchen's printer: each ticket it is handed.
class CocinaAnotada : public IImpresoraComandas {
 public:
  // Holds copies in printing order; pointers into it stay valid only while no further ticket is
  // printed.
  std::vector<ComandaCocina> impresas;
  // Accepts each ticket and leaves the reason text untouched, so a printing failure in these tests
  // cannot come from the printer.
  bool Imprimir(const ComandaCocina& c, QString&) override {
    impresas.push_back(c);
    return true;
  }
};
}  // namespace

class CuentasPos03Prueba : public PruebaCuentasPos03 {
 protected:
  // Builds a complete request in which only the account and the stamp vary, so a test decides
  // through s whether the window's view is current or stale.
  CuentasPos03::Anulacion anulacion(int id, qint64 s) {
    CuentasPos03::Anulacion a;
    a.idVenta = id;
    a.Sello = s;
    a.Razon = 3;
    // Carries a tab, a carriage return and a line feed to show that each control character is
    // stored as one dot: the tab gives "fue.sin" and the CR LF pair gives "sin..pagar".
    a.Comentario = QStringLiteral("se fue\tsin\r\npagar");
    a.AnuladoPor = QStringLiteral("ANA");
    // A fixed moment in whole seconds lets the stored date and time be compared for equality; its
    // date part is what DiaAnulacion must hold.
    a.Ahora = QDateTime(QDate(2026, 12, 28), QTime(9, 15, 30));
    return a;
  }
};

TEST_P(CuentasPos03Prueba, AnAnnulmentMarksTheAccountFreesItsTableAndLogsIt) {
  const int id = cuenta();
  CuentasPos03 c(db_);
  ASSERT_EQ(c.Anular(anulacion(id, sello(id))), CuentasPos03::Resultado::Hecho) << c.Motivo().toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 1);
  EXPECT_EQ(campo(id, "AnuladoPor"), "ANA");
  EXPECT_EQ(valor(QStringLiteral("SELECT RazonAnulacion FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 3);
  EXPECT_EQ(campo(id, "RazonAnulacionComentarios"), "se fue.sin..pagar");
  EXPECT_EQ(valor(QStringLiteral("SELECT FechaAnulacion FROM Ventas WHERE idVenta = %1").arg(id)).toDateTime(),
            QDateTime(QDate(2026, 12, 28), QTime(9, 15, 30)));
  EXPECT_EQ(valor(QStringLiteral("SELECT DiaAnulacion FROM Ventas WHERE idVenta = %1").arg(id)).toDate(),
            QDate(2026, 12, 28));
  // cuenta() wrote one claim into an empty table, so zero rows means the annulment itself deleted
  // it.
  EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas")), 0);
  // The event is tied to the account through its numeric code, which must be the idVenta.
  EXPECT_EQ(valor(QStringLiteral("SELECT CodigoRegistroNumerico FROM Eventos WHERE NombreCorto = 'ANCU'")).toInt(), id);
  // The connection is shared with the fixture's own queries, so a transaction left open here would
  // swallow the statements that follow.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

// Every refusal leaves the row, its stamp and the log as they were.
TEST_P(CuentasPos03Prueba, AnAccountThatNoLongerQualifiesIsLeftAlone) {
  struct Caso {
    const char* nombre;
    const char* cambio;  // what another station did meanwhile (%1 the account)
    bool selloViejo;     // the window holds the stamp read before that
  };
  // Three cases pass the stamp as it stands after the change, so the refusal has to come from the
  // state of the row. Only "saved again" leaves the account open and relies on the stamp alone.
  const Caso casos[] = {
      {"completed", "UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1", false},
      {"annulled", "UPDATE Ventas SET Anulado = 1 WHERE idVenta = %1", false},
      {"saved again", "UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = %1", true},
      {"removed", "DELETE FROM Ventas WHERE idVenta = %1", false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    const int id = cuenta();
    const qint64 leido = sello(id);
    sql(QString::fromLatin1(k.cambio).arg(id));
    // With a stamp of 5 when read, the "saved again" update makes it 6 and the request still
    // carries 5. For the deleted row sello() gives 0.
    const qint64 ahora = k.selloViejo ? leido : sello(id);
    CuentasPos03 c(db_);
    EXPECT_EQ(c.Anular(anulacion(id, ahora)), CuentasPos03::Resultado::NoCalifica);
    EXPECT_EQ(c.Motivo(), CuentasPos03::TextoNoCalifica());
    EXPECT_TRUE(campo(id, "AnuladoPor").isEmpty());
    // A deleted row has no stamp to compare. Elsewhere the stamp may show the other station's
    // change, leido + 1, but no further step from the refused annulment.
    if (!QString::fromLatin1(k.cambio).startsWith(QStringLiteral("DELETE"))) {
      EXPECT_EQ(sello(id), k.selloViejo ? leido + 1 : ahora);
    }
    EXPECT_EQ(eventos("ANCU"), 0);
    sql(QStringLiteral("DELETE FROM MovimientoCaja"));
    // The refused annulment keeps its claim on M1, and the next round's cuenta() claims M1 again,
    // so it is removed here.
    sql(QStringLiteral("DELETE FROM MesasOcupadas"));
  }
}

// An account money was taken on stays open to be charged; the check the
// window makes before asking the reason says the same, writing nothing.
TEST_P(CuentasPos03Prueba, AnAccountWithAPaymentOnAccountIsNotAnnulledAndSaysWhy) {
  struct Caso {
    const char* nombre;
    const char* pago;  // %1 the account
  };
  // Money can be recorded against an account in two tables, the cash movements and the customer's
  // account; a row in either one is enough to refuse.
  const Caso casos[] = {
      {"cash", "INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, Monto) VALUES ('DEF', NULL, %1, 5)"},
      {"customer account", "INSERT INTO MovimientoCuenta (idCuenta, idVenta, idCliente) VALUES ('CXCOBRAR', %1, 'C1')"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    const int id = cuenta();
    sql(QString::fromLatin1(k.pago).arg(id));
    const qint64 s = sello(id);
    CuentasPos03 c(db_);
    EXPECT_EQ(c.PuedeAnularse(id), CuentasPos03::Resultado::TienePagos);
    EXPECT_EQ(c.Motivo(), CuentasPos03::TextoConAbonos());
    // The early check must not touch the row: a moved stamp would make the window's own later
    // request stale.
    EXPECT_EQ(sello(id), s);
    // The stamp passed is still current, so the answer TienePagos comes from the payment and not
    // from a mismatch of stamps.
    EXPECT_EQ(c.Anular(anulacion(id, s)), CuentasPos03::Resultado::TienePagos);
    EXPECT_EQ(c.Motivo(), CuentasPos03::TextoConAbonos());
    EXPECT_EQ(valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 0);
    EXPECT_EQ(sello(id), s);
    // The account remains open to be charged, so its table must stay claimed as well.
    EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas WHERE idVenta = %1").arg(id)), 1);
    EXPECT_EQ(eventos("ANCU"), 0);
    // Payments and the claim are cleared so that the second case is refused by its own kind of
    // payment alone and can take M1 again.
    sql(QStringLiteral("DELETE FROM MovimientoCaja"));
    sql(QStringLiteral("DELETE FROM MovimientoCuenta"));
    sql(QStringLiteral("DELETE FROM MesasOcupadas"));
  }
}

// PuedeAnularse takes no stamp, so it can answer only from the current state of the row. Each
// round asks twice, before and after the change, on the same object.
TEST_P(CuentasPos03Prueba, TheCheckBeforeTheReasonRefusesAnAccountNoLongerOpen) {
  for (const char* cambio : {"UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1",
                             "UPDATE Ventas SET Anulado = 1 WHERE idVenta = %1", "DELETE FROM Ventas WHERE idVenta = %1"}) {
    SCOPED_TRACE(cambio);
    const int id = cuenta();
    CuentasPos03 c(db_);
    // The control: this same account was accepted a moment earlier, so the later refusal is due to
    // the change and nothing else in the setup.
    EXPECT_EQ(c.PuedeAnularse(id), CuentasPos03::Resultado::Hecho) << c.Motivo().toStdString();
    sql(QString::fromLatin1(cambio).arg(id));
    EXPECT_EQ(c.PuedeAnularse(id), CuentasPos03::Resultado::NoCalifica);
    EXPECT_EQ(c.Motivo(), CuentasPos03::TextoNoCalifica());
    sql(QStringLiteral("DELETE FROM MesasOcupadas"));
  }
}

// A failure at any step, the event's included, takes everything back.
TEST_P(CuentasPos03Prueba, AFailureAtEachStepOfAnAnnulmentChangesNothing) {
  for (const auto p : {CuentasPos03::Paso::Fila, CuentasPos03::Paso::Dinero, CuentasPos03::Paso::Cambio,
                       CuentasPos03::Paso::Evento}) {
    SCOPED_TRACE(static_cast<int>(p));
    const int id = cuenta();
    const qint64 s = sello(id);
    CuentasPos03 c(db_);
    // The hook is asked at each step and answers false at the chosen one, which the operation
    // treats as a failure of that step. p is captured by value, one step per round.
    c.AlPaso = [p](CuentasPos03::Paso paso) { return paso != p; };
    EXPECT_EQ(c.Anular(anulacion(id, s)), CuentasPos03::Resultado::Error);
    // An error must leave a text for the window to show, even when no SQL statement failed.
    EXPECT_FALSE(c.Motivo().isEmpty());
    // An unchanged stamp shows that whatever was written to the row before the failing step was
    // rolled back with the rest.
    EXPECT_EQ(sello(id), s);
    EXPECT_EQ(valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 0);
    EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas WHERE idVenta = %1").arg(id)), 1);
    EXPECT_EQ(eventos("ANCU"), 0);
    // The rollback must also close the transaction, or the next round would start inside it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    sql(QStringLiteral("DELETE FROM MesasOcupadas"));
  }
  // Here the failure comes through the registered security service and not through the hook. The
  // flag needs no reset, since SetUp creates a new double for each test.
  seguridad_->fallarEvento = true;
  const int id = cuenta();
  CuentasPos03 c(db_);
  EXPECT_EQ(c.Anular(anulacion(id, sello(id))), CuentasPos03::Resultado::Error);
  EXPECT_EQ(valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 0);
}

TEST_P(CuentasPos03Prueba, TheWaiterChangesOnlyOnAnOpenAccountAsLoaded) {
  const int id = cuenta();
  CuentasPos03 c(db_);
  // Kept unchanged as the stamp the window loaded; it is valid for the first change and stale for
  // the next.
  const qint64 s = sello(id);
  ASSERT_EQ(c.CambiarVendedor(id, s, QStringLiteral("MESERO2")), CuentasPos03::Resultado::Hecho)
      << c.Motivo().toStdString();
  EXPECT_EQ(campo(id, "idUsuario"), "MESERO2");
  EXPECT_GT(sello(id), s);
  // The description must name the previous waiter too, although the caller passes only the new
  // one.
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Eventos WHERE NombreCorto = 'RCVC'")).toString(),
            "Anterior: MESERO1, Nuevo: MESERO2");
  // The stamp the window held is stale now.
  EXPECT_EQ(c.CambiarVendedor(id, s, QStringLiteral("MESERO1")), CuentasPos03::Resultado::NoCalifica);
  EXPECT_EQ(campo(id, "idUsuario"), "MESERO2");
  // A completed account keeps its waiter.
  sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1").arg(id));
  // The stamp is read again just before the call, so it is current and the refusal can only come
  // from the completed state.
  EXPECT_EQ(c.CambiarVendedor(id, sello(id), QStringLiteral("MESERO1")), CuentasPos03::Resultado::NoCalifica);
  EXPECT_EQ(campo(id, "idUsuario"), "MESERO2");
  // Three attempts, one success: the two refused ones must leave no event behind.
  EXPECT_EQ(eventos("RCVC"), 1);
}

TEST_P(CuentasPos03Prueba, AMoveTakesTheTableClaimAlongAndLogsTheAccount) {
  const int id = cuenta("M1");
  // A second open account, with another waiter, holds the claim on M2 that the first move runs
  // into.
  const int otra = cuenta("M2", "MESERO2");
  CuentasPos03 c(db_);
  // The table of another open account is taken.
  EXPECT_EQ(c.MoverMesa(id, sello(id), QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("MESERO1")),
            CuentasPos03::Resultado::MesaOcupada);
  // A refused move leaves the account at its old table and writes no event.
  EXPECT_EQ(campo(id, "Mesa"), "M1");
  EXPECT_EQ(eventos("RSCM"), 0);
  // Once that account is completed its stale claim gives way.
  sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1").arg(otra));
  // The row in MesasOcupadas for M2 still belongs to the other account; the move succeeds because
  // that account is no longer open.
  ASSERT_EQ(c.MoverMesa(id, sello(id), QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("MESERO1")),
            CuentasPos03::Resultado::Hecho)
      << c.Motivo().toStdString();
  EXPECT_EQ(campo(id, "Mesa"), "M2");
  // The claim on M2 must now name the moved account, and the one on M1 must be gone, so the old
  // table is free for others.
  EXPECT_EQ(valor(QStringLiteral("SELECT idVenta FROM MesasOcupadas WHERE idMesa = 'M2'")).toInt(), id);
  EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas WHERE idMesa = 'M1'")), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Eventos WHERE NombreCorto = 'RSCM'")).toString(),
            "Anterior: M1, Nuevo: M2");
  // The event carries the id of the account that moved, not of the one whose claim was displaced.
  EXPECT_EQ(valor(QStringLiteral("SELECT CodigoRegistroNumerico FROM Eventos WHERE NombreCorto = 'RSCM'")).toInt(), id);
  // An ambient without tables: no table, no claim.
  ASSERT_EQ(c.MoverMesa(id, sello(id), QStringLiteral("M2"), QString(), QStringLiteral("MESERO1")),
            CuentasPos03::Resultado::Hecho);
  // Read with valor() because campo() turns NULL into empty text and could not tell the two apart.
  EXPECT_TRUE(valor(QStringLiteral("SELECT Mesa FROM Ventas WHERE idVenta = %1").arg(id)).isNull());
  EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas WHERE idVenta = %1").arg(id)), 0);
  // A failed move logs nothing.
  sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1").arg(id));
  // The account has no table by now, so the origin is empty as well; M3 is free and the stamp
  // current, which leaves the completed state as the cause of the refusal.
  EXPECT_EQ(c.MoverMesa(id, sello(id), QString(), QStringLiteral("M3"), QStringLiteral("MESERO1")),
            CuentasPos03::Resultado::NoCalifica);
  // Two moves succeeded, to M2 and to no table; the occupied and the completed attempts add
  // nothing.
  EXPECT_EQ(eventos("RSCM"), 2);
}

TEST_P(CuentasPos03Prueba, TheCustomerAtIssueIsWrittenOnlyWhenItChanges) {
  const int id = cuenta();
  CuentasPos03 c(db_);
  const qint64 s = sello(id);
  // cuenta() opens the account with customer DEF, so asking for DEF is no change, and the stamp
  // must stay valid for the call that follows.
  EXPECT_EQ(c.CambiarClienteAlEmitir(id, s, QStringLiteral("DEF")), CuentasPos03::Resultado::SinCambio);
  EXPECT_EQ(sello(id), s);
  EXPECT_EQ(eventos("CCLV"), 0);
  ASSERT_EQ(c.CambiarClienteAlEmitir(id, s, QStringLiteral("C1")), CuentasPos03::Resultado::Hecho)
      << c.Motivo().toStdString();
  EXPECT_EQ(campo(id, "idCliente"), "C1");
  // The stamp advances by exactly one, so a caller that knows s can tell what the row holds after
  // a successful change.
  EXPECT_EQ(sello(id), s + 1);
  EXPECT_EQ(eventos("CCLV"), 1);
  // Another station changed the sale since: nothing is overwritten.
  EXPECT_EQ(c.CambiarClienteAlEmitir(id, s, QStringLiteral("DEF")), CuentasPos03::Resultado::NoCalifica);
  EXPECT_EQ(campo(id, "idCliente"), "C1");
  EXPECT_EQ(eventos("CCLV"), 1);
}

TEST_P(CuentasPos03Prueba, AnOrderWithoutPatientIsFoundByItsNull) {
  sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, idPaciente) VALUES ('C1', NULL)"));
  // The doubled quote is SQL for one apostrophe, so the stored patient is P'1, a value that would
  // break a statement built by joining text.
  sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, idPaciente) VALUES ('C1', 'P''1')"));
  const int sinPaciente = valor(QStringLiteral("SELECT MIN(idOrden) FROM OrdenServicios")).toInt();
  // Relies on the two inserts above receiving consecutive ids in a fresh table.
  const int conPaciente = sinPaciente + 1;
  struct Caso {
    int orden;
    const char* cliente;
    const char* paciente;
    bool coincide;
  };
  // An empty patient must match the NULL order and not the one with a patient, and the reverse.
  // The last two rows change one thing each: another customer, then an order id that does not
  // exist.
  const Caso casos[] = {{sinPaciente, "C1", "", true},        {sinPaciente, "C1", "P'1", false},
                        {conPaciente, "C1", "P'1", true},      {conPaciente, "C1", "", false},
                        {conPaciente, "DEF", "P'1", false},    {conPaciente + 5, "C1", "P'1", false}};
  CuentasPos03 c(db_);
  for (const auto& k : casos) {
    // Starts as the opposite of the expected answer, so a call that returns true without setting
    // it fails the check.
    bool coincide = !k.coincide;
    // The return value tells whether the query could be run; whether the order matches comes back
    // through the last argument.
    ASSERT_TRUE(c.OrdenDeClientePaciente(k.orden, QString::fromLatin1(k.cliente), QString::fromUtf8(k.paciente),
                                         coincide));
    EXPECT_EQ(coincide, k.coincide) << k.orden << " " << k.cliente << " '" << k.paciente << "'";
  }
}

TEST_P(CuentasPos03Prueba, AFinancedServiceReplacesTheAccountUnlessMoneyMovedForIt) {
  sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente) VALUES ('C1')"));
  const int orden = valor(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")).toInt();
  const int id = cuenta();
  // This row points to the account, so the replacement has to release it before or together with
  // removing the sale.
  sql(QStringLiteral("INSERT INTO AtencionClientePaciente (idCliente, idPaciente, idVenta) VALUES ('C1', 'P1', %1)")
          .arg(id));
  CuentasPos03 c(db_);
  // With a payment on account the account stays, and so does the attention's link.
  sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, Monto) VALUES ('DEF', NULL, %1, 5)")
          .arg(id));
  // Order and stamp are both valid here, so the payment alone stops the replacement.
  EXPECT_EQ(c.ReemplazarPorServicio(id, sello(id), orden), CuentasPos03::Resultado::TienePagos);
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1").arg(id)), 1);
  // The link is part of the same operation: a refusal must leave it pointing at the account.
  EXPECT_EQ(valor(QStringLiteral("SELECT idVenta FROM AtencionClientePaciente")).toInt(), id);
  EXPECT_EQ(eventos("ECSF"), 0);
  sql(QStringLiteral("DELETE FROM MovimientoCaja"));
  // A stale stamp is refused too.
  EXPECT_EQ(c.ReemplazarPorServicio(id, sello(id) - 1, orden), CuentasPos03::Resultado::NoCalifica);
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1").arg(id)), 1);

  ASSERT_EQ(c.ReemplazarPorServicio(id, sello(id), orden), CuentasPos03::Resultado::Hecho) << c.Motivo().toStdString();
  // The sale row is deleted, not marked as annulled, because the order takes its place.
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1").arg(id)), 0);
  EXPECT_TRUE(valor(QStringLiteral("SELECT idVenta FROM AtencionClientePaciente")).isNull());
  // Also proves that the attention row still exists; the null check before it would pass on an
  // empty table too.
  EXPECT_EQ(valor(QStringLiteral("SELECT idServicio FROM AtencionClientePaciente")).toInt(), orden);
  EXPECT_EQ(eventos("ECSF"), 1);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

// The payment another station takes: the account completed on the stamp
// the paying station loaded, with its cash row, in one transaction.
namespace {
// Returns true only when the transaction was committed. A false from the lambda, or a commit that
// does not go through, counts as not paid.
bool pagar(clsDB& db, int id, qint64 s) {
  return db.EjecutarTransaccion([&] {
    qint32 n = 0;
    // The conditions stand in the UPDATE itself, so checking and changing are one statement. If
    // the other station got there first, no row matches, n stays different from 1 and the payment
    // is abandoned.
    if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1, Borrador = 0, RWVS = RWVS + 1 "
                                            "WHERE idVenta = ? AND RWVS = ? AND VentaRealizada = 0 AND Anulado = 0"),
                             &n, {id, s}, {.avisarError = false}) ||
        n != 1)
      return false;
    // Written after the sale has been won, in the same transaction, so a cash row never remains
    // for an account that was not completed.
    return db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, Monto) "
                                              "VALUES ('DEF', NULL, ?, 10)"),
                               nullptr, {id}, {.avisarError = false});
  }) == clsDB::FinTransaccion::Confirmada;
}
}  // namespace

// Six rounds pair both operations with the three tables: even rounds annul and odd ones replace,
// while the remainder by 3 picks the table. Round 0 annuls on M1, round 1 replaces on M2, and
// round 5 replaces on M3.
TEST_P(CuentasPos03Prueba, AnAnnulmentOrAReplacementRacingAPaymentOneWins) {
  for (int ronda = 0; ronda < 6; ++ronda) {
    SCOPED_TRACE(ronda);
    const bool reemplazo = ronda % 2 == 1;
    sql(QStringLiteral("DELETE FROM MesasOcupadas"));
    const int id = cuenta(ronda % 3 == 0 ? "M1" : ronda % 3 == 1 ? "M2" : "M3");
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente) VALUES ('C1')"));
    const int orden = valor(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")).toInt();
    // Both stations work from this one stamp, as if they had loaded the account at the same time;
    // whichever commits first makes it stale for the other.
    const qint64 s = sello(id);
    // Holds each station until the other has arrived, so the two operations start together instead
    // of one after the other.
    std::barrier juntos(2);
    bool pagada = false;
    // Each result is written by one station only and read after both have finished. Starting from
    // Error and false, a station that never got to act does not count as a winner.
    CuentasPos03::Resultado r = CuentasPos03::Resultado::Error;
    EstacionesALaVez(base(), 2, [&](int cual, clsDB& otra) {
      juntos.arrive_and_wait();
      if (cual == 0) {
        pagada = pagar(otra, id, s);
      } else {
        CuentasPos03 c(otra);
        r = reemplazo ? c.ReemplazarPorServicio(id, s, orden) : c.Anular(anulacion(id, s));
      }
    });
    const bool gano = r == CuentasPos03::Resultado::Hecho;
    // Exactly one of the two must be true: this fails when both succeed and also when both are
    // refused.
    EXPECT_NE(pagada, gano);
    const int filas = cuantos(QStringLiteral("Ventas WHERE idVenta = %1").arg(id));
    const int dinero = cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1").arg(id));
    // The state of the tables must agree with the winner: a paid account keeps its row and its
    // cash, and a lost payment leaves no cash behind.
    if (pagada) {
      EXPECT_EQ(filas, 1);
      EXPECT_EQ(dinero, 1);
      EXPECT_EQ(valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 0);
    } else if (reemplazo) {
      // A replaced account has no row left, so there is no Anulado to read; the count takes its
      // place.
      EXPECT_EQ(filas, 0);
      EXPECT_EQ(dinero, 0);
    } else {
      EXPECT_EQ(valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 1);
      EXPECT_EQ(dinero, 0);
    }
  }
}

// Annulling an account takes back on one annulment ticket what the kitchen
// already has of it (a line sent and still on the account); a line never
// sent, or taken back already, is not on it, and an account the kitchen has
// nothing of makes no ticket. Without the kitchen part the annulment does
// not happen at all. The ticket is printed once the annulment committed.
TEST_P(CuentasPos03Prueba, AnAnnulmentTakesBackWhatTheKitchenHasOnOneTicket) {
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('P1', 'Pizza')"));
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('P2', 'Pasta')"));
  sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, NoImprime) VALUES ('COCINA', 0)"));
  auto cocina = std::make_shared<CocinaAnotada>();
  RegistroServicios::Instalar<IImpresoraComandas>(cocina);
  // Withdraws both services on whichever way the test ends, including the early return of a failed
  // ASSERT. The kitchen service installed below captures this, so it must not outlive the fixture.
  struct Retiro {
    ~Retiro() {
      RegistroServicios::Retirar<IComandas>();
      RegistroServicios::Retirar<IImpresoraComandas>();
    }
  } retiro;
  // A line with its ticket (0: not sent yet) and, when removed, its
  // annulment ticket.
  const auto linea = [this](int v, const char* item, int enviada, bool quitada, int anulada) {
    // The last arg() call fills %4 and %5 together, with a ticket number or the bare word NULL.
    // linea(v, "P1", 0, false, 0) thus stores a line that has neither ticket.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, Quitado, idComanda, "
                       "idComandaAnulacion) VALUES (2, '%1', %2, 1, %3, %4, %5)")
            .arg(QLatin1String(item))
            .arg(v)
            .arg(quitada ? 1 : 0)
            .arg(enviada ? QString::number(enviada) : QStringLiteral("NULL"),
                 anulada ? QString::number(anulada) : QStringLiteral("NULL")));
    const int id = valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
    // Lines are routed to COCINA whether sent or not, so the destination cannot be what keeps an
    // unsent line off the annulment ticket.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, idAreaComanda) "
                       "VALUES (%1, 'COCINA')")
            .arg(id));
    return id;
  };
  // Creates the ticket's own row only; it is joined to a line when its id is passed to linea().
  const auto comanda = [this](int v, bool anulacion) {
    sql(QStringLiteral("INSERT INTO Comandas (idVenta, Estacion, Renglones, NumeroImpresiones, EsAnulacion) VALUES "
                       "(%1, 'EST1', 1, 1, %2)")
            .arg(v)
            .arg(anulacion ? 1 : 0));
    return valor(QStringLiteral("SELECT MAX(idComanda) FROM Comandas")).toInt();
  };

  // Without the kitchen part no ticket can be made: nothing is annulled.
  RegistroServicios::Retirar<IComandas>();
  const int sinCocina = cuenta("M2");
  // The line has to be one the kitchen already received: only then does annulling the account need
  // a ticket.
  linea(sinCocina, "P1", comanda(sinCocina, false), false, 0);
  CuentasPos03 c(db_);
  EXPECT_EQ(c.Anular(anulacion(sinCocina, sello(sinCocina))), CuentasPos03::Resultado::Error);
  EXPECT_EQ(campo(sinCocina, "Anulado").toInt(), 0);
  EXPECT_EQ(cuantos(QStringLiteral("Comandas WHERE EsAnulacion = 1")), 0);
  // The refusal covers the whole account, so the table stays claimed along with it.
  EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas WHERE idVenta = %1").arg(sinCocina)), 1);

  // Gets the connection through a function, so tickets are written on the connection of the
  // annulment and share its transaction.
  RegistroServicios::Instalar<IComandas>(
      std::make_shared<ComandasVenta>([this] { return &db_; }, [] { return QStringLiteral("EST1"); }));
  // Nothing of it in the kitchen: no ticket.
  const int nada = cuenta("M3");
  linea(nada, "P1", 0, false, 0);
  ASSERT_EQ(c.Anular(anulacion(nada, sello(nada))), CuentasPos03::Resultado::Hecho) << c.Motivo().toStdString();
  // The kitchen service is present this time, so the absence of a ticket comes from the unsent
  // line.
  EXPECT_EQ(cuantos(QStringLiteral("Comandas WHERE idVenta = %1").arg(nada)), 0);

  const int id = cuenta("M1");
  // The account gets three lines: this pizza, sent and still wanted; a pasta never sent; and a
  // pasta sent and later taken back on a ticket of its own. Only the pizza should appear on the
  // new ticket.
  const int enviada = linea(id, "P1", comanda(id, false), false, 0);
  const int nueva = linea(id, "P2", 0, false, 0);
  const int primera = comanda(id, false);
  const int quitada = linea(id, "P2", primera, true, comanda(id, true));
  // Counted after the setup has made its own tickets, so the difference is what the annulment
  // adds.
  const int antes = cuantos(QStringLiteral("Comandas"));
  ASSERT_EQ(c.Anular(anulacion(id, sello(id))), CuentasPos03::Resultado::Hecho) << c.Motivo().toStdString();
  ASSERT_EQ(cuantos(QStringLiteral("Comandas")), antes + 1);
  // Since exactly one ticket was added, the highest id is the annulment's.
  const int ticket = valor(QStringLiteral("SELECT MAX(idComanda) FROM Comandas")).toInt();
  EXPECT_EQ(valor(QStringLiteral("SELECT EsAnulacion FROM Comandas WHERE idComanda = %1").arg(ticket)).toInt(), 1);
  // One line out of the account's three.
  EXPECT_EQ(valor(QStringLiteral("SELECT Renglones FROM Comandas WHERE idComanda = %1").arg(ticket)).toInt(), 1);
  const auto anulacionDe = [this](int linea) {
    return valor(QStringLiteral("SELECT idComandaAnulacion FROM MovimientoInventario_A WHERE idMovimientoInventario "
                                "= %1")
                     .arg(linea));
  };
  EXPECT_EQ(anulacionDe(enviada).toInt(), ticket);
  EXPECT_TRUE(anulacionDe(nueva).isNull());
  // The line taken back earlier keeps its first annulment ticket; overwriting it would cancel the
  // same dish twice.
  EXPECT_NE(anulacionDe(quitada).toInt(), ticket);
  EXPECT_EQ(cuantos(QStringLiteral("Comandas_Areas WHERE idComanda = %1 AND Estado = 0").arg(ticket)), 1);
  // The printer is already registered, yet annulling hands it nothing: printing is left to the
  // separate call below.
  EXPECT_TRUE(cocina->impresas.empty());

  // Sent after the commit: the kitchen gets the annulment of the pizza.
  QString razon;
  ASSERT_TRUE(ImpresionComandas::ImprimirComandasVenta(db_, id, razon, QStringLiteral("EST1"))) << razon.toStdString();
  // The account has older tickets that may be printed in the same call, so only those with the new
  // id are kept. The pointers refer to elements of impresas, which no longer grows.
  std::vector<const ComandaCocina*> deEsta;
  for (const ComandaCocina& k : cocina->impresas)
    if (k.idComanda == ticket) deEsta.push_back(&k);
  ASSERT_EQ(deEsta.size(), 1u);
  EXPECT_TRUE(deEsta[0]->EsAnulacion);
  ASSERT_EQ(deEsta[0]->Renglones.size(), 1u);
  EXPECT_EQ(deEsta[0]->Renglones[0].idItem, QStringLiteral("P1"));
  EXPECT_EQ(deEsta[0]->Renglones[0].Descripcion, QStringLiteral("Pizza"));
}

// An account left with no line stored is removed with its table's claim;
// one with stored lines (even all removed), one changed by another station
// since it was loaded and one money was taken on all stay.
TEST_P(CuentasPos03Prueba, AnAccountLeftWithoutLinesGivesItsTableBack) {
  // What the account has when the window tries to give it back; each value selects the rows or the
  // change prepared in the loop.
  enum class Tiene { Nada, Linea, LineaQuitada, OtroSello, Pago };
  const struct {
    const char* caso;
    Tiene tiene;
    CuentasPos03::Resultado esperado;
  } casos[] = {
      {"nothing stored", Tiene::Nada, CuentasPos03::Resultado::Hecho},
      {"a line", Tiene::Linea, CuentasPos03::Resultado::SinCambio},
      {"only a removed line", Tiene::LineaQuitada, CuentasPos03::Resultado::SinCambio},
      {"changed elsewhere", Tiene::OtroSello, CuentasPos03::Resultado::SinCambio},
      {"money taken", Tiene::Pago, CuentasPos03::Resultado::TienePagos},
  };
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('P1', 'Pizza')"));
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    sql(QStringLiteral("DELETE FROM MovimientoCaja"));
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM MesasOcupadas"));
    sql(QStringLiteral("DELETE FROM Ventas"));
    const int id = cuenta();
    qint64 s = sello(id);
    if (k.tiene == Tiene::Linea || k.tiene == Tiene::LineaQuitada)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, Quitado) VALUES (2, 'P1', "
                         "%1, 1, %2)")
              .arg(id)
              .arg(k.tiene == Tiene::LineaQuitada ? 1 : 0));
    if (k.tiene == Tiene::OtroSello) sql(QStringLiteral("UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = %1").arg(id));
    if (k.tiene == Tiene::Pago)
      sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idVenta, Monto, Entrada) VALUES ('DEF', %1, 5, 1)")
              .arg(id));
    CuentasPos03 c(db_);
    EXPECT_EQ(c.RetirarSiVacia(id, s), k.esperado) << c.Motivo().toStdString();
    const bool retirada = k.esperado == CuentasPos03::Resultado::Hecho;
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1").arg(id)), retirada ? 0 : 1);
    EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas WHERE idVenta = %1").arg(id)), retirada ? 0 : 1);
    if (!retirada && k.tiene != Tiene::OtroSello) EXPECT_EQ(sello(id), s);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

VELMORA_EN_CADA_MOTOR(CuentasPos03Prueba);
