// A commission payment: the rows it links, its amount read back from them
// and the one staff-account movement it writes; what it refuses; a failure
// or a killed station at each of its steps leaving all of it or none; two
// stations paying the same lines.
#include "ValoresReporte.h"
#include "PruebaPagos.h"

#include <atomic>

namespace {

// Adds nothing to the fixture; the class gives these tests a name of their own to be run on each
// engine.
class PagoComisiones : public PruebaPagos {};

using R = AlmacenPagosComisiones::Resultado;

// Two lines of 12.50 and 7.50 and a bonus of 2 x 5.00: one payment holding
// the three, one movement of 30 on F's account.
TEST_P(PagoComisiones, UnPagoVinculaSusRenglonesYAsientaUnMovimiento) {
  auto a = almacen();
  qint32 id = 0;
  Monto monto;
  QString motivo;
  ASSERT_EQ(a.Validar(QStringLiteral("F"), {fila("F", 0), fila("F", 1)}, {bonoF_}, id, monto, motivo), R::Hecho)
      << motivo.toStdString();
  EXPECT_GT(id, 0);
  // 12.50 + 7.50 + 2 x 5.00 = 30.
  EXPECT_EQ(monto, Monto(30));
  EXPECT_EQ(pagoDe(fila("F", 0)), id);
  EXPECT_EQ(pagoDe(fila("F", 1)), id);
  EXPECT_EQ(pagoDeBono(bonoF_), id);
  // Counted over the whole table, so a link written by mistake on F's pending instalment or on a
  // row of P or T would show.
  EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetallePersonal WHERE idPagoComision IS NOT NULL")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("BonificacionesPersonal WHERE idPagoComision IS NOT NULL")), 1);
  // The payment's number appears three times: as the origin's code, as the payment link and inside
  // the concept. The amount is a debit of 30 with no credit, and Monto and MontoBruto carry it
  // negative.
  EXPECT_EQ(movimientos(), QStringList{norma(QStringLiteral("PERSONAL|F|P.COMSERV|%1|%1|30|0|-30|-30|COMISION SERVICIO "
                                                            "%1|1")
                                                 .arg(id))});
  // Dated by the session's server clock.
  const QDateTime ahora(QDate(2026, 5, 4), QTime(10, 15));
  // The fixture's session has a fixed clock, so the date and the due date can be compared exactly.
  EXPECT_EQ(clsRecordset::FechaHoraDe(valor(QStringLiteral("SELECT Fecha FROM MovimientoCuenta"))), ahora);
  EXPECT_EQ(clsRecordset::FechaHoraDe(valor(QStringLiteral("SELECT Vencimiento FROM MovimientoCuenta"))), ahora);
  EXPECT_EQ(leer(QStringLiteral("SELECT RealizadoPor, idCompania FROM MovimientoCuenta")), QStringList{"ANA|DEF"});
  EXPECT_EQ(leer(QStringLiteral("SELECT idCompania, idPersonal FROM PagosComisiones")), QStringList{"DEF|F"});
  // The database dates the payment.
  EXPECT_EQ(cuantos(QStringLiteral("PagosComisiones WHERE FechaCreacion IS NOT NULL")), 1);

  // What the payment holds, as the window and the receipt read it.
  Monto comision, bonos;
  // The same 30 split by kind: 20 from the two lines and 10 from the bonus.
  ASSERT_TRUE(a.MontosComision(id, comision, bonos));
  EXPECT_EQ(comision, Monto(20));
  EXPECT_EQ(bonos, Monto(10));
  QList<LineaPagoComision> lineas;
  ASSERT_TRUE(a.LineasComision(QStringLiteral("F"), id, lineas));
  ASSERT_EQ(lineas.size(), 2);
  EXPECT_EQ(lineas[0].idOrdenServicioDetallePersonal, fila("F", 0));
  EXPECT_EQ(lineas[1].idOrdenServicioDetallePersonal, fila("F", 1));
  QList<BonificacionPagoComision> b;
  ASSERT_TRUE(a.Bonificaciones(QStringLiteral("F"), id, b));
  ASSERT_EQ(b.size(), 1);
  EXPECT_EQ(b[0].Total, Monto(10));
  std::optional<PagoComision> pago;
  ASSERT_TRUE(a.LeerPago(id, pago));
  ASSERT_TRUE(pago.has_value());
  EXPECT_EQ(pago->idPersonal, QStringLiteral("F"));
  EXPECT_EQ(pago->Nombre, QStringLiteral("SERVIDOR F"));
  EXPECT_TRUE(pago->FechaCreacion.isValid());
  // Nothing of it is left to pay.
  ASSERT_TRUE(a.LineasComision(QStringLiteral("F"), 0, lineas));
  EXPECT_TRUE(lineas.isEmpty());
  ASSERT_TRUE(a.Bonificaciones(QStringLiteral("F"), 0, b));
  EXPECT_TRUE(b.isEmpty());
  // A payment that doesn't exist is a successful read with no value, which callers can tell from a
  // failed one. pago held the earlier payment, so the call must also clear it.
  ASSERT_TRUE(a.LeerPago(id + 100, pago));
  EXPECT_FALSE(pago.has_value());
}

// What each selection pays, or why it is refused with nothing written.
TEST_P(PagoComisiones, CadaSeleccionPagaLoQueTieneOSeRechaza) {
  // Names for the staff rows, turned into ids in the loop: the letter is the person and the digit
  // the instalment. INVALIDO is F's row on the order that is not valid.
  enum Fila { F0, F1, F2, P0, INVALIDO };
  // Rows that can't be paid are dropped and the rest is paid: with instalment 0 already linked to
  // 999, the payment goes through for 7.5. A total of zero still makes a payment that holds its
  // line, but writes no movement. A total below zero is refused: -15 + 7.5 = -7.5. When every
  // chosen row is dropped the answer is NadaQuePagar, while an empty selection gives SinRenglones.
  const struct {
    const char* nombre;
    const char* persona;
    std::vector<Fila> filas;
    bool bonoF, bonoOtra;
    const char* antes;  // SQL run first ("" none)
    R resultado;
    const char* monto;  // the payment's amount; "" no movement
    int vinculadas;     // staff rows and bonuses the payment holds
  } casos[] = {
      {"the bonus alone", "F", {}, true, false, "", R::Hecho, "10", 1},
      {"a line of no commission", "F", {F0}, false, false,
       "UPDATE OrdenServiciosDetallePersonal SET MontoCalculado = 0 WHERE idPersonal = 'F'", R::Hecho, "", 1},
      {"the pending instalment alone", "F", {F2}, false, false, "", R::NadaQuePagar, "", 0},
      {"another person's line", "F", {P0}, false, false, "", R::NadaQuePagar, "", 0},
      {"a line of an order that is not valid", "F", {INVALIDO}, false, false, "", R::NadaQuePagar, "", 0},
      {"a bonus of another company", "F", {}, false, true, "", R::NadaQuePagar, "", 0},
      {"lines paid meanwhile", "F", {F0, F1}, false, false,
       "UPDATE OrdenServiciosDetallePersonal SET idPagoComision = 999 WHERE idPersonal = 'F'", R::NadaQuePagar, "", 0},
      {"one line paid meanwhile", "F", {F0, F1}, false, false,
       "UPDATE OrdenServiciosDetallePersonal SET idPagoComision = 999 WHERE idPersonal = 'F' AND idCuota = 0", R::Hecho,
       "7.5", 1},
      {"lines adding up below zero", "F", {F0, F1}, false, false,
       "UPDATE OrdenServiciosDetallePersonal SET MontoCalculado = -15 WHERE idPersonal = 'F' AND idCuota = 0",
       R::MontoNegativo, "", 0},
      {"nothing ticked", "F", {}, false, false, "", R::SinRenglones, "", 0},
      {"no staff code", " ", {F0}, false, false, "", R::SinPersonal, "", 0},
      {"an unknown person", "NADIE", {F0}, false, false, "", R::SinPersonal, "", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case starts with nothing linked and an empty account. Earlier payments stay in their
    // table, so the check below counts one more than before instead of exactly one.
    sql(QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET idPagoComision = NULL"));
    sql(QStringLiteral("UPDATE BonificacionesPersonal SET idPagoComision = NULL"));
    sql(QStringLiteral("DELETE FROM MovimientoCuenta"));
    // Some cases change the amounts of F's rows, so both are put back before the next one.
    comision("F", 0, "12.5");
    comision("F", 1, "7.5");
    if (*c.antes) sql(QString::fromLatin1(c.antes));
    const int pagos = cuantos(QStringLiteral("PagosComisiones"));
    // Taken after the case's own SQL, so that a refusal is compared with the state that Validar
    // actually found.
    const QString antes = huellaPagos();
    QList<qint32> filas;
    // Resolved on each pass through fila; only the row of the order that is not valid needs its
    // line given.
    for (const Fila f : c.filas)
      filas << (f == F0 ? fila("F", 0) : f == F1 ? fila("F", 1) : f == F2 ? fila("F", 2) : f == P0 ? fila("P", 0)
                                                                                                  : fila("F", 0, invalido_));
    QList<qint32> bonos;
    if (c.bonoF) bonos << bonoF_;
    if (c.bonoOtra) bonos << bonoOtra_;
    auto a = almacen();
    qint32 id = 0;
    Monto monto;
    QString motivo;
    EXPECT_EQ(a.Validar(QString::fromLatin1(c.persona), filas, bonos, id, monto, motivo), c.resultado)
        << motivo.toStdString();
    if (c.resultado != R::Hecho) {
      EXPECT_FALSE(motivo.isEmpty());
      // A refused payment must not hand back a number, since nothing is stored under it.
      EXPECT_EQ(id, 0);
      EXPECT_EQ(huellaPagos(), antes);
      continue;
    }
    EXPECT_EQ(cuantos(QStringLiteral("PagosComisiones")), pagos + 1);
    // Staff rows and bonuses are added together because a case states one count for both.
    EXPECT_EQ(cuantos(QStringLiteral("OrdenServiciosDetallePersonal WHERE idPagoComision = %1").arg(id)) +
                  cuantos(QStringLiteral("BonificacionesPersonal WHERE idPagoComision = %1").arg(id)),
              c.vinculadas);
    if (*c.monto) {
      EXPECT_EQ(monto, *Monto::leerInvariante(QString::fromLatin1(c.monto)));
      // For 7.5 the row reads 7.5|-7.5: the debit is positive and the movement's amount negative.
      EXPECT_EQ(leer(QStringLiteral("SELECT Debe, Monto FROM MovimientoCuenta WHERE idPagoComision = %1").arg(id)),
                QStringList{norma(QStringLiteral("%1|-%1").arg(QLatin1String(c.monto)))});
    } else {
      EXPECT_TRUE(monto.esCero());
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta")), 0);
    }
  }
}

// A failure at any step, the ledger's own included, leaves no payment, no
// link and no movement, and says why.
TEST_P(PagoComisiones, UnFalloEnCualquierPasoNoDejaNada) {
  // One snapshot serves every pass, because each failure has to leave the tables exactly as they
  // were.
  const QString antes = huellaPagos();
  for (const char* paso : AlmacenPagosComisiones::kPasosValidacion) {
    SCOPED_TRACE(paso);
    // A new store on each pass, so the hook of one step doesn't carry over to the next.
    auto a = almacen();
    // The store calls the hook with the name of each step; true lets it go on and false makes that
    // step fail.
    a.Fallar = [&](const char* p) { return QLatin1String(p) != QLatin1String(paso); };
    qint32 id = 0;
    Monto monto;
    QString motivo;
    EXPECT_EQ(a.Validar(QStringLiteral("F"), {fila("F", 0), fila("F", 1)}, {bonoF_}, id, monto, motivo), R::Fallido);
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_EQ(id, 0);
    EXPECT_EQ(huellaPagos(), antes);
  }
  // The ledger refuses the movement.
  if (motor() == MotorPrueba::SQLite)
    sql(QStringLiteral("CREATE TRIGGER NoMovimientos BEFORE INSERT ON MovimientoCuenta BEGIN SELECT RAISE(ABORT, "
                       "'sin movimientos'); END"));
  else
    sql(QStringLiteral("CREATE TRIGGER NoMovimientos BEFORE INSERT ON MovimientoCuenta FOR EACH ROW SIGNAL SQLSTATE "
                       "'45000' SET MESSAGE_TEXT = 'sin movimientos'"));
  // No hook this time: the error comes from the database itself and has to end in the same clean
  // refusal.
  auto a = almacen();
  qint32 id = 0;
  Monto monto;
  QString motivo;
  EXPECT_EQ(a.Validar(QStringLiteral("F"), {fila("F", 0), fila("F", 1)}, {bonoF_}, id, monto, motivo), R::Fallido);
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_EQ(huellaPagos(), antes);
  // Dropped before the last attempt, which uses the same store: a failed payment must leave both
  // it and the connection fit for another.
  sql(QStringLiteral("DROP TRIGGER NoMovimientos"));
  // Then it pays.
  EXPECT_EQ(a.Validar(QStringLiteral("F"), {fila("F", 0), fila("F", 1)}, {bonoF_}, id, monto, motivo), R::Hecho)
      << motivo.toStdString();
  EXPECT_EQ(monto, Monto(30));
}

// A station killed (kill -9) at any step of a payment leaves the payment,
// its links and its movement all stored or none of them.
TEST_P(PagoComisiones, UnaEstacionMuertaAMitadDelPagoDejaTodoONada) {
  // The steps come from the store's own list, so a step added there is tried here as well.
  std::vector<const char*> pasos(std::begin(AlmacenPagosComisiones::kPasosValidacion),
                                 std::end(AlmacenPagosComisiones::kPasosValidacion));
  // The null entry must stay last. Its pass really pays the lines, and a pass after it would find
  // nothing left to pay.
  pasos.push_back(nullptr);  // after the commit
  const QString antes = huellaPagos();
  // Read before any station starts, on the test's own connection.
  const QList<qint32> filas{fila("F", 0), fila("F", 1)};
  for (const char* paso : pasos) {
    SCOPED_TRACE(paso ? paso : "after the commit");
    EstacionMatable estacion;
    // The station opens a connection of its own and pays through it, so killing it cuts a real
    // transaction while the test's connection stays alive to look at the result.
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
      QSqlDatabase q;
      QString nombre;
      if (!conectar(q, nombre)) return;
      clsDB db;
      db.Conexion(q);
      auto a = almacen(db);
      if (paso)
        a.Fallar = [&](const char* p) {
          // The station stops inside the step, with the transaction still open, and is killed
          // there.
          if (QLatin1String(p) == QLatin1String(paso)) detenerse();
          return true;
        };
      qint32 id = 0;
      Monto monto;
      QString motivo;
      // On the last pass the station stops only once Validar has returned Hecho, so the kill falls
      // after the commit.
      if (a.Validar(QStringLiteral("F"), filas, {bonoF_}, id, monto, motivo) == R::Hecho && !paso)
        detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (paso) {
      // Each named step comes before the commit, so the database has to undo whatever the dead
      // station had written.
      EXPECT_EQ(huellaPagos(), antes);
      continue;
    }
    // The only pass that stores a payment is this one, so the highest number is its own.
    const qint32 id = valor(QStringLiteral("SELECT MAX(idPagoComision) FROM PagosComisiones")).toInt();
    EXPECT_EQ(pagoDe(fila("F", 0)), id);
    EXPECT_EQ(pagoDe(fila("F", 1)), id);
    EXPECT_EQ(pagoDeBono(bonoF_), id);
    EXPECT_EQ(movimientos(), QStringList{norma(QStringLiteral("PERSONAL|F|P.COMSERV|%1|%1|30|0|-30|-30|COMISION "
                                                              "SERVICIO %1|1")
                                                   .arg(id))});
  }
}

// Two stations paying the same lines at once: each line and the bonus go
// to one payment, which alone has a movement.
TEST_P(PagoComisiones, DosEstacionesPaganLosMismosRenglonesUnaVez) {
  const QList<qint32> filas{fila("F", 0), fila("F", 1)};
  // Both start as Fallido, so a thread that returned before paying would fail the checks below
  // instead of passing unnoticed.
  R resultados[2] = {R::Fallido, R::Fallido};
  QString motivos[2];
  std::atomic<int> listas{0};
  EnHilosALaVez(2, [&](int i) {
    QSqlDatabase q;
    QString nombre;
    {
      // Connections are opened and removed one thread at a time. The lock is not held during the
      // payment, or the two would never compete.
      const std::lock_guard<std::mutex> turno(estacion_en_hilo::turnoConexiones());
      if (!conectar(q, nombre)) return;
    }
    {
      clsDB db;
      db.Conexion(q);
      auto a = almacen(db);
      // Both start together.
      ++listas;
      while (listas.load() < 2) std::this_thread::yield();
      qint32 id = 0;
      Monto monto;
      resultados[i] = a.Validar(QStringLiteral("F"), filas, {bonoF_}, id, monto, motivos[i]);
      // Qt wants no copy of a connection in use when it is removed by name. The clsDB lets go of
      // its copy here, and q is closed and emptied below before removeDatabase.
      db.Conexion(QSqlDatabase());
    }
    q.close();
    q = QSqlDatabase();
    const std::lock_guard<std::mutex> turno(estacion_en_hilo::turnoConexiones());
    QSqlDatabase::removeDatabase(nombre);
  });
  const int hechos = (resultados[0] == R::Hecho) + (resultados[1] == R::Hecho);
  // Which of the two wins doesn't matter, so only the number of winners is checked.
  EXPECT_EQ(hechos, 1) << motivos[0].toStdString() << " / " << motivos[1].toStdString();
  // The loser must see that the lines are already taken. Ending in Fallido, as from a lock error,
  // is not accepted.
  for (const R r : resultados) EXPECT_TRUE(r == R::Hecho || r == R::NadaQuePagar);
  // The loser must not leave behind a payment without lines.
  EXPECT_EQ(cuantos(QStringLiteral("PagosComisiones")), 1);
  const qint32 id = valor(QStringLiteral("SELECT idPagoComision FROM PagosComisiones")).toInt();
  EXPECT_EQ(pagoDe(filas[0]), id);
  EXPECT_EQ(pagoDe(filas[1]), id);
  EXPECT_EQ(pagoDeBono(bonoF_), id);
  EXPECT_EQ(movimientos(), QStringList{norma(QStringLiteral("PERSONAL|F|P.COMSERV|%1|%1|30|0|-30|-30|COMISION SERVICIO "
                                                            "%1|1")
                                                 .arg(id))});
}

// The receipt names the report and the payment, and nothing else.
TEST(ReciboPagoComisiones, PideElReporteDelPagoPorSuNumero) {
  // The request is built by a static function with no store or database, so this is a plain test
  // that runs once and not per engine.
  const IServicioReportes::Solicitud s = AlmacenPagosComisiones::SolicitudRecibo(15, QStringLiteral("Pagos de Comisiones"));
  EXPECT_EQ(s.Numero, 107);
  EXPECT_EQ(s.Titulo, QStringLiteral("Pagos de Comisiones"));
  EXPECT_TRUE(s.VistaPrevia);
  // The whole list is compared, so an additional parameter would fail as well as a wrong name,
  // type or value.
  EXPECT_EQ(ValoresReporte(s.Parametros), QStringList{"idPago:Entero=15"});
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PagoComisiones);
