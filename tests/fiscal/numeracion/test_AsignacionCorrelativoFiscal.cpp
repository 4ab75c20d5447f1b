// A fiscal number assigned by hand, on each engine: the checks before
// anything is written, the document with its printer data and its event in
// one transaction (a failure at any step leaves nothing), and two stations
// assigning the same sale at once (one document).
#include <gtest/gtest.h>

#include <barrier>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "MensajesGuionados.h"
#include "PruebaAsignacion.h"
#include "numeracion/AsignacionCorrelativoFiscal.h"

namespace {

using A = AsignacionCorrelativoFiscal;
using R = A::Resultado;

// Validar is called with no database behind it: the outcome depends on the sale and the request it
// is given. Each spoilt sale is a copy of the good one with a single field changed, so a case that
// fails points at one condition.
TEST(AsignacionValidar, LasComprobacionesEnSuOrden) {
  A::Venta buena;
  buena.idVenta = 9;
  buena.Realizada = true;
  A::Venta conFactura = buena;
  conFactura.Factura = QStringLiteral("F-12");
  A::Venta sinRealizar = buena;
  sinRealizar.Realizada = false;
  A::Venta sinId = buena;
  sinId.idVenta = 0;
  struct Caso {
    const char* que;
    A::Venta venta;
    qint32 tipo;
    const char* serial;
    const char* z;
    R esperado;
  };
  // An issued invoice stops a second invoice but not a credit note, since the two kinds are told
  // apart. A Z must be a whole number above zero that fits in 32 bits: 2147483648 is one past the
  // largest qint32, so it counts as missing. The last row shows that the Z is looked at only when
  // a printer serial is given.
  const Caso casos[] = {
      {"sin venta", sinId, A::kFactura, "", "", R::VentaNoValida},
      {"sin realizar", sinRealizar, A::kFactura, "IF1", "15", R::VentaNoValida},
      {"factura emitida", conFactura, A::kFactura, "", "", R::YaEmitido},
      {"nota sobre factura emitida", conFactura, A::kNotaCredito, "", "", R::Hecho},
      {"Z cero", buena, A::kFactura, "IF1", "0", R::FaltaZ},
      {"Z vacia", buena, A::kFactura, "IF1", "", R::FaltaZ},
      {"Z no numerica", buena, A::kFactura, "IF1", "abc", R::FaltaZ},
      {"Z negativa", buena, A::kFactura, "IF1", "-3", R::FaltaZ},
      {"Z fuera de 32 bits", buena, A::kFactura, "IF1", "2147483648", R::FaltaZ},
      {"Z valida", buena, A::kFactura, "IF1", "15", R::Hecho},
      {"sin impresora la Z no cuenta", buena, A::kFactura, "", "abc", R::Hecho},
  };
  for (const Caso& k : casos) {
    QString mensaje;
    A::Pedido p;
    p.Tipo = k.tipo;
    p.SerialImpresora = QString::fromLatin1(k.serial);
    p.TextoZ = QString::fromLatin1(k.z);
    EXPECT_EQ(A::Validar(k.venta, p, mensaje), k.esperado) << k.que;
    // The refusal names the number the sale already carries, F-12 here, so the text is compared
    // whole for this result.
    if (k.esperado == R::YaEmitido)
      EXPECT_EQ(mensaje, QStringLiteral("Ya se encuentra emitido un documento bajo el número F-12. Debe eliminar "
                                        "primero este correlativo antes de insertar otro correlativo"));
  }
}

class Asignacion : public PruebaAsignacion {
 protected:
  // The defaults ask for a document without a printer. The date is fixed because the first engine
  // test reads it back from the table.
  A::Pedido pedido(qint32 tipo, const char* serial = "", const char* z = "") {
    A::Pedido p;
    p.Tipo = tipo;
    p.Fecha = QDateTime(QDate(2026, 3, 1), QTime(9, 15));
    p.SerialImpresora = QString::fromLatin1(serial);
    p.TextoZ = QString::fromLatin1(z);
    return p;
  }
  // Each call uses a new object and reads the sale again, so a second call on the same sale sees
  // the document the first one left. The message is copied out only for callers that pass a place
  // for it.
  R asignar(qint32 id, const A::Pedido& p, QString* mensaje = nullptr) {
    A a(db_);
    A::Venta v;
    EXPECT_TRUE(a.LeerVenta(id, v));
    QString m;
    const R r = a.Asignar(v, p, m);
    if (mensaje) *mensaje = m;
    return r;
  }
};

TEST_P(Asignacion, ElDocumentoLlevaLosDatosDeLaImpresoraYSuEvento) {
  const qint32 id = venta("120.5");
  // The apostrophe in the serial would end a quoted SQL literal early. It has to come back
  // unchanged from the row below and from the event's description.
  ASSERT_EQ(asignar(id, pedido(A::kFactura, "Z1B'01", "15")), R::Hecho);
  clsRecordset rs;
  ASSERT_TRUE(
      db_.AbrirRsParam(rs,
                       QStringLiteral("SELECT Numero, PrefijoNumero, SerialImpresoraFiscal, Z, NumeroFiscalDia, "
                                      "TieneControl, NumeroControl, Fecha FROM Documentos WHERE idVenta = ?"),
                       {id}));
  ASSERT_FALSE(rs.Eof());
  // The number 55 comes from the test's recorded registration, not from the request. It is the
  // same number the later refusal shows padded as F-00055.
  EXPECT_EQ(rs.Entero(QStringLiteral("Numero")), 55);
  EXPECT_EQ(rs.Texto(QStringLiteral("SerialImpresoraFiscal")), QStringLiteral("Z1B'01"));
  EXPECT_EQ(rs.Entero(QStringLiteral("Z")), 15);
  EXPECT_EQ(rs.Entero(QStringLiteral("NumeroFiscalDia")), 0);
  EXPECT_FALSE(rs.Logico(QStringLiteral("TieneControl")));
  // With no control number the column stays null and TieneControl is false, so a reader can tell
  // none from a number that happens to be zero.
  EXPECT_TRUE(rs.Valor(QStringLiteral("NumeroControl")).isNull());
  EXPECT_EQ(rs.FechaHora(QStringLiteral("Fecha")), QDateTime(QDate(2026, 3, 1), QTime(9, 15)));
  const auto ev = seguridad.eventos();
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].tipo, 31);
  EXPECT_EQ(ev[0].codigo, QStringLiteral("CORA"));
  EXPECT_EQ(ev[0].registro, id);
  // The event has to be recorded while the transaction is still open. Recorded after the commit, a
  // failing event could no longer take the document back with it.
  EXPECT_TRUE(ev[0].enTransaccion);
  EXPECT_TRUE(ev[0].descripcion.contains(QStringLiteral("Z1B'01")));

  // The same kind again is refused with the number it has.
  QString mensaje;
  EXPECT_EQ(asignar(id, pedido(A::kFactura), &mensaje), R::YaEmitido);
  EXPECT_TRUE(mensaje.contains(QStringLiteral("F-00055")));
  EXPECT_EQ(documentos(id), 1);

  // Without a printer nothing of a printer is written.
  const qint32 otra = venta("10");
  // The Z of 77 is passed with an empty serial on purpose: both printer columns must stay null, so
  // a stray Z typed without a printer never reaches the row.
  ASSERT_EQ(asignar(otra, pedido(A::kFactura, "", "77")), R::Hecho);
  EXPECT_TRUE(
      valor(QStringLiteral("SELECT SerialImpresoraFiscal FROM Documentos WHERE idVenta = ") + QString::number(otra))
          .isNull());
  EXPECT_TRUE(valor(QStringLiteral("SELECT Z FROM Documentos WHERE idVenta = ") + QString::number(otra)).isNull());
}

// Each pass breaks one step and then looks for the same four things: no document, no event, no
// open transaction, and a message when the result is Fallido.
TEST_P(Asignacion, UnaFallaEnCualquierPasoNoDejaNada) {
  using F = RegistroDocumentoGrabado::Falla;
  struct Caso {
    const char* que;
    F falla;
    bool fallaEvento;
    R esperado;
  };
  // Cancelling the question is the user's choice and has its own result; the other rows are
  // failures. In the last row the registration works and only the event fails, so a document
  // already written has to be rolled back.
  const Caso casos[] = {
      {"pregunta cancelada", F::CancelaPregunta, false, R::Cancelado},
      {"preparacion", F::FallaPreparar, false, R::Fallido},
      {"registro antes de escribir", F::FallaAntes, false, R::Fallido},
      {"registro despues de escribir", F::FallaDespues, false, R::Fallido},
      {"registro sin fila para la impresora", F::NoEscribe, false, R::Fallido},
      {"evento", F::Ninguna, true, R::Fallido},
  };
  MensajesGuionados mensajes;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    // Both switches are set on every pass, so the failure of the previous case does not leak into
    // the next one.
    registro.falla = k.falla;
    seguridad.fallarEvento = k.fallaEvento;
    // A new sale for each case keeps a document wrongly left by one pass from turning the next
    // into YaEmitido.
    const qint32 id = venta("50");
    QString mensaje;
    EXPECT_EQ(asignar(id, pedido(A::kFactura, "IF9", "3"), &mensaje), k.esperado);
    EXPECT_EQ(documentos(id), 0);
    EXPECT_TRUE(seguridad.eventos().empty());
    // A level other than zero would mean the failed assignment left its transaction open, and the
    // next pass would then run inside it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    if (k.esperado == R::Fallido) EXPECT_FALSE(mensaje.isEmpty());
  }
  // Asignar shows no message of its own in any of these cases. The text goes back through its last
  // argument, and the caller tells it once the transaction is over.
  EXPECT_EQ(mensajes.preguntas().size(), 0u);
}

TEST_P(Asignacion, DosEstacionesAsignanLaMismaVentaALaVez) {
  const qint32 id = venta("80");
  constexpr int kEstaciones = 2;
  std::barrier juntas(kEstaciones);
  // Both slots start as Fallido, so a station that could not read the sale counts neither as done
  // nor as already issued, and the sums below fail.
  R resultados[kEstaciones] = {R::Fallido, R::Fallido};
  EstacionesALaVez(base(), kEstaciones, [&](int i, clsDB& otra) {
    A a(otra);
    A::Venta v;
    // The result of the read is kept instead of asserted here, because a thread that left before
    // the barrier would keep the other one waiting forever.
    const bool leida = a.LeerVenta(id, v);
    // Both stations have read the sale with no invoice before either one assigns. The loser's copy
    // is therefore stale, and its YaEmitido has to come from what Asignar finds in the database,
    // not from the copy it was handed.
    juntas.arrive_and_wait();
    QString m;
    if (leida) resultados[i] = a.Asignar(v, pedido(A::kFactura, "IF7", "4"), m);
  });
  // Which station wins is not fixed, so the results are counted: one Hecho and one YaEmitido, in
  // either order.
  const int hechos = (resultados[0] == R::Hecho) + (resultados[1] == R::Hecho);
  const int emitidos = (resultados[0] == R::YaEmitido) + (resultados[1] == R::YaEmitido);
  EXPECT_EQ(hechos, 1);
  EXPECT_EQ(emitidos, 1);
  EXPECT_EQ(documentos(id), 1);
  EXPECT_EQ(seguridad.eventos().size(), 1u);
}

TEST_P(Asignacion, UnaEstacionMuertaAMitadNoDejaDocumentoNiBloqueo) {
  const qint32 id = venta("64");
  {
    // The inner block ends the station's life before the checks, so they look at what the database
    // kept once it was gone.
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& otra, const std::function<void()>& detenerse) {
      // Killed with the document written and the transaction open.
      registro.alEscribir = detenerse;
      A a(otra);
      A::Venta v;
      QString m;
      if (a.LeerVenta(id, v)) a.Asignar(v, pedido(A::kFactura, "IF5", "2"), m);
    }));
    // The hook set above stops the station as the document is written, and only then is it killed.
    // The row exists at that moment but is not committed, so it must vanish with the connection.
    ASSERT_TRUE(estacion.MatarAlDetenerse());
  }
  EXPECT_EQ(documentos(id), 0);
  // The sale is free again: the next assignment goes through once.
  ASSERT_EQ(asignar(id, pedido(A::kFactura, "IF5", "2")), R::Hecho);
  EXPECT_EQ(documentos(id), 1);
}

// A TEST_P case does not run until its fixture is instantiated. This does so for each engine, and
// it must name the fixture the cases use.
VELMORA_EN_CADA_MOTOR(Asignacion);

}  // namespace
