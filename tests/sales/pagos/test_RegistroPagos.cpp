// Payment lines recorded as cash movements inside the caller's transaction,
// on each engine: the rows of each kind of payment, a document recorded
// once, a failing row that leaves nothing after the rollback, and two
// stations recording at once.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <atomic>
#include <barrier>
#include <chrono>
#include <thread>

#include <memory>
#include <vector>

#include "../caja/FixtureCaja.h"
#include "EstacionEnHilo.h"
#include "caja/CajaVentas.h"
#include "pagos/IMovimientosBancoPago.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "IdentificadoresReales.h"

namespace {

// Builds a Monto from a double by scaling to ten-thousandths and rounding half away from zero. The
// cast truncates, so 0.5 is added first, or subtracted for a negative: -60 becomes -600000.5 and
// then -600000. Without it a value such as 205.26, which a double cannot hold exactly, could land
// one unit short.
Monto M(double v) { return Monto::desdeDiezmilesimas(static_cast<qint64>(v * 10000.0 + (v < 0 ? -0.5 : 0.5))); }

// A line as the windows give it.
struct L {
  const char* forma;
  double monto;
  bool vuelto = false;
  const char* moneda = "";
  // With no currency and a rate of 0 the line is in local money. The amount in monto is local
  // money even for a foreign line; the rate just tells how much currency it stands for.
  double tasa = 0;
};

// One MovimientoCaja row as read back.
struct Fila {
  QString forma;
  Monto monto;
  bool entrada;
  // Empty when the column is NULL, which is not the same as a stored zero: the comparison tells
  // the two apart, so a case must say which one it expects.
  std::optional<Monto> pagado;
  // A NULL currency is read as an empty string, so this field cannot tell NULL from ''. The test
  // that cares asks the column itself with isNull.
  QString moneda;
  std::optional<Monto> montoMoneda;
  bool operator==(const Fila&) const = default;
};

// Lets a failed comparison of rows print them readably; a missing optional shows as a dash.
std::ostream& operator<<(std::ostream& o, const Fila& f) {
  return o << f.forma.toStdString() << " " << f.monto.toString().toStdString() << (f.entrada ? " in" : " out")
           << " pagado=" << (f.pagado ? f.pagado->toString().toStdString() : "-") << " " << f.moneda.toStdString()
           << " " << (f.montoMoneda ? f.montoMoneda->toString().toStdString() : "-");
}

// The direction is passed apart from the sign of the amount, so a case can state both and catch a
// row whose flag and sign disagree.
Fila F(const char* forma, double monto, bool entrada, std::optional<double> pagado = std::nullopt,
       const char* moneda = "", std::optional<double> montoMoneda = std::nullopt) {
  return {QString::fromUtf8(forma), M(monto), entrada, pagado ? std::optional<Monto>(M(*pagado)) : std::nullopt,
          QString::fromUtf8(moneda), montoMoneda ? std::optional<Monto>(M(*montoMoneda)) : std::nullopt};
}

class RegistroPagos : public PruebaCaja {
 protected:
  bool esMariaDB() const { return motor() == MotorPrueba::MariaDB; }
  void SetUp() override {
    PruebaCaja::SetUp();
    // A skip or a fatal failure inside the base SetUp returns from that function alone, so it has
    // to be checked here before anything touches the database.
    if (IsSkipped() || HasFatalFailure()) return;
    abrirCajas();
    // Read back later as idLoteTransporte, to show that the lot reaches the rows.
    lote_ = 4;
    // The foreign-currency form and the kind the payments name.
    sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion) VALUES ('DOLAR', 'DOLARES')");
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('INGRESO', 'INGRESO', 1, "
        "0)");
  }
  // Prepares a payment as a window would: session, cache and amount to pay first, then the lines
  // in the order given. The cache is passed as the address of the fixture's own member, so these
  // payments belong on the test's thread; the test with two stations at once builds its own.
  clsRenglonFormaDePago pago(double aPagar, const std::vector<L>& lineas) {
    clsRenglonFormaDePago p;
    p.SetSesion(sesion_);
    p.SetCacheCaja(&cache_);
    p.SetMontoAPagar(M(aPagar));
    for (const L& l : lineas) {
      ValoresLineaFormaDePago v;
      v.idFormaDePago = QString::fromUtf8(l.forma);
      v.Monto = M(l.monto);
      v.PermiteVuelto = l.vuelto;
      v.MonedaExtranjera = QString::fromUtf8(l.moneda);
      v.MonedaExtranjeraTasaDeCambio = M(l.tasa);
      p.Agregar(v);
    }
    return p;
  }
  // Reads back the rows that match a condition, which is pasted into the SQL as it is. They come
  // in idMovimiento order, so comparing with a vector also checks the order of writing. A query
  // that fails is reported and gives an empty vector.
  std::vector<Fila> filas(const QString& donde) {
    std::vector<Fila> r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idFormaDePago, Monto, Entrada, MontoPagadoVenta, MonedaExtranjera, "
                                      "MontoMonedaExtranjera FROM MovimientoCaja WHERE ") +
                       donde + QStringLiteral(" ORDER BY idMovimiento")))
        << q.lastError().text().toStdString();
    while (q.next())
      r.push_back({q.value(0).toString(), *Monto::desdeVariant(q.value(1)), q.value(2).toInt() != 0,
                   q.value(3).isNull() ? std::nullopt : Monto::desdeVariant(q.value(3)), q.value(4).toString(),
                   q.value(5).isNull() ? std::nullopt : Monto::desdeVariant(q.value(5))});
    return r;
  }
  std::vector<Fila> filasVenta(int idVenta) { return filas(QStringLiteral("idVenta = %1").arg(idVenta)); }
  // Cash in C1's drawer, as the register's float.
  void fondo(const char* monto) {
    // The amount arrives as text and goes into the SQL unchanged, so cents such as 205.26 never
    // pass through a double. The payout tests expect this whole amount to be available in the
    // drawer.
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idCompania, idSedeCompania, idFormaDePago, "
                       "idOperacionCaja, Monto, Entrada, Fecha) VALUES ('C1', 'DEF', 'DEF', 'EFECTIVO', 'APERTURA', "
                       "%1, 0, '2026-05-01 08:00:00')")
            .arg(QLatin1String(monto)));
  }
  // The first argument is pasted in as SQL, so it may be an expression as well as a column name.
  // The condition should pick out one row, or the expression should reduce several rows to one
  // value.
  QVariant columna(const char* c, const QString& donde) {
    return valor(QStringLiteral("SELECT %1 FROM MovimientoCaja WHERE ").arg(QLatin1String(c)) + donde);
  }
};

TEST_P(RegistroPagos, CadaFormaDePagarUnaVentaDejaSusMovimientos) {
  struct Caso {
    const char* nombre;
    double aPagar;
    std::vector<L> lineas;
    // When false the save must refuse, and the expected rows are empty because the transaction is
    // rolled back.
    bool registrado;
    std::vector<Fila> filas;
  };
  // Change is always given in cash. A card of 120 for a sale of 100 leaves a cash row of -20; with
  // 10 in cash as well, 30 is due back and the cash row nets 10 - 30 = -20. Cash of 150 for 120
  // keeps 120 as the amount and 150 as what was handed over. In foreign money, 90 at 4.5 is 20
  // USD. A sale with no lines still leaves one cash row of zero.
  const std::vector<Caso> casos = {
      {"exacto", 120, {{"EFECTIVO", 120}}, true, {F("EFECTIVO", 120, true)}},
      {"de mas en efectivo: se guarda lo entregado", 120, {{"EFECTIVO", 150}}, true,
       {F("EFECTIVO", 120, true, 150)}},
      {"tarjeta con cambio", 100, {{"TCREDITO", 120, true}}, true,
       {F("TCREDITO", 120, true), F("EFECTIVO", -20, false)}},
      {"tarjeta y efectivo con cambio mayor que el efectivo", 100, {{"EFECTIVO", 10}, {"TCREDITO", 120, true}}, true,
       {F("EFECTIVO", -20, false), F("TCREDITO", 120, true)}},
      {"tarjeta sin cambio: nada se escribe", 100, {{"TCREDITO", 120}}, false, {}},
      {"moneda extranjera a la tasa del dia", 100, {{"DOLAR", 90, false, "USD", 4.5}, {"EFECTIVO", 10}}, true,
       {F("DOLAR", 90, true, std::nullopt, "USD", 20), F("EFECTIVO", 10, true)}},
      {"devolucion", -60, {{"EFECTIVO", -60}}, true, {F("EFECTIVO", -60, false)}},
      {"devolucion de mas: nada se escribe", -60, {{"EFECTIVO", -70}}, false, {}},
      {"sin renglones", 80, {}, true, {F("EFECTIVO", 0, true)}},
  };
  int idVenta = 100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Raised before use, so the first case is sale 101, the one whose remaining columns are
    // checked after the loop.
    ++idVenta;
    clsRenglonFormaDePago p = pago(c.aPagar, c.lineas);
    QString caja;
    // The recording works inside a transaction the caller owns: the caller commits on true and
    // rolls back on false, as the test does for each case.
    ASSERT_TRUE(db_.vBeginTrans());
    const bool ok = p.AgregarRenglonesVenta(db_, idVenta, caja, true, false);
    if (ok)
      db_.vCommitTrans();
    else
      db_.vRollBackTrans();
    EXPECT_EQ(ok, c.registrado) << p.UltimoMotivo().toStdString();
    // The reason is empty exactly when the payment was recorded, so a caller can rely on it after
    // a refusal.
    EXPECT_EQ(ok, p.UltimoMotivo().isEmpty());
    // The box went in empty and comes back filled in from the session, even when the payment is
    // refused.
    EXPECT_EQ(caja, QStringLiteral("C1"));
    EXPECT_EQ(filasVenta(idVenta), c.filas);
    EXPECT_TRUE(guion_.preguntas().empty()) << "a recording asked: " << guion_.ultima().texto.toStdString();
  }
  // Every row carries who, where, when and the lot.
  const QString una = QStringLiteral("idVenta = 101");
  EXPECT_EQ(columna("Estacion", una).toString(), reales::Estacion(1));
  EXPECT_EQ(columna("idCompania", una).toString(), QStringLiteral("DEF"));
  EXPECT_EQ(columna("idSedeCompania", una).toString(), QStringLiteral("DEF"));
  EXPECT_EQ(columna("RealizadoPor", una).toString(), QStringLiteral("CAJERO"));
  EXPECT_EQ(columna("Fecha", una).toDateTime(), reloj_);
  EXPECT_EQ(columna("idLoteTransporte", una).toInt(), 4);
  EXPECT_EQ(columna("idCaja", una).toString(), QStringLiteral("C1"));
}

TEST_P(RegistroPagos, UnaVentaSeRegistraUnaVezSalvoUnAbono) {
  clsRenglonFormaDePago p = pago(50, {{"EFECTIVO", 50}});
  // A box already named by the caller is kept; C1 is what an empty one would have become.
  QString caja = QStringLiteral("C2");
  ASSERT_TRUE(p.AgregarRenglonesVenta(db_, 7, caja, true, false));
  EXPECT_EQ(caja, QStringLiteral("C2"));
  // Recording the same sale again succeeds without writing, so a repeated call does not charge
  // twice. The last argument, false here, is what keeps it from being taken as a further payment.
  ASSERT_TRUE(p.AgregarRenglonesVenta(db_, 7, caja, true, false));
  EXPECT_EQ(filasVenta(7).size(), 1u);
  EXPECT_EQ(columna("idCaja", QStringLiteral("idVenta = 7")).toString(), QStringLiteral("C2"));

  // A further payment writes its lines as new rows of the same sale, but
  // never the lines read back from the box.
  clsRenglonFormaDePago abono = pago(20, {});
  ASSERT_TRUE(abono.CargarRenglonesVenta(db_, 7));
  ASSERT_EQ(abono.Renglones(), 1);
  // A line read back carries its row's id. That sets it apart from a line just added, which has
  // yet to be written.
  EXPECT_GT(abono.Linea(1)->idMovimiento, 0);
  EXPECT_EQ(abono.Linea(1)->idCaja, QStringLiteral("C2"));
  EXPECT_EQ(abono.Linea(1)->idVenta, 7);
  ValoresLineaFormaDePago v;
  v.idFormaDePago = QStringLiteral("TDEBITO");
  v.Monto = M(20);
  abono.Agregar(v);
  // The amount to pay covers the loaded line as well as the new one: 50 already in the box plus 20
  // by debit card.
  abono.SetMontoAPagar(M(70));
  ASSERT_TRUE(abono.AgregarRenglonesVenta(db_, 7, caja, true, true));
  EXPECT_EQ(filasVenta(7), (std::vector<Fila>{F("EFECTIVO", 50, true), F("TDEBITO", 20, true)}));
  // Clearing a loaded collection brings back what is recorded.
  abono.LimpiarRenglones();
  EXPECT_EQ(abono.Renglones(), 2);
  // Unlike LimpiarRenglones, this also forgets which sale was loaded, so there is nothing to bring
  // back.
  abono.LimpiarTodo();
  EXPECT_EQ(abono.Renglones(), 0);
  EXPECT_EQ(abono.VentaCargada(), 0);
  // Sale 0 means no sale: loading it succeeds and leaves no lines.
  EXPECT_TRUE(abono.CargarRenglonesVenta(db_, 0));
  EXPECT_EQ(abono.Renglones(), 0);
}

TEST_P(RegistroPagos, CadaColumnaDeUnRenglonLlegaAlMovimiento) {
  clsRenglonFormaDePago p = pago(100, {});
  ValoresLineaFormaDePago v;
  v.idFormaDePago = QStringLiteral("CHQ");
  // These flags decide which details are kept. The one for a card is left unset, so the card given
  // below must end as NULL.
  v.RequiereBanco = v.RequiereNumero = v.RequiereInfo = v.RequierePunto = true;
  v.idBanco = QStringLiteral("B1");
  v.idTarjeta = QStringLiteral("NOVA");  // the form needs no card
  // Ten characters more than the document column is expected to keep; the row must hold the first
  // 50 rather than fail.
  v.Numero = QString(60, u'7');
  v.Info = QStringLiteral("nota 'con' comillas");
  v.idPuntoVenta = QStringLiteral("PT1");
  v.idCBDestino = QStringLiteral("CB-9");
  v.Monto = M(100);
  p.Agregar(v);
  // Called after Agregar, so that supplier, beneficiary and kind of operation reach a line that is
  // already in the collection.
  p.Complementar(QStringLiteral("PROV1"), QStringLiteral("JUAN"), QStringLiteral("INGRESO"), QString());
  QString caja;
  // A sale id of 0 is written as NULL, which is why the row is looked up by its form of payment
  // below.
  ASSERT_TRUE(p.AgregarRenglonesVenta(db_, 0, caja, false, false)) << p.UltimoMotivo().toStdString();
  const QString d = QStringLiteral("idFormaDePago = 'CHQ'");
  EXPECT_TRUE(columna("idVenta", d).isNull());
  EXPECT_EQ(columna("idBanco", d).toString(), QStringLiteral("B1"));
  EXPECT_TRUE(columna("idTarjeta", d).isNull());
  EXPECT_EQ(columna("Documento", d).toString(), QString(50, u'7'));
  EXPECT_EQ(columna("InfoAdic", d).toString(), v.Info);
  EXPECT_EQ(columna("idPuntoVenta", d).toString(), QStringLiteral("PT1"));
  EXPECT_EQ(columna("CBDestino", d).toString(), QStringLiteral("CB-9"));
  EXPECT_EQ(columna("idProveedor", d).toString(), QStringLiteral("PROV1"));
  EXPECT_EQ(columna("Beneficiario", d).toString(), QStringLiteral("JUAN"));
  EXPECT_EQ(columna("idOperacionCaja", d).toString(), QStringLiteral("INGRESO"));
  EXPECT_TRUE(columna("MonedaExtranjera", d).isNull());
  EXPECT_TRUE(columna("MontoPagadoVenta", d).isNull());
}

TEST_P(RegistroPagos, PagosDeCuentaYComprasEnEfectivo) {
  struct Caso {
    const char* nombre;
    bool entrada;
    bool esMovimientoCuenta;
    const char* operacion;
    double monto;
    const char* columnaId;
  };
  const QDateTime fecha(QDate(2026, 4, 30), QTime(17, 0));
  // Money leaving in cash needs cash in the drawer, so the outgoing payment of 80 and the
  // purchases further down would be refused without this.
  fondo("1000");
  int id = 30;
  for (const Caso& c : std::vector<Caso>{{"pago de 80 que sale", false, false, "PAGOCTA", -80, "idCuenta"},
                                         {"ingreso de 80 de un movimiento de cuenta", true, true, "INGRESOCTA", 80,
                                          "idMovimientoCuenta"}}) {
    SCOPED_TRACE(c.nombre);
    ++id;
    clsRenglonFormaDePago p = pago(80, {{"EFECTIVO", 80}});
    QString caja;
    // The line holds a plain 80 in both cases; the direction flag turns it into -80 when it goes
    // out. The next flag chooses whether the id is stored as an account or as an account movement.
    ASSERT_TRUE(p.AgregarRenglonesPagoCuenta(db_, id, fecha, caja, c.entrada, c.esMovimientoCuenta, QString(),
                                             QStringLiteral("nadie")));
    const QString d = QStringLiteral("%1 = %2").arg(QLatin1String(c.columnaId)).arg(id);
    EXPECT_EQ(filas(d), (std::vector<Fila>{F("EFECTIVO", c.monto, c.entrada)}));
    EXPECT_EQ(columna("idOperacionCaja", d).toString(), QString::fromUtf8(c.operacion));
    // The row takes the date passed in, not the clock's.
    EXPECT_EQ(columna("Fecha", d).toDateTime(), fecha);
    EXPECT_EQ(columna("InfoAdic", d).toString(), QString()) << "an empty concept is written as it is";
    EXPECT_FALSE(columna("InfoAdic", d).isNull());
  }
  // Without lines an account payment writes nothing.
  clsRenglonFormaDePago vacio = pago(10, {});
  QString caja;
  // Differs from a sale, which without lines still leaves a cash row of zero.
  EXPECT_TRUE(vacio.AgregarRenglonesPagoCuenta(db_, 99, fecha, caja, true, false, QString(), QString()));
  EXPECT_TRUE(filas(QStringLiteral("idCuenta = 99")).empty());

  struct Compra {
    const char* nombre;
    double monto;
    bool fiscal;
    const char* operacion;
  };
  id = 60;
  // Here the sign alone gives the direction: negative pays for the purchase and positive is money
  // coming back. The fiscal flag then picks between a purchase and an expense, which gives the
  // four operations.
  for (const Compra& c : std::vector<Compra>{{"gasto", -35, false, "GASTOS"},
                                             {"compra", -35, true, "COMPRA"},
                                             {"devolucion de compra", 12, true, "DEVOLCOMPRA"},
                                             {"devolucion de gasto", 12, false, "DEVOLGASTO"}}) {
    SCOPED_TRACE(c.nombre);
    ++id;
    clsRenglonFormaDePago p = pago(99, {{"TCREDITO", 99}});  // the lines are not used
    QString caja2;
    ASSERT_TRUE(p.AgregarPagoEfectivoCompra(db_, id, M(c.monto), QString(55, u'F'), c.fiscal, caja2));
    EXPECT_EQ(caja2, QStringLiteral("C1"));
    const QString d = QStringLiteral("idCompra = %1").arg(id);
    EXPECT_EQ(filas(d), (std::vector<Fila>{F("EFECTIVO", c.monto, c.monto >= 0)}));
    EXPECT_EQ(columna("idOperacionCaja", d).toString(), QString::fromUtf8(c.operacion));
    EXPECT_EQ(columna("Documento", d).toString(), QString(50, u'F'));
  }
}

TEST_P(RegistroPagos, EnModoBancoSeAgreganMovimientosBancariosYNingunoDeCaja) {
  const QDateTime fecha(QDate(2026, 4, 30), QTime(17, 0));
  // Builds the same payment each time, 50 in cash and then a cheque for 100, switched to bank
  // mode. The order matters, since the checks below go by position.
  const auto enBanco = [&] {
    clsRenglonFormaDePago p = pago(150, {});
    ValoresLineaFormaDePago e = ValoresLineaFormaDePago::Efectivo(M(50));
    p.Agregar(e);
    ValoresLineaFormaDePago c;
    c.idFormaDePago = QStringLiteral("CHQ");
    c.RequiereNumero = true;
    c.Numero = QStringLiteral("000123");
    c.idCBDestino = QStringLiteral("CB-1");
    c.Monto = M(100);
    p.Agregar(c);
    p.SetModoBanco(true);
    return p;
  };
  // Until the banks are installed they refuse, with the reason.
  clsRenglonFormaDePago sin = enBanco();
  QString caja;
  EXPECT_FALSE(sin.AgregarRenglonesPagoCuenta(db_, 5, fecha, caja, true, false, QStringLiteral("dep"), QString()));
  EXPECT_TRUE(sin.UltimoMotivo().contains(QStringLiteral("no está disponible"))) << sin.UltimoMotivo().toStdString();

  struct Bancos : IMovimientosBancoPago {
    std::vector<MovimientoBancoPago> agregados;
    // How many movements are accepted before one is refused; -1 never equals the size, so none is.
    int rehusar = -1;
    bool Agregar(const MovimientoBancoPago& m, QString& motivo) override {
      if (static_cast<int>(agregados.size()) == rehusar) {
        motivo = QStringLiteral("rehusado");
        return false;
      }
      agregados.push_back(m);
      return true;
    }
  };
  // Shared between the payment and the test, so what was added can still be inspected afterwards.
  auto bancos = std::make_shared<Bancos>();
  clsRenglonFormaDePago p = enBanco();
  p.SetMovimientosBanco(bancos);
  ASSERT_TRUE(p.AgregarRenglonesPagoCuenta(db_, 5, fecha, caja, true, true, QStringLiteral("dep"), QStringLiteral("B")));
  ASSERT_EQ(bancos->agregados.size(), 2u);
  using Op = MovimientoBancoPago::Operacion;
  EXPECT_EQ(bancos->agregados[0].CodigoOperacion, Op::DepositoEfectivo);
  // Only the cheque carries the account movement's id, 5; the cash deposit is left at 0.
  EXPECT_EQ(bancos->agregados[0].idMovimientoCuenta, 0);
  EXPECT_EQ(bancos->agregados[1].CodigoOperacion, Op::DepositoCheque);
  EXPECT_EQ(bancos->agregados[1].cpoDocumento, QStringLiteral("000123"));
  EXPECT_EQ(bancos->agregados[1].idMovimientoCuenta, 5);
  EXPECT_EQ(bancos->agregados[1].idCB, QStringLiteral("CB-1"));
  EXPECT_EQ(bancos->agregados[1].InfoAdicional, QStringLiteral("dep"));
  EXPECT_EQ(bancos->agregados[1].cpoBeneficiario, QStringLiteral("B"));
  EXPECT_TRUE(bancos->agregados[1].CompletarInformacionEnPrompt);
  EXPECT_EQ(bancos->agregados[1].Monto, M(100));
  // Covers both attempts, the refused one and the accepted one: in bank mode no cash movement is
  // written.
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), 0);

  // Money out, a transfer, and the first refusal stops the rest.
  bancos->agregados.clear();
  // With the list just emptied, the first movement is accepted and the second refused.
  bancos->rehusar = 1;
  clsRenglonFormaDePago t = enBanco();
  // Changes the form of the cash line in place, so the first line is sent as a transfer while the
  // cheque stays second and meets the refusal.
  const_cast<LineaFormaDePago&>(t.Lineas()[0]).idFormaDePago = QStringLiteral(" _TR");
  t.SetMovimientosBanco(bancos);
  EXPECT_FALSE(t.AgregarRenglonesBancos(db_, false, 8, QStringLiteral("x"), false, QString()));
  EXPECT_EQ(t.UltimoMotivo(), QStringLiteral("rehusado"));
  ASSERT_EQ(bancos->agregados.size(), 1u);
  EXPECT_EQ(bancos->agregados[0].CodigoOperacion, Op::Transferencia);
  EXPECT_EQ(bancos->agregados[0].cpoDiferimiento, 24);
  EXPECT_EQ(bancos->agregados[0].cpoidPagoCuenta, 8);
}

TEST_P(RegistroPagos, UnaFilaQueFallaNoDejaNadaTrasLaReversion) {
  // The second row of the payment is refused by the database.
  if (esMariaDB())
    sql("CREATE TRIGGER trg_rechaza_debito BEFORE INSERT ON MovimientoCaja FOR EACH ROW "
        "IF NEW.idFormaDePago = 'TDEBITO' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rechazado'; END IF");
  else
    sql("CREATE TRIGGER trg_rechaza_debito BEFORE INSERT ON MovimientoCaja WHEN NEW.idFormaDePago = 'TDEBITO' "
        "BEGIN SELECT RAISE(ABORT, 'rechazado'); END");
  // Cash goes first so that one row is already inserted when the trigger refuses the debit card;
  // the rollback then has something to undo.
  clsRenglonFormaDePago p = pago(100, {{"EFECTIVO", 40}, {"TDEBITO", 60}});
  QString caja;
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(p.AgregarRenglonesVenta(db_, 9, caja, true, false));
  db_.vRollBackTrans();
  // The reason names the form of payment whose row was refused.
  EXPECT_TRUE(p.UltimoMotivo().contains(QStringLiteral("TDEBITO"))) << p.UltimoMotivo().toStdString();
  EXPECT_TRUE(guion_.preguntas().empty());
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), 0);
  // Once the database takes it again, the same lines record whole.
  sql("DROP TRIGGER trg_rechaza_debito");
  // The same object is used again, so a failed recording must leave its lines ready for another
  // try.
  ASSERT_TRUE(p.AgregarRenglonesVenta(db_, 9, caja, true, false));
  EXPECT_EQ(filasVenta(9), (std::vector<Fila>{F("EFECTIVO", 40, true), F("TDEBITO", 60, true)}));
}

// Cash paid out of the register, for a purchase or an account, comes from
// what its drawer holds: above it nothing is written and the reason names
// the cash there; to the cent it is paid; money coming back needs none.
TEST_P(RegistroPagos, UnPagoEnEfectivoNoSacaMasDeLoQueHayEnLaCaja) {
  fondo("205.26");
  const QDateTime fecha(QDate(2026, 4, 30), QTime(17, 0));
  const QString queHacer = clsRenglonFormaDePago::QueHacerSinEfectivo();
  // The cases share one drawer, so their order matters. The third takes out all 205.26, and so the
  // fourth is refused for a single cent with 0 as the cash there. The refused ones before it leave
  // the drawer untouched.
  const struct Caso {
    const char* nombre;
    bool compra;  // else an account's payment
    // Signed for a purchase, where negative goes out. An account payment is given as a positive
    // amount and goes out by its direction flag.
    double monto;
    bool pagado;
    const char* efectivo;  // the cash the refusal names
  } casos[] = {
      {"un gasto mayor que el efectivo", true, -500, false, "205.26"},
      {"un pago de cuenta un centavo mayor", false, 205.27, false, "205.26"},
      {"una compra por todo el efectivo", true, -205.26, true, nullptr},
      {"con la caja vacía, un pago de cuenta", false, 0.01, false, "0"},
      {"una devolución de gasto entra sin efectivo", true, 12, true, nullptr},
  };
  int id = 70;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ++id;
    const qint32 antes = cuenta(QStringLiteral("MovimientoCaja"));
    QString caja;
    clsRenglonFormaDePago p =
        pago(c.compra ? 0 : c.monto, c.compra ? std::vector<L>{} : std::vector<L>{{"EFECTIVO", c.monto}});
    ASSERT_TRUE(db_.vBeginTrans());
    const bool ok = c.compra ? p.AgregarPagoEfectivoCompra(db_, id, M(c.monto), QString(), false, caja)
                             : p.AgregarRenglonesPagoCuenta(db_, id, fecha, caja, false, false, QString(), QString());
    EXPECT_EQ(ok, c.pagado) << p.UltimoMotivo().toStdString();
    if (ok)
      ASSERT_TRUE(db_.vCommitTrans(false));
    else
      db_.vRollBackTrans();
    EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), antes + (c.pagado ? 1 : 0));
    if (!c.pagado) {
      // The refusal names the amount going out as a positive figure, whichever way the case states
      // it.
      const Monto sale = c.monto < 0 ? -M(c.monto) : M(c.monto);
      EXPECT_EQ(p.UltimoMotivo(),
                CajaVentas::TextoSalidaEfectivoInsuficiente(
                    *Monto::leerInvariante(QString::fromLatin1(c.efectivo)), sale,
                    c.compra ? queHacer
                             : QStringLiteral("Pague con otra forma de pago, o ingrese primero efectivo en la caja.")));
    }
  }
}

// Two stations pay out of the same drawer at once: the second waits for
// the first's lock and reads the drawer after its payment, even when it
// had read the database before, so the drawer never goes below zero.
TEST_P(RegistroPagos, DosEstacionesNoPaganJuntasMasDeLoQueHayEnLaCaja) {
  fondo("205.26");
  std::atomic<bool> empezo{false};
  // Starts as true so that a second station that never gets as far as paying fails the test
  // instead of passing unnoticed.
  bool otraPago = true;
  QString otraMotivo;
  EstacionEnHilo otra;
  ASSERT_TRUE(db_.vBeginTrans());
  QString caja;
  clsRenglonFormaDePago p = pago(0, {});
  // Paid but not yet committed: 205.26 - 150 leaves 55.26, which the other station must not miss.
  ASSERT_TRUE(p.AgregarPagoEfectivoCompra(db_, 81, M(-150), QString(), false, caja)) << p.UltimoMotivo().toStdString();
  otra.Lanzar(base(), [&](clsDB& otraDb) {
    clsRenglonFormaDePago q = pago(0, {});
    QString suCaja;
    empezo = true;
    if (!otraDb.vBeginTrans()) return;
    // A reading of the drawer before the lock, as a posting makes.
    QSqlQuery leer(otraDb.Conexion());
    // On an engine that fixes its snapshot at a transaction's first read, this one would still
    // show 205.26. The payment below must therefore read the drawer as committed at that moment,
    // or it would let 150 more out.
    leer.exec(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja"));
    otraPago = q.AgregarPagoEfectivoCompra(otraDb, 82, M(-150), QString(), false, suCaja);
    otraMotivo = q.UltimoMotivo();
    if (otraPago)
      otraDb.vCommitTrans(false);
    else
      otraDb.vRollBackTrans();
  });
  while (!empezo.load()) std::this_thread::yield();
  // Gives the other station time to reach the lock while this payment is still uncommitted. It is
  // a margin, not a guarantee: a slower thread would just find the payment already committed and
  // should be refused all the same.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  ASSERT_TRUE(db_.vCommitTrans(false));
  otra.Esperar();
  EXPECT_FALSE(otraPago);
  EXPECT_EQ(otraMotivo, CajaVentas::TextoSalidaEfectivoInsuficiente(M(55.26), M(150),
                                                                     clsRenglonFormaDePago::QueHacerSinEfectivo()));
  // The text is used as the source of the count, so a WHERE clause can follow the table name.
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja WHERE idCompra IN (81, 82)")), 1);
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja"))), M(55.26));
}

// Two stations take payments into the same box at once, each sale in its
// own transaction, retried whole when the database makes one wait too
// long: every sale ends with exactly its own rows.
TEST_P(RegistroPagos, DosEstacionesCobranALaVezEnLaMismaCaja) {
  constexpr int kVentas = 12;
  std::barrier juntos(2);
  // Each thread writes its own element, and both are read after the two have ended.
  int registradas[2] = {0, 0};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    // Each station gets its own copy of the session and its own cache, so the threads change
    // nothing in common but the database.
    SesionCaja s = sesion_;
    s.idEstacion = i == 0 ? reales::Estacion(1) : reales::Estacion(2);
    CacheCaja cache;
    juntos.arrive_and_wait();
    for (int v = 0; v < kVentas; ++v) {
      // Separate ranges, 1000 to 1011 and 2000 to 2011, so the stations compete for the box and
      // never for a sale.
      const qint32 idVenta = 1000 * (i + 1) + v;
      for (int intento = 0; intento < 20; ++intento) {
        // Built anew on each attempt, so nothing from a rolled back one is carried over.
        clsRenglonFormaDePago p;
        p.SetSesion(s);
        p.SetCacheCaja(&cache);
        p.SetMontoAPagar(M(100));
        ValoresLineaFormaDePago tarjeta;
        tarjeta.idFormaDePago = QStringLiteral("TDEBITO");
        tarjeta.Monto = M(30);
        tarjeta.PermiteVuelto = true;
        p.Agregar(tarjeta);
        // With 30 by card and 80 in cash for a sale of 100, 10 is change. It comes off the cash,
        // whose row holds 70 with 80 as the amount handed in.
        ValoresLineaFormaDePago efectivo = ValoresLineaFormaDePago::Efectivo(M(80));
        p.Agregar(efectivo);
        QString caja = QStringLiteral("C1");
        if (!otra.vBeginTrans()) continue;
        // Counted once the commit has also succeeded. If either step fails, the whole sale is
        // tried again, up to 20 times.
        if (p.AgregarRenglonesVenta(otra, idVenta, caja, true, false) && otra.vCommitTrans(false)) {
          ++registradas[i];
          break;
        }
        // The level is checked first because a failed attempt may already have closed the
        // transaction.
        if (otra.NivelTransaccion() > 0) otra.vRollBackTrans();
      }
    }
  });
  EXPECT_EQ(registradas[0], kVentas);
  EXPECT_EQ(registradas[1], kVentas);
  for (int i = 0; i < 2; ++i)
    for (int v = 0; v < kVentas; ++v) {
      const int idVenta = 1000 * (i + 1) + v;
      // The cash keeps the 80 handed in beside the 70 the box kept.
      EXPECT_EQ(filasVenta(idVenta), (std::vector<Fila>{F("TDEBITO", 30, true), F("EFECTIVO", 70, true, 80)}))
          << "sale " << idVenta;
      // The sale has two rows, and MIN reduces them to one value to compare with the station that
      // recorded it.
      EXPECT_EQ(columna("MIN(Estacion)", QStringLiteral("idVenta = %1").arg(idVenta)).toString(),
                i == 0 ? reales::Estacion(1) : reales::Estacion(2));
    }
}

VELMORA_EN_CADA_MOTOR(RegistroPagos);

}  // namespace
