// The account ledger's rows as the postings write and read them, inside the
// caller's transaction: the due date by origin, the document column, the
// tax rows, the balances marked, and what a rollback or a lost station
// leaves, on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <mutex>

#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "clsDB.h"
#include "cuentas/IImpuestosMovimientoCuenta.h"
#include "cuentas/MovimientosCuenta.h"
#include "cuentas/SaldosCuentas.h"

namespace {

// Installed for the whole process, so the stations of a test on threads of
// their own mark on it at once: each mark takes its turn.
class SaldosGrabados : public SaldosCuentas {
 public:
  // Tests read and clear this list without taking turno_, so it may be touched directly only while
  // no station is marking.
  QStringList marcas;
  // The prefix keeps parties with the same key apart: DEF is both a customer and a supplier in
  // these tests, and only "C:" or "P:" tells which was marked.
  void MarcarSaldoCliente(const QString& c) override { marcar(QStringLiteral("C:") + c); }
  void MarcarSaldoProveedor(const QString& c) override { marcar(QStringLiteral("P:") + c); }
  void MarcarSaldoPersonal(const QString& c) override { marcar(QStringLiteral("E:") + c); }

 private:
  void marcar(const QString& marca) {
    // Appending to a QStringList from two threads at once is a data race that could lose a mark,
    // and the two-station test counts every one.
    const std::lock_guard<std::mutex> turno(turno_);
    marcas << marca;
  }
  std::mutex turno_;
};

// The document's taxes: one row per movement, or a failure when told.
class ImpuestosDePrueba : public IImpuestosMovimientoCuenta {
 public:
  bool fallar = false;
  // 125000 ten-thousandths are 12.5, an amount unlike the 16 of the tax row below, so the
  // withholding total read back can only have come from here.
  Monto TotalRetenciones() const override { return Monto::desdeDiezmilesimas(125000); }
  // Writes through the connection it is handed, so the tax row belongs to the caller's open
  // transaction and goes with its rollback.
  bool AgregarEnMovimiento(clsDB& db, qint32 id) override {
    if (fallar) return false;
    return db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, "
                                              "BaseImponible, Impuesto, Alicuota) VALUES (?, 'IVA', '100', '16', '0.16')"),
                               nullptr, {id});
  }
};

// Gives each test a fixed session, a stopped clock and a recording balance service. Most tests
// build a movement with venta(), post it through agregar() and then look at the stored row with
// columna() or filas().
class Cuentas : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure inside the base set-up only returns from that function, so it has
    // to be looked for here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
    sesion_.usuario = QStringLiteral("CAJERO");
    // Reads reloj_ at each call, so the ledger's idea of now is the fixture's 09:15:30 and can be
    // compared exactly.
    sesion_.ahora = [this] { return reloj_; };
    sesion_.loteAbierto = [](clsDB&) { return 3; };
    PrestarServicio<SaldosCuentas>(&saldos_);
  }
  void TearDown() override {
    // The registry was lent the address of a member of this fixture, so it must let go of it
    // before the fixture is destroyed.
    RegistroServicios::Retirar<SaldosCuentas>();
    PruebaConEsquema::TearDown();
  }
  // ASSERT_TRUE leaves only this helper: after a failed statement the test is marked failed but
  // its body runs on.
  void sql(const char* s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
  }
  // A function that returns a value cannot use ASSERT, so a failed query is reported and an
  // invalid QVariant comes back, which toInt() turns into 0.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  // A column name cannot be a bound parameter, so it is pasted into the text; pass only literals.
  QVariant columna(const char* c, qint32 id) {
    return valor(QStringLiteral("SELECT %1 FROM MovimientoCuenta WHERE idMovimientoCuenta = %2").arg(QLatin1String(c)).arg(id));
  }
  qint32 filas(const char* tabla) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla)).toInt(); }
  // A new object for each call, so nothing one call leaves in the ledger object can help the next.
  MovimientosCuenta cuentas() { return MovimientosCuenta(db_, sesion_); }

  // A valid receivable that each test then bends to its case. Its values are picked to show
  // mistakes: a due date away from the date, a quote in the concept and a third decimal in the
  // amounts.
  typeMovimientoCuenta venta() const {
    typeMovimientoCuenta m;
    m.Fecha = QDateTime(QDate(2026, 5, 2), QTime(10, 0));
    m.Vencimiento = m.Fecha.addDays(30);
    m.Concepto = QStringLiteral("FACTURA 00012 O'HARA");
    m.idCliente = QStringLiteral("DEF");
    m.idOrigenMovimientoCuenta = QStringLiteral("VENTA");
    m.CodigoOrigen = 12;
    m.Monto = -Monto::desdeDiezmilesimas(1161250);  // -116.125 rounds to -116.12
    m.MontoBruto = -Monto(100);
    m.Debe = Monto::desdeDiezmilesimas(1161250);
    m.Valido = true;
    m.FechaValidacion = m.Fecha;
    return m;
  }
  // Writes m in a transaction of its own, committed unless told.
  bool agregar(typeMovimientoCuenta& m, IImpuestosMovimientoCuenta* imp, bool sinRetenciones, bool confirmar = true,
               const char* cuenta = "CXCOBRAR") {
    EXPECT_TRUE(db_.vBeginTrans());
    // Starts empty on each call, so the reason of an earlier refusal cannot satisfy a later check
    // on motivo_.
    QString motivo;
    const bool ok = cuentas().AgregarMovimientoCuenta(m, imp, QLatin1String(cuenta), false, sinRetenciones, motivo);
    // With confirmar false a movement that was written well is still rolled back, and the function
    // returns true all the same.
    if (ok && confirmar)
      EXPECT_TRUE(db_.vCommitTrans(false));
    else
      db_.vRollBackTrans();
    motivo_ = motivo;
    return ok;
  }

  MensajesGuionados guion_;
  SaldosGrabados saldos_;
  SesionCaja sesion_;
  QDateTime reloj_ = QDateTime(QDate(2026, 5, 2), QTime(9, 15, 30));
  QString motivo_;
};

TEST_P(Cuentas, UnMovimientoGuardadoEnLaTransaccionDelLlamadorSeLeeIgual) {
  ImpuestosDePrueba imp;
  typeMovimientoCuenta m = venta();
  ASSERT_TRUE(db_.vBeginTrans());
  QString motivo;
  ASSERT_TRUE(cuentas().AgregarMovimientoCuenta(m, &imp, QStringLiteral("CXCOBRAR"), false, false, motivo)) << motivo.toStdString();
  // The writer hands the new row's key back in m, and every later lookup depends on it.
  ASSERT_GT(m.idMovimientoCuenta, 0);
  EXPECT_EQ(m.Vencimiento, m.Fecha) << "a sale's due date is its date unless the days were asked";
  // Read back inside the same transaction, before it is committed.
  typeMovimientoCuenta l;
  // Filled beforehand to tell what loading resets from what it leaves: Texto and MontoAux1 must
  // come back blank, MontoAux3 must stay 3.
  l.Texto = QStringLiteral("X");
  l.MontoAux1 = Monto(1);
  l.MontoAux3 = Monto(3);
  ASSERT_TRUE(cuentas().CargarMovimientoCuenta(l, m.idMovimientoCuenta, false));
  ASSERT_TRUE(db_.vCommitTrans(false));

  EXPECT_EQ(l.idMovimientoCuenta, m.idMovimientoCuenta);
  EXPECT_EQ(l.idCuenta, QStringLiteral("CXCOBRAR"));
  EXPECT_EQ(l.Fecha, m.Fecha);
  EXPECT_EQ(l.Vencimiento, l.Fecha);
  EXPECT_EQ(l.Concepto, m.Concepto);
  EXPECT_EQ(l.idCliente, QStringLiteral("DEF"));
  EXPECT_TRUE(l.idProveedor.isEmpty() && l.idPersonal.isEmpty());
  EXPECT_EQ(l.idOrigenMovimientoCuenta, QStringLiteral("VENTA"));
  EXPECT_EQ(l.CodigoOrigen, 12);
  // 116.125 is a tie at the third decimal and must end as 116.12; rounding half up would give
  // 116.13.
  EXPECT_EQ(l.Monto, -Monto::desdeDiezmilesimas(1161200)) << "amounts are rounded to the currency's decimals";
  EXPECT_EQ(l.MontoBruto, -Monto(100));
  EXPECT_EQ(l.Debe, Monto::desdeDiezmilesimas(1161200));
  EXPECT_TRUE(l.Haber.esCero() && l.Cancelado.esCero());
  EXPECT_TRUE(l.Valido);
  EXPECT_FALSE(l.Anulado);
  EXPECT_EQ(l.FechaValidacion, m.Fecha);
  EXPECT_EQ(l.RealizadoPor, QStringLiteral("CAJERO"));
  EXPECT_EQ(l.TotalRetencionesIVA, Monto::desdeDiezmilesimas(125000));
  EXPECT_FALSE(l.AplicaPrP);
  EXPECT_TRUE(l.Texto.isEmpty() && l.MontoAux1.esCero());
  EXPECT_EQ(l.MontoAux3, Monto(3)) << "the third spare amount is the account windows' own";

  // CodigoOrigen 12 lands in idVenta because the origin is VENTA.
  EXPECT_EQ(columna("idVenta", m.idMovimientoCuenta).toInt(), 12);
  // The 3 is what the session's loteAbierto answers.
  EXPECT_EQ(columna("idLoteTransporte", m.idMovimientoCuenta).toInt(), 3);
  EXPECT_EQ(columna("RWVS", m.idMovimientoCuenta).toInt(), 0);
  EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), 1);
  EXPECT_EQ(saldos_.marcas, QStringList{QStringLiteral("C:DEF")});

  // A stored due date is not what the loader gives.
  valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta"));
  // Changes the row behind the ledger's back, with a due date that differs from Fecha.
  QSqlQuery(db()).exec(QStringLiteral("UPDATE MovimientoCuenta SET Vencimiento = '2027-01-01 00:00:00', "
                                      "FechaAnulacion = '2026-06-01 00:00:00'"));
  ASSERT_TRUE(cuentas().CargarMovimientoCuenta(l, m.idMovimientoCuenta, false));
  EXPECT_EQ(l.Vencimiento, l.Fecha);
  // This date came from the same UPDATE, so reading it back proves the statement took effect and
  // that the stored due date really was passed over.
  EXPECT_EQ(l.FechaAnulacion, QDateTime(QDate(2026, 6, 1), QTime(0, 0)));

  // The movement goes with its tax rows.
  QSqlQuery(db()).exec(QStringLiteral("DELETE FROM MovimientoCuenta"));
  // Nothing here deletes from the tax table, so the schema itself has to take the rows along with
  // their movement.
  EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), 0);
}

TEST_P(Cuentas, UnaTransaccionDeshechaOUnaEstacionPerdidaNoDejanNada) {
  ImpuestosDePrueba imp;
  typeMovimientoCuenta m = venta();
  ASSERT_TRUE(agregar(m, &imp, false, /*confirmar=*/false));
  EXPECT_EQ(filas("MovimientoCuenta"), 0);
  EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), 0);

  // The tax rows fail: the movement is refused with the reason and the
  // caller's rollback takes the row too.
  imp.fallar = true;
  // Built again before each attempt, because the writer changes the movement it is given, such as
  // its due date.
  m = venta();
  EXPECT_FALSE(agregar(m, &imp, false));
  EXPECT_FALSE(motivo_.isEmpty());
  EXPECT_EQ(filas("MovimientoCuenta"), 0);
  // One mark from the posting rolled back above and one from this failed one: the recorder lives
  // in memory, so a rollback does not take marks away.
  EXPECT_EQ(saldos_.marcas.size(), 2) << "the balances are marked also when the tax rows failed";

  // Withholdings asked without the document's taxes: nothing is written.
  m = venta();
  // sinRetenciones is false while no taxes object is given, a combination the writer must refuse.
  EXPECT_FALSE(agregar(m, nullptr, false));
  EXPECT_FALSE(motivo_.isEmpty());
  EXPECT_EQ(filas("MovimientoCuenta"), 0);

  // A refused row (an unknown customer) is refused with the reason.
  m = venta();
  m.idCliente = QStringLiteral("NOEXISTE");
  EXPECT_FALSE(agregar(m, nullptr, true));
  EXPECT_FALSE(motivo_.isEmpty());

  // A station that dies in mid-posting leaves no movement.
  EnConexionPropia(base(), [&](clsDB& d) {
    // The transaction is neither committed nor rolled back here, so the station's connection ends
    // with the movement still pending.
    ASSERT_TRUE(d.vBeginTrans());
    typeMovimientoCuenta p = venta();
    QString motivo;
    ASSERT_TRUE(MovimientosCuenta(d, sesion_).AgregarMovimientoCuenta(p, nullptr, QStringLiteral("CXCOBRAR"), false,
                                                                      true, motivo));
  });
  // An ASSERT inside the lambda returns only from the lambda, so its failure has to be checked
  // again out here.
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(filas("MovimientoCuenta"), 0);
  m = venta();
  // A new posting must go through, which shows that the lost station left no lock in the way.
  EXPECT_TRUE(agregar(m, nullptr, true)) << motivo_.toStdString();
  EXPECT_EQ(filas("MovimientoCuenta"), 1);
}

TEST_P(Cuentas, ElVencimientoYLaColumnaDelDocumentoSiguenAlOrigen) {
  struct Caso {
    const char* origen;
    qint32 codigo;
    bool conservaVencimiento;
    const char* columnaDocumento;  // nullptr: none
  };
  // Each row pairs an origin with what it must cause: COMPRA 7 keeps its due date and fills
  // idCompra with 7, while VENTA with code 0 names no document and leaves all three columns null.
  const Caso casos[] = {{"VENTA", 5, false, "idVenta"},       {"NCVENTA", 6, false, "idVenta"},
                        {"COMPRA", 7, true, "idCompra"},      {"NCCOMPRA", 8, true, "idCompra"},
                        {"NCREDITO", 9, true, nullptr},       {"P.COMSERV", 10, false, "idPagoComision"},
                        {"ADELANTO", 11, false, nullptr},     {"VENTA", 0, false, nullptr}};
  // A customer of the shop: the final consumer's account takes no credit
  // note or advance.
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'ANA PEREZ')");
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.origen << " " << c.codigo);
    typeMovimientoCuenta m = venta();
    m.idCliente = QStringLiteral("C1");
    m.idOrigenMovimientoCuenta = QLatin1String(c.origen);
    m.CodigoOrigen = c.codigo;
    // Taken before posting, since the writer may overwrite it in m.
    const QDateTime vence = m.Vencimiento;
    ASSERT_TRUE(agregar(m, nullptr, true)) << motivo_.toStdString();
    // From 2 May 2026 at 10:00, COMPRA keeps 1 June, 30 days on, while VENTA falls back to 2 May.
    EXPECT_EQ(m.Vencimiento, c.conservaVencimiento ? vence : m.Fecha);
    EXPECT_EQ(columna("Vencimiento", m.idMovimientoCuenta).toDateTime(), m.Vencimiento);
    for (const char* doc : {"idVenta", "idCompra", "idPagoComision"}) {
      const QVariant v = columna(doc, m.idMovimientoCuenta);
      // Wrapped in QLatin1String to compare the text; == on two const char* would compare
      // addresses.
      if (c.columnaDocumento && QLatin1String(doc) == QLatin1String(c.columnaDocumento))
        EXPECT_EQ(v.toInt(), c.codigo) << doc;
      else
        EXPECT_TRUE(v.isNull()) << doc;
    }
    // A code without a document column, as in NCREDITO 9, is still kept here; only a code of 0 is
    // stored as null.
    EXPECT_EQ(columna("CodigoOrigen", m.idMovimientoCuenta).isNull(), c.codigo == 0);
  }
}

TEST_P(Cuentas, LosDiasDeCreditoSePidenAntesYMuevenElVencimiento) {
  sql("UPDATE Clientes SET DiasCredito = 15 WHERE idCliente = 'DEF'");
  struct Caso {
    const char* tecleado;  // nullptr: cancelled
    int dias;
  };
  // The sign typed is dropped, so "-10" gives 10 days, and a cancelled prompt falls back on the
  // customer's 15.
  for (const Caso c : {Caso{"-10", 10}, Caso{"20", 20}, Caso{nullptr, 15}}) {
    SCOPED_TRACE(c.tecleado ? c.tecleado : "cancelled");
    // Forgets the last round's questions, so the counts of 1 below speak of this round alone.
    guion_.limpiar();
    guion_.responderTexto(c.tecleado ? QString::fromUtf8(c.tecleado) : QString(), c.tecleado != nullptr);
    typeMovimientoCuenta m = venta();
    // One day past the date, to show that the days are added to the due date already there: 20
    // typed gives 21 days after Fecha.
    m.Vencimiento = m.Fecha.addDays(1);
    // Asked before the transaction opens, so no lock is held while a person answers.
    cuentas().PedirDiasCredito(m);
    ASSERT_EQ(guion_.preguntas().size(), 1u);
    EXPECT_TRUE(guion_.ultima().texto.contains(QStringLiteral("DÍAS DE CRÉDITO")));
    EXPECT_EQ(m.Vencimiento, m.Fecha.addDays(1 + c.dias));
    ASSERT_TRUE(db_.vBeginTrans());
    QString motivo;
    // The first true says the days were asked, which stops a VENTA from having its due date reset
    // to its date.
    ASSERT_TRUE(cuentas().AgregarMovimientoCuenta(m, nullptr, QStringLiteral("CXCOBRAR"), true, true, motivo));
    ASSERT_TRUE(db_.vCommitTrans(false));
    EXPECT_EQ(m.Vencimiento, m.Fecha.addDays(1 + c.dias)) << "asked days were overwritten by the date";
    EXPECT_EQ(guion_.preguntas().size(), 1u) << "the writer asked something inside the transaction";
  }
}

// The days proposed and the words of the question are the party's: a
// customer's terms and words, or a supplier's when the movement names only
// a supplier; a cancelled prompt keeps the proposal.
TEST_P(Cuentas, LosDiasDeCreditoSonLosDeLaParteDelMovimiento) {
  sql("UPDATE Clientes SET DiasCredito = 15 WHERE idCliente = 'DEF'");
  // Different from the customer's 15, so terms taken from the wrong party would show.
  sql("UPDATE Proveedores SET DiasCredito = 30 WHERE idProveedor = 'DEF'");
  const struct {
    const char* nombre;
    bool proveedor;
    const char* propuesto;
    const char* palabras;
  } casos[] = {
      {"customer", false, "15", "al cliente en esta venta"},
      {"supplier", true, "30", "al proveedor en esta compra"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    guion_.limpiar();
    guion_.responderTexto(QString(), false);
    typeMovimientoCuenta m = venta();
    if (c.proveedor) {
      // The customer has to go, as the supplier's terms apply only when no customer is named.
      m.idCliente.clear();
      m.idProveedor = QStringLiteral("DEF");
      m.idOrigenMovimientoCuenta = QStringLiteral("NDEBITO");
    }
    m.Vencimiento = m.Fecha;
    cuentas().PedirDiasCredito(m);
    ASSERT_EQ(guion_.preguntas().size(), 1u);
    EXPECT_EQ(guion_.ultima().propuesto, QLatin1String(c.propuesto));
    EXPECT_TRUE(guion_.ultima().texto.contains(QLatin1String(c.palabras))) << guion_.ultima().texto.toStdString();
    EXPECT_EQ(m.Vencimiento, m.Fecha.addDays(QString::fromLatin1(c.propuesto).toInt()));
  }
}

TEST_P(Cuentas, VariasPartesSeEscribenYSeMarcanTodas) {
  sql("INSERT INTO Personal (idPersonal, Descripcion, Nombre) VALUES ('V1', 'V1', 'V1')");
  // A sale's receivable that also names its seller: both are marked.
  typeMovimientoCuenta m = venta();
  m.idPersonal = QStringLiteral("V1");
  ASSERT_TRUE(agregar(m, nullptr, true)) << motivo_.toStdString();
  EXPECT_EQ(columna("idCliente", m.idMovimientoCuenta).toString(), QStringLiteral("DEF"));
  EXPECT_EQ(columna("idPersonal", m.idMovimientoCuenta).toString(), QStringLiteral("V1"));
  EXPECT_EQ(columna("idCuenta", m.idMovimientoCuenta).toString(), QStringLiteral("CXCOBRAR"));
  // Compares the whole list, so a missing, extra or reordered mark fails.
  EXPECT_EQ(saldos_.marcas, (QStringList{QStringLiteral("C:DEF"), QStringLiteral("E:V1")}));

  // A customer and a supplier at once: the ledger refuses it, nothing is
  // written and nothing marked.
  saldos_.marcas.clear();
  m = venta();
  m.idProveedor = QStringLiteral("DEF");
  EXPECT_FALSE(agregar(m, nullptr, true));
  // Unlike a failure of the tax rows, a refused ledger row leaves no mark.
  EXPECT_TRUE(saldos_.marcas.isEmpty());

  // No party of its account: refused as well, none marked.
  m = venta();
  m.idCliente.clear();
  EXPECT_FALSE(agregar(m, nullptr, true));
  EXPECT_TRUE(saldos_.marcas.isEmpty());
  // The first refused movement would match by its supplier and the second by its missing customer;
  // the good one posted at the start matches neither.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta WHERE idProveedor IS NOT NULL OR idCliente IS NULL")).toInt(), 0);
}

TEST_P(Cuentas, LimpiarFechaLasCuatroFechasConElServidorYLeerUnaFaltanteNoToca) {
  typeMovimientoCuenta m = venta();
  m.DatoAux = 99;
  // With the last argument true the record is reset instead of read, so key 0 needs no row.
  // DatoAux is left alone.
  ASSERT_TRUE(cuentas().CargarMovimientoCuenta(m, 0, true));
  EXPECT_EQ(m.Fecha, reloj_);
  EXPECT_EQ(m.Vencimiento, reloj_);
  EXPECT_EQ(m.FechaValidacion, reloj_);
  EXPECT_EQ(m.FechaAnulacion, reloj_);
  EXPECT_TRUE(m.Concepto.isEmpty() && m.idCliente.isEmpty());
  EXPECT_TRUE(m.Monto.esCero());
  EXPECT_EQ(m.CodigoOrigen, 0);
  EXPECT_EQ(m.DatoAux, 99);

  m = venta();
  guion_.responder(vb::OK);
  EXPECT_FALSE(cuentas().CargarMovimientoCuenta(m, 4242, false));
  // A key that is not found must leave the caller's record as it was, not half cleared.
  EXPECT_EQ(m.Concepto, venta().Concepto);
}


TEST_P(Cuentas, DosEstacionesALaVezRecibenCadaUnaLaClaveDeSuPropioMovimiento) {
  constexpr int kPorEstacion = 25;
  // One slot for each station, indexed by its number, so the threads share no element and need no
  // lock.
  QString errores[2];
  std::vector<std::pair<qint32, QString>> escritos[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& d) {
    MovimientosCuenta c(d, sesion_);
    for (int k = 0; k < kPorEstacion && errores[i].isEmpty(); ++k) {
      typeMovimientoCuenta m = venta();
      // Unique to station and turn, as in E1-2 for the third movement of station 1, so a swapped
      // key shows up when the row is read.
      m.Concepto = QStringLiteral("E%1-%2").arg(i).arg(k);
      QString motivo;
      // The || chain keeps the order begin, write, commit and stops at the first step that fails.
      if (!d.vBeginTrans() ||
          !c.AgregarMovimientoCuenta(m, nullptr, QStringLiteral("CXCOBRAR"), false, true, motivo) ||
          !d.vCommitTrans(false)) {
        // The error is read before the rollback, which could replace it with its own.
        errores[i] = motivo + d.UltimoError().text();
        d.vRollBackTrans();
        break;
      }
      escritos[i].emplace_back(m.idMovimientoCuenta, m.Concepto);
    }
  });
  ASSERT_TRUE(errores[0].isEmpty()) << errores[0].toStdString();
  ASSERT_TRUE(errores[1].isEmpty()) << errores[1].toStdString();
  EXPECT_EQ(filas("MovimientoCuenta"), 2 * kPorEstacion);
  EXPECT_EQ(saldos_.marcas.size(), 2 * kPorEstacion) << "every movement marks its party, whichever station wrote it";
  // Each record holds the key of the row it wrote, not the other station's.
  for (const auto& lista : escritos)
    for (const auto& [id, concepto] : lista) EXPECT_EQ(columna("Concepto", id).toString(), concepto) << id;
}

}  // namespace

// TEST_P only defines the bodies; the suite must be instantiated for them to run, here once for
// each engine.
VELMORA_EN_CADA_MOTOR(Cuentas);
