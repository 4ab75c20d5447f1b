// Cash leaving a register against a card charge, and cash moved between two
// registers, on each engine: the rows and the event each writes, the
// questions put before anything is written, a failure at each statement,
// two stations moving money between the same registers in opposite
// directions at once, and a transfer meeting a closing of either register.
#include <gtest/gtest.h>

#include <barrier>
#include <memory>
#include <mutex>

#include "../../sales/caja/FixtureCaja.h"
#include "../caja/DialogosGrabados.h"
#include "EstacionEnHilo.h"
#include "SeguridadTraspasos.h"
#include "caja/AperturaCaja.h"
#include "caja/CierreCaja.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "traspasos/AvanceEfectivo.h"
#include "traspasos/TransferenciaCaja.h"

namespace {

// The tests drive the advance, the transfer and the closing against a real database, and judge
// each by its result, the rows left and the events recorded. The fixture opens registers C1 and
// C2, scripts the cashier's answers, and reads sums and a combined fingerprint back with SQL.
// Looped cases share one database, so a round either empties the tables first or relies on the
// previous round having changed nothing. Rights and events pass through one scripted service,
// replaced for each test. The concurrency tests give each station its own connection and line them
// up with barriers. Amounts written as text must parse, because the reading is dereferenced
// unchecked.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }
// Builds the expected text of an amount with the default currency mask, so the message checks
// don't hard-code separators or decimals.
QString enMoneda(const char* texto) {
  return FormatoValores::formatear(M(texto), AjustesCampos().sDefaultMascaraMoneda);
}

// The connection, session and cache come from the base fixture. This class adds the scripted
// rights service and the helpers that open, close and measure registers.
class Traspasos : public PruebaCaja {
 protected:
  // A skip or a fatal failure inside the base set-up returns only from that call, so it has to be
  // checked here before anything is installed on top of it.
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_ = std::make_shared<SeguridadTraspasos>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
  }
  // The service is withdrawn before the base is torn down. GoogleTest also calls this after a
  // skipped or failed set-up, when the service may never have been installed.
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaCaja::TearDown();
  }

  // Both registers open with a float of 50.00 each.
  void abrirAmbas(const char* fondo = "50") {
    // The ASSERT below leaves only this helper, so a failed opening is reported while the calling
    // test carries on.
    for (const char* c : {"C1", "C2"}) {
      DialogosGrabados d(db_);
      d.montos = {M(fondo)};
      ASSERT_EQ(AperturaCaja(db_, sesion_, d, cache_).Abrir(QString::fromLatin1(c), QStringLiteral("Caja")),
                AperturaCaja::Resultado::Abierta);
    }
  }
  // Closes the register with zero typed as the amount, and expects success. It is meant for a
  // register that is open and that nobody else is touching.
  void cerrar(const char* caja) {
    DialogosGrabados d(db_);
    d.montos = {Monto()};
    ASSERT_EQ(CierreCaja(db_, sesion_, d, {}, cache_).Cerrar(QString::fromLatin1(caja), QStringLiteral("Caja")),
              CierreCaja::Resultado::Cerrada);
  }
  // Sums the movements matching a complete SQL condition, which is pasted in as it stands.
  // COALESCE turns "no rows" into 0, so an empty selection equals Monto(). A value that can't be
  // read becomes -999999, so a broken query isn't taken for a zero balance.
  Monto suma(const QString& donde) {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE ") +
                                     donde))
        .value_or(Monto(-999999));
  }
  // Cash of the running shift only: rows that already carry an idJornada belong to a closed one
  // and are left out.
  Monto efectivo(const char* caja) {
    return suma(QStringLiteral("idFormaDePago = 'EFECTIVO' AND idJornada IS NULL AND idCaja = '") +
                QLatin1String(caja) + QLatin1Char('\''));
  }
  // Same running shift, but over every form of payment, so a card charge and the cash handed out
  // for it cancel here while efectivo() drops.
  Monto saldo(const char* caja) {
    return suma(QStringLiteral("idJornada IS NULL AND idCaja = '") + QLatin1String(caja) + QLatin1Char('\''));
  }
  // Everything a transfer, an advance or a closing could leave behind.
  QString huella() {
    // Joins four figures into one string, to be compared before and after an operation. The row
    // count matters beside the sum: a transfer of 100 adds -100 and +100, which leaves the sum
    // alone but raises the count by two.
    return valor("SELECT COUNT(*) FROM MovimientoCaja").toString() + QLatin1Char('|') +
           suma(QStringLiteral("1 = 1")).toStringFijo() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM JornadaCaja").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM CajasEstado WHERE Abierta = 1").toString();
  }
  // Goes straight to the recording step, without asking for amount or destination. The connection
  // is a parameter so that another station can run it; session and cache remain those of the
  // fixture.
  TransferenciaCaja::Resultado transferir(clsDB& db, DialogosGrabados& d, const char* origen, const char* destino,
                                          const char* monto) {
    return TransferenciaCaja(db, sesion_, d, cache_)
        .Registrar(QString::fromLatin1(origen), QString::fromLatin1(destino), M(monto), QStringLiteral("Caja"));
  }

  std::shared_ptr<SeguridadTraspasos> seguridad_;
};

// Each case opens its registers afresh with 150 and makes one advance at C1. The outcomes split in
// two: those with an authoriser must write two movements and one event, the others must leave no
// trace.
TEST_P(Traspasos, ElAvanceCargaLaTarjetaYEntregaEfectivoConElPunto) {
  struct Caso {
    const char* nombre;
    bool negado;
    const char* supervisor;
    const char* monto;
    bool cerrada;
    AvanceEfectivo::Resultado resultado;
    const char* autorizo;  // nullptr: no event
  };
  // The amount cases sit on the edges: 0 and -5 are both invalid, and 150.01 is one hundredth
  // above the 150 in the drawer.
  const Caso casos[] = {
      {"own right", false, "", "100", false, AvanceEfectivo::Resultado::Realizado, "CAJERO"},
      {"supervisor authorises", true, "JEFE", "100", false, AvanceEfectivo::Resultado::Realizado, "JEFE"},
      {"refused", true, "", "100", false, AvanceEfectivo::Resultado::SinPermiso, nullptr},
      {"zero amount", false, "", "0", false, AvanceEfectivo::Resultado::MontoInvalido, nullptr},
      {"negative amount", false, "", "-5", false, AvanceEfectivo::Resultado::MontoInvalido, nullptr},
      {"closed register", false, "", "100", true, AvanceEfectivo::Resultado::CajaCerrada, nullptr},
      // The drawer holds 150 after its float: no more is handed out.
      {"more than the cash", false, "", "150.01", false, AvanceEfectivo::Resultado::SinEfectivo, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    // Forgets recorded events and requests but keeps the refused rights and the supervisor, which
    // is why both are assigned again in each round. The openings come after this, so the event
    // checks below also require that opening and closing record none.
    seguridad_->Olvidar();
    abrirAmbas("150");
    if (c.cerrada) cerrar("C1");
    // Refusing this one right is enough to block the advance unless a supervisor steps in.
    seguridad_->negados = c.negado ? std::set<qint32>{1614} : std::set<qint32>{};
    seguridad_->supervisor = QString::fromLatin1(c.supervisor);
    // Taken after the opening, and after the closing where there is one, so that only the advance
    // can make a difference.
    const QString antes = huella();
    const Monto saldoAntes = saldo("C1"), efectivoAntes = efectivo("C1");
    AvanceEfectivo avance(db_, sesion_, cache_);
    EXPECT_EQ(avance.Registrar(QStringLiteral("C1"), QStringLiteral("TDEBITO"), QStringLiteral("P1"), M(c.monto)),
              c.resultado);
    // Holds for successes and refusals alike: no outcome may leave a transaction open on the
    // connection.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    const auto eventos = seguridad_->Eventos();
    if (!c.autorizo) {
      EXPECT_EQ(huella(), antes);
      EXPECT_TRUE(eventos.empty());
      if (c.cerrada) {
        EXPECT_TRUE(avance.Error().contains(QStringLiteral("C1"))) << avance.Error().toStdString();
      }
      if (c.resultado == AvanceEfectivo::Resultado::SinEfectivo)
        EXPECT_TRUE(avance.Error().startsWith(QStringLiteral("El efectivo en caja (") + enMoneda("150") +
                                              QStringLiteral(") no alcanza para pagar ") + enMoneda("150.01")))
            << avance.Error().toStdString();
      continue;
    }
    // The card charge comes in through the terminal, the cash goes out
    // through it: the balance stays, the cash falls by the amount.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja = 'C1' AND idOperacionCaja = 'PTOENT' AND "
                    "idFormaDePago = 'TDEBITO' AND Entrada = 1 AND Monto = 100 AND idPuntoVenta = 'P1' AND InfoAdic "
                    "= 'AVANCE EFECTIVO' AND idMovimientoBanco IS NULL")
                  .toInt(),
              1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja = 'C1' AND idOperacionCaja = 'PTOSAL' AND "
                    "idFormaDePago = 'EFECTIVO' AND Entrada = 0 AND Monto = -100 AND idPuntoVenta = 'P1' AND "
                    "InfoAdic = 'AVANCE EFECTIVO' AND idMovimientoBanco IS NULL")
                  .toInt(),
              1);
    // With 150 at the start, +100 by card and -100 in cash leave the balance at 150 and the cash
    // at 50.
    EXPECT_EQ(saldo("C1"), saldoAntes);
    EXPECT_EQ(efectivo("C1"), efectivoAntes - M("100"));
    EXPECT_EQ(suma(QStringLiteral("idPuntoVenta = 'P1'")), Monto());
    // Stops the test when the count is wrong, since the lines below index the first event.
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0].tipo, 51);
    EXPECT_EQ(eventos[0].nombreCorto, QStringLiteral("AEPV"));
    EXPECT_EQ(eventos[0].descripcion, QStringLiteral("Caja: C1, Punto: P1, Monto: ") + enMoneda("100"));
    EXPECT_EQ(eventos[0].codigo, 0);
    EXPECT_TRUE(eventos[0].codigoCadena.isEmpty());
    EXPECT_EQ(eventos[0].peligrosidad, 0);
    EXPECT_EQ(eventos[0].autorizadoPor, QString::fromLatin1(c.autorizo));
    EXPECT_TRUE(eventos[0].enTransaccion) << "the event must commit or roll back with the movements";
  }
}

// Makes the advance fail at one step after another and expects the same state each time. The
// registers are opened once, which works because each failed round must leave the database as it
// found it.
TEST_P(Traspasos, UnFalloEnCadaSentenciaDelAvanceNoDejaNada) {
  abrirAmbas();
  // Runs from step 0 up to and including Confirmacion, so that value has to stay the last of the
  // enum; a step placed after it would not be exercised.
  for (int p = 0; p <= static_cast<int>(AvanceEfectivo::Paso::Confirmacion); ++p) {
    SCOPED_TRACE(p);
    const QString antes = huella();
    AvanceEfectivo avance(db_, sesion_, cache_);
    // The hook answers false at step p alone. Earlier steps really run, so for later values of p
    // the unchanged fingerprint shows that what they wrote was undone.
    avance.AlPaso = [p](AvanceEfectivo::Paso x) { return static_cast<int>(x) != p; };
    // 30 is below the float of 50, so the advance is not turned away for lack of cash before it
    // reaches the step under test.
    EXPECT_EQ(avance.Registrar(QStringLiteral("C1"), QStringLiteral("TDEBITO"), QStringLiteral("P1"), M("30")),
              AvanceEfectivo::Resultado::Fallido);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// Runs the whole conversation: amount, choice of destination, recording and final message. The
// number of amount questions shows how far each case got before it stopped.
TEST_P(Traspasos, ElDialogoPreguntaAntesYSoloTransfiereEntreCajasAbiertas) {
  // The state of the registers when the transfer begins. OrigenCerrado and SoloOrigen open both
  // and then close one, so the closed register has a finished shift behind it.
  enum class Estado { Ambas, SoloOrigen, OrigenCerrado, UnaSolaCaja };
  struct Caso {
    const char* nombre;
    Estado estado;
    // The cashier's scripted answers; nullopt stands for a cancelled question, which differs from
    // typing zero although both end as Cancelada.
    std::deque<std::optional<Monto>> montos;
    TransferenciaCaja::Resultado resultado;
    int preguntas;
    const char* mensaje;  // a message the cashier is shown; nullptr: none
  };
  // A closed source is noticed before the amount is asked (0 questions), a closed destination only
  // afterwards (1 question). The case with a single register must stay last, because it deletes C1
  // for good.
  const Caso casos[] = {
      {"transferred", Estado::Ambas, {M("100")}, TransferenciaCaja::Resultado::Realizada, 1,
       "Transferencia realizada con éxito"},
      {"cancelled amount", Estado::Ambas, {std::nullopt}, TransferenciaCaja::Resultado::Cancelada, 1, nullptr},
      {"zero amount", Estado::Ambas, {Monto()}, TransferenciaCaja::Resultado::Cancelada, 1, nullptr},
      {"closed destination", Estado::SoloOrigen, {M("100")}, TransferenciaCaja::Resultado::CajaCerrada, 1,
       "Caja Cerrada (C2)"},
      {"closed source", Estado::OrigenCerrado, {M("100")}, TransferenciaCaja::Resultado::CajaCerrada, 0, nullptr},
      {"one register only", Estado::UnaSolaCaja, {M("100")}, TransferenciaCaja::Resultado::SinOtraCaja, 0,
       "Solo existe una caja registrada en el sistema"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    // C3 is inserted again in each round that needs it, so the copy from the round before has to
    // go first. The single-register case also depends on its absence.
    sql("DELETE FROM Cajas WHERE idCaja = 'C3'");
    QString origen = QStringLiteral("C1");
    if (c.estado == Estado::UnaSolaCaja) {
      // Only C2 is left in the master (the last case: nothing after it
      // needs C1).
      sql("DELETE FROM EstacionesDeTrabajo");
      sql("DELETE FROM Cajas WHERE idCaja = 'C1'");
      origen = QStringLiteral("C2");
    } else {
      // A third register, so the destination is chosen from a list.
      sql("INSERT INTO Cajas (idCaja, Descripcion, RecibeEfectivo) VALUES ('C3', 'CAJA 3', 0)");
      abrirAmbas();
    }
    if (c.estado == Estado::SoloOrigen) cerrar("C2");
    if (c.estado == Estado::OrigenCerrado) cerrar("C1");
    const QString antes = huella();
    DialogosGrabados d(db_);
    d.montos = c.montos;
    std::vector<TransferenciaCaja::Opcion> ofrecidas;
    QString texto;
    // Stands in for the list window: it keeps what was offered and the text shown, and answers C2
    // whatever the options are.
    const auto elegir = [&](const std::vector<TransferenciaCaja::Opcion>& o, const QString&, const QString& t) {
      ofrecidas = o;
      texto = t;
      return QStringLiteral("C2");
    };
    const TransferenciaCaja::Resultado r =
        TransferenciaCaja(db_, sesion_, d, cache_).Transferir(origen, QStringLiteral("Caja"), elegir);
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(static_cast<int>(d.preguntasMonto.size()), c.preguntas);
    EXPECT_FALSE(d.enTransaccion);
    if (c.mensaje) {
      EXPECT_TRUE(d.Dijo(QString::fromUtf8(c.mensaje)));
    } else {
      EXPECT_TRUE(d.mensajes.empty());
    }
    // Unsuccessful cases must leave no transfer rows and no event, besides an unchanged
    // fingerprint.
    if (c.resultado != TransferenciaCaja::Resultado::Realizada) {
      EXPECT_EQ(huella(), antes);
      EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja IN ('TRCSAL', 'TRCENT')").toInt(),
                0);
      EXPECT_TRUE(seguridad_->Eventos().empty());
      continue;
    }
    // Three registers exist and C1 is the source, so two choices remain. The size is asserted
    // first because both entries are indexed next.
    ASSERT_EQ(ofrecidas.size(), 2u);  // never the default register
    EXPECT_EQ(ofrecidas[0].idCaja, QStringLiteral("C2"));
    EXPECT_EQ(ofrecidas[1].Descripcion, QStringLiteral("CAJA 3"));
    EXPECT_EQ(texto, QStringLiteral("Transferir ") + enMoneda("100") + QStringLiteral(" a la siguiente caja:"));
    // Only the successful case records an event. It is dropped here so that the following cases
    // can expect an empty list.
    seguridad_->Olvidar();
  }
}

// Starts each direction with 50 in both registers and moves 100, then checks cash, rows and event.
TEST_P(Traspasos, LaTransferenciaMueveElEfectivoYDejaLaSumaIgual) {
  struct Caso {
    const char* nombre;
    const char* origen;
    const char* destino;
    const char* supervisor;
  };
  // Both directions: the locks are taken in code order either way.
  const Caso casos[] = {{"lower to higher", "C1", "C2", ""}, {"higher to lower, authorised", "C2", "C1", "JEFE"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM CajasEstado");
    seguridad_->Olvidar();
    // The first character decides: an empty name ends at once and refuses nothing, while JEFE
    // makes the right refused and leaves the supervisor to grant it.
    seguridad_->negados = *c.supervisor ? std::set<qint32>{1615} : std::set<qint32>{};
    seguridad_->supervisor = QString::fromLatin1(c.supervisor);
    abrirAmbas();
    DialogosGrabados d(db_);
    // Larger than the source's cash: it is not compared.
    ASSERT_EQ(transferir(db_, d, c.origen, c.destino, "100"), TransferenciaCaja::Resultado::Realizada);
    // 50 - 100 gives -50 at the source and 50 + 100 gives 150 at the destination; together they
    // still make 100.
    EXPECT_EQ(efectivo(c.origen), -M("50"));
    EXPECT_EQ(efectivo(c.destino), M("150"));
    EXPECT_EQ(saldo("C1") + saldo("C2"), M("100"));
    const QString o = QString::fromLatin1(c.origen), de = QString::fromLatin1(c.destino);
    // The exit is stored as coming in, the entry as going out.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja = '%1' AND idOperacionCaja = "
                                   "'TRCSAL' AND Entrada = 1 AND Monto = -100 AND InfoAdic = 'TRANS HACIA %2' AND "
                                   "idPuntoVenta IS NULL AND idMovimientoBanco IS NULL")
                        .arg(o, de))
                  .toInt(),
              1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja = '%1' AND idOperacionCaja = "
                                   "'TRCENT' AND Entrada = 0 AND Monto = 100 AND InfoAdic = 'TRANS DESDE %2' AND "
                                   "idPuntoVenta IS NULL AND idMovimientoBanco IS NULL")
                        .arg(de, o))
                  .toInt(),
              1);
    const auto eventos = seguridad_->Eventos();
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0].tipo, 52);
    EXPECT_EQ(eventos[0].nombreCorto, QStringLiteral("TRCA"));
    EXPECT_EQ(eventos[0].descripcion,
              QStringLiteral("Transferencia de ") + enMoneda("100") + QStringLiteral(" desde ") + o +
                  QStringLiteral(" hacia ") + de);
    // The event names whoever granted the right: the session's user normally, the supervisor when
    // the user was refused.
    EXPECT_EQ(eventos[0].autorizadoPor, *c.supervisor ? QStringLiteral("JEFE") : QStringLiteral("CAJERO"));
    EXPECT_TRUE(eventos[0].enTransaccion);
    EXPECT_TRUE(d.Dijo(QStringLiteral("Transferencia realizada con éxito")));
    EXPECT_FALSE(d.enTransaccion);
  }
}

// Calls the recording step directly, so the checks made earlier in the conversation can't be what
// stops it.
TEST_P(Traspasos, LaTransferenciaMiraLasCajasDentroDeSuTransaccion) {
  // Whatever the window saw before, a register closed by the time of the
  // recording makes it write nothing; so does a refused right.
  struct Caso {
    const char* nombre;
    const char* cerrada;
    bool negado;
    TransferenciaCaja::Resultado resultado;
  };
  const Caso casos[] = {{"destination closed", "C2", false, TransferenciaCaja::Resultado::CajaCerrada},
                        {"source closed", "C1", false, TransferenciaCaja::Resultado::CajaCerrada},
                        {"refused", nullptr, true, TransferenciaCaja::Resultado::SinPermiso}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    seguridad_->Olvidar();
    seguridad_->negados = c.negado ? std::set<qint32>{1615} : std::set<qint32>{};
    // With nobody to type credentials, the refused right stays refused instead of turning into an
    // authorised transfer.
    seguridad_->supervisor.clear();
    abrirAmbas();
    // Closed after both were opened and before the fingerprint is taken, so the closing's own rows
    // are part of the state to be kept.
    if (c.cerrada) cerrar(c.cerrada);
    const QString antes = huella();
    DialogosGrabados d(db_);
    EXPECT_EQ(transferir(db_, d, "C1", "C2", "100"), c.resultado);
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(seguridad_->Eventos().empty());
    if (c.cerrada) {
      EXPECT_TRUE(d.Dijo(QStringLiteral("Caja Cerrada (") + QLatin1String(c.cerrada)));
    }
    EXPECT_FALSE(d.Dijo(QStringLiteral("con éxito")));
    EXPECT_FALSE(d.enTransaccion);
  }
}

// The transfer's counterpart of the failing advance: each step fails in turn, and the state, the
// transaction level and the absence of a success message are checked.
TEST_P(Traspasos, UnFalloEnCadaSentenciaDeLaTransferenciaNoDejaNada) {
  abrirAmbas();
  for (int p = 0; p <= static_cast<int>(TransferenciaCaja::Paso::Confirmacion); ++p) {
    SCOPED_TRACE(p);
    const QString antes = huella();
    DialogosGrabados d(db_);
    // Built by hand instead of through transferir(), which creates its own object and leaves no
    // place to set the hook.
    TransferenciaCaja t(db_, sesion_, d, cache_);
    t.AlPaso = [p](TransferenciaCaja::Paso x) { return static_cast<int>(x) != p; };
    EXPECT_EQ(t.Registrar(QStringLiteral("C1"), QStringLiteral("C2"), M("30"), QStringLiteral("Caja")),
              TransferenciaCaja::Resultado::Fallida);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_FALSE(d.Dijo(QStringLiteral("con éxito")));
    EXPECT_FALSE(d.enTransaccion);
  }
}

// Two stations lock the same pair of registers from opposite ends, five times over. All ten
// transfers must succeed, so neither a deadlock nor a lost update is accepted.
TEST_P(Traspasos, DosTransferenciasEnSentidosOpuestosALaVezTerminanAmbas) {
  abrirAmbas();
  constexpr int kVueltas = 5;
  std::barrier<> juntos(2);
  std::mutex m;
  int hechas = 0;
  // Station 0 moves 7 from C1 to C2, station 1 moves 3 back.
  const char* const tramos[2][3] = {{"C1", "C2", "7"}, {"C2", "C1", "3"}};
  EstacionesALaVez(base(), 2, [&](int e, clsDB& otra) {
    for (int i = 0; i < kVueltas; ++i) {
      // Lines both stations up again at the start of each round. Both must arrive five times, so
      // nothing in this loop may leave early: the other station would wait forever.
      juntos.arrive_and_wait();
      DialogosGrabados d(otra);
      const bool ok =
          transferir(otra, d, tramos[e][0], tramos[e][1], tramos[e][2]) == TransferenciaCaja::Resultado::Realizada;
      EXPECT_FALSE(d.enTransaccion);
      // Taken only after the transfer has finished; it protects the counter and must not put the
      // two transfers in sequence.
      std::lock_guard<std::mutex> l(m);
      hechas += ok;
    }
  });
  EXPECT_EQ(hechas, 2 * kVueltas);
  // Each round takes 7 from C1 and returns 3, a net 4, so five rounds move 20: C1 ends at 30 and
  // C2 at 70.
  EXPECT_EQ(efectivo("C1"), M("50") - M("20"));
  EXPECT_EQ(efectivo("C2"), M("50") + M("20"));
  // Ten transfers with an exit and an entry each make 20 rows.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja IN ('TRCSAL', 'TRCENT')").toInt(),
            4 * kVueltas);
}

// Covers both orders of events: first a transfer that certainly lands in the middle of a closing,
// then a real race whose winner isn't known in advance. Each part is run closing the source and
// closing the destination.
TEST_P(Traspasos, UnaTransferenciaDuranteUnCierreGanaUnaSola) {
  // The transfer comes while the closing's cashier types the float: the
  // closing finds money moved and writes nothing.
  for (const char* cierra : {"C1", "C2"}) {
    SCOPED_TRACE(cierra);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    abrirAmbas();
    QString otraHuella;
    DialogosGrabados d(db_);
    d.montos = {Monto()};
    // Runs while the closing waits for its amount. The transfer uses its own connection and has
    // finished before the closing goes on.
    d.mientrasPide = [&] {
      EnConexionPropia(base(), [&](clsDB& otra) {
        DialogosGrabados o(otra);
        EXPECT_EQ(transferir(otra, o, "C1", "C2", "10"), TransferenciaCaja::Resultado::Realizada);
      });
      // Read after the transfer, so it already includes its two rows; anything beyond that must
      // come from the closing.
      otraHuella = huella();
    };
    EXPECT_EQ(CierreCaja(db_, sesion_, d, {}, cache_).Cerrar(QString::fromLatin1(cierra), QStringLiteral("Caja")),
              CierreCaja::Resultado::CajaCambiada);
    EXPECT_EQ(huella(), otraHuella) << "the closing wrote something";
  }
  // Both at once, the closing's float typed as the transfer starts: exactly
  // one of them writes.
  for (const char* cierra : {"C1", "C2"}) {
    SCOPED_TRACE(std::string("race on ") + cierra);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM JornadaCaja");
    sql("DELETE FROM CajasEstado");
    abrirAmbas();
    // Needs exactly two arrivals: the closing when it asks for its amount, and the transfer before
    // it starts. A further question from the closing would wait for a partner that isn't coming.
    std::barrier<> juntos(2);
    // Both begin as failed, so a station that never stores its result counts as not having
    // written, and the check for exactly one winner fails.
    CierreCaja::Resultado cierre = CierreCaja::Resultado::Fallida;
    TransferenciaCaja::Resultado transferencia = TransferenciaCaja::Resultado::Fallida;
    EstacionEnHilo tc;
    tc.Lanzar(base(), [&](clsDB& otra) {
      DialogosGrabados d(otra);
      d.montos = {Monto()};
      d.mientrasPide = [&] { juntos.arrive_and_wait(); };
      cierre = CierreCaja(otra, sesion_, d, {}, cache_).Cerrar(QString::fromLatin1(cierra), QStringLiteral("Caja"));
    });
    EstacionEnHilo tt;
    tt.Lanzar(base(), [&](clsDB& otra) {
      juntos.arrive_and_wait();
      DialogosGrabados d(otra);
      transferencia = transferir(otra, d, "C1", "C2", "10");
    });
    // Both threads use this round's barrier and result variables by reference, so they must have
    // ended before the results are read and the round's locals go away.
    tc.Esperar();
    tt.Esperar();
    const bool cerro = cierre == CierreCaja::Resultado::Cerrada;
    const bool transfirio = transferencia == TransferenciaCaja::Resultado::Realizada;
    // Two different booleans mean one winner: equal values would be either both writing or both
    // giving up. The row counts below must agree with whoever won.
    EXPECT_NE(cerro, transfirio) << static_cast<int>(cierre) << " " << static_cast<int>(transferencia);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM JornadaCaja").toInt(), cerro ? 1 : 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja IN ('TRCSAL', 'TRCENT')").toInt(),
              transfirio ? 2 : 0);
    // A closed shift sums to zero: a transfer never slips into it half.
    EXPECT_EQ(suma(QStringLiteral("idJornada IS NOT NULL")), Monto());
  }
}

}  // namespace

// TEST_P bodies run only once they are given parameters; here they get one for each engine.
VELMORA_EN_CADA_MOTOR(Traspasos);
