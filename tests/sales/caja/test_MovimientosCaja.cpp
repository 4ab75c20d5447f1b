// Writing cash movements, the amount paid for a sale and the bank reference
// check, with two stations at once and a station lost mid-transaction, on
// each engine.
#include <gtest/gtest.h>

#include <set>

#include "EstacionEnHilo.h"
#include "FixtureCaja.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "caja/IVentanasCaja.h"
#include "caja/MovimientosCaja.h"

namespace {

// The banks' windows: note what they were shown and answer as scripted.
class VentanasCajaGrabadas : public IVentanasCaja {
 public:
  // The answer to every confirmation. While it is true, the check passes for a found reference as
  // well as for a free one, so tests tell the two apart by what was shown.
  bool continuar = true;
  // One entry per question, holding the whole list of matches. Its size counts the questions, and
  // it grows until a test clears it.
  std::vector<std::vector<MovimientoBanco>> mostrados;
  std::vector<std::pair<qint32, Monto>> pagos;
  bool ConfirmarReferenciaDuplicada(QWidget*, const QString&, const std::vector<MovimientoBanco>& e) override {
    mostrados.push_back(e);
    return continuar;
  }
  void MostrarPlanillaDeposito(QWidget*) override {}
  void MostrarPagosVenta(qint32 idVenta, const Monto& total) override { pagos.emplace_back(idVenta, total); }
};

class MovimientosCajaPrueba : public PruebaCaja {
 protected:
  // A skip or fatal failure in the base only leaves the base's own SetUp, so it is checked again
  // before the boxes are opened.
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    abrirCajas();
  }
  // The window a test lends is a local of its body and is already destroyed by now, so its
  // registration must not outlive the test, even one cut short by an assertion.
  void TearDown() override {
    RegistroServicios::Retirar<IVentanasCaja>();
    PruebaCaja::TearDown();
  }
  // Each call builds a new object over the same connection, session and cache, so whatever one
  // call leaves for the next is in those or in the database.
  MovimientosCaja movs() { return MovimientosCaja(db_, sesion_, cache_); }
  // The column name goes into the SQL as it stands, so pass only a literal name.
  QVariant columna(const char* c, qint32 id) {
    return valor(QStringLiteral("SELECT %1 FROM MovimientoCaja WHERE idMovimiento = %2").arg(QLatin1String(c)).arg(id));
  }
  // Takes the highest id as the newest row, which holds while no other station is writing. On an
  // empty table MAX is NULL and this gives 0.
  qint32 ultimo() { return valor("SELECT MAX(idMovimiento) FROM MovimientoCaja").toInt(); }
  // The banks' movements start empty.
  void bancos() { sql("DELETE FROM MovimientoBancos"); }
  // Ids are given by the caller so that expected results can name rows. Every row has the same
  // date, so among these rows only the id can tell newer from older.
  void banco(int id, const QString& documento, const char* compania = "DEF") {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO MovimientoBancos (idMovimiento, idCB, idOperacionBanco, Documento, Fecha, "
                             "Monto, idCompania) VALUES (?, 'CB-1', 'DEPCHQ', ?, '2026-05-01 08:00:00', -12.5, ?)"));
    q.addBindValue(id);
    q.addBindValue(documento);
    q.addBindValue(QString::fromLatin1(compania));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
};

TEST_P(MovimientosCajaPrueba, UnMovimientoLlevaLaCajaDeLaEstacionYNuloDondeNoSeDioNada) {
  lote_ = 7;
  // Empty texts and a bank movement of 0 mean "not given" and end as NULL, while an empty box
  // falls back to the station's C1. The amount is passed already negative and must come back as
  // -250: the entry flag does not change its sign.
  ASSERT_TRUE(movs().AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), false, QStringLiteral("BCODEP"),
                                           -Monto(250), QString(), 0, QString()));
  const qint32 a = ultimo();
  EXPECT_EQ(columna("idCaja", a).toString(), QStringLiteral("C1"));
  EXPECT_TRUE(columna("idPuntoVenta", a).isNull());
  EXPECT_TRUE(columna("InfoAdic", a).isNull());
  EXPECT_TRUE(columna("idMovimientoBanco", a).isNull());
  EXPECT_EQ(columna("Entrada", a).toInt(), 0);
  // Compared as an optional, so an unreadable column fails the check instead of being
  // dereferenced.
  EXPECT_EQ(Monto::desdeVariant(columna("Monto", a)), std::optional<Monto>(-Monto(250)));
  EXPECT_EQ(columna("idCompania", a).toString(), QStringLiteral("DEF"));
  EXPECT_EQ(columna("idSedeCompania", a).toString(), QStringLiteral("DEF"));
  EXPECT_EQ(columna("RealizadoPor", a).toString(), QStringLiteral("CAJERO"));
  // The date comes from the fixture's clock, not the machine's, which is what makes an exact
  // comparison possible.
  EXPECT_EQ(columna("Fecha", a).toDateTime(), reloj_);

  // A given box, point, bank movement and text, quotes and backslashes
  // stored as typed; the open lot is the same for both rows.
  const QString texto = QStringLiteral("TRANS HACIA C2 'x' \\ \"y\"");
  ASSERT_TRUE(movs().AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), texto, true, QStringLiteral("TRCENT"),
                                           Monto(5), QStringLiteral("PTO-1"), 31, QStringLiteral("C2")));
  const qint32 b = ultimo();
  EXPECT_EQ(columna("idCaja", b).toString(), QStringLiteral("C2"));
  EXPECT_EQ(columna("InfoAdic", b).toString(), texto);
  EXPECT_EQ(columna("idPuntoVenta", b).toString(), QStringLiteral("PTO-1"));
  EXPECT_EQ(columna("idMovimientoBanco", b).toInt(), 31);
  EXPECT_EQ(columna("Entrada", b).toInt(), 1);
  EXPECT_EQ(columna("idLoteTransporte", a).toInt(), 7);
  EXPECT_EQ(columna("idLoteTransporte", b).toInt(), 7);

  // Without an exchange client there is no lot.
  lote_ = 0;
  ASSERT_TRUE(movs().AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QStringLiteral("SOBRANTE"),
                                           Monto(1), QString(), 0, QString()));
  EXPECT_TRUE(columna("idLoteTransporte", ultimo()).isNull());

  // A statement that fails is refused, and nothing is written.
  const qint32 antes = cuenta(QStringLiteral("MovimientoCaja"));
  // Queued before the call, because the refusal needs its answer ready when it happens.
  guion_.responder(vb::OK);
  EXPECT_FALSE(movs().AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QStringLiteral("NOEXISTE"),
                                            Monto(1), QString(), 0, QString()))
      << "a movement of a kind that does not exist was stored";
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), antes);
}

TEST_P(MovimientosCajaPrueba, LoPagadoDeUnaVentaEsLaSumaConSignoDeSusMovimientos) {
  // Starts at 99 so that the zero below can only have been written by the call. A sale with no
  // movements is a success with nothing paid, not an error.
  Monto pagado(99);
  ASSERT_TRUE(movs().MontoPagadoVenta(41, pagado));
  EXPECT_TRUE(pagado.esCero());
  sql("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, Monto) VALUES ('C1', NULL, 41, 150)");
  sql("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, Monto) VALUES ('C1', NULL, 41, -30)");
  // Belongs to another sale: the sum for 41 is 150 - 30 = 120, and would be 1120 if this row were
  // counted.
  sql("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, Monto) VALUES ('C1', NULL, 42, 1000)");
  ASSERT_TRUE(movs().MontoPagadoVenta(41, pagado));
  EXPECT_EQ(pagado, Monto(120));

  // The payments window opens only for a sale its movements do not cover.
  VentanasCajaGrabadas ventanas;
  PrestarServicio<IVentanasCaja>(&ventanas);
  // Paid 120 of 120 is covered, so no window opens; with a total of 200 there are 80 left and it
  // opens once.
  movs().MostrarFormaDePagoVenta(41, Monto(120));
  EXPECT_TRUE(ventanas.pagos.empty());
  movs().MostrarFormaDePagoVenta(41, Monto(200));
  ASSERT_EQ(ventanas.pagos.size(), 1u);
  EXPECT_EQ(ventanas.pagos[0].first, 41);

  // Makes the query itself fail. It comes last because nothing after it can read the table.
  sql("DROP TABLE MovimientoCaja");
  // A leftover amount shows that a failed read also clears the result, so a caller that ignores
  // the return value does not see the old 5.
  pagado = Monto(5);
  EXPECT_FALSE(movs().MontoPagadoVenta(41, pagado));
  EXPECT_TRUE(pagado.esCero());
}

TEST_P(MovimientosCajaPrueba, UnaReferenciaSeBuscaAlFinalDelDocumentoYSusComodinesSonLetras) {
  VentanasCajaGrabadas ventanas;
  PrestarServicio<IVentanasCaja>(&ventanas);
  EXPECT_TRUE(movs().VerificarReferenciaBancariaDuplicada(nullptr, QStringLiteral("R57")))
      << "with no bank movement a reference is free";
  bancos();
  banco(1, QStringLiteral("CH-R57"));
  banco(2, QStringLiteral("R571"));
  // Rows 3 to 9 hold near pairs: were % or _ taken as wildcards, "%Y" would also find X-ZY and
  // "_B" would also find A-QB. Likewise a backslash lost as an escape would let "\R" reach C:XR.
  banco(3, QStringLiteral("X-%Y"));
  banco(4, QStringLiteral("X-ZY"));
  banco(5, QStringLiteral("A-_B"));
  banco(6, QStringLiteral("A-QB"));
  banco(7, QStringLiteral("O-'R!"));
  banco(8, QStringLiteral("C:\\R"));
  banco(9, QStringLiteral("C:XR"));
  banco(12, QStringLiteral("N-!"));
  // A longer number that ends the same is another reference.
  banco(13, QStringLiteral("TR-88001"));
  // Another company's movements are none of this one's business.
  banco(10, QStringLiteral("CH-R57"), "OTRA");
  banco(11, QStringLiteral("SOLO-OTRA"), "OTRA");
  struct Caso {
    const char* referencia;
    std::vector<qint32> encontrados;
  };
  // A match must end the document and not continue a longer word or number: "R57" finds CH-R57,
  // but "001" does not find TR-88001 because a digit precedes it. For the same reason "!" finds
  // only N-! and not O-'R!, where an R comes before it.
  const Caso casos[] = {{"R57", {1}},  {"R571", {2}}, {"%Y", {3}},     {"_B", {5}}, {"'R!", {7}},
                        {"\\R", {8}},  {"NADA", {}},  {"57'; --", {}}, {"!", {12}},
                        {"SOLO-OTRA", {}}, {"001", {}}, {"88001", {13}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.referencia);
    // The recorder accumulates, so without this a case would see the lists of earlier ones.
    ventanas.mostrados.clear();
    EXPECT_TRUE(movs().VerificarReferenciaBancariaDuplicada(nullptr, QString::fromUtf8(c.referencia)));
    if (c.encontrados.empty()) {
      EXPECT_TRUE(ventanas.mostrados.empty());
      continue;
    }
    // Fatal because the next lines index the first list; it ends the whole test, not just this
    // case.
    ASSERT_EQ(ventanas.mostrados.size(), 1u);
    std::vector<qint32> ids;
    for (const auto& m : ventanas.mostrados[0]) ids.push_back(m.idMovimiento);
    EXPECT_EQ(ids, c.encontrados);
  }
  // From here the user says no, and that answer becomes the result of the check.
  ventanas.continuar = false;
  EXPECT_FALSE(movs().VerificarReferenciaBancariaDuplicada(nullptr, QStringLiteral("R57")));

  // Found 25 times: the 20 newest are shown, newest first.
  for (int i = 0; i < 25; ++i) banco(100 + i, QStringLiteral("DEP-%1-Z9").arg(i));
  ventanas.mostrados.clear();
  EXPECT_FALSE(movs().VerificarReferenciaBancariaDuplicada(nullptr, QStringLiteral("Z9")));
  ASSERT_EQ(ventanas.mostrados.size(), 1u);
  ASSERT_EQ(ventanas.mostrados[0].size(), 20u);
  EXPECT_EQ(ventanas.mostrados[0].front().idMovimiento, 124);
  EXPECT_EQ(ventanas.mostrados[0].back().idMovimiento, 105);

  // Nobody can confirm a found reference: it is refused, and said so.
  RegistroServicios::Retirar<IVentanasCaja>();
  guion_.responder(vb::OK);
  EXPECT_FALSE(movs().VerificarReferenciaBancariaDuplicada(nullptr, QStringLiteral("R57")));
  // A free reference still passes without the window, which is needed only when something was
  // found.
  EXPECT_TRUE(movs().VerificarReferenciaBancariaDuplicada(nullptr, QStringLiteral("NADA")));
}

TEST_P(MovimientosCajaPrueba, DosEstacionesALaVezGuardanCadaUnaSusMovimientosYUnaPerdidaNoDejaNada) {
  constexpr int kPorEstacion = 30;
  // One slot per station: each thread writes only its own, so they share no string.
  QString errores[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& d) {
    // A copy, since changing the user in the fixture's session would alter what the other thread
    // is reading.
    SesionCaja s = sesion_;
    s.usuario = QStringLiteral("CAJERO%1").arg(i);
    MovimientosCaja m(d, s, cache_);
    for (int k = 0; k < kPorEstacion && errores[i].isEmpty(); ++k) {
      // One transaction per movement, so the two stations can interleave. The || chain stops at
      // the first step that fails, so nothing is committed after a failed insert.
      if (!d.vBeginTrans() ||
          !m.AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QString(), Monto(1),
                                   QString(), 0, QStringLiteral("C%1").arg(i + 1)) ||
          !d.vCommitTrans(false)) {
        // The error is read before the rollback, which could replace it; a text in the slot also
        // ends this station's loop.
        errores[i] = d.UltimoError().text();
        d.vRollBackTrans();
      }
    }
  });
  EXPECT_TRUE(errores[0].isEmpty()) << errores[0].toStdString();
  EXPECT_TRUE(errores[1].isEmpty()) << errores[1].toStdString();
  EXPECT_EQ(valor("SELECT COUNT(DISTINCT idMovimiento) FROM MovimientoCaja").toInt(), 2 * kPorEstacion);
  // Station 0 writes to box C1 as CAJERO0, so 30 rows with both values show that neither box nor
  // user crossed over from the other station.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja = 'C1' AND RealizadoPor = 'CAJERO0'").toInt(),
            kPorEstacion);

  // A station that dies with its transaction open leaves no movement, and
  // what it held does not stop the next writer.
  EnConexionPropia(base(), [&](clsDB& d) {
    ASSERT_TRUE(d.vBeginTrans());
    ASSERT_TRUE(MovimientosCaja(d, sesion_, cache_)
                    .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QString(),
                                           Monto(9), QString(), 0, QString()));
  });
  // A fatal assertion inside the lambda leaves only the lambda, so the test has to stop here
  // itself.
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), 2 * kPorEstacion);
  // Written from the fixture's own connection: a lock left by the lost station would make this
  // fail or wait.
  ASSERT_TRUE(movs().AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QString(),
                                           Monto(2), QString(), 0, QString()));
  EXPECT_EQ(cuenta(QStringLiteral("MovimientoCaja")), 2 * kPorEstacion + 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(MovimientosCajaPrueba);
