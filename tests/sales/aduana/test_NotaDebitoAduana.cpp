// The customs agent's bill on each engine: the purchase from the agent with
// its tax breakdown and the debit note of the reimbursable concepts, the
// bill's edge amounts and due dates, a refused purchase, and the two sides
// together or not at all (a failure at each step, a note the database
// refuses, a station killed in the middle).
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "EstacionMatable.h"
#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "aduana/NotaDebitoAduana.h"
#include "clsDB.h"

namespace {

// The parsed result is dereferenced unchecked, so m takes only literals that read as an amount.
Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The fixture holds the posting's options and rights as members that a test changes before it
// posts, and generar leaves the outcome of the last posting in motivo_, idCompra_ and idNota_ for
// the checks that follow.
class Aduana : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it is asked
    // here before the tables are touched.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, EsAgenteAduanal) VALUES ('AG01', 'AGENTE 1', 1)");
    // IndiceClase is the number the tests pass as the bill's tax class: 0 takes 0.16, 1 takes 0.08
    // and 2 takes 0.31. A class without a row here, such as 7, is the unknown one.
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
        "('IVA', 'G', 0.16, 'General', 0, 1)");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
        "('IVAR', 'R', 0.08, 'Reducida', 1, 1)");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
        "('IVAA', 'A', 0.31, 'Adicional', 2, 1)");
    PosteoCompra::Opciones& c = o_.compra;
    c.sesion.idCompania = c.sesion.idSedeCompania = QStringLiteral("DEF");
    c.sesion.usuario = QStringLiteral("ADUANA");
    // The fixed clock is two days after the bill's default date of 1 June, so a check can tell a
    // date taken from the clock from one taken from the invoice.
    c.sesion.ahora = [] { return QDateTime(QDate(2026, 6, 3), QTime(11, 15)); };
    c.sesion.loteAbierto = [](clsDB&) { return 0; };
    c.sesion.decimalesMoneda = 4;
    // The rights are looked up when the posting asks, not when the options are built: a test only
    // assigns permisos_, and copies of o_ still follow it. With 613 alone the purchase is paid
    // through pagarEfectivo; with both rights it goes to MovimientoCuenta.
    c.permiso = [this](qint32 p) { return permisos_.count(p) > 0; };
    c.cajaAbierta = [] { return true; };
    // The payment is written on the connection it is handed, so the cash row belongs to the
    // purchase's transaction and disappears with it on a rollback.
    c.pagarEfectivo = [](clsDB& db, qint32 id, const Monto& monto, const QString&, bool, QString&) {
      return db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, Monto, "
                                                "idEntrada) VALUES ('DEF', 'COMPRA', ?, ?)"),
                                 nullptr, {monto.toStringFijo(), id});
    };
  }
  // ASSERT_TRUE leaves only this helper: after a failed statement the calling test goes on, marked
  // as failed.
  void sql(const std::string& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromStdString(s))) << s << ": " << q.lastError().text().toStdString();
  }
  // A function that returns a value cannot use ASSERT, so a failed query or an empty result is
  // reported and an invalid QVariant comes back, which reads as 0 or as empty text.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  // A value read on the posting's own connection, inside its transaction.
  static qint32 valorEn(clsDB& d, const char* s) {
    QSqlQuery q(d.Conexion());
    // A failed query, no row and the NULL of a MAX over an empty table all give 0.
    return q.exec(QString::fromLatin1(s)) && q.next() ? q.value(0).toInt() : 0;
  }
  // The argument is everything after FROM, so it may carry a WHERE clause as well as a table name.
  qint32 filas(const char* desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(desde)).toInt(); }
  // Amounts are compared as Monto and not as text, so the number of decimals an engine prints does
  // not matter. The column must hold a readable amount, as a NULL would not parse.
  Monto monto(const QString& s) { return *Monto::leerInvariante(valor(s).toString()); }
  // Tax rows go before the purchase or ledger row they belong to, an order that also holds under
  // enforced foreign keys. Suppliers and taxes stay, so the next case can post at once.
  void vaciar() {
    for (const char* t : {"Compras_Impuestos", "ComprasInventario", "MovimientoCuenta_Impuestos", "MovimientoCuenta",
                          "MovimientoCaja", "Compras"})
      sql(std::string("DELETE FROM ") + t);
  }
  // Besides the empty tables it wants transaction level 0, so a refused posting must have closed
  // what it opened. A test with a transaction of its own calls this only after rolling it back.
  void nadaEscrito() {
    for (const char* t : {"Compras", "Compras_Impuestos", "MovimientoCuenta", "MovimientoCuenta_Impuestos",
                          "MovimientoCaja"})
      EXPECT_EQ(filas(t), 0) << t;
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  // Charges 40 + 30 + 20 + 10 taxable, 5 exempt; reimbursable 7 + 2 + 1.5 + 0.5.
  static typeDatosImportacion bill() {
    // At the general rate the expected figures are: base 100, tax 100 x 0.16 = 16, subtotal 100 +
    // 5 = 105, total 105 + 16 = 121, and a debit note of 11.
    typeDatosImportacion d;
    typeDatosAgenteAduanal& a = d.Agente;
    a.CodigoAgenteAduanal = QStringLiteral("AG01");
    a.ComisionAgenteAduanal = m("40");
    a.GastoAdmAgente = m("30");
    a.GastoTranspTerrestreAgente = m("20");
    a.OtrosGastosImponiblesAgente = m("10");
    a.OtrosGastosExentos = m("5");
    a.AACR_Calculados = m("7");
    a.AACR_TimbreFiscal = m("2");
    a.AACR_Almacen = m("1.5");
    a.AACR_Otros = m("0.5");
    return d;
  }
  // With propia false the posting works inside a transaction the caller has already begun. A
  // connection given in en replaces db_, which lets another station post the same bill.
  bool generar(const typeDatosImportacion& d, qint32 clase = 0, QDate dia = QDate(2026, 6, 1), bool propia = true,
               clsDB* en = nullptr) {
    NotaDebitoAduana n(en ? *en : db_, o_);
    const bool ok = n.GenerarNotaDebitoAduana(d, clase, QStringLiteral("F-0091"), QStringLiteral("00-778"),
                                              QDateTime(dia, QTime(0, 0)), NotaDebitoAduana::DescripcionEntrada(12),
                                              12, propia);
    // The results are copied on refusal too, because n ends with this call and the tests check
    // that a refused bill leaves a reason and keys of 0.
    motivo_ = n.Motivo();
    idCompra_ = n.IdCompra();
    idNota_ = n.IdNotaDebito();
    return ok;
  }

  NotaDebitoAduana::Opciones o_;
  std::set<qint32> permisos_{613, 614};
  QString motivo_;
  qint32 idCompra_ = 0, idNota_ = 0;
};

// Figures that do not fit are refused with the reason and nothing is
// written: the sums of the bill are checked, never thrown.
TEST_P(Aduana, UnaFacturaQueNoCabeSeRechazaSinEscribir) {
  const struct {
    const char* caso;
    // A pointer to member lets one loop spoil a different charge in each case while the rest of
    // the bill stays as it was.
    Monto typeDatosAgenteAduanal::*campo;
  } casos[] = {
      {"taxable charges", &typeDatosAgenteAduanal::ComisionAgenteAduanal},
      {"exempt charges", &typeDatosAgenteAduanal::OtrosGastosExentos},
      {"reimbursable concepts", &typeDatosAgenteAduanal::AACR_Calculados},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    typeDatosImportacion d = bill();
    // The amount can be read on its own; it is the addition of the other charges that no longer
    // fits. The commission, for example, still has 30 + 20 + 10 to be added to it.
    d.Agente.*c.campo = m("922337203685477");
    NotaDebitoAduana::Montos montos;
    // The sums are tried first on their own and then through the whole posting, so the refusal
    // must also reach the caller with a reason.
    EXPECT_FALSE(NotaDebitoAduana::Calcular(d.Agente, TasaImpuesto(), montos));
    EXPECT_FALSE(generar(d));
    EXPECT_FALSE(motivo_.isEmpty());
    nadaEscrito();
  }
}

TEST_P(Aduana, LaFacturaEsUnaCompraDelAgenteYSusReembolsosUnaNotaDeDebito) {
  ASSERT_TRUE(generar(bill())) << motivo_.toStdString();
  ASSERT_GT(idCompra_, 0);
  ASSERT_GT(idNota_, 0);
  // The common tail of the queries, tied to the key the posting returned: each check below also
  // proves that IdCompra names the right row.
  const QString c = QStringLiteral(" FROM Compras WHERE idCompra = ") + QString::number(idCompra_);
  EXPECT_EQ(valor("SELECT idProveedor" + c).toString(), "AG01");
  EXPECT_EQ(valor("SELECT Descripcion" + c).toString(), "SERVICIO ADUANAL ENTRADA 12");
  EXPECT_EQ(valor("SELECT Documento" + c).toString(), "F-0091");
  EXPECT_EQ(valor("SELECT NumeroControl" + c).toString(), "00-778");
  EXPECT_EQ(valor("SELECT RealizadoPor" + c).toString(), "ADUANA");
  EXPECT_TRUE(valor("SELECT NumeroPedido" + c).isNull());
  EXPECT_EQ(valor("SELECT idEntrada" + c).toInt(), 12);
  EXPECT_EQ(valor("SELECT CreditoFiscal" + c).toInt(), 1);
  EXPECT_EQ(valor("SELECT FechaFactura" + c).toDateTime().date(), QDate(2026, 6, 1));
  EXPECT_EQ(monto("SELECT SubTotal" + c), m("105"));
  EXPECT_EQ(monto("SELECT Impuesto" + c), m("16"));
  EXPECT_EQ(monto("SELECT Total" + c), m("121"));
  EXPECT_EQ(monto("SELECT AlicuotaImpuesto" + c), m("0.16"));
  // Without withholdings the agent is owed the whole bill.
  EXPECT_EQ(monto("SELECT Debe FROM MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'COMPRA'"), m("121"));
  // The ledger's tax row carries only the taxable 100 as its base; the exempt 5 is in the subtotal
  // but not here.
  EXPECT_EQ(filas("MovimientoCuenta_Impuestos WHERE idImpuesto = 'IVA' AND BaseImponible = 100 AND Impuesto = 16"),
            1);

  const QString n = QStringLiteral(" FROM MovimientoCuenta WHERE idMovimientoCuenta = ") + QString::number(idNota_);
  EXPECT_EQ(valor("SELECT idCuenta" + n).toString(), "CXPAGAR");
  EXPECT_EQ(valor("SELECT idOrigenMovimientoCuenta" + n).toString(), "NDEBITO");
  EXPECT_EQ(valor("SELECT Concepto" + n).toString(),
            "CONCEPTOS REEMBOLSABLES CALCULADOS SERVICIO ADUANAL FACTURA F-0091");
  EXPECT_EQ(valor("SELECT idProveedor" + n).toString(), "AG01");
  // The debit note keeps its amount positive in Debe and negative in Monto and MontoBruto.
  EXPECT_EQ(monto("SELECT Debe" + n), m("11"));
  EXPECT_EQ(monto("SELECT Monto" + n), m("-11"));
  EXPECT_EQ(monto("SELECT MontoBruto" + n), m("-11"));
  EXPECT_EQ(valor("SELECT Valido" + n).toInt(), 1);
  // Dated by the server's clock, due the same day.
  const QDateTime ahora(QDate(2026, 6, 3), QTime(11, 15));
  EXPECT_EQ(valor("SELECT Fecha" + n).toDateTime(), ahora);
  EXPECT_EQ(valor("SELECT FechaValidacion" + n).toDateTime(), ahora);
  EXPECT_EQ(valor("SELECT Vencimiento" + n).toDateTime(), ahora);
  // Reimbursable concepts bear no tax, so the note has no breakdown rows.
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = " +
                  QString::number(idNota_))
                .toInt(),
            0);
}

TEST_P(Aduana, ClaseDeImpuestoMontosExtremosYVencimiento) {
  const struct {
    const char* caso;
    qint32 clase;
    bool sinImponibles, sinReembolsos;
    // The due date is 30 days after the invoice, not one calendar month: 31 January 2026 plus 30
    // days is 2 March, and in the leap year 2028 it is 1 March.
    QDate dia, vence;
    const char *subtotal, *alicuota, *impuesto, *total, *nota;
    // The purchase's tax rows: "id:base:exento" each.
    std::set<std::string> desglose;
  } casos[] = {
      {"general", 0, false, false, {2026, 6, 1}, {2026, 7, 1}, "105", "0.16", "16", "121", "11", {"IVA:100:5"}},
      {"reduced", 1, false, false, {2026, 6, 1}, {2026, 7, 1}, "105", "0.08", "8", "113", "11",
       {"IVA:0:5", "IVAR:100:0"}},
      {"additional", 2, false, false, {2026, 6, 1}, {2026, 7, 1}, "105", "0.31", "31", "136", "11",
       {"IVA:0:5", "IVAA:100:0"}},
      // Another class: the record keeps B, r and T, the breakdown only E.
      {"unknown class", 7, false, false, {2026, 6, 1}, {2026, 7, 1}, "105", "0", "0", "105", "11", {"IVA:0:5"}},
      {"all exempt", 0, true, false, {2026, 6, 1}, {2026, 7, 1}, "5", "0.16", "0", "5", "11", {"IVA:0:5"}},
      {"nothing to reimburse", 0, false, true, {2026, 6, 1}, {2026, 7, 1}, "105", "0.16", "16", "121", "0",
       {"IVA:100:5"}},
      {"end of January", 0, false, false, {2026, 1, 31}, {2026, 3, 2}, "105", "0.16", "16", "121", "11",
       {"IVA:100:5"}},
      {"end of January, leap year", 0, false, false, {2028, 1, 31}, {2028, 3, 1}, "105", "0.16", "16", "121", "11",
       {"IVA:100:5"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    typeDatosImportacion d = bill();
    if (k.sinImponibles)
      d.Agente.ComisionAgenteAduanal = d.Agente.GastoAdmAgente = d.Agente.GastoTranspTerrestreAgente =
          d.Agente.OtrosGastosImponiblesAgente = Monto();
    if (k.sinReembolsos)
      d.Agente.AACR_Calculados = d.Agente.AACR_TimbreFiscal = d.Agente.AACR_Almacen = d.Agente.AACR_Otros = Monto();
    ASSERT_TRUE(generar(d, k.clase, k.dia)) << motivo_.toStdString();
    const QString c = QStringLiteral(" FROM Compras WHERE idCompra = ") + QString::number(idCompra_);
    EXPECT_EQ(monto("SELECT SubTotal" + c), m(k.subtotal));
    EXPECT_EQ(monto("SELECT AlicuotaImpuesto" + c), m(k.alicuota));
    EXPECT_EQ(monto("SELECT Impuesto" + c), m(k.impuesto));
    EXPECT_EQ(monto("SELECT Total" + c), m(k.total));
    EXPECT_EQ(valor("SELECT Vencimiento" + c).toDateTime().date(), k.vence);
    // Compared as a set, so the order of the rows is free but a missing or an additional tax row
    // fails. In the reduced class the exempt 5 stays on the IVA row with base 0, while the 100
    // goes to IVAR.
    std::set<std::string> desglose;
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT idImpuesto, BaseImponible, Exento FROM Compras_Impuestos WHERE "
                                      "idCompra = %1")
                           .arg(idCompra_)));
    while (q.next())
      desglose.insert(q.value(0).toString().toStdString() + ":" +
                      Monto::leerInvariante(q.value(1).toString())->toString().toStdString() + ":" +
                      Monto::leerInvariante(q.value(2).toString())->toString().toStdString());
    EXPECT_EQ(desglose, k.desglose);
    // The note is written even for nothing.
    EXPECT_EQ(filas("MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'NDEBITO'"), 1);
    EXPECT_EQ(monto("SELECT Debe FROM MovimientoCuenta WHERE idMovimientoCuenta = " + QString::number(idNota_)),
              m(k.nota));
    // Each case counts exactly one note, which holds only if the previous case's rows are gone.
    vaciar();
  }
}

TEST_P(Aduana, UnaCompraRechazadaNoEscribeNota) {
  const struct {
    const char* caso;
    // With 613 alone the purchase can only be paid in cash, so a closed box leaves no way to pay
    // it and the bill is refused.
    std::set<qint32> permisos;
    bool caja;
  } casos[] = {{"no rights", {}, true}, {"cash only, box closed", {613}, false}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    permisos_ = k.permisos;
    o_.compra.cajaAbierta = [&k] { return k.caja; };
    EXPECT_FALSE(generar(bill()));
    EXPECT_FALSE(motivo_.isEmpty());
    EXPECT_EQ(idCompra_, 0);
    nadaEscrito();
  }
}

TEST_P(Aduana, CajaConSoloEfectivoPagaLaCompraYLaNotaVaAPagar) {
  permisos_ = {613};
  ASSERT_TRUE(generar(bill())) << motivo_.toStdString();
  EXPECT_EQ(monto("SELECT Monto FROM MovimientoCaja"), m("-121"));
  // The single ledger row is the note: a purchase paid from the box leaves no payable of its own.
  EXPECT_EQ(filas("MovimientoCuenta"), 1);
  EXPECT_EQ(filas("MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'NDEBITO'"), 1);
}

// A note that is not written takes its purchase with it; the same bill
// again stores one purchase and one note.
TEST_P(Aduana, UnFalloEnCadaPasoNoDejaNadaYElReintentoGuardaUnaCompraYUnaNota) {
  using P = NotaDebitoAduana::Paso;
  using PC = PosteoCompra::Paso;
  const struct {
    const char* caso;
    std::set<qint32> permisos;
    // A hook that answers false makes its step fail, and one that answers true lets it go on. Each
    // case therefore fails at one step, after the earlier ones have run.
    std::function<void(NotaDebitoAduana::Opciones&)> preparar;
    // Only a case that changes the database needs undoing; the hooks go away when o_ is set back
    // to base.
    std::function<void()> deshacer;
  } casos[] = {
      {"before the purchase", {614}, [](auto& o) { o.fallar = [](P p) { return p != P::Compra; }; }, nullptr},
      {"purchase header", {614}, [](auto& o) { o.compra.fallar = [](PC p) { return p != PC::Encabezado; }; }, nullptr},
      {"purchase taxes", {614}, [](auto& o) { o.compra.fallar = [](PC p) { return p != PC::Impuestos; }; }, nullptr},
      {"purchase payable", {614}, [](auto& o) { o.compra.fallar = [](PC p) { return p != PC::Pago; }; }, nullptr},
      {"before the note", {614}, [](auto& o) { o.fallar = [](P p) { return p != P::Nota; }; }, nullptr},
      {"commit", {614}, [](auto& o) { o.fallar = [](P p) { return p != P::Confirmar; }; }, nullptr},
      // Paid from the box, the purchase needs no ledger: the ledger that
      // refuses the note is the only failure.
      {"the ledger refuses the note", {613},
       [this](auto&) { sql("ALTER TABLE MovimientoCuenta RENAME TO MovimientoCuentaAparte"); },
       [this] { sql("ALTER TABLE MovimientoCuentaAparte RENAME TO MovimientoCuenta"); }},
  };
  const NotaDebitoAduana::Opciones base = o_;
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    permisos_ = k.permisos;
    o_ = base;
    k.preparar(o_);
    EXPECT_FALSE(generar(bill()));
    EXPECT_FALSE(motivo_.isEmpty());
    EXPECT_EQ(idCompra_, 0);
    EXPECT_EQ(idNota_, 0);
    // The ledger gets its name back before the check, since nadaEscrito counts the rows of
    // MovimientoCuenta.
    if (k.deshacer) k.deshacer();
    nadaEscrito();
    o_ = base;
    // The retry runs with the same rights, so finding one purchase and one note shows that the
    // failed attempt left nothing that blocks or doubles the bill.
    ASSERT_TRUE(generar(bill())) << motivo_.toStdString();
    EXPECT_EQ(filas("Compras"), 1);
    EXPECT_EQ(filas("MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'NDEBITO'"), 1);
    vaciar();
  }
}

TEST_P(Aduana, EnLaTransaccionDeLaEntradaUnaNotaFallidaDevuelveFalso) {
  // The entry's transaction holds both; a note that fails answers false,
  // so the entry rolls back instead of keeping a purchase without its note.
  permisos_ = {613};
  // Renamed before the transaction: a server commits on a table change.
  sql("ALTER TABLE MovimientoCuenta RENAME TO MovimientoCuentaAparte");
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(generar(bill(), 0, QDate(2026, 6, 1), false));
  // The failed posting leaves the caller's transaction open at its own level; ending it is up to
  // the caller.
  EXPECT_EQ(db_.NivelTransaccion(), 1);
  // The rollback comes before the rename: on a server that commits on a table change, renaming
  // first would keep the purchase.
  db_.vRollBackTrans();
  sql("ALTER TABLE MovimientoCuentaAparte RENAME TO MovimientoCuenta");
  nadaEscrito();
  // And when both are written, the entry's rollback takes both.
  permisos_ = {614};
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_TRUE(generar(bill(), 0, QDate(2026, 6, 1), false)) << motivo_.toStdString();
  EXPECT_EQ(db_.NivelTransaccion(), 1);
  db_.vRollBackTrans();
  nadaEscrito();
}

// Two stations booking bills at once: each purchase keeps its own note,
// and each station gets the keys of its own rows.
TEST_P(Aduana, DosEstacionesALaVezGuardanCadaUnaSuCompraYSuNota) {
  constexpr int kPorEstacion = 12;
  // Each station writes only its own element of these arrays, so the threads need no lock. Errors
  // are gathered here and asserted once both have ended.
  QString errores[2];
  std::vector<std::pair<qint32, QString>> compras[2], notas[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& d) {
    for (int k = 0; k < kPorEstacion && errores[i].isEmpty(); ++k) {
      // The number names station and bill, as in E1-3, so a row read back by its key shows whose
      // it is.
      const QString factura = QStringLiteral("E%1-%2").arg(i).arg(k);
      NotaDebitoAduana n(d, o_);
      if (!n.GenerarNotaDebitoAduana(bill(), 0, factura, QString(), QDateTime(QDate(2026, 6, 1), QTime(0, 0)),
                                     NotaDebitoAduana::DescripcionCompra(factura), 0, true)) {
        errores[i] = n.Motivo();
        break;
      }
      compras[i].emplace_back(n.IdCompra(), factura);
      notas[i].emplace_back(n.IdNotaDebito(), NotaDebitoAduana::ConceptoNota(factura));
    }
  });
  ASSERT_TRUE(errores[0].isEmpty()) << errores[0].toStdString();
  ASSERT_TRUE(errores[1].isEmpty()) << errores[1].toStdString();
  EXPECT_EQ(filas("Compras"), 2 * kPorEstacion);
  EXPECT_EQ(filas("MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'NDEBITO'"), 2 * kPorEstacion);
  for (int i = 0; i < 2; ++i) {
    for (const auto& [id, factura] : compras[i])
      EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM Compras WHERE idCompra = %1").arg(id)).toString(), factura);
    for (const auto& [id, concepto] : notas[i])
      EXPECT_EQ(valor(QStringLiteral("SELECT Concepto FROM MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(id))
                    .toString(),
                concepto);
  }
}

// A server that gives up on a deadlock undoes the whole bill: it is booked
// again from the start and stored once. Another station holds every row of
// the ledger and then waits on the purchase the bill has written; having
// changed more, it is kept and the bill is the one undone.
TEST_P(Aduana, UnInterbloqueoSeDeshaceYSeRepite) {
  if (motor() != MotorPrueba::MariaDB) GTEST_SKIP() << "SQLite writers take the write lock at BEGIN: they wait, never deadlock";
  // These rows give the other station at least 30 changes against the few of the bill. InnoDB
  // tends to undo the transaction that changed less, which makes the bill the victim.
  for (int k = 0; k < 30; ++k)
    sql("INSERT INTO MovimientoCuenta (idCuenta, idProveedor, Concepto, Monto) VALUES ('CXPAGAR', 'DEF', 'ANTES', 1)");
  permisos_ = {613};  // paid from the box: the ledger is first touched by the note
  std::atomic<bool> lista{false}, otraFallo{false};
  EstacionEnHilo otra;
  int veces = 0;
  o_.fallar = [&](NotaDebitoAduana::Paso p) {
    // The counter moves only at the note step, so the deadlock is set up on the first attempt and
    // the repeated one passes freely.
    if (p != NotaDebitoAduana::Paso::Nota || veces++ > 0) return true;
    // The purchase is not committed yet, so its key is read on the connection that wrote it.
    const qint32 idCompra = valorEn(db_, "SELECT MAX(idCompra) FROM Compras");
    // The key is captured by copy because the hook returns while the thread is still running. What
    // is captured by reference belongs to the test and lives until Esperar.
    otra.Lanzar(base(), [&, idCompra](clsDB& estacion) {
      QSqlDatabase c = estacion.Conexion();
      QSqlQuery q(c);
      c.transaction();
      // Without a WHERE the update locks the whole ledger, so the bill's note has to wait for this
      // station.
      q.exec(QStringLiteral("UPDATE MovimientoCuenta SET Concepto = 'DURANTE'"));
      lista = true;
      // The pause gives the bill time to reach its note and block on the ledger. The SELECT below
      // then waits on the bill's purchase and closes the circle.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      if (!q.exec(QStringLiteral("SELECT idCompra FROM Compras WHERE idCompra = %1 FOR UPDATE").arg(idCompra)))
        otraFallo = true;
      // The rollback frees the ledger for the bill's second attempt and takes back the changed
      // concepts.
      c.rollback();
    });
    while (!lista.load()) std::this_thread::yield();
    return true;
  };
  NotaDebitoAduana n(db_, o_);
  const bool ok = n.GenerarNotaDebitoAduana(bill(), 0, QStringLiteral("F-1"), QString(),
                                            QDateTime(QDate(2026, 6, 1), QTime(0, 0)), QStringLiteral("X"), 0, true);
  // The thread is waited for before any ASSERT, which could leave the test while the thread still
  // uses its variables.
  otra.Esperar();
  ASSERT_TRUE(ok) << n.Motivo().toStdString();
  EXPECT_FALSE(otraFallo.load());
  EXPECT_EQ(n.Intentos(), 2);
  EXPECT_EQ(filas("Compras"), 1);
  // One cash row shows that the first attempt's payment was undone along with its purchase.
  EXPECT_EQ(filas("MovimientoCaja"), 1);
  EXPECT_EQ(filas("MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'NDEBITO'"), 1);
}

// A station killed (kill -9) at each step leaves neither side; killed right
// after its commit, both.
TEST_P(Aduana, UnaEstacionMuertaEnCadaPasoDejaAmbasONinguna) {
  using P = NotaDebitoAduana::Paso;
  const struct {
    const char* caso;
    // No value means that no step stops the station: it is killed once the bill is committed.
    std::optional<P> paso;
  } casos[] = {{"purchase", P::Compra}, {"note", P::Nota}, {"commit", P::Confirmar}, {"after the commit", std::nullopt}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      o_.fallar = [&](P p) {
        if (c.paso && p == *c.paso) detenerse();
        return true;
      };
      // Reached with true only when no step stopped the station, so this stop comes after the
      // commit.
      if (generar(bill(), 0, QDate(2026, 6, 1), true, &db)) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    const int hay = c.paso ? 0 : 1;
    EXPECT_EQ(filas("Compras"), hay);
    EXPECT_EQ(filas("Compras_Impuestos"), hay);
    EXPECT_EQ(filas("MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'COMPRA'"), hay);
    EXPECT_EQ(filas("MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'NDEBITO' AND Debe = 11"), hay);
    vaciar();
  }
}

}  // namespace

// TEST_P cases run only once their suite is instantiated, which this does for each engine.
VELMORA_EN_CADA_MOTOR(Aduana);
