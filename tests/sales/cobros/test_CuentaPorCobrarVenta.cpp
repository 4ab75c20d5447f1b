// The receivable of a credit sale and the credit note of a return, on each
// engine: the ledger's sign, the due date and payment-mode text from the
// credit days however they came, the charge-to-account window asked only
// before the transaction, and nothing left by a failure, a rollback, a
// killed station or two stations at once.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>

#include <barrier>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaCobros.h"
#include "cobros/PreguntasCobro.h"
#include "cobros/CuentaPorCobrarVenta.h"

namespace {

// Posts receivables through CuentaPorCobrarVenta and reads back the ledger row, its tax rows and
// the sale's header. Preparar settles customer, days and concept into an agreement while windows
// may still open; Generar then writes from that agreement inside a transaction the caller begins
// and ends. Most tests go through postear, which follows that order; the failure, killed-station
// and two-station tests drive the steps themselves to stop or overlap them. Window answers are
// queued in ventanas_ before posting, and impuestos_ sets the tax withheld or makes the tax step
// fail.
class CuentaPorCobrar : public PruebaCobros {
 protected:
  // ok becomes true only after the commit succeeds, so a refused agreement, a failed write and a
  // failed commit all read as false. id is meaningful only when ok is true.
  struct Posteo {
    bool ok = false;
    QString motivo;
    qint32 id = 0;
  };

  // The save's order: the terms before BEGIN, the row inside, then commit
  // or roll back. Nothing may be asked between BEGIN and the end.
  Posteo postear(EncabezadoVenta& e, bool clienteFijo = false, const CreditoPreestablecido& pre = {}) {
    Posteo p;
    CuentaPorCobrarVenta cxc(db_, sesion_);
    AcuerdoCreditoVenta a;
    // A refused or cancelled agreement returns before BEGIN, so there is no transaction to roll
    // back.
    if (!cxc.Preparar(e, clienteFijo, pre, a, p.motivo)) return p;
    // Both counts are taken after Preparar, which may open a window, so any growth found later
    // came from inside the transaction.
    const size_t ventanasAntes = ventanas_.preguntasCredito.size();
    const size_t mensajesAntes = guion_.preguntas().size();
    EXPECT_TRUE(db_.vBeginTrans());
    p.ok = cxc.Generar(e, a, impuestos_, p.id, p.motivo);
    if (p.ok)
      p.ok = db_.vCommitTrans(false);
    else
      db_.vRollBackTrans();
    EXPECT_EQ(ventanas_.preguntasCredito.size(), ventanasAntes) << "a window opened inside the transaction";
    EXPECT_EQ(guion_.preguntas().size(), mensajesAntes) << "a question inside the transaction";
    return p;
  }
};

TEST_P(CuentaPorCobrar, ElSignoDelLibroYElVencimientoSiguenALaVentaOLaDevolucion) {
  const struct {
    const char* caso;
    const char* total;
    const char* impuestos;
    const char* retenido;
    std::optional<qint32> diasVentana;  // nothing: no window for a return
    // The amounts follow from total, taxes and withholding. With 116, 16 and 12 the customer owes
    // 116 - 12 = 104, stored as -104 with 104 in Debe, and the gross is 116 - 16 = 100, stored as
    // -100. A return carries negative input, so its ledger amounts come out positive and go to
    // Haber.
    const char* origen;
    const char* montoLibro;
    const char* bruto;
    const char* debe;
    const char* haber;
    qint32 diasVence;
    const char* modoPago;
  } casos[] = {
      {"credit sale of 30 days", "116", "16", "0", 30, "VENTA", "-116", "-100", "116", "0", 30, "Crédito: 30 Días."},
      {"VAT withheld comes off", "116", "16", "12", 30, "VENTA", "-104", "-100", "104", "0", 30, "Crédito: 30 Días."},
      {"negative days count as positive", "50", "0", "0", -15, "VENTA", "-50", "-50", "50", "0", 15,
       "Crédito: 15 Días."},
      {"one day is still credit", "50", "0", "0", 1, "VENTA", "-50", "-50", "50", "0", 1, "Crédito: 1 Día."},
      {"a total of 0 is a sale and asks; 0 days are 1", "0", "0", "0", 0, "VENTA", "0", "0", "0", "0", 1,
       "Crédito: 1 Día."},
      {"days beyond ten years are ten years", "50", "0", "0", 20000, "VENTA", "-50", "-50", "50", "0", 3650,
       "Crédito: 3650 Días."},
      {"amounts rounded to the currency", "10.1260", "1.3960", "0.1049", 30, "VENTA", "-10.03", "-8.73", "10.03",
       "0", 30, "Crédito: 30 Días."},
      {"return of 100: the customer's credit", "-100", "0", "0", std::nullopt, "NCVENTA", "100", "100", "0", "100",
       0, "Crédito"},
      {"return with VAT withheld", "-116", "-16", "-12", std::nullopt, "NCVENTA", "104", "100", "0", "104", 0,
       "Crédito"},
  };
  // In the rounding case each amount is rounded before subtracting: 10.1260 becomes 10.13 and
  // 0.1049 becomes 0.10, leaving 10.03. Rounding only the difference, 10.0211, would give 10.02.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ventanas_.preguntasCredito.clear();
    // An answer is queued only for sales. A return must open no window, and the count checked
    // after posting proves it.
    if (c.diasVentana) ventanas_.creditos.push_back(acepta("DEF", *c.diasVentana));
    impuestos_.retenido = M(c.retenido);
    EncabezadoVenta e = venta(c.total, c.impuestos);
    // Filled beforehand so that finding it empty after posting shows that the posting cleared it.
    e.DetallesPago = QStringLiteral("EFECTIVO");
    const Posteo p = postear(e);
    ASSERT_TRUE(p.ok) << p.motivo.toStdString();
    EXPECT_EQ(ventanas_.preguntasCredito.size(), c.diasVentana ? 1u : 0u);
    EXPECT_EQ(columna("idCuenta", p.id).toString(), QStringLiteral("CXCOBRAR"));
    EXPECT_EQ(columna("idOrigenMovimientoCuenta", p.id).toString(), QString::fromLatin1(c.origen));
    EXPECT_EQ(columna("CodigoOrigen", p.id).toInt(), e.idVenta);
    EXPECT_EQ(columna("idVenta", p.id).toInt(), e.idVenta);
    EXPECT_EQ(columna("idCliente", p.id).toString(), QStringLiteral("DEF"));
    EXPECT_EQ(monto("Monto", p.id), M(c.montoLibro));
    EXPECT_EQ(monto("MontoBruto", p.id), M(c.bruto));
    EXPECT_EQ(monto("Debe", p.id), M(c.debe));
    EXPECT_EQ(monto("Haber", p.id), M(c.haber));
    // The withholding keeps the sign of the sale, so a return stores it negative, and it is
    // rounded to two decimals like the other amounts.
    EXPECT_EQ(monto("TotalRetencionesIVA", p.id), M(c.retenido).redondear(2));
    EXPECT_EQ(monto("Cancelado", p.id), Monto());
    EXPECT_TRUE(columna("Valido", p.id).toBool());
    EXPECT_EQ(columna("FechaValidacion", p.id).toDateTime(), reloj_);
    EXPECT_EQ(columna("Cobrador", p.id).toString(), QStringLiteral("VENDEDOR"));
    // Days are counted from the sale's creation, not from the posting. An answer of -15 falls due
    // 15 days later, 0 becomes 1 and 20000 becomes 3650, while a return falls due on its creation
    // date.
    const QDateTime vence = e.FechaCreacion.addDays(c.diasVence);
    EXPECT_EQ(columna("Vencimiento", p.id).toDateTime(), vence);
    EXPECT_EQ(e.Vencimiento, vence);
    EXPECT_EQ(e.DescripcionModoPago, QString::fromUtf8(c.modoPago));
    EXPECT_TRUE(e.DetallesPago.isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = %1")
                        .arg(p.id))
                  .toInt(),
              1);
  }
}

TEST_P(CuentaPorCobrar, LaVentanaProponeLosDiasDelClienteYDecideClienteConceptoYFactura) {
  struct Caso {
    const char* caso;
    bool clienteFijo;
    RespuestaPosteoCredito respuesta;
    const char* cliente;   // charged
    const char* concepto;  // "%1" is the sale's id
    bool facturar;
  };
  // A concept left empty in the window is built from the sale's id, and names the customer only
  // when the one charged differs from the sale's. With a fixed customer the window's C2 is
  // ignored, so the text has no customer either.
  const Caso casos[] = {
      {"the window's concept", false, acepta("DEF", 30, "A CUENTA DE O'HARA", false, true), "DEF",
       "A CUENTA DE O'HARA", true},
      {"another customer", false, acepta("C2", 10, "", true), "C2", "Venta código %1 (Cliente: C2)", false},
      {"a fixed customer stays", true, acepta("C2", 10, "", true), "DEF", "Venta código %1", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ventanas_.preguntasCredito.clear();
    ventanas_.creditos.push_back(c.respuesta);
    EncabezadoVenta e = venta("80");
    const Posteo p = postear(e, c.clienteFijo);
    ASSERT_TRUE(p.ok) << p.motivo.toStdString();
    ASSERT_EQ(ventanas_.preguntasCredito.size(), 1u);
    EXPECT_EQ(ventanas_.preguntasCredito[0].idCliente, QStringLiteral("DEF"));
    // The 30 proposed belongs to the sale's customer and is checked even where the window answers
    // 10, so proposal and answer cannot be confused.
    EXPECT_EQ(ventanas_.preguntasCredito[0].DiasCredito, 30);
    EXPECT_EQ(ventanas_.preguntasCredito[0].PermitirClienteDiferente, !c.clienteFijo);
    EXPECT_EQ(columna("idCliente", p.id).toString(), QString::fromLatin1(c.cliente));
    // The first concept has no %1; QString::arg then leaves the text unchanged, so one expression
    // serves all the cases.
    EXPECT_EQ(columna("Concepto", p.id).toString(), QString::fromUtf8(c.concepto).arg(e.idVenta));
    EXPECT_EQ(columna("FacturarAlFiniquitarPago", p.id).toBool(), c.facturar);
  }
}

// Without the right to charge another customer, a window that names one is
// refused before anything is written, and the user is told why.
TEST_P(CuentaPorCobrar, OtroClienteSinElPermisoNoSeCarga) {
  seguridad_.otroCliente = false;
  ventanas_.creditos.push_back(acepta("C2", 10, "", true));
  EncabezadoVenta e = venta("80");
  // Counted before posting, so the last check shows that the refusal added no row.
  const qint32 antes = filas("MovimientoCuenta");
  const Posteo p = postear(e);
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.motivo, PreguntasCobro::MotivoSinPermisoOtroCliente());
  EXPECT_EQ(filas("MovimientoCuenta"), antes);
}

// No window answer is queued here: the preset alone supplies customer and days. An empty customer
// code keeps the sale's own, and -7 days count as 7, as they do when typed in the window.
TEST_P(CuentaPorCobrar, LosTerminosPreestablecidosNoAbrenLaVentana) {
  const struct {
    const char* caso;
    CreditoPreestablecido pre;
    const char* cliente;
    const char* concepto;
    qint32 dias;
  } casos[] = {
      {"the sale's own customer", {true, 45, {}}, "DEF", "Venta código %1", 45},
      {"another customer", {true, -7, QStringLiteral("C2")}, "C2", "Venta código %1 (Cliente: C2)", 7},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EncabezadoVenta e = venta("10");
    const Posteo p = postear(e, false, c.pre);
    ASSERT_TRUE(p.ok) << p.motivo.toStdString();
    EXPECT_TRUE(ventanas_.preguntasCredito.empty());
    EXPECT_EQ(columna("idCliente", p.id).toString(), QString::fromLatin1(c.cliente));
    EXPECT_EQ(columna("Concepto", p.id).toString(), QString::fromUtf8(c.concepto).arg(e.idVenta));
    EXPECT_EQ(columna("Vencimiento", p.id).toDateTime(), e.FechaCreacion.addDays(c.dias));
  }
}

TEST_P(CuentaPorCobrar, UnConceptoLargoSeCortaAlTamanoDeLaColumna) {
  const QString largo(300, QLatin1Char('X'));
  ventanas_.creditos.push_back(acepta("DEF", 30));
  // acepta fills the other fields of the answer; only the concept is replaced, with 300 characters
  // of which the first 255 must remain.
  ventanas_.creditos.back()->Concepto = largo;
  EncabezadoVenta e = venta("10");
  const Posteo p = postear(e);
  ASSERT_TRUE(p.ok) << p.motivo.toStdString();
  EXPECT_EQ(columna("Concepto", p.id).toString(), largo.left(255));
}

TEST_P(CuentaPorCobrar, UnaVentanaCanceladaOFaltanteNoEscribeNadaYDiceQueFalta) {
  for (bool disponible : {true, false}) {
    SCOPED_TRACE(disponible ? "cancelled" : "not installed");
    ventanas_.disponible = disponible;
    ventanas_.creditos.push_back(std::nullopt);
    EncabezadoVenta e = venta("10");
    const EncabezadoVenta antes = e;
    const Posteo p = postear(e);
    EXPECT_FALSE(p.ok);
    // A cancelled window leaves the reason empty because the user chose to stop; a window that is
    // not installed must give one. The expected emptiness therefore equals disponible.
    EXPECT_EQ(p.motivo.isEmpty(), disponible) << p.motivo.toStdString();
    EXPECT_EQ(e.DescripcionModoPago, antes.DescripcionModoPago);
    EXPECT_EQ(filas("MovimientoCuenta"), 0);
  }
}

// A failure at each step of the write, and a rollback of the caller after
// it wrote everything: the ledger and its tax rows are as before, and the
// same sale posted again gives exactly one receivable.
TEST_P(CuentaPorCobrar, UnFalloEnCadaPasoNoDejaNadaYElReintentoDejaUnaSola) {
  // The first two steps make Generar itself fail, at the ledger row and at the taxes. In the third
  // it succeeds and the caller rolls back, so only there is ok expected to be true.
  enum Paso { FilaRechazada, ImpuestosFallan, LlamadorDeshace };
  for (Paso paso : {FilaRechazada, ImpuestosFallan, LlamadorDeshace}) {
    SCOPED_TRACE(paso);
    // Each pass starts with empty tables because the previous retry committed one receivable. The
    // tax rows go first, since they refer to ledger rows.
    sql("DELETE FROM MovimientoCuenta_Impuestos");
    sql("DELETE FROM MovimientoCuenta");
    EncabezadoVenta e = venta("116", "16");
    CuentaPorCobrarVenta cxc(db_, sesion_);
    AcuerdoCreditoVenta a;
    // The unknown customer passes Preparar, as the assertion below requires, so the refusal comes
    // from Generar inside the transaction.
    ventanas_.creditos.push_back(acepta(paso == FilaRechazada ? "NOEXISTE" : "DEF", 30, "", true));
    QString motivo;
    ASSERT_TRUE(cxc.Preparar(e, false, {}, a, motivo));
    impuestos_.fallar = paso == ImpuestosFallan;
    // Generar may change the header it is given. Working on a copy keeps e as it was, so the retry
    // posts the same sale and not one altered by the failed attempt.
    EncabezadoVenta copia = e;
    qint32 id = 0;
    ASSERT_TRUE(db_.vBeginTrans());
    const bool ok = cxc.Generar(copia, a, impuestos_, id, motivo);
    EXPECT_EQ(ok, paso == LlamadorDeshace) << motivo.toStdString();
    if (!ok) EXPECT_FALSE(motivo.isEmpty());
    // The rollback is made even when Generar succeeded, since ending the transaction belongs to
    // the caller.
    db_.vRollBackTrans();
    EXPECT_EQ(filas("MovimientoCuenta"), 0);
    EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), 0);

    // The flag lives in the fixture and would otherwise make the retry fail as well. The retry
    // also needs its own window answer, because it prepares a new agreement.
    impuestos_.fallar = false;
    ventanas_.creditos.push_back(acepta("DEF", 30));
    const Posteo p = postear(e);
    ASSERT_TRUE(p.ok) << p.motivo.toStdString();
    EXPECT_EQ(filas("MovimientoCuenta"), 1);
    EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), 1);
  }
}

// A station killed (kill -9) with the receivable written and its commit not
// yet made leaves nothing; another posts it whole.
TEST_P(CuentaPorCobrar, EstacionMuertaAntesDelCommitNoDejaNada) {
  EncabezadoVenta e = venta("116", "16");
  CuentaPorCobrarVenta cxc(db_, sesion_);
  AcuerdoCreditoVenta a;
  ventanas_.creditos.push_back(acepta("DEF", 30));
  QString motivo;
  // Prepared before the station is launched, so the station and the later posting both write from
  // the same agreement.
  ASSERT_TRUE(cxc.Preparar(e, false, {}, a, motivo));
  EstacionMatable estacion;
  ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
    EncabezadoVenta copia = e;
    qint32 id = 0;
    QString m;
    // The station stops only if BEGIN and the whole write succeeded. If either fails it never
    // reaches detenerse, and the assertion that follows the launch is there to catch that.
    if (db.vBeginTrans() && CuentaPorCobrarVenta(db, sesion_).Generar(copia, a, impuestos_, id, m)) detenerse();
  }));
  // The station stood before its commit.
  ASSERT_TRUE(estacion.MatarAlDetenerse());

  EXPECT_EQ(filas("MovimientoCuenta"), 0);
  EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), 0);
  // The original header and agreement are used again on this connection; BEGIN and the write also
  // show that the dead station left no lock that blocks them.
  ASSERT_TRUE(db_.vBeginTrans());
  qint32 id = 0;
  ASSERT_TRUE(cxc.Generar(e, a, impuestos_, id, motivo)) << motivo.toStdString();
  ASSERT_TRUE(db_.vCommitTrans(false));
  EXPECT_EQ(filas("MovimientoCuenta"), 1);
  EXPECT_EQ(monto("Monto", id), M("-116"));
}

// Two stations leaving two sales on the account at the same moment: each
// gets its own row with its own tax rows.
TEST_P(CuentaPorCobrar, DosEstacionesALaVezCadaUnaSuCuenta) {
  // Both sales are stored through the fixture's connection before the stations start, so only the
  // posting of the receivables overlaps.
  EncabezadoVenta ventas[2] = {venta("10"), venta("20")};
  // Filled by hand instead of through Preparar, so no window is involved and the stations need
  // only Generar.
  AcuerdoCreditoVenta a;
  a.idCliente = QStringLiteral("DEF");
  a.DiasCredito = 30;
  // The count must equal the number of stations launched, or those that arrive would wait for
  // ever.
  std::barrier juntos(2);
  // Each station writes only the elements at its own index, so the arrays need no lock.
  bool ok[2] = {false, false};
  qint32 ids[2] = {0, 0};
  QString motivos[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    // A tax object for each station, so the two do not share the fixture's impuestos_ across
    // threads.
    ImpuestosVenta impuestos;
    juntos.arrive_and_wait();
    // SQLite lets one writer in at a time: the other waits on its lock.
    if (db.vBeginTrans()) {
      ok[i] = CuentaPorCobrarVenta(db, sesion_).Generar(ventas[i], a, impuestos, ids[i], motivos[i]);
      if (ok[i])
        ok[i] = db.vCommitTrans(false);
      else
        db.vRollBackTrans();
    }
  });
  // Both must succeed: a station that meets the other's lock has to wait and then finish, not give
  // up.
  ASSERT_TRUE(ok[0] && ok[1]) << motivos[0].toStdString() << " / " << motivos[1].toStdString();
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_EQ(columna("CodigoOrigen", ids[0]).toInt(), ventas[0].idVenta);
  EXPECT_EQ(columna("CodigoOrigen", ids[1]).toInt(), ventas[1].idVenta);
  EXPECT_EQ(monto("Monto", ids[0]), M("-10"));
  EXPECT_EQ(monto("Monto", ids[1]), M("-20"));
  // Two in total, one for each receivable, so neither station lost or doubled its tax row.
  EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), 2);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CuentaPorCobrar);
