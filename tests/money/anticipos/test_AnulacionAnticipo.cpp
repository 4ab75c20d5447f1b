// Voiding a customer's advance at the register on each engine: both sides
// go together with an event naming who authorised it; an advance that was
// used, closed, or also counted in another register is left whole; a
// failure at any statement, or a second station voiding it first, leaves
// nothing half done; no question is put inside the transaction.
#include <gtest/gtest.h>

#include <functional>

#include "../../sales/caja/FixtureCaja.h"
#include "../caja/DialogosGrabados.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "SeguridadGrabada.h"
#include "anticipos/AnulacionAnticipo.h"

namespace {

// The cashier's confirmation, with something the test runs while it is up.
class DialogosConPausa : public DialogosGrabados {
 public:
  using DialogosGrabados::DialogosGrabados;
  // Runs once, during the next confirmation, while the code under test is waiting for the
  // cashier's answer.
  std::function<void()> mientrasConfirma;
  bool Confirmar(const QString& texto, const QString& titulo, bool error) override {
    if (mientrasConfirma) {
      // The function is moved out and the member cleared before the call, so a confirmation raised
      // while it runs cannot start it again. The explicit nullptr is needed because a moved-from
      // std::function is not guaranteed to be empty.
      auto f = std::move(mientrasConfirma);
      mientrasConfirma = nullptr;
      f();
    }
    return DialogosGrabados::Confirmar(texto, titulo, error);
  }
};

// Each test starts with the registers open and one advance of 70, held as an account movement and
// as the matching money in at C1. huella() is taken before and after a void to show that nothing
// was written.
class Anulacion : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // A skip or fatal failure in the base SetUp() leaves just that function, so without this
    // return the inserts would still run on a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    abrirCajas();
    sql("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto, Cancelado) VALUES ('CXCOBRAR', 'DEF', 70, 0)");
    cuentaAnticipo_ = valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
    // A NULL shift means that the movement has not been closed yet, which is what allows it to be
    // voided.
    anticipo_ = fila("C1", "INGRESOCTA", 1, "NULL");
    // A bystander in the same register, with neither operation nor account movement. It shows
    // whether a void deletes more than its own row.
    fila("C1", "", 1, "NULL", 0);
  }
  // A movement of a register; `cuenta` 0 for none.
  qint32 fila(const char* caja, const char* operacion, int entrada, const char* jornada, qint32 cuenta = -1) {
    // The default of -1 stands for the current advance and is looked up at the time of the call,
    // because one test replaces that advance for each case. A 0 stays as it is and is stored as
    // NULL.
    if (cuenta < 0) cuenta = cuentaAnticipo_;
    // "NULL" converts to 0 and "3" to 3. The shift is seen to before the insert, since the
    // movement is about to name it.
    asegurarJornada(QString::fromLatin1(jornada).toInt(), caja);
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, Entrada, Monto, "
                       "idMovimientoCuenta, idJornada, idCompania, idSedeCompania) VALUES ('%1', %2, 'EFECTIVO', "
                       "%3, 70, %4, %5, 'DEF', 'DEF')")
            .arg(QLatin1String(caja), codigoONulo(operacion), QString::number(entrada),
                 cuenta > 0 ? QString::number(cuenta) : QStringLiteral("NULL"), QLatin1String(jornada)));
    return valor("SELECT MAX(idMovimiento) FROM MovimientoCaja").toInt();
  }
  AnulacionAnticipo::Resultado anular(clsDB& db, DialogosGrabados& d, SeguridadGrabada& s, qint32 id,
                                      std::function<bool(AnulacionAnticipo::Paso)> alPaso = {}) {
    // A new object for each call carries nothing over from an earlier void. The connection is a
    // parameter so that a test can act as another station, and a step callback that returns false
    // makes that step fail.
    AnulacionAnticipo a(db, sesion_, d, s, cache_);
    a.AlPaso = std::move(alPaso);
    return a.Anular(id, QStringLiteral("Velmora"));
  }
  // Everything a void could change.
  QString huella() {
    // Row counts of both tables and the sum of the registers' lock counters, joined as text: one
    // movement, one advance and counters at 0 read "1|1|0". The counters are included so that a
    // lock taken by a failed void must be rolled back as well. The -1 marks a table without rows
    // or values.
    return valor("SELECT COUNT(*) FROM MovimientoCaja").toString() + QLatin1Char('|') +
           valor("SELECT COUNT(*) FROM MovimientoCuenta").toString() + QLatin1Char('|') +
           valor("SELECT COALESCE(SUM(RWVS), -1) FROM CajasEstado").toString();
  }

  qint32 cuentaAnticipo_ = 0;
  qint32 anticipo_ = 0;
};

TEST_P(Anulacion, UnAbonoSinUsarSeAnulaConSuCuentaYQuienLoAutorizo) {
  SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
  // The cashier does not hold the right, so the void depends on the supervisor, whose name must
  // then reach the event.
  s.supervisor = QStringLiteral("SUPERVISOR");
  DialogosGrabados d(db_);
  // The void locks the register by raising this counter, so after a success it must be exactly one
  // higher.
  const qint32 rwvs = valor("SELECT RWVS FROM CajasEstado WHERE idCaja = 'C1'").toInt();

  ASSERT_EQ(anular(db_, d, s, anticipo_), AnulacionAnticipo::Resultado::Anulado);

  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idMovimiento = %1").arg(anticipo_)).toInt(),
            0);
  // This is the bystander from SetUp(), the one movement without an operation.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja IS NULL").toInt(), 1)
      << "another movement of the register went too";
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCuenta")), 0);
  EXPECT_EQ(valor("SELECT RWVS FROM CajasEstado WHERE idCaja = 'C1'").toInt(), rwvs + 1) << "the lock was not taken";
  ASSERT_EQ(s.preguntas.size(), 1u);
  EXPECT_EQ(s.preguntas[0].permiso, AnulacionAnticipo::kPermisoAnular);
  EXPECT_TRUE(s.preguntas[0].pedirAutorizacion);
  ASSERT_EQ(s.eventos.size(), 1u);
  EXPECT_EQ(s.eventos[0].codigo, QStringLiteral("AAC"));
  EXPECT_EQ(s.eventos[0].referencia, anticipo_);
  EXPECT_EQ(s.eventos[0].autorizadoPor, QStringLiteral("SUPERVISOR"));
  EXPECT_TRUE(s.eventos[0].enTransaccion) << "the event does not commit with the void";
  EXPECT_TRUE(d.Dijo(QStringLiteral("Anulación Realizada con éxito")));
  // Neither the dialogs nor the request for the right may come up while a transaction is open: a
  // person can take any time to answer, and the register's row would stay locked for the other
  // stations meanwhile.
  EXPECT_FALSE(d.enTransaccion);
  EXPECT_FALSE(s.preguntas[0].enTransaccion);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(Anulacion, LoQueNoSeAnulaQuedaEntero) {
  using R = AnulacionAnticipo::Resultado;
  struct Caso {
    const char* nombre;
    // A function and not an id, because the table of cases is built before the loop resets the
    // data; the preparation has to run after that reset.
    std::function<qint32()> preparar;  // the movement to void
    R esperado;
    const char* dice;
  };
  // A movement that is not an open advance gives NoCalifica, whereas an advance that is used or
  // counted elsewhere gives Fallido. Each row also fixes the text the cashier is told.
  const Caso casos[] = {
      {"an advance of a closed shift",
       [this] {
         asegurarJornada(7);
         sql("UPDATE MovimientoCaja SET idJornada = 7");
         return anticipo_;
       },
       R::NoCalifica, "no califica"},
      {"an employee voucher (money out)", [this] { return fila("C1", "PAGOCTA", 0, "NULL"); },
       R::NoCalifica, "no califica"},
      {"a movement without an account movement", [this] { return fila("C1", "INGRESOCTA", 1, "NULL", 0); },
       R::NoCalifica, "no califica"},
      {"an advance already applied",
       [this] {
         // 20 of the 70 are applied; a partial use is already enough to refuse the void.
         sql("UPDATE MovimientoCuenta SET Cancelado = 20");
         return anticipo_;
       },
       R::Fallido, "previamente utilizado"},
      {"the same advance in another register",
       [this] {
         // The id of this second movement is dropped on purpose: the void is asked for the one in
         // C1. Deleting the shared account movement would leave the one in C2 without its other
         // side.
         fila("C2", "INGRESOCTA", 1, "NULL");
         return anticipo_;
       },
       R::Fallido, "otra caja"},
      {"the same advance in a closed shift of this register",
       [this] {
         fila("C1", "INGRESOCTA", 1, "3");
         return anticipo_;
       },
       R::Fallido, "otra caja"},
      {"a closed register",
       [this] {
         sql("UPDATE CajasEstado SET Abierta = 0 WHERE idCaja = 'C1'");
         return anticipo_;
       },
       R::CajaCerrada, "Caja Cerrada"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The preparations change the database for good, so each round starts over. Register movements
    // are deleted first because they refer to the account movements, and the register is reopened
    // because one case closes it.
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM MovimientoCuenta");
    sql("UPDATE CajasEstado SET Abierta = 1, RWVS = 0");
    sql("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto, Cancelado) VALUES ('CXCOBRAR', 'DEF', 70, 0)");
    cuentaAnticipo_ = valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
    anticipo_ = fila("C1", "INGRESOCTA", 1, "NULL");
    const qint32 id = c.preparar();
    // Taken after the preparation, so the case's own changes are part of the state that must
    // survive.
    const QString antes = huella();
    SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
    // The cashier holds the right, so a refusal cannot come from a missing permission.
    s.propios = {AnulacionAnticipo::kPermisoAnular};
    DialogosGrabados d(db_);
    EXPECT_EQ(anular(db_, d, s, id), c.esperado);
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(s.eventos.empty());
    EXPECT_TRUE(d.Dijo(QString::fromUtf8(c.dice))) << (d.mensajes.empty() ? "" : d.mensajes.back().texto.toStdString());
    EXPECT_FALSE(d.Dijo(QStringLiteral("con éxito")));
    EXPECT_FALSE(d.enTransaccion);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

TEST_P(Anulacion, SinDerechoOSinConfirmarNoSeEscribeNada) {
  struct Caso {
    const char* nombre;
    bool derecho;
    bool confirma;
    AnulacionAnticipo::Resultado esperado;
  };
  // Each row blocks one condition and grants the other: the first would get a Yes but lacks the
  // right, the second has the right but gets a No.
  const Caso casos[] = {{"no right and nobody authorises", false, true, AnulacionAnticipo::Resultado::SinPermiso},
                        {"the cashier answers No", true, false, AnulacionAnticipo::Resultado::Cancelado}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString antes = huella();
    SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
    if (c.derecho) s.propios = {AnulacionAnticipo::kPermisoAnular};
    DialogosGrabados d(db_);
    d.respuestas = {c.confirma};
    EXPECT_EQ(anular(db_, d, s, anticipo_), c.esperado);
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(s.eventos.empty());
  }
}

TEST_P(Anulacion, UnFalloEnCadaPasoNoDejaNada) {
  using P = AnulacionAnticipo::Paso;
  // The rounds share one advance without creating it again. That works because each failed void
  // must leave it whole, so a leftover from one step would also upset the following rounds.
  for (P falla : {P::Bloqueo, P::Verificacion, P::BorradoCaja, P::BorradoCuenta, P::Evento, P::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(falla));
    const QString antes = huella();
    SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
    s.propios = {AnulacionAnticipo::kPermisoAnular};
    DialogosGrabados d(db_);
    // The callback refuses just the chosen step; the steps before it do their work, which then has
    // to be rolled back.
    EXPECT_EQ(anular(db_, d, s, anticipo_, [falla](P p) { return p != falla; }),
              AnulacionAnticipo::Resultado::Fallido);
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(d.Dijo(QStringLiteral("No se pudo anular movimiento")));
    EXPECT_FALSE(d.enTransaccion);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  // An event that cannot be written undoes the void too.
  SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
  s.propios = {AnulacionAnticipo::kPermisoAnular};
  // Here the steps are all allowed and the security service itself answers false, so this covers
  // the result of writing the event and not the callback.
  s.fallarEvento = true;
  DialogosGrabados d(db_);
  const QString antes = huella();
  EXPECT_EQ(anular(db_, d, s, anticipo_), AnulacionAnticipo::Resultado::Fallido);
  EXPECT_EQ(huella(), antes);
}

TEST_P(Anulacion, DosEstacionesAnulanElMismoAbonoYSoloUnaEscribe) {
  SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
  s.propios = {AnulacionAnticipo::kPermisoAnular};
  DialogosConPausa d(db_);
  QString trasLaOtra;
  // While this cashier confirms, another station voids the same advance.
  d.mientrasConfirma = [&] {
    // The other station has its own connection and its own dialogs without a pause, but shares the
    // security recorder, so the events of both voids are counted together.
    EnConexionPropia(base(), [&](clsDB& otra) {
      DialogosGrabados o(otra);
      EXPECT_EQ(anular(otra, o, s, anticipo_), AnulacionAnticipo::Resultado::Anulado);
    });
    // The first void rightly changes the data, so the state to compare with is the one it leaves
    // and not the one at the start.
    trasLaOtra = huella();
  };
  // This cashier confirmed an advance that existed when the question came up. The result must be
  // Fallido, so what was read before the question cannot be relied on once the transaction begins.
  EXPECT_EQ(anular(db_, d, s, anticipo_), AnulacionAnticipo::Resultado::Fallido);
  EXPECT_EQ(huella(), trasLaOtra) << "the second void wrote something";
  EXPECT_EQ(s.eventos.size(), 1u);
  EXPECT_FALSE(d.enTransaccion);
}

TEST_P(Anulacion, UnaEstacionMuertaAMitadDeLaAnulacionNoDejaNadaAMedias) {
  using P = AnulacionAnticipo::Paso;
  // The rounds begin at the first delete, the point from which a dead station could leave one side
  // without the other.
  for (P donde : {P::BorradoCaja, P::BorradoCuenta, P::Evento, P::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(donde));
    const QString antes = huella();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      SeguridadGrabada s(db, QStringLiteral("CAJERO"));
      s.propios = {AnulacionAnticipo::kPermisoAnular};
      DialogosGrabados d(db);
      // The station stops on reaching the chosen step; returning true lets the steps before it go
      // through, so their changes are pending when it is killed.
      anular(db, d, s, anticipo_, [&](P x) {
        if (x == donde) detenerse();
        return true;
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    // The killed station had not committed, so its deletes must be gone. This holds for
    // Confirmacion too, which means that step is announced before the commit.
    EXPECT_EQ(huella(), antes);
  }
  // The advance is still whole and can be voided.
  SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
  s.propios = {AnulacionAnticipo::kPermisoAnular};
  DialogosGrabados d(db_);
  // Four stations died in the middle of a void; that this one succeeds also shows that none of
  // them left the register locked.
  EXPECT_EQ(anular(db_, d, s, anticipo_), AnulacionAnticipo::Resultado::Anulado);
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCuenta")), 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Anulacion);
