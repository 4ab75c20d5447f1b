// Correcting the header of a posted purchase on each engine: the row and
// its payable's dates in one transaction, an expense's issue date kept,
// texts too long refused, a supplier's document booked once, a stamp that
// moved, a failure at each statement and two stations at once.
#include <atomic>
#include <latch>

#include "EstacionEnHilo.h"
#include "PruebaMantenimiento.h"
#include "compras/CorreccionEncabezadoCompra.h"

namespace {

using R = CorreccionEncabezadoCompra::Resultado;
using P = CorreccionEncabezadoCompra::Paso;

// Each test books a purchase, corrects its header through CorreccionEncabezadoCompra and then
// reads the stored columns back with plain SQL, so the class under test never vouches for itself.
// guardar() reads the purchase and saves on that fresh reading; a test that needs an outdated one
// calls Leer and Guardar itself with a change in between. motivo_ holds the reason given by the
// latest save, and lote_ must be set before guardar() to reach the session.
class Correccion : public PruebaMantenimiento {
 protected:
  // The values are chosen to show what the save changes on the way: spaces around the description,
  // an empty control number and times of day on the dates. A test that needs another value edits
  // the copy it gets.
  static EncabezadoCompra corregido(qint32 id) {
    EncabezadoCompra e;
    e.idCompra = id;
    e.Descripcion = QStringLiteral(" REPUESTOS ");
    e.Documento = QStringLiteral("A-002");
    e.NumeroControl = QString();
    e.DocumentoAfectado = QStringLiteral("A-000");
    e.NumeroPedido = QStringLiteral("PED-9");
    e.FechaCreacion = QDateTime(QDate(2026, 6, 3), QTime(15, 45));
    e.FechaFactura = QDateTime(QDate(2026, 6, 2), QTime(11, 0));
    e.Vencimiento = QDateTime(QDate(2026, 8, 3), QTime(12, 0));
    e.CreditoFiscalDeducible = true;
    return e;
  }
  // The stamps come from the Leer made here, so a conflict cannot come from an earlier call.
  // alPaso is asked at each step and makes the save fail there by answering false. A reading that
  // fails returns Fallido, but the EXPECT above it still fails a test that was waiting for
  // Fallido.
  R guardar(const EncabezadoCompra& e, std::function<bool(P)> alPaso = {}) {
    SesionCaja s = sesion();
    if (lote_) s.loteAbierto = lote_;
    CorreccionEncabezadoCompra c(db_, s);
    c.AlPaso = std::move(alPaso);
    const auto l = c.Leer(e.idCompra);
    EXPECT_TRUE(l.has_value());
    return l ? c.Guardar(*l, e, motivo_) : R::Fallido;
  }
  // The column name is spliced into the text because a bound parameter can only stand for a value;
  // callers pass literals. "<NULL>" keeps a NULL column apart from an empty string, which
  // toString() alone would merge.
  QString texto(const char* columna, qint32 id) {
    const QVariant v = valor(QStringLiteral("SELECT %1 FROM Compras WHERE idCompra = ?").arg(QLatin1String(columna)), {id});
    return v.isNull() ? QStringLiteral("<NULL>") : v.toString();
  }
  // The time is dropped here, so a check through this helper cannot tell midnight from 15:45.
  // Where the stored time matters, the test compares the whole QDateTime.
  QDate fecha(const QString& consulta, qint32 id) { return valor(consulta, {id}).toDateTime().date(); }
  QString motivo_;
  // The lot the session gives (none when empty).
  std::function<qint32(clsDB&)> lote_;
};

TEST_P(Correccion, LaCompraYLasFechasDeSuCuentaPorPagar) {
  const qint32 id = compra({});
  const qint32 m = cuenta(id);
  sql(QStringLiteral("INSERT INTO SaldosProveedores (id, idCompania, idSedeCompania) VALUES ('P1', 'DEF', 'DEF')"));
  // The lot is read on this connection inside the correction's
  // transaction, and stamps the row.
  bool dentro = false;
  // Comparing addresses proves that the callback got this very connection and not another one to
  // the same database; the level above 0 proves that a transaction was open on it.
  lote_ = [&](clsDB& db) {
    dentro = &db == &db_ && db.NivelTransaccion() > 0;
    return 12;
  };
  ASSERT_EQ(guardar(corregido(id)), R::Guardado) << motivo_.toStdString();
  EXPECT_TRUE(dentro) << "the lot read outside the correction's transaction";
  EXPECT_EQ(texto("idLoteTransporte", id).toInt(), 12);
  EXPECT_EQ(texto("Descripcion", id), QStringLiteral("REPUESTOS"));
  EXPECT_EQ(texto("Documento", id), QStringLiteral("A-002"));
  // An empty box leaves the column NULL.
  EXPECT_EQ(texto("NumeroControl", id), QStringLiteral("<NULL>"));
  // Guardar stores the affected document as it is given, even for this default purchase. It is the
  // window's action that drops it beforehand, as the Ventanas tests check.
  EXPECT_EQ(texto("DocumentoAfectado", id), QStringLiteral("A-000"));
  EXPECT_EQ(texto("NumeroPedido", id), QStringLiteral("PED-9"));
  EXPECT_EQ(texto("CreditoFiscalDeducible", id).toInt(), 1);
  // The stamp starts at 0 and a save raises it once, so 1 also shows that the row was not written
  // twice.
  EXPECT_EQ(texto("RWVS", id).toInt(), 1);
  // Dates without their time.
  const QDateTime fc = valor(QStringLiteral("SELECT FechaCreacion FROM Compras WHERE idCompra = ?"), {id}).toDateTime();
  // corregido() sent 15:45, so equality with midnight proves the time was cut off.
  EXPECT_EQ(fc, QDateTime(QDate(2026, 6, 3), QTime(0, 0)));
  EXPECT_EQ(fecha(QStringLiteral("SELECT FechaFactura FROM Compras WHERE idCompra = ?"), id), QDate(2026, 6, 2));
  EXPECT_EQ(fecha(QStringLiteral("SELECT Vencimiento FROM Compras WHERE idCompra = ?"), id), QDate(2026, 8, 3));
  // The payable follows the book and due dates.
  EXPECT_EQ(fecha(QStringLiteral("SELECT Fecha FROM MovimientoCuenta WHERE idMovimientoCuenta = ?"), m),
            QDate(2026, 6, 3));
  EXPECT_EQ(fecha(QStringLiteral("SELECT Vencimiento FROM MovimientoCuenta WHERE idMovimientoCuenta = ?"), m),
            QDate(2026, 8, 3));
  EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM MovimientoCuenta WHERE idMovimientoCuenta = ?"), {m}).toInt(), 1);
  // Amounts and the supplier stay.
  EXPECT_EQ(valor(QStringLiteral("SELECT Monto FROM MovimientoCuenta WHERE idMovimientoCuenta = ?"), {m}).toDouble(),
            -116);
  EXPECT_EQ(texto("idProveedor", id), QStringLiteral("P1"));
  EXPECT_EQ(texto("Total", id).toDouble(), 116);
  // The same save marks the supplier. The failure test below checks that the mark goes away with
  // the rest when a step fails.
  EXPECT_EQ(filas(QStringLiteral("Proveedores WHERE idProveedor = 'P1' AND HayQueActualizarSaldo = 1")), 1);
}

// The corrected header asks for June 2 as the invoice date, yet the expense keeps May 30. The book
// date does move to June 3, which shows that the save took place and skipped just that column.
TEST_P(Correccion, UnGastoConservaSuFechaDeEmision) {
  Compra c;
  c.fiscal = false;
  const qint32 id = compra(c);
  ASSERT_EQ(guardar(corregido(id)), R::Guardado) << motivo_.toStdString();
  EXPECT_EQ(fecha(QStringLiteral("SELECT FechaFactura FROM Compras WHERE idCompra = ?"), id), QDate(2026, 5, 30));
  EXPECT_EQ(fecha(QStringLiteral("SELECT FechaCreacion FROM Compras WHERE idCompra = ?"), id), QDate(2026, 6, 3));
}

// Each case starts from a valid header and spoils one field, so the answer can be put down to that
// field. All of them work on the same purchase, which must still hold A-001 and stamp 0 after each
// refusal.
TEST_P(Correccion, LoQueNoSePuedeGuardarNoCambiaNada) {
  const qint32 id = compra({});
  Compra otra;
  otra.documento = QStringLiteral("A-777");
  compra(otra);
  // A-777 is taken in the session's company and A-888 in C2. The pair shows that the repeated
  // document check stops at the company.
  const qint32 ajena = compraDe("C2", "DEF", "A-888");
  struct Caso {
    const char* nombre;
    std::function<void(EncabezadoCompra&)> cambiar;
    R esperado;
  };
  const std::vector<Caso> casos{
      {"documento largo", [](EncabezadoCompra& e) { e.Documento = QString(31, QLatin1Char('9')); }, R::Rechazado},
      {"descripcion larga", [](EncabezadoCompra& e) { e.Descripcion = QString(256, QLatin1Char('D')); }, R::Rechazado},
      {"sin fecha", [](EncabezadoCompra& e) { e.FechaCreacion = QDateTime(); }, R::Rechazado},
      {"documento de otra compra", [](EncabezadoCompra& e) { e.Documento = QStringLiteral("A-777"); },
       R::DocumentoRepetido},
  };
  for (const Caso& k : casos) {
    EncabezadoCompra e = corregido(id);
    k.cambiar(e);
    EXPECT_EQ(guardar(e), k.esperado) << k.nombre;
    EXPECT_FALSE(motivo_.isEmpty()) << k.nombre;
    EXPECT_EQ(texto("Documento", id), QStringLiteral("A-001")) << k.nombre;
    EXPECT_EQ(texto("RWVS", id).toInt(), 0) << k.nombre;
  }
  // Another company's purchase is not found from this one.
  EXPECT_EQ(guardar(corregido(ajena)), R::NoExiste);
  CorreccionEncabezadoCompra c(db_, sesion());
  const auto l = c.Leer(ajena);
  ASSERT_TRUE(l);
  // A purchase that is not found still gives a reading, with idCompra 0, so has_value() alone does
  // not mean it exists. Guardar answers NoExiste from that reading even though the header carries
  // a real id.
  EXPECT_EQ(l->idCompra, 0);
  EXPECT_EQ(c.Guardar(*l, corregido(ajena), motivo_), R::NoExiste);
  EXPECT_EQ(texto("Documento", ajena), QStringLiteral("A-888"));
  // The same number in another company is another document.
  EncabezadoCompra e = corregido(id);
  e.Documento = QStringLiteral("A-888");
  EXPECT_EQ(guardar(e), R::Guardado) << motivo_.toStdString();
}

// The purchase and its payable have a stamp each, and they are moved one at a time. In the first
// half the purchase's own row is untouched, so the conflict can only come from the payable.
TEST_P(Correccion, UnSelloQueCambioEsConflicto) {
  const qint32 id = compra({});
  const qint32 m = cuenta(id);
  CorreccionEncabezadoCompra c(db_, sesion());
  const auto l = c.Leer(id);
  ASSERT_TRUE(l);
  // A payment reaches the payable after the window read it.
  sql(QStringLiteral("UPDATE MovimientoCuenta SET RWVS = RWVS + 1 WHERE idMovimientoCuenta = ?"), {m});
  EXPECT_EQ(c.Guardar(*l, corregido(id), motivo_), R::Conflicto);
  EXPECT_EQ(motivo_, QStringLiteral("Conflicto de concurrencia"));
  EXPECT_EQ(texto("Documento", id), QStringLiteral("A-001"));
  // A refused save must close its transaction; otherwise the UPDATE below would run inside it.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  // This raises the stamp before the second reading: l2 carries 1 and the row has 2 when it is
  // saved. The check therefore has to compare with the value read, not with a new row's 0.
  sql(QStringLiteral("UPDATE Compras SET RWVS = RWVS + 1 WHERE idCompra = ?"), {id});
  const auto l2 = c.Leer(id);
  ASSERT_TRUE(l2);
  sql(QStringLiteral("UPDATE Compras SET RWVS = RWVS + 1 WHERE idCompra = ?"), {id});
  EXPECT_EQ(c.Guardar(*l2, corregido(id), motivo_), R::Conflicto);
  EXPECT_EQ(fecha(QStringLiteral("SELECT Fecha FROM MovimientoCuenta WHERE idMovimientoCuenta = ?"), m),
            QDate(2026, 6, 1));
}

TEST_P(Correccion, UnFalloEnCadaSentenciaNoDejaNada) {
  const qint32 id = compra({});
  const qint32 m = cuenta(id);
  // One step fails in each round, on the same purchase. A round that left something written would
  // show up in its own checks, since they expect the values from before the first round.
  for (P falla : {P::Documento, P::Compra, P::Cuenta, P::Saldo, P::Confirmacion}) {
    EXPECT_EQ(guardar(corregido(id), [falla](P p) { return p != falla; }), R::Fallido);
    EXPECT_EQ(texto("Documento", id), QStringLiteral("A-001"));
    EXPECT_EQ(texto("RWVS", id).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM MovimientoCuenta WHERE idMovimientoCuenta = ?"), {m}).toInt(), 0);
    EXPECT_EQ(filas(QStringLiteral("Proveedores WHERE HayQueActualizarSaldo = 1")), 0);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  // With no step failing the same correction goes through, so the failed rounds left neither a
  // lock nor a changed row in its way.
  EXPECT_EQ(guardar(corregido(id)), R::Guardado);
}

TEST_P(Correccion, DosEstacionesCorrigenLaMismaCompraYUnaGana) {
  const qint32 id = compra({});
  cuenta(id);
  // Both threads add to these counters, hence the atomics.
  std::atomic<int> guardadas{0}, conflictos{0};
  std::latch leidas(2);
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    CorreccionEncabezadoCompra c(db, sesion());
    const auto l = c.Leer(id);
    // Both read the same stamp before either writes.
    leidas.arrive_and_wait();
    // The early return comes after the latch on purpose. A station that left before arriving would
    // keep the other one waiting forever.
    if (!l) return;
    EncabezadoCompra e = corregido(id);
    e.Documento = QStringLiteral("EST-%1").arg(i);
    QString motivo;
    const R r = c.Guardar(*l, e, motivo);
    if (r == R::Guardado) ++guardadas;
    // The loser may be turned away by the stamp or by an error of the engine when both write at
    // once, so either answer counts as losing.
    if (r == R::Conflicto || r == R::Fallido) ++conflictos;
  });
  EXPECT_EQ(guardadas.load(), 1);
  EXPECT_EQ(conflictos.load(), 1);
  // The winner wrote its whole header, and its payable, once.
  EXPECT_EQ(texto("RWVS", id).toInt(), 1);
  EXPECT_TRUE(texto("Documento", id).startsWith(QStringLiteral("EST-")));
  // A second write by the loser would have taken the payable's stamp to 2 and this count to 0.
  EXPECT_EQ(filas(QStringLiteral("MovimientoCuenta WHERE RWVS = 1")), 1);
}

VELMORA_EN_CADA_MOTOR(Correccion);

}  // namespace
