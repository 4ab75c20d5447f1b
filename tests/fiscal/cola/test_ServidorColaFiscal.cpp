// The queue server on each engine: the order it works in, what it refuses
// to print, how a failed print or a failed claim stops it, and the
// operator's commands.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PruebaColaFiscal.h"
#include "cola/ColaImpresionFiscalBD.h"
#include "cola/EnvioColaFiscal.h"

namespace {

// Queues sales as rows, lets a server work on them with the fake printer, and checks the result in
// three places: the rows left in ColaImpresionFiscal, the rows in Documentos and the counters in
// the shared printer memory. The tests on claims and settling compare the printer's last number
// with the one registered in CorrelativosIF, both of which the fixture starts at 100. Failures are
// provoked through the fake printer's fields or through database triggers, and the server is then
// resumed to see that the sale ends up printed and registered once. Tests that loop over cases
// share one database, so some clear tables or reset counters at the top of each pass.
class ServidorCola : public PruebaColaFiscal {
 protected:
  // Uses the fixture's own connection and printer 0, serial IF-01. The numbering lives in
  // memoria_, so a new printer object carries on from the last number instead of starting again.
  std::shared_ptr<ImpresoraDeCola> impresora() { return std::make_shared<ImpresoraDeCola>(db_, memoria_); }
};

TEST_P(ServidorCola, EnviarUnaVezPorDocumento) {
  const qint32 v = nuevaVenta();
  EnvioColaFiscal e(db_);
  QStringList log;
  e.Log = [&](const QString& t) { log << t; };
  struct Caso {
    const char* nombre;
    bool anulacion;
    bool encolada;
  };
  // The order of the cases matters: they share one sale, and each repeat is refused because of the
  // row the case before it left.
  const Caso casos[] = {
      {"la factura", false, true},
      {"la factura otra vez", false, false},
      // The annulment's credit note is another document of the same sale.
      {"su anulación", true, true},
      {"la anulación otra vez", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    log.clear();
    mensajes_.limpiar();
    EXPECT_EQ(e.EnviarVentaACola(v, c.anulacion, QStringLiteral("WS-A")), c.encolada);
    // The second logged line holds the outcome. value(1) yields an empty string when fewer lines
    // were logged, so a missing line fails the comparison instead of reading out of range.
    EXPECT_EQ(log.value(1), c.encolada ? QStringLiteral("...OK") : QStringLiteral("...ERROR"));
    // A message is expected on success as well as on refusal; only its text tells them apart.
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto.contains(QStringLiteral("ya está en cola")), !c.encolada);
  }
  EXPECT_EQ(enCola(), 2);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal WHERE EnUso = 0 AND idEstacion = 'WS-A' "
                                 "AND ReclamadoPor IS NULL AND Fecha IS NOT NULL")),
            2);
}

// The controller's side: the reason of a refusal comes back for its log.
TEST_P(ServidorCola, ControladorEnviaConSuEstacion) {
  const qint32 v = nuevaVenta();
  // The connection and the station name arrive through callables. The blanks around WS-A must be
  // trimmed before storing, since the count below looks for the bare name.
  ColaImpresionFiscalBD cola([this] { return &db_; }, [] { return QStringLiteral(" WS-A "); });
  QString error;
  EXPECT_TRUE(cola.EnviarVentaACola(v, false, &error));
  EXPECT_TRUE(error.isEmpty());
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal WHERE idEstacion = 'WS-A'")), 1);
  EXPECT_FALSE(cola.EnviarVentaACola(v, false, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("ya está en cola"))) << error.toStdString();
  // With no connection to work on, the call has to return false and still give a reason. The text
  // is cleared first so that the earlier refusal cannot satisfy the check.
  ColaImpresionFiscalBD sinBase([] { return static_cast<clsDB*>(nullptr); }, [] { return QString(); });
  error.clear();
  EXPECT_FALSE(sinBase.EnviarVentaACola(v, true, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(enCola(), 1);
}

// Oldest first, the sale's id between entries of the same moment, and an
// annulment only once its invoice has left the queue.
TEST_P(ServidorCola, OrdenDeLaCola) {
  const qint32 a = nuevaVenta(), b = nuevaVenta(), c = nuevaVenta();
  // Worked order: c leaves first at minute 1. The annulment of a, at minute 2, is the oldest left
  // but waits for its invoice. At minute 5 the invoices of a and b tie, and a has the lower id.
  // With that invoice gone, the annulment of a (minute 2) goes ahead of b (minute 5).
  encolar(c, false, 1);
  encolar(a, true, 2);  // queued before its invoice
  encolar(b, false, 5);
  encolar(a, false, 5);
  std::vector<std::pair<qint32, bool>> visto;
  ServidorColaFiscal s(db_, impresora(), QStringLiteral("WS-Q"));
  // One entry at a time, to see the order.
  for (int paso = 0; paso < 4; ++paso) {
    // The entry just printed is recognised by the counter that moved, so antes, despues and cual
    // must list the four documents in the same order.
    const int antes[] = {salidas(a), salidas(a, true), salidas(b), salidas(c)};
    ASSERT_EQ(s.ProcesarSiguiente(), ServidorColaFiscal::Paso::Impresa) << paso;
    const int despues[] = {salidas(a), salidas(a, true), salidas(b), salidas(c)};
    const std::pair<qint32, bool> cual[] = {{a, false}, {a, true}, {b, false}, {c, false}};
    for (int k = 0; k < 4; ++k)
      if (despues[k] != antes[k]) visto.push_back(cual[k]);
  }
  const std::vector<std::pair<qint32, bool>> esperado = {{c, false}, {a, false}, {a, true}, {b, false}};
  EXPECT_EQ(visto, esperado);
  EXPECT_EQ(s.ProcesarSiguiente(), ServidorColaFiscal::Paso::Vacia);
  EXPECT_EQ(enCola(), 0);
}

TEST_P(ServidorCola, AnulacionEsperaASuFacturaAunqueSeEsteEmitiendo) {
  const qint32 a = nuevaVenta();
  // The invoice is held by another server, so it cannot be claimed, yet it still blocks the
  // annulment. The step therefore reports Vacia with two rows in the table.
  encolar(a, false, 1, "WS-OTRA");
  encolar(a, true, 2);
  ServidorColaFiscal s(db_, impresora(), QStringLiteral("WS-Q"));
  EXPECT_EQ(s.ProcesarSiguiente(), ServidorColaFiscal::Paso::Vacia);
  EXPECT_EQ(salidas(a, true), 0);
}

// What is never printed leaves the queue without a print or a pause.
TEST_P(ServidorCola, LoQueNoSeImprimeSale) {
  struct Caso {
    const char* nombre;
    bool realizada;
    int documentoTipo;  // already in Documentos, -1 none
    bool anulacion;
  };
  // Type 0 is an invoice and 6 a credit note. The third case shows that a credit note alone is
  // enough to keep the sale's invoice from being printed.
  const Caso casos[] = {
      {"venta sin realizar", false, -1, false},
      {"factura ya emitida", true, 0, false},
      {"nota de crédito ya emitida, factura pedida", true, 6, false},
      {"anulación ya emitida", true, 6, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const qint32 v = nuevaVenta(c.realizada);
    // The sale's id doubles as the document number, because arg replaces both %1 marks; each case
    // thus inserts a different number.
    if (c.documentoTipo >= 0)
      sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, SerialNumeracion) VALUES (%1, %2, %1, 'X')")
              .arg(v)
              .arg(c.documentoTipo));
    encolar(v, c.anulacion, 1);
    ServidorColaFiscal s(db_, impresora(), QStringLiteral("WS-Q"));
    EXPECT_EQ(s.ProcesarSiguiente(), ServidorColaFiscal::Paso::Descartada);
    EXPECT_EQ(enCola(), 0);
    EXPECT_EQ(salidas(v, c.anulacion), 0);
    EXPECT_FALSE(s.EnPausa());
  }
  // An invoice already issued does not stop its annulment.
  const qint32 v = nuevaVenta();
  sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, SerialNumeracion) VALUES (%1, 0, %1, 'X')").arg(v));
  encolar(v, true, 1);
  ServidorColaFiscal s(db_, impresora(), QStringLiteral("WS-Q"));
  EXPECT_EQ(s.ProcesarSiguiente(), ServidorColaFiscal::Paso::Impresa);
  EXPECT_EQ(salidas(v, true), 1);
}

TEST_P(ServidorCola, ImpresionFallida) {
  struct Caso {
    const char* nombre;
    bool descartar;
    bool pausa;
    int quedan;
  };
  const Caso casos[] = {
      {"se puede reintentar: espera y pausa", false, true, 1},
      {"no se puede reintentar: sale", true, false, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM ColaImpresionFiscal");
    const qint32 v = nuevaVenta();
    encolar(v, false, 1);
    auto i = impresora();
    // Only the first print fails, and it returns before touching the counters. The single copy
    // counted at the end therefore comes from the attempt made after resuming.
    i->fallas = 1;
    i->descartar = c.descartar;
    mensajes_.limpiar();
    ServidorColaFiscal s(db_, i, QStringLiteral("WS-Q"));
    int avisos = 0;
    s.AlCambiarPausa = [&] { ++avisos; };
    s.Trabajar();
    EXPECT_EQ(s.EnPausa(), c.pausa);
    EXPECT_EQ(enCola(), c.quedan);
    // Read before the pause is lifted, so the count covers just the change into pause; a discarded
    // entry must not signal any.
    EXPECT_EQ(avisos, c.pausa ? 1 : 0);
    if (!c.pausa) continue;
    // Given back waiting, for any server.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal WHERE EnUso = 0 AND ReclamadoPor IS NULL")),
              1);
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("Reanudar")));
    // Paused, a tick does nothing; resumed, the entry prints.
    EXPECT_EQ(s.Trabajar(), 0);
    s.EstablecerPausa(false);
    EXPECT_EQ(s.Trabajar(), 1);
    EXPECT_EQ(salidas(v), 1);
    EXPECT_EQ(enCola(), 0);
  }
}

TEST_P(ServidorCola, ReclamoFallidoPausa) {
  const qint32 v = nuevaVenta();
  encolar(v, false, 1);
  // The trigger rejects updates but leaves reads alone, so the server can see the waiting entry
  // and fails only when it tries to mark it as taken. Each engine needs its own syntax for raising
  // the error.
  if (motor() == MotorPrueba::SQLite)
    sql("CREATE TRIGGER NoReclamar BEFORE UPDATE ON ColaImpresionFiscal BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
  else
    sql("CREATE TRIGGER NoReclamar BEFORE UPDATE ON ColaImpresionFiscal FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'bloqueada'");
  ServidorColaFiscal s(db_, impresora(), QStringLiteral("WS-Q"));
  EXPECT_EQ(s.Trabajar(), 0);
  EXPECT_TRUE(s.EnPausa());
  EXPECT_EQ(salidas(v), 0);
  EXPECT_EQ(enCola(), 1);
}

// A failure after the document came out never prints it twice: the entry
// stays taken, the queue pauses, and resuming settles it by the printer's
// memory.
TEST_P(ServidorCola, FalloTrasImprimir) {
  struct Caso {
    const char* nombre;
    bool registroFalla;
    bool quitarFalla;
  };
  // In the first case the printer's last number is one ahead of the registered counter, and
  // resuming has to register the missing document. In the second the document is already
  // registered and only its row is left to remove.
  const Caso casos[] = {
      {"el registro falla", true, false},
      {"quitarla de la cola falla", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const qint32 v = nuevaVenta();
    encolar(v, false, 1);
    auto i = impresora();
    i->fallasRegistro = c.registroFalla ? 1 : 0;
    if (c.quitarFalla) {
      if (motor() == MotorPrueba::SQLite)
        sql("CREATE TRIGGER NoQuitar BEFORE DELETE ON ColaImpresionFiscal BEGIN SELECT RAISE(ABORT, 'x'); END");
      else
        sql("CREATE TRIGGER NoQuitar BEFORE DELETE ON ColaImpresionFiscal FOR EACH ROW "
            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'x'");
    }
    ServidorColaFiscal s(db_, i, QStringLiteral("WS-Q"));
    s.Trabajar();
    EXPECT_TRUE(s.EnPausa());
    EXPECT_EQ(salidas(v), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal WHERE idVenta = %1 AND EnUso = 1 AND "
                                   "ReclamadoPor = 'WS-Q'")
                        .arg(v)),
              1);
    // The trigger has to go before resuming, or the row still could not be deleted and the queue
    // would not empty.
    if (c.quitarFalla) sql("DROP TRIGGER NoQuitar");
    s.EstablecerPausa(false);
    s.Trabajar();
    EXPECT_FALSE(s.EnPausa()) << s.MotivoPausa().toStdString();
    EXPECT_EQ(salidas(v), 1);
    EXPECT_EQ(documentos(v), 1);
    EXPECT_EQ(enCola(), 0);
  }
}

// An entry another server holds is never taken, nor printed.
TEST_P(ServidorCola, EntradaDeOtroServidorNoSeToca) {
  const qint32 v = nuevaVenta();
  encolar(v, false, 1, "WS-OTRA");
  ServidorColaFiscal s(db_, impresora(), QStringLiteral("WS-Q"));
  // A claim by another station is not this server's to settle, so Sanear succeeds and leaves the
  // row as it is.
  EXPECT_TRUE(s.Sanear());
  EXPECT_EQ(s.Trabajar(), 0);
  EXPECT_EQ(salidas(v), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal WHERE ReclamadoPor = 'WS-OTRA'")), 1);
}

// An entry this station left taken, settled by the printer's memory
// against the registered counter.
TEST_P(ServidorCola, SaneamientoAlArrancar) {
  struct Caso {
    const char* nombre;
    int ultimoImpresora;  // the registered counter is 100
    bool sinMemoria;
    bool sano;
    int documentos;
    int salidasTrasTrabajar;
  };
  // With the counter at 100, a last number of 101 means that exactly this document came out. Its
  // copies stay at 0 because the test sets the memory directly and Imprimir is not called. With
  // 100 the entry is printed by Trabajar, which gives one document and one copy. Any other
  // difference cannot be pinned on one entry, so nothing is registered.
  const Caso casos[] = {
      {"uno más: salió, se registra sin imprimir", 101, false, true, 1, 0},
      {"igual: no salió, vuelve a la cola y se imprime", 100, false, true, 1, 1},
      {"dos más: pausa", 102, false, false, 0, 0},
      {"menos: pausa", 99, false, false, 0, 0},
      {"la impresora no dice: pausa", 100, true, false, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case on the same numbers: the documents of the last one go.
    sql("DELETE FROM ColaImpresionFiscal");
    sql("DELETE FROM Documentos");
    sql("UPDATE CorrelativosIF SET Numero = 100");
    const qint32 v = nuevaVenta();
    encolar(v, false, 1, "WS-Q");
    // Set in every pass, since a case that prints moves the last number on and would spoil the
    // difference the next one relies on.
    memoria_->ultimo[0][0] = c.ultimoImpresora;
    auto i = impresora();
    i->sinMemoria = c.sinMemoria;
    ServidorColaFiscal s(db_, i, QStringLiteral("WS-Q"));
    EXPECT_EQ(s.Sanear(), c.sano);
    EXPECT_EQ(s.EnPausa(), !c.sano);
    if (c.sano) s.Trabajar();
    EXPECT_EQ(documentos(v), c.documentos);
    EXPECT_EQ(salidas(v), c.salidasTrasTrabajar);
    EXPECT_EQ(enCola(), c.sano ? 0 : 1);
    if (!c.sano) {
      // Kept taken for the operator; resuming settles again.
      EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal WHERE ReclamadoPor = 'WS-Q'")), 1);
      s.EstablecerPausa(false);
      // The numbers still disagree, so lifting the pause must end in a pause again rather than let
      // the queue run on.
      EXPECT_TRUE(s.EnPausa());
    }
  }
}

// A returned sale's entry, filed as a credit note, left taken by this
// station: settled by the credit notes' counter, never the invoices' (the
// printer's last invoice says nothing of it), and registered as a credit
// note. The printer is read anew when the server starts and resumes.
TEST_P(ServidorCola, DevolucionTomadaSeSaneaConLasNotasDeCredito) {
  struct Caso {
    const char* nombre;
    int ultimaNota;  // the registered counters are 100; the last invoice too
    bool sano;
    const char* registrado;  // "Tipo|Numero" of the sale's document
    // State of the queue after settling: -1 when it is empty, 0 when the entry waits, 1 when it is
    // still taken. The COALESCE in the query below supplies the -1.
    int enUso;
  };
  const Caso casos[] = {
      {"una nota más: salió, se registra como nota de crédito", 101, true, "6|101", -1},
      {"igual: no salió, vuelve a esperar", 100, true, "", 0},
      {"dos notas más: pausa", 102, false, "", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM ColaImpresionFiscal");
    sql("DELETE FROM Documentos");
    sql("UPDATE CorrelativosIF SET Numero = 100");
    const qint32 v = nuevaVenta();
    // Inserted by hand because encolar does not fill Tipo. The row is no annulment (EsAnulacion 0)
    // but has type 6, so a server choosing the counter by the flag would look at the invoices.
    sql(QStringLiteral("INSERT INTO ColaImpresionFiscal (idVenta, EsAnulacion, Tipo, idEstacion, Fecha, EnUso, "
                       "ReclamadoPor) VALUES (%1, 0, 6, 'WS-A', '2026-03-01 10:01:00', 1, 'WS-Q')")
            .arg(v));
    // The last invoice equals its registered counter in each case. Settling by invoices would
    // therefore conclude that nothing came out, even when the note number is 101 or 102.
    memoria_->ultimo[0][0] = 100;
    memoria_->ultimo[0][1] = c.ultimaNota;
    auto i = impresora();
    ServidorColaFiscal s(db_, i, QStringLiteral("WS-Q"));
    EXPECT_EQ(s.Sanear(), c.sano);
    EXPECT_EQ(i->lecturas, 1);
    // Both counters are added so that a print of either kind would show.
    EXPECT_EQ(salidas(v) + salidas(v, true), 0) << "printed while settling";
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Tipo, Numero FROM Documentos WHERE idVenta = %1").arg(v)));
    EXPECT_EQ(q.next() ? q.value(0).toString() + u'|' + q.value(1).toString() : QString(),
              QString::fromLatin1(c.registrado));
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(MAX(CAST(EnUso AS INT)), -1) FROM ColaImpresionFiscal")), c.enUso);
    if (!c.sano) {
      s.EstablecerPausa(false);
      EXPECT_EQ(i->lecturas, 2) << "resuming reads the printer again";
    }
  }
}

// Cleaning, reset and Z: a question, the right, and never an entry being
// printed.
TEST_P(ServidorCola, ComandosDelOperador) {
  struct Caso {
    const char* nombre;
    int comando;  // 0 clean, 1 reset, 2 Z
    bool enPausa;
    int respuesta;
    bool derecho;
    bool hecho;
    size_t preguntas;
  };
  // Reset and Z need the queue paused and are refused before any question, hence 0 messages there.
  // Cleaning works without a pause.
  const Caso casos[] = {
      {"limpiar: sí, con derecho", 0, false, vb::Yes, true, true, 1},
      {"limpiar: no", 0, false, vb::No, true, false, 1},
      {"limpiar: sin derecho", 0, false, vb::Yes, false, false, 1},
      {"resetear sin pausa", 1, false, vb::Yes, true, false, 0},
      {"resetear: sí, con derecho", 1, true, vb::Yes, true, true, 1},
      {"resetear: no", 1, true, vb::No, true, false, 1},
      {"resetear: sin derecho", 1, true, vb::Yes, false, false, 1},
      {"Z sin pausa", 2, false, vb::Yes, true, false, 0},
      {"Z: sí, con derecho", 2, true, vb::Yes, true, true, 1},
      {"Z: sin derecho", 2, true, vb::Yes, false, false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM ColaImpresionFiscal");
    const qint32 espera = nuevaVenta(), emitiendo = nuevaVenta();
    encolar(espera, false, 1);
    encolar(emitiendo, false, 2, "WS-OTRA");
    memoria_->resets = 0;
    memoria_->zetas = 0;
    ServidorColaFiscal s(db_, impresora(), QStringLiteral("WS-Q"));
    std::vector<qint32> pedidos;
    // Records each right requested as well as answering, so the checks can tell a refusal by the
    // operator from a refusal for lack of the right.
    s.VerificarPermiso = [&](qint32 p) {
      pedidos.push_back(p);
      return c.derecho;
    };
    if (c.enPausa) s.EstablecerPausa(true);
    mensajes_.limpiar();
    mensajes_.responder(c.respuesta);
    const bool r = c.comando == 0 ? s.Limpiar() : c.comando == 1 ? s.Resetear() : s.ReporteZ();
    EXPECT_EQ(r, c.hecho);
    EXPECT_EQ(mensajes_.preguntas().size(), c.preguntas);
    // The right is looked up only after the operator says yes, and exactly once; a no, or a
    // command refused for want of a pause, never reaches it.
    if (c.respuesta == vb::Yes && c.preguntas)
      EXPECT_EQ(pedidos, std::vector<qint32>{ServidorColaFiscal::kPermisoCola});
    else
      EXPECT_TRUE(pedidos.empty());
    // Cleaning removes the waiting entry and keeps the one being printed, so 1 of the 2 rows is
    // left; otherwise both stay.
    EXPECT_EQ(enCola(), c.comando == 0 && c.hecho ? 1 : 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal WHERE idVenta = %1").arg(emitiendo)), 1);
    EXPECT_EQ(memoria_->resets.load(), c.comando == 1 && c.hecho ? 1 : 0);
    EXPECT_EQ(memoria_->zetas.load(), c.comando == 2 && c.hecho ? 1 : 0);
  }
}

TEST_P(ServidorCola, ListaConEstacionVendedorYCliente) {
  const qint32 a = nuevaVenta(), b = nuevaVenta();
  // The sale created last is queued first, so the expected order shows that the list follows the
  // date and not the id. Being claimed is what makes its state read Emitiendo.
  encolar(b, false, 1, "WS-OTRA");
  encolar(a, false, 2);
  ServidorColaFiscal s(db_, impresora(), QStringLiteral("WS-Q"));
  std::vector<ServidorColaFiscal::Fila> filas;
  ASSERT_TRUE(s.Lista(filas));
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0].idVenta, b);
  EXPECT_EQ(filas[0].Estado, QStringLiteral("Emitiendo"));
  EXPECT_EQ(filas[1].idVenta, a);
  EXPECT_EQ(filas[1].Estado, QString());
  EXPECT_EQ(filas[1].Estacion, QStringLiteral("CAJA 1"));
  EXPECT_EQ(filas[1].Vendedor, QStringLiteral("ANA"));
  EXPECT_EQ(filas[1].Cliente, QStringLiteral("UNO"));
  EXPECT_EQ(filas[1].Fecha, QDateTime(QDate(2026, 3, 1), QTime(10, 2)));
  // The second argument limits the rows. The vector still holds two from the call above, so a size
  // of 1 also shows that the list replaces the old contents instead of adding to them.
  ASSERT_TRUE(s.Lista(filas, 1));
  EXPECT_EQ(filas.size(), 1u);
}

// TEST_P only defines the tests; without an instantiation of the suite none of the ones above
// would run.
VELMORA_EN_CADA_MOTOR(ServidorCola);

}  // namespace
