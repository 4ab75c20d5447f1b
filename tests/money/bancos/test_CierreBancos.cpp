// Reconciling bank movements and closing an account's month on each
// engine: the references kept or asked, the state a refused or failed mark
// shows, the closing's balance made of exactly the rows it stamped, its
// refusals, a failure at each step, a station killed in the middle, and two
// stations on one account at once.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "BusquedaDePrueba.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaConciliacion.h"
#include "bancos/CierreBancos.h"

namespace {

// Reads an amount literal for the expectations. The parse result is dereferenced without a check,
// so the text must be a valid invariant number such as "-20.5", with a point as the decimal mark.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Fixture for the marking and closing tests. Its helpers build a fresh CierreBancos on the same
// connection and session unless a test passes its own, so what carries from one call to the next
// is what the database holds. Inside the tests the bare name Cierre means this class, which is why
// the result enum is written CierreBancos::Cierre.
class Cierre : public PruebaConciliacion {
 protected:
  CierreBancos motorCierre() { return CierreBancos(db_, sesion_); }
  // Marks or unmarks with the references typed in turn (none: no prompt
  // expected to be answered; a cancel ends the prompting).
  struct Marcado {
    // What came back from one marking: the result, then the box state and the reference as the
    // call left them in its in-out arguments, and how often the user was asked.
    CierreBancos::Marca marca;
    bool estado;
    QString referencia;
    int preguntas;
  };
  // Runs one marking with scripted typing. Each prompt takes the next entry of tecleos, and an
  // exhausted list answers false, which is a cancel. A case that expects no prompt passes an empty
  // list and checks that preguntas stayed at 0.
  Marcado marcar(qint32 id, bool estado, const QString& referencia, QStringList tecleos = {}) {
    CierreBancos c(db_, sesion_);
    int preguntas = 0;
    c.PedirReferencia = [&](QString& r, const QString&) {
      ++preguntas;
      // The user may take minutes to type, so no transaction may be open at the prompt; one would
      // keep other stations waiting on this one.
      EXPECT_EQ(db_.NivelTransaccion(), 0) << "asked inside a transaction";
      if (tecleos.isEmpty()) return false;
      r = tecleos.takeFirst();
      return true;
    };
    QString ref = referencia;
    bool e = estado;
    const CierreBancos::Marca m = c.ConciliarMovimiento(id, e, ref, QStringLiteral("Movimientos Bancarios"));
    return {m, e, ref, preguntas};
  }
  // The mark columns of a movement as one string, reference|reconciled|user|time, with NULL shown
  // as empty text. An unmarked movement without a reference reads "|0||", so a single comparison
  // covers all four columns.
  QString fila(qint32 id) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Documento, Conciliado, ConciliadoPor, FechaConciliado FROM "
                                      "MovimientoBancos WHERE idMovimiento = %1")
                           .arg(id)) &&
                q.next());
    return q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|') + q.value(2).toString() +
           QLatin1Char('|') + (q.value(3).isNull() ? QString() : q.value(3).toDateTime().toString(Qt::ISODate));
  }
  // Closes the account with the given object or with a temporary one. Pass an object when the test
  // needs its AlPaso hook or has to read UltimaJornada afterwards, since the temporary one is gone
  // on return.
  CierreBancos::Cierre cerrar(const char* cuenta, CierreBancos* c = nullptr) {
    CierreBancos propio(db_, sesion_);
    return (c ? *c : propio).CerrarJornada(QLatin1String(cuenta), QStringLiteral("Movimientos Bancarios"));
  }
  // The account of the examples: a previous closing ending at 100, two
  // reconciled movements (50 and -20.5), a reconciled annulled one (30), an
  // unreconciled one (10), a reconciled one of the other account (5) and
  // one closed before (7).
  qint32 cuentaDeEjemplo() {
    // The amounts are chosen so that each wrong inclusion gives a different total. The right
    // closing is 100 + 50 - 20.5 = 129.5; adding the annulled movement would give 159.5, the
    // unreconciled one 139.5, the other account's 134.5 and the one already closed 136.5.
    const qint32 previa = jornadaPrevia("CB-1", "0", "100");
    mov({1, "CB-1", "50", true});
    mov({2, "CB-1", "-20.5", true, false, 0, "CHQ", "CHQ-77"});
    mov({3, "CB-1", "30", true, true});
    mov({4, "CB-1", "10"});
    mov({5, "CB-2", "5", true});
    mov({6, "CB-1", "7", true, false, previa});
    return previa;
  }
  // The time expected in the mark's and the closing's date columns, compared as ISO text to the
  // second.
  const QString ahora_ = QStringLiteral("2026-05-02T09:15:30");
};

// An account with no closing starts from zero, both before anything exists and for the unknown
// CB-9. With several closings the latest valid one of that account decides, so CB-1 gives 140.5,
// neither its older 100.25 nor the 900 of CB-2.
TEST_P(Cierre, ElSaldoAnteriorEsElDeLaUltimaJornadaValida) {
  EXPECT_EQ(motorCierre().SaldoJornadaAnterior(QStringLiteral("CB-1")), Monto());
  jornadaPrevia("CB-1", "0", "100.25");
  jornadaPrevia("CB-2", "0", "900");
  jornadaPrevia("CB-1", "100.25", "140.5");
  // A closing left unfinished never counts, newer as it may be.
  jornadaPrevia("CB-1", "140.5", "999", false);
  EXPECT_EQ(motorCierre().SaldoJornadaAnterior(QStringLiteral("CB-1")), M("140.5"));
  EXPECT_EQ(motorCierre().SaldoJornadaAnterior(QStringLiteral("CB-9")), Monto());
}

TEST_P(Cierre, LaReferenciaSeConservaOSePideSoloCuandoFalta) {
  // Five letters followed by fifty nines, 55 characters in all. Keeping the last 50 drops exactly
  // the letters, so a cut at the wrong end would show in the stored reference.
  const QString largo = QString(55, QLatin1Char('9')).replace(0, 5, QStringLiteral("ABCDE"));
  const struct {
    const char* nombre;
    QString referencia;
    QStringList tecleos;
    CierreBancos::Marca marca;
    bool estado;
    // When null in a case that is marked, the expected text is the last 50 characters of largo; in
    // the cancelled case it is not read.
    const char* guardada;
    int preguntas;
  } casos[] = {
      // A reference that is no number (written when the movement was
      // recorded) is the movement's own and stays.
      {"texto", QStringLiteral("  chq-77 "), {}, CierreBancos::Marca::Hecha, true, "chq-77", 0},
      {"número", QStringLiteral("123"), {}, CierreBancos::Marca::Hecha, true, "123", 0},
      {"larga", largo, {}, CierreBancos::Marca::Hecha, true, nullptr, 0},
      {"vacía", QString(), {QStringLiteral(" 4501 ")}, CierreBancos::Marca::Hecha, true, "4501", 1},
      {"cero", QStringLiteral("0"), {QStringLiteral("88")}, CierreBancos::Marca::Hecha, true, "88", 1},
      // What is no number, a zero or more than 50 digits is asked again.
      {"mal tecleada",
       QString(),
       {QStringLiteral("12A"), QStringLiteral("000"), QString(51, QLatin1Char('1')), QString(50, QLatin1Char('2'))},
       CierreBancos::Marca::Hecha,
       true,
       "22222222222222222222222222222222222222222222222222",
       4},
      {"cancelada", QString(), {}, CierreBancos::Marca::Cancelada, false, nullptr, 1},
  };
  qint32 id = 10;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Every case gets a new movement, and the message script is cleared, so neither a mark nor a
    // message of an earlier case can count in this one.
    mov({++id});
    guion_.limpiar();
    const Marcado r = marcar(id, true, c.referencia, c.tecleos);
    EXPECT_EQ(r.marca, c.marca);
    EXPECT_EQ(r.estado, c.estado);
    EXPECT_EQ(r.preguntas, c.preguntas);
    if (c.marca != CierreBancos::Marca::Hecha) {
      // A cancelled prompt leaves the row as it was recorded: no reference, no mark, no user and
      // no time.
      EXPECT_EQ(fila(id), QStringLiteral("|0||"));
      continue;
    }
    const QString esperada = c.guardada ? QString::fromUtf8(c.guardada) : largo.right(50);
    EXPECT_EQ(r.referencia, esperada);
    EXPECT_EQ(fila(id), esperada + QStringLiteral("|1|ANA|") + ahora_);
    // The first prompt comes without a message; each refused entry adds one before the next
    // prompt. Four prompts in the mistyped case therefore mean three messages, and a case with no
    // prompt is held at 0 instead of -1.
    EXPECT_EQ(static_cast<int>(guion_.preguntas().size()), c.preguntas - 1 < 0 ? 0 : c.preguntas - 1);
    for (const auto& p : guion_.preguntas()) EXPECT_EQ(p.texto, CierreBancos::TextoReferenciaNoValida());
  }
}

// The reference a movement already carries (a cheque's, a transfer's, a
// slip's, typed as it came) is what the marking keeps, whatever its
// characters and whatever the caller hands over; only a movement without
// one has the user asked for the bank's number.
TEST_P(Cierre, LaReferenciaGuardadaSeConservaSeaCualSeaSuTexto) {
  const struct {
    const char* nombre;
    const char* guardada;  // nullptr: NULL
    // What the caller hands over counts only when the movement has no usable reference: with
    // "A-123" stored a handed "999" is ignored, while with NULL stored a handed "123" is taken
    // without asking.
    const char* dada;
    const char* tecleo;    // nullptr: nothing asked
    const char* queda;
  } casos[] = {
      {"letters and a dash, nothing handed", "A-123", "", nullptr, "A-123"},
      {"letters and a dash, a number handed", "A-123", "999", nullptr, "A-123"},
      {"leading zeros", "000123", "", nullptr, "000123"},
      {"blanks around it", "  T-9 ", "", nullptr, "T-9"},
      {"accents and a slash", "TRANSF/ÑU", "", nullptr, "TRANSF/ÑU"},
      {"none stored", nullptr, "", "4501", "4501"},
      {"an empty one", "", "", "77", "77"},
      {"a zero", "0", "", "88", "88"},
      {"none stored, a number handed", nullptr, "123", nullptr, "123"},
  };
  qint32 id = 40;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A null guardada stores NULL, which is a separate case from the empty text and from "0"; all
    // three count as having no reference.
    mov({.id = ++id, .documento = c.guardada});
    guion_.limpiar();
    const Marcado r = marcar(id, true, QString::fromUtf8(c.dada),
                             c.tecleo ? QStringList{QString::fromUtf8(c.tecleo)} : QStringList{});
    EXPECT_EQ(r.marca, CierreBancos::Marca::Hecha);
    EXPECT_TRUE(r.estado);
    EXPECT_EQ(r.preguntas, c.tecleo ? 1 : 0);
    // The caller's variable must come back with the reference that was stored, so that the screen
    // and the row agree. For "  T-9 " both end up trimmed to "T-9".
    EXPECT_EQ(r.referencia, QString::fromUtf8(c.queda));
    EXPECT_EQ(fila(id), QString::fromUtf8(c.queda) + QStringLiteral("|1|ANA|") + ahora_);
  }
}

TEST_P(Cierre, DesmarcarConservaLaReferenciaYUnaFichaCerradaNoCambia) {
  const qint32 previa = jornadaPrevia("CB-1", "0", "7");
  mov({1, "CB-1", "50", true, false, 0, "DEPEFE", "555"});
  mov({2, "CB-1", "7", true, false, previa, "DEPEFE", "556"});
  mov({3, "CB-X", "9", false, false, 0, "DEPEFE", nullptr, "OTRA"});
  // Gives every movement a user and a time first, so that the empty columns after unmarking prove
  // they were cleared and not merely never filled.
  sql("UPDATE MovimientoBancos SET ConciliadoPor = 'LUIS', FechaConciliado = '2026-04-30 10:00:00'");
  const qint32 v = version("CB-1");
  Marcado r = marcar(1, false, QStringLiteral("555"));
  EXPECT_EQ(r.marca, CierreBancos::Marca::Hecha);
  EXPECT_FALSE(r.estado);
  EXPECT_EQ(fila(1), QStringLiteral("555|0||"));
  // A mark or an unmark raises the account's version by one, as a closing does. A closing in
  // progress at another station depends on this to notice that its figures are out of date.
  EXPECT_EQ(version("CB-1"), v + 1);

  // A closed movement, another company's and an unknown one are not
  // touched, and the box shows what they have.
  const QString antes = huella();
  r = marcar(2, false, QStringLiteral("556"));
  EXPECT_EQ(r.marca, CierreBancos::Marca::NoValida);
  // Unmarking was asked for, but the movement is closed and still reconciled, so the box has to
  // come back as true.
  EXPECT_TRUE(r.estado);
  r = marcar(3, true, QStringLiteral("1"));
  EXPECT_EQ(r.marca, CierreBancos::Marca::NoValida);
  EXPECT_FALSE(r.estado);
  EXPECT_EQ(marcar(99, true, QStringLiteral("1")).marca, CierreBancos::Marca::NoValida);
  EXPECT_EQ(huella(), antes);
}

// A mark that could not be written shows what the movement has, not what
// was asked.
TEST_P(Cierre, UnaMarcaFallidaMuestraLoGuardado) {
  mov({1});
  mov({2, "CB-1", "10", true, false, 0, "DEPEFE", "9"});
  // The hook returns false at the chosen step, which makes the marking fail there. The same two
  // movements serve for all the steps, because each failure must leave them as they were.
  for (CierreBancos::Paso p :
       {CierreBancos::Paso::Bloqueo, CierreBancos::Paso::Estampado, CierreBancos::Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(p));
    const QString antes = huella();
    // One movement is asked to be marked and the other to be unmarked. Both must come back with
    // the opposite of the request, which is the state they already had.
    for (const auto& [id, pedido] : {std::pair{1, true}, std::pair{2, false}}) {
      CierreBancos c(db_, sesion_);
      c.AlPaso = [p](CierreBancos::Paso x) { return x != p; };
      bool estado = pedido;
      // Movement 1 has no reference and no prompt is set here, so one is handed over to let the
      // marking reach the steps under test.
      QString ref = QStringLiteral("4");
      EXPECT_EQ(c.ConciliarMovimiento(id, estado, ref, QString()), CierreBancos::Marca::Fallida);
      EXPECT_EQ(estado, !pedido);
    }
    EXPECT_EQ(huella(), antes);
    // A failure must also end its transaction. One left open would swallow the next operation on
    // this connection.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

// Both operations check the permission before anything else is visible to the user. The example
// account has a movement pending, which would normally bring up the confirmation question, so the
// empty message list shows that the closing was refused before asking.
TEST_P(Cierre, SinElPermisoNoSeMarcaNiSeCierra) {
  cuentaDeEjemplo();
  seguridad_->negados.insert(CierreBancos::kPermisoMovimientos);
  const QString antes = huella();
  const Marcado r = marcar(4, true, QStringLiteral("5"));
  EXPECT_EQ(r.marca, CierreBancos::Marca::SinPermiso);
  EXPECT_FALSE(r.estado);
  MensajesIntercalados mensajes;
  EXPECT_EQ(cerrar("CB-1"), CierreBancos::Cierre::SinPermiso);
  EXPECT_EQ(huella(), antes);
  EXPECT_TRUE(mensajes.textos.empty());
}

TEST_P(Cierre, ElCierreSumaExactamenteLoQueEstampa) {
  const qint32 previa = cuentaDeEjemplo();
  const qint32 v = version("CB-1");
  MensajesIntercalados mensajes;
  CierreBancos c(db_, sesion_);
  ASSERT_EQ(cerrar("CB-1", &c), CierreBancos::Cierre::Cerrada);
  ASSERT_EQ(mensajes.textos.size(), 1u);
  // Movement 4 is still unreconciled, so the closing asks before leaving it out.
  EXPECT_EQ(mensajes.textos[0], CierreBancos::TextoConfirmarCierre());
  const qint32 j = c.UltimaJornada().idJornada;
  EXPECT_GT(j, previa);
  // The annulled movement and the unreconciled one stay open.
  EXPECT_EQ(estampados(j), QStringLiteral("1 2"));
  EXPECT_EQ(c.UltimaJornada().Movimientos, 2);
  EXPECT_EQ(c.UltimaJornada().SaldoInicial, M("100"));
  EXPECT_EQ(c.UltimaJornada().SaldoFinal, M("129.5"));
  QSqlQuery q(db());
  // Reads the stored row as well as UltimaJornada, since the balances reported to the caller and
  // those written must be the same.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idCB, Fecha, RealizadoPor, SaldoInicial, SaldoFinal, Valido FROM "
                                    "JornadaBancos WHERE idJornada = %1")
                         .arg(j)) &&
              q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("CB-1"));
  EXPECT_EQ(q.value(1).toDateTime().toString(Qt::ISODate), ahora_);
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("ANA"));
  EXPECT_EQ(Monto::desdeVariant(q.value(3)), M("100"));
  EXPECT_EQ(Monto::desdeVariant(q.value(4)), M("129.5"));
  EXPECT_EQ(q.value(5).toInt(), 1);
  EXPECT_EQ(version("CB-1"), v + 1);
  // Movements 3, 4 and 5 stay open: the annulled one, the unreconciled one and the one of the
  // other account. Movements 1 and 2 now join 6 among the closed.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos WHERE idJornada IS NULL").toInt(), 3);
  EXPECT_EQ(motorCierre().SaldoJornadaAnterior(QStringLiteral("CB-1")), M("129.5"));

  // A closed movement cannot be unmarked any more; the next closing starts
  // where this one ended and takes what was reconciled since.
  EXPECT_EQ(marcar(1, false, QStringLiteral("1")).marca, CierreBancos::Marca::NoValida);
  // This makes movement 4 the only one the second closing can stamp, so its balance goes from
  // 129.5 to 139.5.
  EXPECT_EQ(marcar(4, true, QStringLiteral("77")).marca, CierreBancos::Marca::Hecha);
  mensajes.textos.clear();
  ASSERT_EQ(cerrar("CB-1", &c), CierreBancos::Cierre::Cerrada);
  EXPECT_TRUE(mensajes.textos.empty()) << "nothing left unreconciled but an annulled reconciled movement";
  EXPECT_EQ(estampados(c.UltimaJornada().idJornada), QStringLiteral("4"));
  EXPECT_EQ(c.UltimaJornada().SaldoInicial, M("129.5"));
  EXPECT_EQ(c.UltimaJornada().SaldoFinal, M("139.5"));
}

// A reconciled movement that is annulled is enough for the closing to go ahead, but it is neither
// stamped nor added. The result is a valid closing with no movements and both balances at zero,
// unlike an account with nothing reconciled, which is refused.
TEST_P(Cierre, ElPrimerCierreEmpiezaEnCeroYSoloAnuladosDaUnCierreVacio) {
  mov({1, "CB-2", "30", true, true});
  MensajesIntercalados mensajes;
  CierreBancos c(db_, sesion_);
  ASSERT_EQ(cerrar("CB-2", &c), CierreBancos::Cierre::Cerrada);
  EXPECT_EQ(c.UltimaJornada().SaldoInicial, Monto());
  EXPECT_EQ(c.UltimaJornada().SaldoFinal, Monto());
  EXPECT_EQ(c.UltimaJornada().Movimientos, 0);
  EXPECT_EQ(estampados(c.UltimaJornada().idJornada), QString());
  EXPECT_TRUE(mensajes.textos.empty());
}

TEST_P(Cierre, UnCierreQueNoProcedeNoEscribeNada) {
  cuentaDeEjemplo();
  // An account of the user's own company whose only movement is unreconciled, so the refusal comes
  // from having nothing to close and not from the account.
  sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-3', 'DEF')");
  mov({20, "CB-3", "3"});
  mov({21, "CB-X", "3", true, false, 0, "DEPEFE", nullptr, "OTRA"});
  const struct {
    const char* nombre;
    const char* cuenta;
    int respuesta;
    CierreBancos::Cierre esperado;
    // The start of the one message expected, or null when the refusal must be silent. A blank,
    // foreign or unknown account shows nothing here; the caller learns of it from the result.
    const char* mensaje;
  } casos[] = {
      {"sin cuenta", "  ", vb::Yes, CierreBancos::Cierre::SinCuenta, nullptr},
      {"cuenta de otra compañía", "CB-X", vb::Yes, CierreBancos::Cierre::NoValida, nullptr},
      {"cuenta desconocida", "CB-9", vb::Yes, CierreBancos::Cierre::NoValida, nullptr},
      {"nada conciliado", "CB-3", vb::Yes, CierreBancos::Cierre::SinConciliados,
       "No hay movimientos conciliados a incluir en el cierre"},
      {"no confirmado", "CB-1", vb::No, CierreBancos::Cierre::Cancelada, "Todavía existen movimientos por conciliar"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString antes = huella();
    MensajesIntercalados mensajes;
    mensajes.respuesta = c.respuesta;
    EXPECT_EQ(cerrar(c.cuenta), c.esperado);
    EXPECT_EQ(huella(), antes);
    if (c.mensaje) {
      ASSERT_EQ(mensajes.textos.size(), 1u);
      EXPECT_TRUE(mensajes.textos[0].startsWith(QString::fromUtf8(c.mensaje)));
    } else {
      EXPECT_TRUE(mensajes.textos.empty());
    }
  }
}

TEST_P(Cierre, UnFalloEnCualquierPasoDelCierreNoDejaNada) {
  cuentaDeEjemplo();
  MensajesIntercalados mensajes;
  // Walks the steps by number, from 0 up to Confirmacion. It covers them all only while
  // Confirmacion is the last enumerator and the values have no gaps; a step added after it would
  // go untested.
  for (int p = 0; p <= static_cast<int>(CierreBancos::Paso::Confirmacion); ++p) {
    SCOPED_TRACE(p);
    const QString antes = huella();
    CierreBancos c(db_, sesion_);
    c.AlPaso = [p](CierreBancos::Paso x) { return static_cast<int>(x) != p; };
    EXPECT_EQ(cerrar("CB-1", &c), CierreBancos::Cierre::Fallida);
    // A closing that was rolled back must not be reported: its idJornada stays 0 even when the row
    // had already been inserted before the failure.
    EXPECT_EQ(c.UltimaJornada().idJornada, 0);
    EXPECT_EQ(huella(), antes);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  // The failures left nothing that hinders a later closing. The count of 2 is the earlier closing
  // plus this one, with no remains of the failed attempts.
  ASSERT_EQ(cerrar("CB-1"), CierreBancos::Cierre::Cerrada);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM JornadaBancos").toInt(), 2);
}

// Unlike a step that fails, a killed station runs no rollback of its own. The account is intact
// afterwards only because everything the closing writes sits in one transaction, which the engine
// undoes when the connection is lost.
TEST_P(Cierre, UnaEstacionMuertaAMitadDelCierreNoDejaNadaAMedias) {
  cuentaDeEjemplo();
  for (CierreBancos::Paso donde : {CierreBancos::Paso::Estampado, CierreBancos::Paso::Suma,
                                   CierreBancos::Paso::Validacion, CierreBancos::Paso::Confirmacion}) {
    SCOPED_TRACE(static_cast<int>(donde));
    const QString antes = huella();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      MensajesIntercalados mensajes;
      CierreBancos c(db, sesion_);
      c.AlPaso = [&](CierreBancos::Paso x) {
        if (x == donde) detenerse();
        // The step itself is allowed to go on, so what interrupts the closing is the kill and not
        // a reported failure.
        return true;
      };
      c.CerrarJornada(QStringLiteral("CB-1"), QString());
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(huella(), antes);
  }
  MensajesIntercalados mensajes;
  CierreBancos c(db_, sesion_);
  ASSERT_EQ(cerrar("CB-1", &c), CierreBancos::Cierre::Cerrada);
  EXPECT_EQ(estampados(c.UltimaJornada().idJornada), QStringLiteral("1 2"));
  // The earlier closing and the one just made. A half-made closing that had survived as valid
  // would raise this to 3.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM JornadaBancos WHERE Valido = 1").toInt(), 2);
}

TEST_P(Cierre, DosCierresDeUnaCuentaALaVezSoloUnoEscribe) {
  cuentaDeEjemplo();
  MensajesIntercalados mensajes;
  CierreBancos::Cierre otra{};
  qint32 jornadaOtra = 0;
  // While this station's user thinks the closing over, another station
  // closes the same account to the end.
  mensajes.antes = [&] {
    // The other station works on its own connection and finishes while the question is still open
    // here. That is possible only if this station holds no lock on the account while it waits for
    // the answer.
    EnConexionPropia(base(), [&](clsDB& db) {
      CierreBancos c(db, sesion_);
      otra = c.CerrarJornada(QStringLiteral("CB-1"), QString());
      jornadaOtra = c.UltimaJornada().idJornada;
    });
  };
  const QString antes = huella();
  CierreBancos c(db_, sesion_);
  // The answer was given on figures that no longer hold, so the closing has to notice the change
  // after the question and give up instead of stamping.
  EXPECT_EQ(cerrar("CB-1", &c), CierreBancos::Cierre::Conflicto);
  EXPECT_EQ(otra, CierreBancos::Cierre::Cerrada);
  EXPECT_EQ(c.UltimaJornada().idJornada, 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM JornadaBancos").toInt(), 2);
  EXPECT_EQ(estampados(jornadaOtra), QStringLiteral("1 2"));
  EXPECT_EQ(mensajes.textos.back(), CierreBancos::TextoConflicto());
  // Exactly one of the two closings raised the version, from 0 to 1; the one that gave up did not
  // touch it.
  EXPECT_EQ(version("CB-1"), 1);
  EXPECT_NE(huella(), antes);
}

// A conflict does not need a second closing: one mark on the account is enough. Movement 4 was
// pending when the question was put, and carrying on would close figures other than those the user
// was asked about.
TEST_P(Cierre, UnaMarcaMientrasSePiensaElCierreLoDetiene) {
  cuentaDeEjemplo();
  MensajesIntercalados mensajes;
  CierreBancos::Marca otra{};
  mensajes.antes = [&] {
    EnConexionPropia(base(), [&](clsDB& db) {
      CierreBancos c(db, sesion_);
      bool estado = true;
      QString ref = QStringLiteral("4444");
      otra = c.ConciliarMovimiento(4, estado, ref, QString());
    });
  };
  EXPECT_EQ(cerrar("CB-1"), CierreBancos::Cierre::Conflicto);
  EXPECT_EQ(otra, CierreBancos::Marca::Hecha);
  // The mark stands; the closing wrote nothing.
  EXPECT_EQ(fila(4), QStringLiteral("4444|1|ANA|") + ahora_);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM JornadaBancos").toInt(), 1);
  // All five movements outside the earlier closing are still open, the newly marked one among
  // them.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos WHERE idJornada IS NULL").toInt(), 5);
}

// The movement passes the first check while it is open and is closed by the time the mark is
// written. The write therefore has to test again that it is open, and the result is SinCambio and
// not the NoValida given when it was closed from the start.
TEST_P(Cierre, UnaMarcaQueLlegaTrasElCierreNoEscribe) {
  cuentaDeEjemplo();
  // Movement 1 is reconciled with no reference; while this station's user
  // types one, another station closes the account and takes it.
  sql("UPDATE MovimientoBancos SET Documento = NULL WHERE idMovimiento = 1");
  CierreBancos::Cierre otra{};
  CierreBancos c(db_, sesion_);
  c.PedirReferencia = [&](QString& r, const QString&) {
    EnConexionPropia(base(), [&](clsDB& db) {
      // The other station needs its own message catcher, because movement 4 is pending and its
      // closing asks for confirmation.
      MensajesIntercalados mensajes;
      otra = CierreBancos(db, sesion_).CerrarJornada(QStringLiteral("CB-1"), QString());
    });
    r = QStringLiteral("9090");
    return true;
  };
  bool estado = true;
  QString ref;
  EXPECT_EQ(c.ConciliarMovimiento(1, estado, ref, QString()), CierreBancos::Marca::SinCambio);
  EXPECT_FALSE(estado);
  EXPECT_EQ(otra, CierreBancos::Cierre::Cerrada);
  // The typed 9090 must not reach the row: the reference of a movement that is already closed
  // stays NULL, read here as empty text.
  EXPECT_EQ(valor("SELECT Documento FROM MovimientoBancos WHERE idMovimiento = 1").toString(), QString());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoBancos WHERE idMovimiento = 1 AND idJornada IS NOT NULL").toInt(), 1);
}

TEST_P(Cierre, LosSaldosDelPeriodoAbiertoNoCuentanLoAnulado) {
  cuentaDeEjemplo();
  jornadaPrevia("CB-2", "0", "40");
  mov({30, "CB-X", "3", false, false, 0, "DEPEFE", nullptr, "OTRA"});
  // Fills both balance columns with 1, a value none of the expected results has, so that rows the
  // calculation skipped can be told from rows it wrote.
  sql("UPDATE MovimientoBancos SET SI = 1, SF = 1");
  // Unlike a closing, this calculation counts unreconciled movements too. The annulled movement 3
  // adds nothing to the sum but still receives its account's balances, and CB-2 is worked out
  // separately as 40 + 5 = 45.
  ASSERT_TRUE(motorCierre().PrepararSaldosJornadaAbierta());
  const struct {
    qint32 id;
    const char* si;
    const char* sf;
  } esperados[] = {
      // 100 + 50 - 20.5 + 10, the annulled 30 left out.
      {1, "100", "139.5"},
      {3, "100", "139.5"},
      {4, "100", "139.5"},
      {5, "40", "45"},
  };
  for (const auto& e : esperados) {
    SCOPED_TRACE(e.id);
    EXPECT_EQ(
        Monto::desdeVariant(valor(QStringLiteral("SELECT SI FROM MovimientoBancos WHERE idMovimiento = %1").arg(e.id))),
        M(e.si));
    EXPECT_EQ(
        Monto::desdeVariant(valor(QStringLiteral("SELECT SF FROM MovimientoBancos WHERE idMovimiento = %1").arg(e.id))),
        M(e.sf));
  }
  // Closed movements and other companies' keep what they had.
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT SI FROM MovimientoBancos WHERE idMovimiento = 6")), Monto(1));
  EXPECT_EQ(Monto::desdeVariant(valor("SELECT SF FROM MovimientoBancos WHERE idMovimiento = 30")), Monto(1));
}

TEST_P(Cierre, LaConsultaDeJornadasOfreceSoloLasValidasDeLaCuenta) {
  jornadaPrevia("CB-1", "0", "10");
  jornadaPrevia("CB-1", "10", "20", false);
  jornadaPrevia("CB-2", "0", "30");
  // This closing gets id 4 and is the newest valid one of CB-1. Ids 2 and 3 are the unfinished one
  // and the one of CB-2, which is why the expected lists hold only 4 and 1, newest first.
  sql("INSERT INTO JornadaBancos (idCB, Fecha, RealizadoPor, SaldoInicial, SaldoFinal, Valido) VALUES ('CB-1', "
      "'2026-04-20 08:00:00', 'LUIS', 10, 25, 1)");
  for (bool soloUltima : {false, true}) {
    QSqlQuery q(db());
    // The query text is run directly, so its column order matters: column 1 is the closing's id
    // and column 5 its final balance, compared with four decimals.
    ASSERT_TRUE(q.exec(motorCierre().ConsultaJornadas(QStringLiteral("CB-1"), soloUltima)));
    QStringList filas;
    while (q.next())
      filas << q.value(1).toString() + QLatin1Char('=') + Monto::desdeVariant(q.value(5))->toStringFijo();
    EXPECT_EQ(filas.join(QLatin1Char(' ')),
              soloUltima ? QStringLiteral("4=25.0000") : QStringLiteral("4=25.0000 1=10.0000"));
  }
  // The user chooses among them in the search window; a cancel gives none.
  BusquedaDePrueba busqueda(&db_);
  busqueda.filaElegida = 1;
  EXPECT_EQ(motorCierre().ElegirJornada(QStringLiteral("CB-1"), false), QStringLiteral("1"));
  EXPECT_EQ(busqueda.peticiones.back().LimiteRegistro, 2500);
  EXPECT_EQ(busqueda.peticiones.back().TamanoColumna, QStringLiteral("-!--"));
  // With only the latest closing on offer the choice is 4, although filaElegida has not changed
  // since the call above that gave 1.
  EXPECT_EQ(motorCierre().ElegirJornada(QStringLiteral("CB-1"), true), QStringLiteral("4"));
  busqueda.filaElegida = -1;
  EXPECT_EQ(motorCierre().ElegirJornada(QStringLiteral("CB-1"), false), QString());
  EXPECT_EQ(motorCierre().ElegirJornada(QStringLiteral("CB-9"), false), QString());
  // A code from outside stays a value.
  QSqlQuery q(db());
  // If the quote inside the code ended the literal, the OR condition would let rows through. Kept
  // as a value it matches no account, so the query is valid and empty.
  EXPECT_TRUE(q.exec(motorCierre().ConsultaJornadas(QStringLiteral("X' OR '1'='1"), false)));
  EXPECT_FALSE(q.next());
}

}  // namespace

// Instantiates the parameterized tests for each engine; a TEST_P body does not run without an
// instantiation.
VELMORA_EN_CADA_MOTOR(Cierre);
