// Cash taken from the register to the bank during a shift, on each engine:
// the bank movement and the cash movement written together or not at all,
// the amount and the banks' questions before any transaction, nothing for a
// closed register or an amount of nothing, and the deposit counted out of
// the cash that the shift's closing posts.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <memory>
#include <optional>

#include "../../sales/caja/FixtureCaja.h"
#include "../caja/DialogosGrabados.h"
#include "BancosDePrueba.h"
#include "EstacionEnHilo.h"
#include "bancos/ConstructorMovimientoBanco.h"
#include "bancos/DepositoBancoCaja.h"
#include "bancos/IDialogoMovimientoBanco.h"
#include "bancos/PosteoBancosJornada.h"
#include "caja/AperturaCaja.h"
#include "caja/CierreCaja.h"
#include "caja/MovimientosCaja.h"

namespace {

// Turns a literal into an amount. An unreadable text would leave nothing to dereference, so use it
// with valid literals only.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

class Deposito : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(BancosDePrueba::Tabla());
    bitacora_ = std::make_shared<BitacoraBancos>();
    // The log is installed as a service that code under test finds by itself, so it has to be
    // withdrawn in TearDown or it would reach the next test.
    RegistroServicios::Instalar<ServiciosSeguridad>(bitacora_);
    bancos_ = std::make_shared<BancosDePrueba>(db_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaCaja::TearDown();
  }
  // Opens register C1 with the given cash float, 50 unless told otherwise. The assertion ends this
  // helper and not the calling test.
  void abrir(const char* fondo = "50") {
    DialogosGrabados a(db_);
    a.montos = {M(fondo)};
    ASSERT_EQ(AperturaCaja(db_, sesion_, a, cache_).Abrir(QStringLiteral("C1"), QStringLiteral("Caja")),
              AperturaCaja::Resultado::Abierta);
  }
  // Uses the fixture's banks unless a test passes its own. A new deposit object is made on each
  // call, but the register cache is shared, as it would be within one station.
  DepositoBancoCaja::Resultado depositar(DialogosGrabados& d, std::shared_ptr<IConstructorMovimientoBanco> b = {}) {
    return DepositoBancoCaja(db_, sesion_, d, b ? std::move(b) : bancos_, cache_).Depositar(QStringLiteral("Caja"));
  }
  // Row counts of both movement tables plus the sum of the cash amounts; the sum catches an amount
  // changed in place, which the counts would miss. COALESCE turns the sum of an empty table into
  // 0.
  QString huella() {
    return valor("SELECT COUNT(*) FROM MovBancoPrueba").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM MovimientoCaja").toString() + QLatin1Char('|') +
           valor("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja").toString();
  }

  std::shared_ptr<BitacoraBancos> bitacora_;
  std::shared_ptr<BancosDePrueba> bancos_;
};

TEST_P(Deposito, ElDepositoEscribeElMovimientoBancarioYElDeCajaQueLoSenala) {
  // Up to all the cash in the register, to the last ten-thousandth.
  for (const char* monto : {"30", "50"}) {
    SCOPED_TRACE(monto);
    // Returns the register to unopened for each amount; otherwise the second pass would count the
    // cash of the first.
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM MovBancoPrueba");
    sql("DELETE FROM CajasEstado");
    bitacora_->eventos.clear();
    abrir();
    DialogosGrabados d(db_);
    d.montos = {M(monto)};
    ASSERT_EQ(depositar(d), DepositoBancoCaja::Resultado::Depositado);
    // Neither the cashier's dialog nor the banks' questions may come while a transaction is open,
    // since an answer can take any length of time and the locks would be held meanwhile.
    EXPECT_FALSE(d.enTransaccion);
    EXPECT_FALSE(bancos_->enTransaccion);
    ASSERT_EQ(d.preguntasMonto.size(), 1u);
    EXPECT_EQ(d.preguntasMonto[0], QStringLiteral("Introduzca el monto en efectivo a depositar en banco"));

    QSqlQuery b(db());
    ASSERT_TRUE(b.exec("SELECT id, Operacion, Monto, idCB, Info, Ajustes FROM MovBancoPrueba") && b.next());
    EXPECT_EQ(b.value(1).toString(), QStringLiteral("DEPEFE"));
    EXPECT_EQ(Monto::desdeVariant(b.value(2)), M(monto));
    EXPECT_EQ(b.value(3).toString(), QStringLiteral("CB-1"));
    EXPECT_EQ(b.value(4).toString(), QStringLiteral("DEPOSITO EFECTIVO DESDE CAJA: C1"));
    EXPECT_EQ(b.value(5).toString(), QStringLiteral("1001"));
    // Kept to check below that the cash movement points to this very row.
    const qint32 idBanco = b.value(0).toInt();
    EXPECT_FALSE(b.next());

    QSqlQuery m(db());
    ASSERT_TRUE(m.exec("SELECT idCaja, idFormaDePago, InfoAdic, Entrada, Monto, idPuntoVenta, idMovimientoBanco FROM "
                       "MovimientoCaja WHERE idOperacionCaja = 'BCODEP'") &&
                m.next());
    EXPECT_EQ(m.value(0).toString(), QStringLiteral("C1"));
    EXPECT_EQ(m.value(1).toString(), QStringLiteral("EFECTIVO"));
    EXPECT_EQ(m.value(2).toString(), QStringLiteral("DEPOSITO EFECTIVO DESDE CAJA: C1"));
    // Cash leaving the register is marked both ways: Entrada is 0 and the amount is negative.
    EXPECT_EQ(m.value(3).toInt(), 0);
    EXPECT_EQ(Monto::desdeVariant(m.value(4)), -M(monto));
    EXPECT_TRUE(m.value(5).isNull());
    EXPECT_EQ(m.value(6).toInt(), idBanco);
    EXPECT_FALSE(m.next());
    ASSERT_EQ(bitacora_->eventos.size(), 1u);
    // The event is logged inside the transaction, so a log that cannot write still undoes both
    // movements.
    EXPECT_TRUE(bitacora_->eventos[0].enTransaccion);
  }
}

// With the banks' own builder: the bank movement carries the register's
// cash account, the deposit's text and the session's lot, and the cash
// movement points to it; nothing is asked of the banks' dialog.
TEST_P(Deposito, ConElConstructorDeLosBancosElMovimientoQuedaEnMovimientoBancos) {
  // Counts the questions and refuses each one: the comma adds one to the count and then returns
  // false.
  struct SinPreguntas : IDialogoMovimientoBanco {
    int preguntas = 0;
    bool Pedir(const PreguntaMovimientoBanco&, RespuestaMovimientoBanco&) override { return ++preguntas, false; }
  };
  auto dialogo = std::make_shared<SinPreguntas>();
  // Set before the register is opened; the same 19 is expected further down as the bank movement's
  // lot.
  lote_ = 19;
  abrir();
  DialogosGrabados d(db_);
  d.montos = {M("45.5")};
  // The connection and the session are handed over as functions, which the builder calls when it
  // needs them. They capture the fixture, so the builder must not outlive the test.
  auto bancos = std::make_shared<ConstructorMovimientoBanco>([this] { return &db_; }, [this] { return sesion_; },
                                                             dialogo);
  ASSERT_EQ(depositar(d, bancos), DepositoBancoCaja::Resultado::Depositado);
  EXPECT_EQ(dialogo->preguntas, 0);
  QSqlQuery b(db());
  ASSERT_TRUE(b.exec("SELECT idMovimiento, idOperacionBanco, idCB, Monto, InfoAdic, idLoteTransporte, Entrada FROM "
                     "MovimientoBancos") &&
              b.next());
  EXPECT_EQ(b.value(1).toString(), QStringLiteral("DEPEFE"));
  EXPECT_EQ(b.value(2).toString(), QStringLiteral("CB-1"));
  EXPECT_EQ(Monto::desdeVariant(b.value(3)), M("45.5"));
  EXPECT_EQ(b.value(4).toString(), QStringLiteral("DEPOSITO EFECTIVO DESDE CAJA: C1"));
  EXPECT_EQ(b.value(5).toInt(), 19);
  // The same cash is an entry for the bank and an exit for the register.
  EXPECT_EQ(b.value(6).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT idMovimientoBanco FROM MovimientoCaja WHERE idOperacionCaja = 'BCODEP'")).toInt(),
            b.value(0).toInt());
  EXPECT_FALSE(b.next());
}

// Whatever stops the deposit, neither movement is left.
TEST_P(Deposito, UnRechazoOUnFalloNoDejaNingunoDeLosDosMovimientos) {
  // One way of stopping the deposit per row. The flags are filled by position and default to no
  // failure, so a row lists values only up to the one it needs.
  struct Caso {
    const char* nombre;
    // Empty when the cashier cancels the question, which differs from answering zero: the first
    // gives Cancelado and the second MontoNoValido.
    std::optional<Monto> monto;
    DepositoBancoCaja::Resultado esperado;
    bool rechazarPreparar = false;
    bool fallarEscribir = false;
    bool fallarEvento = false;
    bool cerrarMientrasPide = false;
    // The default of -1 matches no step, so the rows above the loop fail for their own reason
    // alone.
    int pasoQueFalla = -1;
  };
  std::vector<Caso> casos = {
      {"el cajero cancela", std::nullopt, DepositoBancoCaja::Resultado::Cancelado},
      {"monto cero", Monto(), DepositoBancoCaja::Resultado::MontoNoValido},
      {"monto negativo", -M("5"), DepositoBancoCaja::Resultado::MontoNoValido},
      {"los bancos no lo completan", M("30"), DepositoBancoCaja::Resultado::Cancelado, true},
      {"los bancos no lo escriben", M("30"), DepositoBancoCaja::Resultado::Fallido, false, true},
      {"la bitácora no escribe", M("30"), DepositoBancoCaja::Resultado::Fallido, false, false, true},
      {"la caja se cerró mientras se pedía el monto", M("30"), DepositoBancoCaja::Resultado::Fallido, false, false,
       false, true},
  };
  // Adds one case for each step from 0 up to Confirmacion. This relies on Confirmacion being the
  // last value of Paso; a step added after it would go untested.
  for (int p = 0; p <= static_cast<int>(DepositoBancoCaja::Paso::Confirmacion); ++p)
    casos.push_back({"un paso falla", M("30"), DepositoBancoCaja::Resultado::Fallido, false, false, false, false, p});
  abrir();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + " " + std::to_string(c.pasoQueFalla));
    // One of the cases closes the register and leaves it so; without this the cases after it would
    // fail for being closed and prove nothing.
    sql("UPDATE CajasEstado SET Abierta = 1");
    const QString antes = huella();
    DialogosGrabados d(db_);
    d.montos = {c.monto};
    // Closes the register after the deposit has found it open, while the amount is being asked
    // for, so the deposit has to look again before it writes.
    if (c.cerrarMientrasPide) d.mientrasPide = [&] { sql("UPDATE CajasEstado SET Abierta = 0"); };
    auto b = std::make_shared<BancosDePrueba>(db_);
    b->rechazarPreparar = c.rechazarPreparar ? 1 : 0;
    b->fallarEscribir = c.fallarEscribir ? 1 : 0;
    // The log is shared by the cases, unlike the banks, so the failure is switched on here and off
    // again after the call.
    bitacora_->fallar = c.fallarEvento;
    DepositoBancoCaja deposito(db_, sesion_, d, b, cache_);
    deposito.AlPaso = [&](DepositoBancoCaja::Paso x) { return static_cast<int>(x) != c.pasoQueFalla; };
    EXPECT_EQ(deposito.Depositar(QStringLiteral("Caja")), c.esperado);
    bitacora_->fallar = false;
    EXPECT_EQ(huella(), antes);
    // Whatever the outcome, the connection must be left with no transaction open.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_FALSE(d.enTransaccion);
    EXPECT_FALSE(b->enTransaccion);
    if (c.cerrarMientrasPide) EXPECT_TRUE(d.Dijo(QStringLiteral("Caja Cerrada")));
  }
}

// The bank is credited only with cash that is in the drawer: above it
// nothing is asked of the banks, nothing is written, and the cashier is
// told the cash there and what to do.
TEST_P(Deposito, UnDepositoMayorQueElEfectivoNoEscribeNada) {
  abrir("50");
  // Adds 30 by debit card, so the register holds 80 in total but 50 in cash. The 80 in the table
  // is refused because cards do not count as cash, and 50.0001 because it is one ten-thousandth
  // too much.
  ASSERT_TRUE(MovimientosCaja(db_, sesion_, cache_)
                  .AgregarMovimientoCaja(QStringLiteral("TDEBITO"), QString(), true, QString(), M("30"), QString(), 0,
                                         QStringLiteral("C1")));
  const struct {
    const char* monto;
    const char* efectivo;
  } casos[] = {{"50.0001", "50,00"}, {"200", "50,00"}, {"80", "50,00"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.monto);
    const QString antes = huella();
    DialogosGrabados d(db_);
    d.montos = {M(c.monto)};
    auto b = std::make_shared<BancosDePrueba>(db_);
    EXPECT_EQ(depositar(d, b), DepositoBancoCaja::Resultado::SinEfectivo);
    EXPECT_EQ(huella(), antes);
    // The check on the cash comes before the banks are asked to prepare anything.
    EXPECT_TRUE(b->preparados.empty());
    EXPECT_TRUE(bitacora_->eventos.empty());
    // One message in all: it gives the cash there and what to do, without a second notice behind
    // it.
    ASSERT_EQ(d.mensajes.size(), 1u);
    EXPECT_TRUE(d.Dijo(QStringLiteral("El efectivo en caja (") + QLatin1String(c.efectivo) +
                       QStringLiteral(") no alcanza")));
    EXPECT_TRUE(d.Dijo(DepositoBancoCaja::QueHacerSinEfectivo()));
  }
}

// Another station pays cash out of the register while this cashier
// answers the banks' questions: read again under the lock, the deposit
// that no longer fits writes nothing; one that still fits goes.
TEST_P(Deposito, OtraEstacionQueSacaEfectivoMientrasSePreguntaDejaSinDeposito) {
  abrir("50");
  // The order of the passes matters, because the other station's withdrawals stay. First, 50 less
  // 15 leaves 35 and the 40 asked for no longer fit. Then 35 less 15 leaves 20, and the 10 asked
  // for still do.
  for (const bool cabe : {false, true}) {
    SCOPED_TRACE(cabe);
    const QString antes = huella();
    DialogosGrabados d(db_);
    d.montos = {M(cabe ? "10" : "40")};
    auto b = std::make_shared<BancosDePrueba>(db_);
    // Runs while the banks prepare the movement, after the first look at the cash and before the
    // transaction.
    b->alPreparar = [&] {
      EnConexionPropia(base(), [&](clsDB& otra) {
        // The other station has its own cache as well as its own connection, so this station's
        // cache learns nothing of the withdrawal.
        CacheCaja propia;
        ASSERT_TRUE(MovimientosCaja(otra, sesion_, propia)
                        .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), false, QString(), -M("15"),
                                               QString(), 0, QStringLiteral("C1")));
      });
    };
    const DepositoBancoCaja::Resultado r = depositar(d, b);
    EXPECT_FALSE(b->enTransaccion);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    if (cabe) {
      EXPECT_EQ(r, DepositoBancoCaja::Resultado::Depositado);
      EXPECT_EQ(cuenta(QStringLiteral("MovBancoPrueba")), 1);
      continue;
    }
    EXPECT_EQ(r, DepositoBancoCaja::Resultado::SinEfectivo);
    EXPECT_EQ(cuenta(QStringLiteral("MovBancoPrueba")), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'BCODEP'").toInt(), 0);
    EXPECT_NE(huella(), antes);  // only the other station's row
    ASSERT_EQ(d.mensajes.size(), 1u);
    EXPECT_TRUE(d.Dijo(QStringLiteral("El efectivo en caja (35,00) no alcanza")));
  }
}

TEST_P(Deposito, UnaCajaCerradaOSinBancosNoPideNada) {
  DialogosGrabados d(db_);
  d.montos = {M("30")};
  EXPECT_EQ(depositar(d), DepositoBancoCaja::Resultado::NoAbierta);
  EXPECT_TRUE(d.preguntasMonto.empty());
  abrir();
  const QString antes = huella();
  // The interface's base class, used as it is, stands for an installation without banks; the
  // deposit must notice before it asks for an amount.
  EXPECT_EQ(depositar(d, std::make_shared<IConstructorMovimientoBanco>()), DepositoBancoCaja::Resultado::NoDisponible);
  EXPECT_TRUE(d.preguntasMonto.empty());
  EXPECT_TRUE(d.Dijo(QStringLiteral("no está disponible en esta instalación")));
  EXPECT_EQ(huella(), antes);
}

TEST_P(Deposito, LaJornadaEtiquetaElDepositoYLoDescuentaDelEfectivo) {
  lote_ = 4;
  abrir("50");
  ASSERT_TRUE(MovimientosCaja(db_, sesion_, cache_)
                  .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QString(), M("280"),
                                         QString(), 0, QStringLiteral("C1")));
  DialogosGrabados d(db_);
  d.montos = {M("100")};
  ASSERT_EQ(depositar(d), DepositoBancoCaja::Resultado::Depositado);
  // Read before the closing, while there is a single row; posting the shift adds a second DEPEFE,
  // and this id tells the two apart.
  const qint32 banco = valor("SELECT id FROM MovBancoPrueba").toInt();
  DialogosGrabados c(db_);
  // The 50 that the cashier leaves in the register for the next shift.
  c.montos = {M("50")};
  CierreCaja cierre(db_, sesion_, c, {}, cache_);
  ASSERT_EQ(cierre.Cerrar(QStringLiteral("C1"), QStringLiteral("Caja")), CierreCaja::Resultado::Cerrada);
  const qint32 j = cierre.UltimaJornada().idJornada;
  // The closing was given no banks, so its shift is posted here by hand.
  ASSERT_EQ(PosteoBancosJornada(db_, sesion_, bancos_).Postear(j), PosteoBancosJornada::Resultado::Posteada);
  // 50 + 280 - 100 - 50 left for the next shift.
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT Monto FROM MovBancoPrueba WHERE Operacion = 'DEPEFE' AND id <> " +
                                      QString::number(banco))),
            M("180"));
  // Posting marks the deposit made during the shift with the shift's number made negative.
  EXPECT_EQ(valor("SELECT idCaja FROM MovBancoPrueba WHERE id = " + QString::number(banco)).toInt(), -j);
  EXPECT_EQ(valor("SELECT Lote FROM MovBancoPrueba WHERE id = " + QString::number(banco)).toInt(), 4);
  EXPECT_EQ(valor("SELECT idMovimientoBanco FROM MovimientoCaja WHERE idOperacionCaja = 'BCODEP'").toInt(), banco);
}

// The closing posts its shift once it has committed; banks that cannot
// complete a movement leave the closed shift pending, to be posted later.
TEST_P(Deposito, ElCierrePosteaLaJornadaOLaDejaPendiente) {
  for (const bool rechazar : {false, true}) {
    SCOPED_TRACE(rechazar);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM MovBancoPrueba");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    abrir("10");
    ASSERT_TRUE(MovimientosCaja(db_, sesion_, cache_)
                    .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QString(),
                                           M("40"), QString(), 0, QStringLiteral("C1")));
    auto b = std::make_shared<BancosDePrueba>(db_);
    b->rechazarPreparar = rechazar ? 1 : 0;
    DialogosGrabados c(db_);
    // Nothing is left for the next shift, so the whole 10 + 40 = 50 goes to the bank.
    c.montos = {Monto()};
    CierreCaja cierre(db_, sesion_, c, {}, cache_);
    cierre.UsarBancos(b);
    // The closing succeeds in both passes: a refusal by the banks only leaves the shift marked as
    // pending.
    ASSERT_EQ(cierre.Cerrar(QStringLiteral("C1"), QStringLiteral("Caja")), CierreCaja::Resultado::Cerrada);
    EXPECT_TRUE(c.Dijo(QStringLiteral("con éxito")));
    EXPECT_EQ(valor("SELECT BancosPendiente FROM JornadaCaja").toInt(), rechazar ? 1 : 0);
    EXPECT_EQ(cuenta(QStringLiteral("MovBancoPrueba")), rechazar ? 0 : 1);
    EXPECT_EQ(c.Dijo(QStringLiteral("queda pendiente de contabilizar")), rechazar);
    // Said so that the cashier does not take the closing for a failure.
    EXPECT_EQ(c.Dijo(QStringLiteral("La jornada de caja quedó cerrada")), rechazar);
    // Uses the fixture's banks, which do not refuse, so the pending shift can now be posted.
    PosteoBancosJornada posteo(db_, sesion_, bancos_);
    const std::optional<std::vector<qint32>> pendientes = posteo.JornadasPendientes(QStringLiteral("C1"));
    // An empty optional means the pending shifts could not be read, which is not the same as
    // having none.
    ASSERT_TRUE(pendientes);
    EXPECT_EQ(pendientes->size(), rechazar ? 1u : 0u);
    if (rechazar) {
      ASSERT_EQ(posteo.Postear(pendientes->front()), PosteoBancosJornada::Resultado::Posteada);
      // The late posting carries the same 50 that the closing would have posted, and the shift
      // then leaves the pending list, so it is not offered twice.
      EXPECT_EQ(Monto::desdeVariant(valor("SELECT Monto FROM MovBancoPrueba")), M("50"));
      EXPECT_TRUE(posteo.JornadasPendientes(QStringLiteral("C1"))->empty());
    }
  }
}

}  // namespace

// Gives the deposit tests their engines; without it the TEST_P cases above would be compiled but
// not run.
VELMORA_EN_CADA_MOTOR(Deposito);
