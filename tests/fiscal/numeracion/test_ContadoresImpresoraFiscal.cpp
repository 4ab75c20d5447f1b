// The counters of each fiscal printer, on each engine: a first use asks its
// number, a printer without a serial never gets a shared row, the flags
// follow the posting's use, and two stations meeting on a new printer both
// go on with one row.
#include <gtest/gtest.h>

#include <barrier>

#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "MensajesGuionados.h"
#include "SeguridadGrabada.h"
#include "clsRecordset.h"
#include "numeracion/ContadoresImpresoraFiscal.h"

namespace {

// The helpers read CorrelativosIF with plain queries, so the checks on what was stored do not lean
// on the class under test.
class ContadoresIF : public PruebaConEsquema {
 protected:
  // The existe field tells a missing row from a stored number of zero. Zero is a normal value
  // here, as a printer that was only read has it.
  struct Fila {
    bool existe = false;
    qint32 numero = 0;
    bool siempre = false;
    bool proximo = false;
  };
  Fila fila(const QString& serial, qint32 tipo) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs,
                                 QStringLiteral("SELECT Numero, SolicitarSiempre, SolicitarProximo FROM "
                                                "CorrelativosIF WHERE SerialIF = ? AND Tipo = ?"),
                                 {serial, tipo}));
    // The empty Fila has existe false and both flags false, which is how a test sees that no row
    // was made.
    if (rs.Eof()) return {};
    return {true, rs.Entero(QStringLiteral("Numero")), rs.Logico(QStringLiteral("SolicitarSiempre")),
            rs.Logico(QStringLiteral("SolicitarProximo"))};
  }
  qint32 filas() {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT COUNT(*) AS n FROM CorrelativosIF")));
    return rs.Entero(QStringLiteral("n"));
  }
  SeguridadGrabada seguridad;
  MensajesGuionados mensajes;
};

// The read is done twice with the same answer: the row holds the last number used, 0, and the read
// gives 0 + 1 = 1 without storing it. Only a save moves the counter.
TEST_P(ContadoresIF, UnaImpresoraNuevaPideSuPrimerNumeroYLeerNoAvanza) {
  ContadoresImpresoraFiscal c(db_);
  for (int vez = 0; vez < 2; ++vez) {
    // The starting 77 is a value the answer must replace, so a call that left the argument alone
    // would be noticed.
    qint32 numero = 77;
    bool solicitar = false;
    ASSERT_TRUE(c.ObtenerCorrelativoDB(QStringLiteral("Z1B0'01"), 0, numero, solicitar));
    EXPECT_EQ(numero, 1);
    EXPECT_TRUE(solicitar);
  }
  const Fila f = fila(QStringLiteral("Z1B0'01"), 0);
  EXPECT_TRUE(f.existe);
  EXPECT_EQ(f.numero, 0);
  EXPECT_FALSE(f.siempre);
  EXPECT_TRUE(f.proximo);
  // Each kind of document has its own row per printer: reading kind 0 makes no row for kind 6.
  EXPECT_FALSE(fila(QStringLiteral("Z1B0'01"), 6).existe);
}

TEST_P(ContadoresIF, ElNumeroDeLaImpresoraSeGuardaYElConfirmadoDejaDePreguntar) {
  ContadoresImpresoraFiscal c(db_);
  const QString s = QStringLiteral("EPS0001");
  bool legible = false;
  // UltimoNumero has nothing to give for an unknown printer and makes no row either. The legible
  // flag stays true because the table could be read; it turns false only when the query itself
  // fails, as the test without the table shows.
  EXPECT_FALSE(c.UltimoNumero(s, 6, &legible));
  EXPECT_TRUE(legible);
  EXPECT_EQ(filas(), 0);
  // Stored for a kind never seen: the row is made, the flags stay a new row's.
  ASSERT_TRUE(c.GuardarCorrelativoDB(s, 6, 41));
  EXPECT_EQ(fila(s, 6).numero, 41);
  EXPECT_EQ(c.UltimoNumero(s, 6), 41);
  EXPECT_TRUE(fila(s, 6).proximo);
  qint32 n = 0;
  bool pedir = false;
  ASSERT_TRUE(c.ObtenerCorrelativoDB(s, 6, n, pedir));
  // The 41 just stored is the last number used, so the next is 42. It is still asked for, since a
  // plain save leaves the new row's SolicitarProximo set.
  EXPECT_EQ(n, 42);
  EXPECT_TRUE(pedir);

  // The confirmed save stores the number and clears SolicitarProximo in one step. That is its
  // difference from GuardarCorrelativoDB, and why 43 is given without asking.
  ASSERT_TRUE(c.GuardarCorrelativoConfirmado(s, 6, 42));
  ASSERT_TRUE(c.ObtenerCorrelativoDB(s, 6, n, pedir));
  EXPECT_EQ(n, 43);
  EXPECT_FALSE(pedir);

  // A lower number is a number too: nothing compares it.
  ASSERT_TRUE(c.GuardarCorrelativoDB(s, 6, 5));
  EXPECT_EQ(fila(s, 6).numero, 5);
  // The plain save keeps the flag as it found it, cleared this time, so lowering the number does
  // not bring the question back.
  EXPECT_FALSE(fila(s, 6).proximo);

  // This touches the flag and not the number: 5 stays stored and 6 is offered, but the user is
  // asked again.
  ASSERT_TRUE(c.MarcarSolicitarProximo(s, 6));
  ASSERT_TRUE(c.ObtenerCorrelativoDB(s, 6, n, pedir));
  EXPECT_EQ(n, 6);
  EXPECT_TRUE(pedir);
}

TEST_P(ContadoresIF, PreguntarSiempreGanaAlProximo) {
  ContadoresImpresoraFiscal c(db_);
  const QString s = QStringLiteral("BMC77");
  ASSERT_TRUE(c.GuardarCorrelativoConfirmado(s, 0, 10));
  // The update needs no WHERE because the table holds just the row made above. The confirmed save
  // had cleared SolicitarProximo, so the question can only come from SolicitarSiempre.
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("UPDATE CorrelativosIF SET SolicitarSiempre = 1")));
  qint32 n = 0;
  bool pedir = false;
  ASSERT_TRUE(c.ObtenerCorrelativoDB(s, 0, n, pedir));
  EXPECT_EQ(n, 11);
  EXPECT_TRUE(pedir);
}

TEST_P(ContadoresIF, SinSerialSeAnotaElEventoSePideElNumeroYNoHayFila) {
  struct Caso {
    const char* serial;
  };
  // Blank text and a bare IF, in either case and with spaces around it, count as having no serial.
  // Stored as they are, printers without a serial would all share one row and mix their numbers.
  for (const Caso& caso : {Caso{""}, Caso{"   "}, Caso{"IF"}, Caso{" if "}}) {
    SCOPED_TRACE(caso.serial);
    const QString serial = QString::fromLatin1(caso.serial);
    // The recorded events pile up over the passes, so each pass compares with the size it started
    // from.
    const auto antes = seguridad.eventos().size();
    ContadoresImpresoraFiscal c(db_);
    qint32 numero = 12;
    bool solicitar = false;
    ASSERT_TRUE(c.ObtenerCorrelativoDB(serial, 0, numero, solicitar));
    // With no row to read, the number passed in is kept and the user is asked for it. The same 12
    // goes into the event's text and its record field.
    EXPECT_EQ(numero, 12);
    EXPECT_TRUE(solicitar);
    const auto ev = seguridad.eventos();
    ASSERT_EQ(ev.size(), antes + 1);
    EXPECT_EQ(ev.back().tipo, 31);
    EXPECT_EQ(ev.back().codigo, QStringLiteral("CORM"));
    // The serial is written in the event exactly as received, spaces included, although it is
    // trimmed to decide that it is no serial.
    EXPECT_EQ(ev.back().descripcion, QStringLiteral("Correlativo 12 establecido por DB en IF ") + serial);
    EXPECT_EQ(ev.back().registro, 12);

    // The three writing calls refuse such a serial with false, with no event and no row.
    EXPECT_FALSE(c.GuardarCorrelativoDB(serial, 0, 13));
    EXPECT_FALSE(c.GuardarCorrelativoConfirmado(serial, 0, 13));
    EXPECT_FALSE(c.MarcarSolicitarProximo(serial, 0));
    EXPECT_EQ(seguridad.eventos().size(), antes + 1);
    EXPECT_EQ(filas(), 0);
  }
}

TEST_P(ContadoresIF, SinTablaCadaPasoFallaSinInventarNumero) {
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DROP TABLE CorrelativosIF")));
  ContadoresImpresoraFiscal c(db_);
  qint32 numero = 9;
  bool solicitar = false;
  EXPECT_FALSE(c.ObtenerCorrelativoDB(QStringLiteral("S1"), 0, numero, solicitar));
  // A failed read leaves the caller's number as it was, so a 9 shown on screen does not turn into
  // an invented 1.
  EXPECT_EQ(numero, 9);
  EXPECT_FALSE(c.GuardarCorrelativoDB(QStringLiteral("S1"), 0, 10));
  EXPECT_FALSE(c.GuardarCorrelativoConfirmado(QStringLiteral("S1"), 0, 10));
  EXPECT_FALSE(c.MarcarSolicitarProximo(QStringLiteral("S1"), 0));
  // It starts as true so that the check below proves the call cleared it.
  bool legible = true;
  EXPECT_FALSE(c.UltimoNumero(QStringLiteral("S1"), 0, &legible));
  EXPECT_FALSE(legible);
  // Outside a posting's transaction each failure is told as it happens.
  EXPECT_FALSE(mensajes.preguntas().empty());
  // Inside one nothing is shown while it is open: the caller tells after
  // the rollback.
  mensajes.limpiar();
  // The body hands back the failed save, so the transaction ends as Fallida. A message box shown
  // while it was open would hold its locks until somebody answered.
  EXPECT_EQ(db_.EjecutarTransaccion([&] { return c.GuardarCorrelativoDB(QStringLiteral("S1"), 0, 10); }),
            clsDB::FinTransaccion::Fallida);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(ContadoresIF, DentroDeLaTransaccionDelPosteoSeDeshaceConElla) {
  ContadoresImpresoraFiscal c(db_);
  ASSERT_TRUE(c.GuardarCorrelativoConfirmado(QStringLiteral("S2"), 0, 20));
  const auto fin =
      db_.EjecutarTransaccion([&] { return c.GuardarCorrelativoDB(QStringLiteral("S2"), 0, 21) && false; });
  EXPECT_EQ(fin, clsDB::FinTransaccion::Fallida);
  EXPECT_EQ(fila(QStringLiteral("S2"), 0).numero, 20);
}

TEST_P(ContadoresIF, DosEstacionesEstrenanLaMismaImpresoraALaVez) {
  constexpr int kEstaciones = 2;
  std::barrier juntas(kEstaciones);
  bool ok[kEstaciones] = {};
  qint32 numeros[kEstaciones] = {};
  EstacionesALaVez(base(), kEstaciones, [&](int i, clsDB& otra) {
    ContadoresImpresoraFiscal c(otra);
    bool pedir = false;
    // Both stations wait here before their first read, so both can find the printer unknown and
    // try to make its row.
    juntas.arrive_and_wait();
    // Each thread writes only its own slot, so the results need no lock. The flag is part of the
    // result because a new printer's number must be asked for on both stations.
    ok[i] = c.ObtenerCorrelativoDB(QStringLiteral("NUEVA"), 0, numeros[i], pedir) && pedir;
  });
  for (int i = 0; i < kEstaciones; ++i) {
    EXPECT_TRUE(ok[i]) << i;
    // Both get 1, as reading does not use the number up. The one that lost the race to insert must
    // go on with the row of the other instead of failing.
    EXPECT_EQ(numeros[i], 1) << i;
  }
  EXPECT_EQ(filas(), 1);
  EXPECT_TRUE(fila(QStringLiteral("NUEVA"), 0).proximo);
}

VELMORA_EN_CADA_MOTOR(ContadoresIF);

}  // namespace
