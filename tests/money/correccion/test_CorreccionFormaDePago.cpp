// Correcting a movement's payment form from the register on each engine:
// who authorised it and the labels' old values go to the event; movements
// of a closed shift, posted to a bank or written by the system are refused
// before the window opens; a closing that gets in while the window is up,
// or a failure at any statement, leaves the movement as it was.
#include <gtest/gtest.h>

#include <functional>

#include "../../sales/caja/FixtureCaja.h"
#include "../anticipos/SeguridadGrabada.h"
#include "../caja/DialogosGrabados.h"
#include "EstacionEnHilo.h"
#include "caja/AperturaCaja.h"
#include "caja/CierreCaja.h"
#include "caja/MovimientosCaja.h"
#include "correccion/CorreccionFormaDePago.h"
#include "correccion/IVentanaCorreccionFormaDePago.h"

namespace {

using Eleccion = CambioFormaDePago::Eleccion;
using R = CorreccionFormaDePago::Resultado;

// The window as the test answers it.
class VentanaGuionada : public IVentanaCorreccionFormaDePago {
 public:
  // Keeps the connection so that each call can look at its transaction level.
  explicit VentanaGuionada(clsDB& db) : db_(db) {}
  // Notes which register the correction asks about and answers whether there are forms to offer.
  // With false, the window must not be shown at all.
  bool LlenarCodigo(const QString& idCaja) override {
    caja = idCaja;
    // Once true it stays true, so a transaction open during either call is still visible when the
    // test ends.
    enTransaccion = enTransaccion || db_.NivelTransaccion() > 0;
    return hayFormas;
  }
  bool Mostrar() override {
    ++mostrada;
    enTransaccion = enTransaccion || db_.NivelTransaccion() > 0;
    // Runs at the point where a user would be looking at the window: after the initial checks and
    // before anything is written. A test uses it to let another station act in between.
    if (mientras) mientras();
    return acepta;
  }
  // Hands over the choice set by the test as it stands, even when acepta is false.
  Eleccion Elegida() const override { return eleccion; }

  Eleccion eleccion;
  bool hayFormas = true;
  bool acepta = true;
  int mostrada = 0;
  bool enTransaccion = false;
  QString caja;
  std::function<void()> mientras;

 private:
  clsDB& db_;
};

// Works for literals that parse, since the result is dereferenced at once.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Each test starts with register C1 open and one cash sale in it, venta_, plus a card choice that
// is valid for P1. The tests run corregir() on that sale and compare fila() or huella() from
// before and after.
class Correccion : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // The base may have skipped or failed, and then there is no usable database for the steps
    // below.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago) VALUES ('P1', 'TDEBITO')");
    // An open register with a cash sale of 12.00 in it.
    DialogosGrabados a(db_);
    // The one amount the opening asks for. The opening writes its movement before the sale, so it
    // has the lowest idMovimiento, which a later case uses to find it.
    a.montos = {M("50")};
    ASSERT_EQ(AperturaCaja(db_, sesion_, a, cache_).Abrir(QStringLiteral("C1"), QStringLiteral("Caja")),
              AperturaCaja::Resultado::Abierta);
    ASSERT_TRUE(MovimientosCaja(db_, sesion_, cache_)
                    .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QString(),
                                           M("12"), QString(), 0, QStringLiteral("C1")));
    // The sale was the last insert, so the highest id is its own.
    venta_ = valor("SELECT MAX(idMovimiento) FROM MovimientoCaja").toInt();
    // Gives the sale an old document number, so a test can tell whether it was replaced, cleared
    // or left alone.
    sql(QStringLiteral("UPDATE MovimientoCaja SET Documento = 'VIEJO' WHERE idMovimiento = %1").arg(venta_));
    // No number is set here, although the form asks for one; tests that care about it fill it in
    // on their own copy.
    tarjeta_.codigo = QStringLiteral("TDEBITO");
    tarjeta_.UtilizaPunto = true;
    tarjeta_.RequiereNumero = true;
    tarjeta_.punto = QStringLiteral("P1");
  }
  // Builds a new service for each call, with the given dialogs, security and window. forma is the
  // form as the register's label shows it, and the point of sale label is passed empty, as for a
  // cash sale. The connection is a parameter too.
  R corregir(clsDB& db, DialogosGrabados& d, SeguridadGrabada& s, VentanaGuionada& v, qint32 id,
             const char* forma = "EFECTIVO", std::function<bool(CambioFormaDePago::Paso)> alPaso = {}) {
    CorreccionFormaDePago c(db, sesion_, d, s, cache_);
    // Has to be in place before Corregir() runs. The callback receives each step and makes it fail
    // by returning false; an empty one leaves the steps alone.
    c.Cambio().AlPaso = std::move(alPaso);
    return c.Corregir(id, QString::fromLatin1(forma), QString(), v, QStringLiteral("Velmora"));
  }
  // The columns a correction may touch, and those it must never touch.
  QString fila(qint32 id) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idFormaDePago, idPuntoVenta, CBDestino, Documento, Monto, Entrada, "
                                      "idOperacionCaja, idCaja FROM MovimientoCaja WHERE idMovimiento = %1")
                           .arg(id)) &&
                q.next());
    QStringList r;
    // The bound of 8 must match the number of columns selected. NULL is written as "-", so a
    // column that went from NULL to empty text shows up as a change.
    for (int i = 0; i < 8; ++i) r << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
    return r.join(QLatin1Char('|'));
  }
  // One text for the state a refused correction must preserve: number of movements, the sale's
  // columns and the sum of RWVS over the register states. The -1 stands for a sum over no rows.
  // Two equal texts mean that none of the three moved.
  QString huella() {
    return valor("SELECT COUNT(*) FROM MovimientoCaja").toString() + QLatin1Char('|') + fila(venta_) +
           QLatin1Char('|') + valor("SELECT COALESCE(SUM(RWVS), -1) FROM CajasEstado").toString();
  }

  qint32 venta_ = 0;
  Eleccion tarjeta_;
};

// The complete path: the cashier lacks the right, a supervisor authorises, the window returns the
// card choice, and the movement and its event are written. The amount must come out the same.
TEST_P(Correccion, UnaVentaEnEfectivoPasaATarjetaConElEventoDeQuienAutorizo) {
  SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
  s.supervisor = QStringLiteral("SUPERVISOR");
  DialogosGrabados d(db_);
  VentanaGuionada v(db_);
  v.eleccion = tarjeta_;
  v.eleccion.numero = QStringLiteral("4455");
  // Read before the correction as the engine renders it, so the comparison afterwards is text
  // against text from the same source.
  const QString monto = valor(QStringLiteral("SELECT Monto FROM MovimientoCaja WHERE idMovimiento = %1").arg(venta_))
                            .toString();

  ASSERT_EQ(corregir(db_, d, s, v, venta_), R::Hecha);

  EXPECT_EQ(v.caja, QStringLiteral("C1"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idFormaDePago FROM MovimientoCaja WHERE idMovimiento = %1").arg(venta_))
                .toString(),
            QStringLiteral("TDEBITO"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idPuntoVenta FROM MovimientoCaja WHERE idMovimiento = %1").arg(venta_))
                .toString(),
            QStringLiteral("P1"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM MovimientoCaja WHERE idMovimiento = %1").arg(venta_))
                .toString(),
            QStringLiteral("4455"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Monto FROM MovimientoCaja WHERE idMovimiento = %1").arg(venta_)).toString(),
            monto)
      << "the amount moved";
  ASSERT_EQ(s.preguntas.size(), 1u);
  EXPECT_EQ(s.preguntas[0].permiso, CorreccionFormaDePago::kPermisoCorregir);
  EXPECT_TRUE(s.preguntas[0].pedirAutorizacion);
  ASSERT_EQ(s.eventos.size(), 1u);
  EXPECT_EQ(s.eventos[0].tipo, 19);
  EXPECT_EQ(s.eventos[0].codigo, QStringLiteral("CFP"));
  EXPECT_EQ(s.eventos[0].referencia, venta_);
  // The old values come from the labels handed to corregir(). The empty point of sale leaves
  // nothing after the slash, hence "EFECTIVO/".
  EXPECT_EQ(s.eventos[0].descripcion, QStringLiteral("Caja: C1, Código: %1, Anterior: EFECTIVO/, Nuevo: TDEBITO/P1")
                                          .arg(venta_));
  // The event names whoever authorised the change, not the cashier at the register.
  EXPECT_EQ(s.eventos[0].autorizadoPor, QStringLiteral("SUPERVISOR"));
  // Being inside the transaction, the event is kept or undone together with the change.
  EXPECT_TRUE(s.eventos[0].enTransaccion);
  EXPECT_TRUE(d.Dijo(QStringLiteral("Cambio Realizado con Éxito")));
  // Questions, window and messages wait for a person, so they must come outside the transaction;
  // otherwise its locks would last as long as the answer takes.
  EXPECT_FALSE(d.enTransaccion || v.enTransaccion || s.preguntas[0].enTransaccion);
}

// A number made of blanks counts as erased: 'VIEJO' is replaced by NULL, not by two spaces. As the
// cashier holds the right here, the event names the cashier as authoriser.
TEST_P(Correccion, UnNumeroBorradoQuedaNulo) {
  SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
  s.propios = {CorreccionFormaDePago::kPermisoCorregir};
  DialogosGrabados d(db_);
  VentanaGuionada v(db_);
  v.eleccion = tarjeta_;
  v.eleccion.numero = QStringLiteral("  ");
  ASSERT_EQ(corregir(db_, d, s, v, venta_), R::Hecha);
  EXPECT_TRUE(valor(QStringLiteral("SELECT Documento FROM MovimientoCaja WHERE idMovimiento = %1").arg(venta_))
                  .isNull());
  EXPECT_EQ(s.eventos.at(0).autorizadoPor, QStringLiteral("CAJERO"));
}

TEST_P(Correccion, LoQueNoSeCorrigeNoAbreLaVentanaNiCambiaNada) {
  struct Caso {
    const char* nombre;
    // Puts the sale into the state of the case and returns the id to correct, which for the
    // opening is not the sale's.
    std::function<qint32()> preparar;  // the movement to correct
    const char* forma;                 // the label's text
    bool derecho;
    R esperado;
    // Matched as a fragment, so the rest of the warning can be reworded.
    const char* dice;  // part of the warning; empty for none
  };
  // The first case passes a real id but an empty label, so it is the label that decides nothing is
  // selected. The second fails on the right alone. The remaining four hold the right and are
  // refused because of the movement: its shift, its bank posting, its operation or its form.
  const Caso casos[] = {
      {"no movement selected", [this] { return venta_; }, "", true, R::Nada, ""},
      {"no right and nobody authorises", [this] { return venta_; }, "EFECTIVO", false, R::SinPermiso, ""},
      {"a movement of a closed shift",
       [this] {
         asegurarJornada(5);
         sql(QStringLiteral("UPDATE MovimientoCaja SET idJornada = 5 WHERE idMovimiento = %1").arg(venta_));
         return venta_;
       },
       "EFECTIVO", true, R::Rechazada, "jornada de caja cerrada"},
      {"a movement posted to a bank",
       [this] {
         sql(QStringLiteral("UPDATE MovimientoCaja SET idMovimientoBanco = 9 WHERE idMovimiento = %1").arg(venta_));
         return venta_;
       },
       "EFECTIVO", true, R::Rechazada, "banco"},
      {"the opening", [this] { return valor("SELECT MIN(idMovimiento) FROM MovimientoCaja").toInt(); }, "EFECTIVO",
       true, R::Rechazada, "escribe el sistema"},
      {"the change of a sale",
       [this] {
         sql(QStringLiteral("UPDATE MovimientoCaja SET idFormaDePago = 'VUE' WHERE idMovimiento = %1").arg(venta_));
         return venta_;
       },
       "VUE", true, R::Rechazada, "escribe el sistema"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases mark the same sale one after another. Without this reset, the closed shift of one
    // would refuse the following ones for the wrong reason.
    sql(QStringLiteral("UPDATE MovimientoCaja SET idJornada = NULL, idMovimientoBanco = NULL, idFormaDePago = "
                       "'EFECTIVO' WHERE idMovimiento = %1")
            .arg(venta_));
    const qint32 id = c.preparar();
    // Taken after preparar(), which edits the sale itself. fila(id) is added because huella()
    // describes the sale, and the movement under test may be the opening.
    const QString antes = huella() + fila(id);
    SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
    if (c.derecho) s.propios = {CorreccionFormaDePago::kPermisoCorregir};
    DialogosGrabados d(db_);
    VentanaGuionada v(db_);
    v.eleccion = tarjeta_;
    EXPECT_EQ(corregir(db_, d, s, v, id, c.forma), c.esperado);
    // The refusal has to come before the window, so the user does not choose a form in vain.
    EXPECT_EQ(v.mostrada, 0);
    EXPECT_EQ(huella() + fila(id), antes);
    EXPECT_TRUE(s.eventos.empty());
    if (*c.dice) {
      EXPECT_TRUE(d.Dijo(QString::fromUtf8(c.dice)))
          << (d.mensajes.empty() ? "" : d.mensajes.back().texto.toStdString());
    }
    EXPECT_FALSE(d.Dijo(QStringLiteral("con Exito")));
  }
}

TEST_P(Correccion, LaVentanaCanceladaOSinFormasNoEscribe) {
  // acepta is false in both rounds. Without forms the window is not shown and the result is
  // SinFormas; with them it is shown once and the result is Cancelada.
  for (bool hayFormas : {false, true}) {
    SCOPED_TRACE(hayFormas ? "cancelled" : "no form offered");
    const QString antes = huella();
    SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
    s.propios = {CorreccionFormaDePago::kPermisoCorregir};
    DialogosGrabados d(db_);
    VentanaGuionada v(db_);
    v.eleccion = tarjeta_;
    v.hayFormas = hayFormas;
    v.acepta = false;
    EXPECT_EQ(corregir(db_, d, s, v, venta_), hayFormas ? R::Cancelada : R::SinFormas);
    EXPECT_EQ(v.mostrada, hayFormas ? 1 : 0);
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(s.eventos.empty());
  }
}

TEST_P(Correccion, UnFalloEnCadaPasoDejaElMovimientoComoEstaba) {
  using P = CambioFormaDePago::Paso;
  // One round per step of the write, from the lock to the commit. The later the step, the more has
  // to be undone: at Confirmacion the movement has already been changed inside the transaction.
  for (P falla : {P::Bloqueo, P::Lectura, P::Cambio, P::Evento, P::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(falla));
    const QString antes = huella();
    SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
    s.propios = {CorreccionFormaDePago::kPermisoCorregir};
    DialogosGrabados d(db_);
    VentanaGuionada v(db_);
    v.eleccion = tarjeta_;
    // Returning false at the chosen step simulates its failure, while the steps before it run for
    // real.
    EXPECT_EQ(corregir(db_, d, s, v, venta_, "EFECTIVO", [falla](P p) { return p != falla; }), R::Fallida);
    EXPECT_EQ(huella(), antes);
    EXPECT_TRUE(d.Dijo(QStringLiteral("No se pudo cambiar la forma de pago")));
    EXPECT_FALSE(d.Dijo(QStringLiteral("con Exito")));
    // A transaction left open would make the next round run inside it, so each failure must close
    // its own.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// The checks before the window pass, since the shift is still open then. The closing comes
// afterwards, so the correction has to look at the movement again before writing.
TEST_P(Correccion, UnCierreMientrasLaVentanaEstaAbiertaGanaYLaCorreccionNoEscribe) {
  SeguridadGrabada s(db_, QStringLiteral("CAJERO"));
  s.propios = {CorreccionFormaDePago::kPermisoCorregir};
  DialogosGrabados d(db_);
  VentanaGuionada v(db_);
  v.eleccion = tarjeta_;
  QString trasElCierre;
  v.mientras = [&] {
    // The closing uses a connection of its own, as another station would, so its work does not
    // belong to any transaction of db_.
    EnConexionPropia(base(), [&](clsDB& otra) {
      DialogosGrabados o(otra);
      o.montos = {Monto()};
      EXPECT_EQ(CierreCaja(otra, sesion_, o, {}, cache_).Cerrar(QStringLiteral("C1"), QStringLiteral("Caja")),
                CierreCaja::Resultado::Cerrada);
    });
    // Taken after the closing, which itself changes the register; a picture from before it would
    // differ for reasons unrelated to the correction.
    trasElCierre = huella();
  };
  // Which refusal comes back is left open. What matters is that the correction is not reported as
  // done and that the state left by the closing stays as it was.
  EXPECT_NE(corregir(db_, d, s, v, venta_), R::Hecha);
  EXPECT_EQ(huella(), trasElCierre) << "the correction wrote after the closing";
  EXPECT_EQ(valor(QStringLiteral("SELECT idFormaDePago FROM MovimientoCaja WHERE idMovimiento = %1").arg(venta_))
                .toString(),
            QStringLiteral("EFECTIVO"));
  EXPECT_TRUE(s.eventos.empty());
  EXPECT_FALSE(d.Dijo(QStringLiteral("con Exito")));
}

}  // namespace

// Supplies the parameters the TEST_P cases above need in order to run.
VELMORA_EN_CADA_MOTOR(Correccion);
