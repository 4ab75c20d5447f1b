// Deleting a supplier or staff movement on each engine: a movement without
// payments goes, one that only voided payments name is annulled, one with a
// valid payment stays; the right that creates the movement is asked by the
// service; a purchase's movement goes through purchases (refused while
// they are not installed); a payment posted during the question, or a
// deletion that gets there before a payment, leaves one winner and a loser
// that wrote nothing; a station killed mid-way leaves all or nothing.
#include <gtest/gtest.h>

#include <memory>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "FixtureCuentas.h"
#include "clsRecordset.h"
#include "cuentas/DerechosCuenta.h"
#include "cuentas/EliminacionMovimientoCuenta.h"
#include "cuentas/IComprasCuenta.h"

namespace {

using R = EliminacionMovimientoCuenta::Resultado;

// Purchases as a test installs them: they delete the purchase row.
class ComprasDePrueba : public IComprasCuenta {
 public:
  // Read by PuedeEliminarCompra alone. EliminarCompra ignores it, so a test can have purchases
  // refuse beforehand or fail inside the transaction, each on its own.
  bool permitir = true;
  int eliminadas = 0;
  bool PuedeEliminarCompra(qint32, QString& motivo) override {
    if (!permitir) motivo = QStringLiteral("La compra está cerrada.");
    return permitir;
  }
  // Works on the connection it is handed, so the purchase row goes or stays with the transaction
  // the caller has open there. A DELETE that runs but finds no row leaves n at 0 and counts as a
  // failure, with a reason in motivo.
  bool EliminarCompra(clsDB& db, qint32 idCompra, QString& motivo) override {
    qint32 n = 0;
    if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM Compras WHERE idCompra = ?"), &n, {idCompra},
                             {.avisarError = false}) ||
        n != 1) {
      motivo = QStringLiteral("sin compra");
      return false;
    }
    ++eliminadas;
    return true;
  }
};

class Eliminacion : public PruebaCuentas {
 protected:
  // Builds a new service for each call, so nothing is carried from one deletion to the next except
  // what sesion_ and compras hold. Leaving compras out stands for an installation without
  // purchases.
  R eliminar(clsDB& db, ClaseCuenta clase, qint32 id, std::shared_ptr<IComprasCuenta> compras = {}) {
    EliminacionMovimientoCuenta e(db, sesion_, std::move(compras));
    return e.Eliminar(clase, id);
  }
  // Counts the row whatever its state: an annulled movement still gives 1, and only a deleted one
  // gives 0.
  qint32 existe(qint32 id) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(id)).toInt();
  }
  qint32 compra() {
    sql("INSERT INTO Compras (idProveedor, FechaCreacion) VALUES ('PRO-1', '2026-04-01 10:00:00')");
    // The highest number is the row just inserted, as long as no other connection adds purchases
    // meanwhile.
    return valor("SELECT MAX(idCompra) FROM Compras").toInt();
  }
  // A payment posted at another station as the payment posting writes it:
  // its detail row and the movement on the stamp it read.
  bool pagarEnOtra(clsDB& db, qint32 idMovimiento, qint32 rwvsLeido) {
    if (!db.vBeginTrans()) return false;
    qint32 n = 0;
    // Taken before anything is written and not given back on failure, so a refused payment leaves
    // a gap and a later one cannot collide with its number.
    const qint32 id = ++ultimoPago_;
    const bool ok =
        db.EjecutarSQLParam(QStringLiteral("INSERT INTO PagosCuenta (idPagoCuenta, idProveedor, Monto, Valido, "
                                           "Anulado, RebajaCredito) VALUES (?, 'PRO-1', 10, 1, 0, 0)"),
                            nullptr, {id}, {.avisarError = false}) &&
        db.EjecutarSQLParam(QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagosCuenta_Detalle, idPagoCuenta, "
                                           "idMovimientoCuenta, MontoAPagar) VALUES (?, ?, ?, 10)"),
                            nullptr, {++ultimoDetalle_, id, idMovimiento}, {.avisarError = false}) &&
        db.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = Cancelado + 10, Haber = Haber + "
                                           "10, RWVS = RWVS + 1 WHERE idMovimientoCuenta = ? AND RWVS = ?"),
                            &n, {idMovimiento, rwvsLeido}, {.avisarError = false}) &&
        n == 1 && db.vCommitTrans(false);
    // The && chain stops at the first failure, and the payment rows may already be in by then. If
    // the movement was read at stamp 3 and now stands at 4, or is gone, the UPDATE matches no row,
    // n stays 0 and this rollback takes the inserted rows out again.
    if (!ok) db.vRollBackTrans();
    return ok;
  }
  qint32 rwvs(qint32 id) {
    return valor(QStringLiteral("SELECT RWVS FROM MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(id)).toInt();
  }
  const DerechosCuenta& cxp_ = DerechosCuenta::De(ClaseCuenta::Pagar);
  const DerechosCuenta& per_ = DerechosCuenta::De(ClaseCuenta::Personal);
};

TEST_P(Eliminacion, QueSeBorraQueSeAnulaYQueQueda) {
  struct Caso {
    const char* nombre;
    ClaseCuenta clase;
    // Called inside the loop and not while the table is built, so each movement is created just
    // before its own deletion.
    std::function<qint32()> preparar;
    std::set<qint32> derechos;
    R esperado;
    qint32 queda;  // rows of the movement left
    const char* dice;
  };
  const Caso casos[] = {
      {"a supplier debit note without payments", ClaseCuenta::Pagar,
       [this] { return movimiento("CXPAGAR", "NDEBITO", "-15"); }, {cxp_.NotaDebito}, R::Eliminado, 0,
       "Transacción realizada con éxito"},
      {"a supplier advance without payments", ClaseCuenta::Pagar,
       [this] { return movimiento("CXPAGAR", "ADELANTO", "15"); }, {cxp_.NotaCredito}, R::Eliminado, 0,
       "con éxito"},
      {"a staff salary", ClaseCuenta::Personal, [this] { return movimiento("PERSONAL", "P.SUELDO", "-300"); },
       {per_.NotaDebito}, R::Eliminado, 0, "con éxito"},
      {"a movement whose only payment was voided", ClaseCuenta::Pagar,
       [this] {
         // Voids the payment by hand: the payment is marked and the movement's amounts go back to
         // zero, but the detail row still names the movement. That leftover reference is what
         // makes the outcome Anulado and not Eliminado.
         const qint32 m = movimiento("CXPAGAR", "NDEBITO", "-15");
         pago("CXPAGAR", "15", {{m, "15"}});
         // Has no WHERE, so it voids whatever payments are on file. The case that needs a valid
         // payment must come after this one, and it does.
         sql("UPDATE PagosCuenta SET Anulado = 1");
         sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = 0, Haber = 0 WHERE idMovimientoCuenta = %1").arg(m));
         return m;
       },
       {cxp_.NotaDebito}, R::Anulado, 1, "con éxito"},
      {"a movement with a valid payment", ClaseCuenta::Pagar,
       [this] {
         // Pays 5 of the 15: a partial payment is enough to keep the movement.
         const qint32 m = movimiento("CXPAGAR", "NDEBITO", "-15");
         pago("CXPAGAR", "5", {{m, "5"}});
         return m;
       },
       {cxp_.NotaDebito}, R::ConPagos, 1, "existen pagos válidos relacionados al mismo."},
      {"a debit note with only the credit-note right", ClaseCuenta::Pagar,
       [this] { return movimiento("CXPAGAR", "NDEBITO", "-15"); }, {cxp_.NotaCredito}, R::SinPermiso, 1,
       "No tiene permiso para realizar esta función"},
      {"a staff advance with the suppliers' right", ClaseCuenta::Personal,
       [this] { return movimiento("PERSONAL", "ADELANTO", "20"); }, {cxp_.NotaCredito}, R::SinPermiso, 1,
       "No tiene permiso"},
      {"a customer movement", ClaseCuenta::Cobrar, [this] { return movimiento("CXCOBRAR", "NCREDITO", "20"); },
       {DerechosCuenta::De(ClaseCuenta::Cobrar).NotaCredito}, R::SinPermiso, 1, "No tiene permiso"},
      {"a supplier movement asked from the staff tab", ClaseCuenta::Personal,
       [this] { return movimiento("CXPAGAR", "NDEBITO", "-15"); }, {per_.NotaDebito, cxp_.NotaDebito}, R::NoExiste, 1,
       "no existe"},
      {"a purchase while purchases are not installed", ClaseCuenta::Pagar,
       [this] { return movimiento("CXPAGAR", "COMPRA", "-80", compra()); }, {cxp_.NotaDebito}, R::CompraRechazada, 1,
       "La eliminación de compras no está disponible en esta instalación."},
  };
  // Both counters live outside the loop because sesion_ keeps the lambda that refers to them after
  // an iteration ends, until the next one replaces it.
  int lecturas = 0;
  bool fuera = false;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const qint32 id = c.preparar();
    // Counted after preparar, so the purchase that the last case creates is part of the expected
    // number.
    const qint32 compras = cuenta(QStringLiteral("Compras"));
    DerechosGrabados d(db_);
    d.propios = c.derechos;
    // New in each round, so neither an unused answer nor an old message reaches the next case. It
    // is given db_ for the enTransaccion check below: no question or message may appear while a
    // transaction holds locks.
    MensajesConPausa m;
    m.db = &db_;
    m.responder(vb::Yes);
    // Every reading of the lot is on this connection inside the
    // transaction that stamps the voided row.
    lecturas = 0;
    fuera = false;
    sesion_.loteAbierto = [&](clsDB& db) {
      ++lecturas;
      if (&db != &db_ || db.NivelTransaccion() == 0) fuera = true;
      return lote_;
    };
    EXPECT_EQ(eliminar(db_, c.clase, id), c.esperado);
    // Only the two outcomes that remove or void the row must have read the lot; refusals are not
    // held to it.
    if (c.esperado == R::Eliminado || c.esperado == R::Anulado) EXPECT_GT(lecturas, 0);
    EXPECT_FALSE(fuera) << "the lot read outside the transaction";
    EXPECT_EQ(existe(id), c.queda);
    // Holds for refusals and successes alike: without purchases installed, no case may touch a
    // purchase row.
    EXPECT_EQ(cuenta(QStringLiteral("Compras")), compras);
    EXPECT_TRUE(m.Dijo(QString::fromUtf8(c.dice))) << m.ultima().texto.toStdString();
    EXPECT_FALSE(m.enTransaccion);
    EXPECT_FALSE(d.enTransaccion);
    // An annulled movement stays on file, so the row itself is checked: marked void, out of the
    // balances and stamped with the lot.
    if (c.esperado == R::Anulado) {
      EXPECT_EQ(valor(QStringLiteral("SELECT Anulado FROM MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(id))
                    .toInt(),
                1);
      EXPECT_EQ(valor(QStringLiteral("SELECT Valido FROM MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(id))
                    .toInt(),
                0)
          << "still counted in the balances";
      EXPECT_EQ(valor(QStringLiteral("SELECT idLoteTransporte FROM MovimientoCuenta WHERE idMovimientoCuenta = %1")
                          .arg(id))
                    .toInt(),
                44);
    }
  }
}

TEST_P(Eliminacion, LaCompraSeVaConSuMovimientoPorCompras) {
  const qint32 idCompra = compra();
  const qint32 otra = compra();
  const qint32 id = movimiento("CXPAGAR", "COMPRA", "-80", idCompra);
  // Shares the code column with the purchase movement but has another origin. The service must go
  // by the origin, or deleting this note would delete purchase otra.
  const qint32 nota = movimiento("CXPAGAR", "NDEBITO", "-5", otra);  // a code that is no purchase of its own
  // The test keeps its own share of the object, so it can read eliminadas and change permitir
  // between calls although each service is gone by then.
  auto compras = std::make_shared<ComprasDePrueba>();
  DerechosGrabados d(db_);
  d.propios = {cxp_.NotaDebito};
  MensajesConPausa m;
  m.responder(vb::Yes);
  EXPECT_EQ(eliminar(db_, ClaseCuenta::Pagar, id, compras), R::Eliminado);
  EXPECT_EQ(existe(id), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras WHERE idCompra = %1").arg(idCompra)).toInt(), 0);
  m.responder(vb::Yes);
  EXPECT_EQ(eliminar(db_, ClaseCuenta::Pagar, nota, compras), R::Eliminado);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Compras WHERE idCompra = %1").arg(otra)).toInt(), 1)
      << "a plain note took a purchase with it";
  EXPECT_EQ(compras->eliminadas, 1);

  // Purchases refusing, or failing inside the transaction: nothing goes.
  const qint32 tercera = compra();
  const qint32 m3 = movimiento("CXPAGAR", "COMPRA", "-30", tercera);
  compras->permitir = false;
  // Drops the messages of the two earlier deletions, so the check below can only match one from
  // this refusal.
  m.limpiar();
  EXPECT_EQ(eliminar(db_, ClaseCuenta::Pagar, m3, compras), R::CompraRechazada);
  EXPECT_TRUE(m.Dijo(QString::fromUtf8("La compra está cerrada.")));
  compras->permitir = true;
  // Takes the purchase away behind the movement's back. PuedeEliminarCompra now says yes, but the
  // DELETE in EliminarCompra finds 0 rows and fails within the transaction, so the movement has to
  // survive.
  sql(QStringLiteral("DELETE FROM Compras WHERE idCompra = %1").arg(tercera));
  m.responder(vb::Yes);
  EXPECT_EQ(eliminar(db_, ClaseCuenta::Pagar, m3, compras), R::CompraRechazada);
  EXPECT_EQ(existe(m3), 1);
}

TEST_P(Eliminacion, UnPagoDuranteLaPreguntaDejaElMovimiento) {
  const qint32 id = movimiento("CXPAGAR", "NDEBITO", "-15");
  DerechosGrabados d(db_);
  d.propios = {cxp_.NotaDebito};
  MensajesConPausa m;
  m.db = &db_;
  QString trasElPago;
  // Runs while the question is open, after the service has looked at the movement and before it
  // writes. The payment reads the current stamp and commits on its own connection; a transaction
  // held open during the question could block it.
  m.mientrasPregunta = [&] {
    const qint32 leido = rwvs(id);
    EnConexionPropia(base(), [&](clsDB& o) { EXPECT_TRUE(pagarEnOtra(o, id, leido)); });
    // Taken after the payment has committed, so an equal value at the end means the losing
    // deletion wrote nothing.
    trasElPago = huella();
  };
  m.responder(vb::Yes);
  EXPECT_EQ(eliminar(db_, ClaseCuenta::Pagar, id), R::ConPagos);
  EXPECT_EQ(huella(), trasElPago);
  EXPECT_TRUE(m.Dijo(QString::fromUtf8("existen pagos válidos")));
}

TEST_P(Eliminacion, UnaEliminacionPrimeroHaceFallarAlPago) {
  const qint32 id = movimiento("CXPAGAR", "NDEBITO", "-15");
  // Must be read before the deletion, since afterwards there is no row to read it from.
  const qint32 leido = rwvs(id);  // what the payment window read
  DerechosGrabados d(db_);
  d.propios = {cxp_.NotaDebito};
  MensajesGuionados m;
  m.responder(vb::Yes);
  ASSERT_EQ(eliminar(db_, ClaseCuenta::Pagar, id), R::Eliminado);
  const QString antes = huella();
  EnConexionPropia(base(), [&](clsDB& o) { EXPECT_FALSE(pagarEnOtra(o, id, leido)); });
  EXPECT_EQ(huella(), antes);
  EXPECT_EQ(cuenta(QStringLiteral("PagosCuenta_Detalle")), 0);
}

TEST_P(Eliminacion, PagoYEliminacionALaVez) {
  // Which station wins can differ from run to run, so the race is repeated with a new movement
  // each time.
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const qint32 id = movimiento("CXPAGAR", "NDEBITO", "-15");
    EliminacionMovimientoCuenta leer(db_, sesion_);
    // Read once before the race, so both stations start from the same stamp and only the first to
    // write can find it unchanged.
    const std::optional<EliminacionMovimientoCuenta::Movimiento> mv = leer.Leer(id);
    ASSERT_TRUE(mv);
    bool pagado = false;
    // Starts as a failure, so a station that never got to run cannot pass for a deletion.
    R borrado = R::Fallido;
    EstacionesALaVez(base(), 2, [&](int i, clsDB& o) {
      if (i == 0) {
        pagado = pagarEnOtra(o, id, mv->RWVS);
      } else {
        QString motivo;
        // Calls Ejecutar directly with the movement already read; this test sets up no rights and
        // no answers.
        borrado = EliminacionMovimientoCuenta(o, sesion_).Ejecutar(*mv, motivo);
      }
    });
    // True only when exactly one side won: two winners or two losers both fail here. The counts
    // below then check that the data agrees with the winner.
    EXPECT_NE(pagado, borrado == R::Eliminado);
    EXPECT_EQ(existe(id), pagado ? 1 : 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PagosCuenta_Detalle WHERE idMovimientoCuenta = %1").arg(id))
                  .toInt(),
              pagado ? 1 : 0);
  }
}

TEST_P(Eliminacion, UnaEstacionMuertaAMitadNoDejaNadaAMedias) {
  const qint32 idCompra = compra();
  const qint32 id = movimiento("CXPAGAR", "COMPRA", "-80", idCompra);
  EliminacionMovimientoCuenta leer(db_, sesion_);
  // One reading serves all the rounds: a killed station must leave the row and its stamp as they
  // were, so it stays valid up to the final deletion.
  const EliminacionMovimientoCuenta::Movimiento mv = *leer.Leer(id);
  using P = EliminacionMovimientoCuenta::Paso;
  for (P donde : {P::Movimiento, P::Compra, P::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(donde));
    // The number of purchases is joined to the fingerprint so that a purchase lost without its
    // movement shows as well.
    const QString antes = huella() + QString::number(cuenta(QStringLiteral("Compras")));
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      EliminacionMovimientoCuenta e(db, sesion_, std::make_shared<ComprasDePrueba>());
      e.AlPaso = [&](P x) {
        // Holds the station at the chosen step with its transaction still unconfirmed, which is
        // where it is then killed.
        if (x == donde) detenerse();
        return true;
      };
      QString motivo;
      e.Ejecutar(mv, motivo);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(huella() + QString::number(cuenta(QStringLiteral("Compras"))), antes);
  }
  QString motivo;
  EliminacionMovimientoCuenta e(db_, sesion_, std::make_shared<ComprasDePrueba>());
  // The same deletion now runs to its end on the test's connection, which shows that the killed
  // stations left no lock or half-made change in its way.
  EXPECT_EQ(e.Ejecutar(mv, motivo), R::Eliminado) << motivo.toStdString();
  EXPECT_EQ(cuenta(QStringLiteral("Compras")), 0);
}

}  // namespace

// TEST_P bodies run only once they are instantiated with parameters; this line does that for each
// engine.
VELMORA_EN_CADA_MOTOR(Eliminacion);
