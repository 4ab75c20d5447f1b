// A document recorded by its totals saved as a sale, on each engine, with
// the real cash box and receivable: on credit it leaves a receivable with
// its due date and no cash movement, in cash a movement of its total; its
// document row and taxes go with the sale. What is refused before the save
// writes nothing; a failure at each write of the one transaction leaves
// nothing, and two stations typing the same invoice number store one sale.
#include <gtest/gtest.h>

#include <barrier>

#include "EstacionEnHilo.h"
#include "PruebaPorTotales.h"
#include "cobros/CreditoCliente.h"

namespace {

using PasoPosteo = PosteoVenta::Paso;
using PasoDocumento = GuardadoDocumentoPorTotales::Paso;

// An own fixture name gives these tests their own parameterised suite; the macro on the last line
// instantiates it by this name, and the second argument of each TEST_P hangs from it.
class GuardadoPorTotales : public PruebaPorTotales {};

TEST_P(GuardadoPorTotales, ACreditoOContado) {
  const struct {
    const char* caso;
    qint32 dias;
    bool ajuste;
    const char* total;
  } casos[] = {{"30 days: a receivable", 30, false, "126"}, {"0 days: cash, a printed base", 0, true, "126.02"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const ResultadoPosteoVenta r = guardar(documento(db_, c.dias, c.ajuste));
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const int id = r.Encabezado.idVenta;
    // Ends in "AND " on purpose: it is a prefix, and a condition has to follow it before it is
    // valid SQL.
    const QString v = QStringLiteral("Ventas WHERE idVenta = %1 AND ").arg(id);
    EXPECT_EQ(cuantos(v + QStringLiteral("EsNota = 1 AND VentaRealizada = 1 AND Borrador = 0 AND PuntoDeVenta = 0 AND "
                                         "idUsuario = 'DEF' AND idCliente = 'C1' AND Notas = 'SERVICIOS DE ENERO'")),
              1);
    EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(id))),
              M(c.total));
    // The calculated base and its rounding are stored apart, in BaseImponible and RedBI, so the
    // printed base is their sum: 100 + 0.02 = 100.02. COALESCE turns a sale without tax rows into
    // 0, which then fails the comparison plainly.
    EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT COALESCE(SUM(BaseImponible + RedBI), 0) FROM "
                                                       "Ventas_Impuestos WHERE idVenta = %1")
                                            .arg(id))),
              c.ajuste ? M("100.02") : M("100"));
    // The document row with the typed numbers, no leading zeros.
    EXPECT_EQ(cuantos(QStringLiteral("Documentos WHERE idVenta = %1 AND Tipo = 0 AND Numero = 1520 AND "
                                     "NumeroControl = 1520 AND PrefijoNumeroControl = '00-'")
                          .arg(id)),
              1);
    // The tax is 16 in both cases. The rounding of the base must not recalculate it: 16 % of
    // 100.02 would be 16.0032.
    EXPECT_EQ(Monto::desdeVariant(
                  valor(QStringLiteral("SELECT SUM(Impuesto) FROM Ventas_Impuestos WHERE idVenta = %1").arg(id))),
              M("16"));
    if (c.dias > 0) {
      EXPECT_EQ(receivables(id), 1);
      EXPECT_EQ(cashMoves(id), 0);
      // The due date is counted from the creation date stored in the row, not from today's clock
      // here, so a run that crosses midnight still compares equal.
      const QDateTime creada = valor(QStringLiteral("SELECT FechaCreacion FROM Ventas WHERE idVenta = %1").arg(id)).toDateTime();
      const QDateTime vence =
          valor(QStringLiteral("SELECT Vencimiento FROM MovimientoCuenta WHERE idVenta = %1").arg(id)).toDateTime();
      EXPECT_EQ(vence.date(), creada.date().addDays(30));
      EXPECT_EQ(valor(QStringLiteral("SELECT Vencimiento FROM Ventas WHERE idVenta = %1").arg(id)).toDateTime().date(),
                creada.date().addDays(30));
    } else {
      EXPECT_EQ(receivables(id), 0);
      EXPECT_EQ(cashMoves(id), 1);
    }
    // Both cases use number 1520, and a number already in Documentos is refused. Removing the row
    // frees it; the sale stays, which is why the checks above filter by idVenta.
    sql(QStringLiteral("DELETE FROM Documentos"));
  }
}

TEST_P(GuardadoPorTotales, LoQueSeRechazaNoEscribeNada) {
  const struct {
    const char* caso;
    // Each change breaks one thing in a document that would otherwise be saved, so a refusal can
    // only come from the rule that the case names.
    std::function<void(DocumentoPorTotales&)> cambio;
  } casos[] = {
      {"a customer not registered", [](DocumentoPorTotales& d) { d.idCliente = QStringLiteral("NOEXISTE"); }},
      {"no customer", [](DocumentoPorTotales& d) { d.idCliente.clear(); }},
      {"number 0", [](DocumentoPorTotales& d) { d.Numero = QStringLiteral("0"); }},
      {"number empty", [](DocumentoPorTotales& d) { d.Numero.clear(); }},
      {"number not whole", [](DocumentoPorTotales& d) { d.Numero = QStringLiteral("15-20"); }},
      {"a typed total that does not add up", [](DocumentoPorTotales& d) { d.Totales.Total = M("126.01"); }},
      {"a total of 0", [](DocumentoPorTotales& d) { d.Totales = TotalesDocumentoPorTotales{}; }},
      {"a credit note without its invoice",
       [](DocumentoPorTotales& d) { d.TipoDocumento = DocumentoPorTotales::NotaCredito; }},
      {"a debit note of an invoice that does not exist",
       [](DocumentoPorTotales& d) {
         // The only invoice stored in this test is 1520, so 999 matches nothing.
         d.TipoDocumento = DocumentoPorTotales::NotaDebito;
         d.FacturaAfectada = QStringLiteral("999");
       }},
      {"another customer's invoice",
       [](DocumentoPorTotales& d) {
         // C2 is a registered customer and 1520 a stored invoice; what is refused is the pair,
         // because 1520 belongs to C1.
         d.TipoDocumento = DocumentoPorTotales::NotaCredito;
         d.idCliente = QStringLiteral("C2");
         d.FacturaAfectada = QStringLiteral("1520");
       }},
      {"a kind the window does not offer", [](DocumentoPorTotales& d) { d.TipoDocumento = 1; }},
  };
  // An invoice 1520 of C1 that notes may affect.
  ASSERT_TRUE(guardar(documento(db_, 30)).Guardado);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    DocumentoPorTotales d = documento(db_, 30);
    // Set before the change, since some cases overwrite the number. Without it every case would
    // repeat 1520 and could be refused as a duplicate, hiding the rule under test.
    d.Numero = QStringLiteral("77");
    c.cambio(d);
    // Taken anew for each case and after the valid invoice is stored, so the comparison below
    // shows what this one refused save left behind.
    const QString antes = todoDocumentos();
    const ResultadoPosteoVenta r = guardar(d);
    EXPECT_FALSE(r.Guardado);
    EXPECT_FALSE(r.Motivo.isEmpty());
    EXPECT_EQ(todoDocumentos(), antes);
  }
}

TEST_P(GuardadoPorTotales, UnaNotaGuardaSuFacturaAfectada) {
  const ResultadoPosteoVenta factura = guardar(documento(db_, 30));
  ASSERT_TRUE(factura.Guardado);
  DocumentoPorTotales nota = documento(db_, 30);
  nota.TipoDocumento = DocumentoPorTotales::NotaCredito;
  nota.Numero = QStringLiteral("12");
  // The blanks around the number are deliberate: the affected invoice must be found from text
  // typed with spaces at its ends.
  nota.FacturaAfectada = QStringLiteral(" 1520 ");
  const ResultadoPosteoVenta r = guardar(nota);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  // The note's sale keeps the idVenta of the invoice, not its printed number 1520.
  EXPECT_EQ(valor(QStringLiteral("SELECT idVentaAfectada FROM Ventas WHERE idVenta = %1").arg(r.Encabezado.idVenta)).toInt(),
            factura.Encabezado.idVenta);
  EXPECT_EQ(cuantos(QStringLiteral("Documentos WHERE idVenta = %1 AND Tipo = 6 AND Numero = 12").arg(r.Encabezado.idVenta)), 1);
}

// A credit note gives back what its invoice charged: stored as a return is,
// its totals and tax rows below 0. While the invoice is still owed the note
// settles it (the invoice's receivable closes, no money moves); once the
// invoice is settled, a note in cash is paid out of the box.
TEST_P(GuardadoPorTotales, UnaNotaDeCreditoAbonaAlClienteNoLeCobra) {
  const struct {
    const char* caso;
    qint32 dias;
    bool ajuste;
    const char* total;
    const char* base;
  } casos[] = {{"on credit", 30, false, "126", "100"}, {"in cash, a printed base", 0, true, "126.02", "100.02"}};
  // One invoice serves both cases, so their order matters: the note on credit closes its
  // receivable, and only then does the cash note find it settled and take its money from the box.
  const ResultadoPosteoVenta factura = guardar(documento(db_, 30));
  ASSERT_TRUE(factura.Guardado) << factura.Motivo.toStdString();
  // The drawer holds the cash the second note gives back.
  sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, idCompania, idSedeCompania, Monto, Entrada) "
                     "VALUES ('DEF', 'EFECTIVO', 'DEF', 'DEF', 1000, 1)"));
  // What is still open on the invoice. A debt is stored below 0 and Cancelado makes up for it:
  // -126 + 0 while owed, -126 + 126 = 0 once settled. The origin filter keeps to the row made by
  // the sale itself.
  const auto abiertoFactura = [this, &factura] {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT COALESCE(SUM(Monto + Cancelado), 0) FROM MovimientoCuenta "
                                                    "WHERE idVenta = %1 AND idOrigenMovimientoCuenta = 'VENTA'")
                                         .arg(factura.Encabezado.idVenta)));
  };
  ASSERT_EQ(abiertoFactura(), -M("126"));
  const auto saldo = [this] {
    Monto s;
    CreditoCliente(db_).TotalCreditoCliente(QStringLiteral("C1"), s);
    return s;
  };
  // The column may be an expression, such as "BaseImponible + RedBI", because it goes into the SQL
  // text as it is. No rows add up to 0.
  const auto suma = [this](const char* columna, const char* tabla, int id) {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM %2 WHERE idVenta = %3")
                                         .arg(QLatin1String(columna), QLatin1String(tabla))
                                         .arg(id)));
  };
  int numero = 10;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const Monto antes = saldo();
    DocumentoPorTotales nota = documento(db_, c.dias, c.ajuste);
    nota.TipoDocumento = DocumentoPorTotales::NotaCredito;
    // Incremented before use, so the notes are numbered 11 and 12 and clash neither with each
    // other nor with invoice 1520.
    nota.Numero = QString::number(++numero);
    nota.FacturaAfectada = QStringLiteral("1520");
    const ResultadoPosteoVenta r = guardar(nota);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const int id = r.Encabezado.idVenta;
    const Monto total = -M(c.total);
    EXPECT_EQ(suma("GranTotal", "Ventas", id), total);
    EXPECT_EQ(suma("Impuestos", "Ventas", id), -M("16"));
    // The subtotal is the total without the tax: -126 + 16 = -110, which is base 100 and exempt 10
    // turned negative. With the printed base it is -110.02.
    EXPECT_EQ(suma("SubTotal", "Ventas", id), total + M("16"));
    EXPECT_EQ(suma("Impuesto", "Ventas_Impuestos", id), -M("16"));
    EXPECT_EQ(suma("Exento", "Ventas_Impuestos", id), -M("10"));
    EXPECT_EQ(suma("BaseImponible + RedBI", "Ventas_Impuestos", id), -M(c.base));
    EXPECT_EQ(cuantos(QStringLiteral("Documentos WHERE idVenta = %1 AND Tipo = 6").arg(id)), 1);
    if (c.dias > 0) {
      // The note settles the invoice still owed: its receivable closes, the
      // note is spent on it and the customer's balance comes down by it.
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idVenta = %1 AND idOrigenMovimientoCuenta = "
                                       "'NCVENTA' AND Monto + Cancelado = 0")
                            .arg(id)),
                1);
      // The sale's totals are negative, but the account records the note as a positive amount on
      // the credit side.
      EXPECT_EQ(suma("Haber", "MovimientoCuenta", id), M(c.total));
      EXPECT_EQ(abiertoFactura(), Monto());
      // Credit raises the balance and debt lowers it, so settling 126 moves it up by 126.
      EXPECT_EQ(saldo() - antes, M(c.total));
      EXPECT_EQ(cashMoves(id), 0);
    } else {
      // Paid out of the box; the account is left as it was.
      EXPECT_EQ(suma("Monto", "MovimientoCaja", id), total);
      EXPECT_EQ(receivables(id), 0);
      EXPECT_EQ(saldo(), antes);
    }
  }
  // The invoice itself still charges.
  EXPECT_EQ(suma("GranTotal", "Ventas", factura.Encabezado.idVenta), M("126"));
}

// The VAT a withholding customer keeps back turns with the note: its tax
// rows withhold below 0 and the account takes back the invoice's net.
TEST_P(GuardadoPorTotales, LaRetencionDeUnaNotaDeCreditoCambiaConElla) {
  // The scheme withholds 0.75 of the tax IVA_16.0. It has to be assigned to C2 before the invoice
  // is saved for the figures below to include it.
  sql(QStringLiteral("INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES ('R75', '75')"));
  sql(QStringLiteral("INSERT INTO EsquemaRetencionesImpuestos_Detalle (idEsquema, idImpuesto, Porcentaje) VALUES "
                     "('R75', 'IVA_16.0', 0.75)"));
  sql(QStringLiteral("UPDATE Clientes SET EsquemaRetencion = 'R75' WHERE idCliente = 'C2'"));
  const auto suma = [this](const char* columna, const char* tabla, int id) {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM %2 WHERE idVenta = %3")
                                         .arg(QLatin1String(columna), QLatin1String(tabla))
                                         .arg(id)));
  };
  const ResultadoPosteoVenta factura = guardar(documento(db_, 30, false, "C2"));
  ASSERT_TRUE(factura.Guardado) << factura.Motivo.toStdString();
  const int f = factura.Encabezado.idVenta;
  // 16 x 0.75 = 12 is kept back by the customer, so the account is charged 126 - 12 = 114.
  EXPECT_EQ(suma("MontoRetencion", "Ventas_Impuestos", f), M("12"));
  EXPECT_EQ(suma("Debe", "MovimientoCuenta", f), M("114"));
  DocumentoPorTotales nota = documento(db_, 30, false, "C2");
  nota.TipoDocumento = DocumentoPorTotales::NotaCredito;
  nota.Numero = QStringLiteral("12");
  nota.FacturaAfectada = QStringLiteral("1520");
  const ResultadoPosteoVenta r = guardar(nota);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const int n = r.Encabezado.idVenta;
  EXPECT_EQ(suma("MontoRetencion", "Ventas_Impuestos", n), -M("12"));
  // The base of the withholding is the tax, 16, and not the taxable base of 100.
  EXPECT_EQ(suma("BaseRetencion", "Ventas_Impuestos", n), -M("16"));
  EXPECT_EQ(suma("Haber", "MovimientoCuenta", n), M("114"));
  Monto saldo;
  CreditoCliente(db_).TotalCreditoCliente(QStringLiteral("C2"), saldo);
  // The invoice charged 114 and the note gives back 114. Had the note returned the full 126, the
  // customer would be left with 12 in favour.
  EXPECT_EQ(saldo, Monto());
}

// Each row names one step, either of the posting or of the document saving built on it, and leaves
// the other optional empty. Together they cover failures on both sides of the shared transaction.
TEST_P(GuardadoPorTotales, UnFalloEnCadaEscrituraNoDejaVentaYElReintentoGuardaUna) {
  const struct {
    const char* caso;
    std::optional<PasoPosteo> posteo;
    std::optional<PasoDocumento> documento;
  } casos[] = {
      {"start", PasoPosteo::Inicio, {}},
      {"header", PasoPosteo::Encabezado, {}},
      {"receivable", PasoPosteo::Pagos, {}},
      {"lines", PasoPosteo::Renglones, {}},
      {"taxes", PasoPosteo::Impuestos, {}},
      {"stamp", PasoPosteo::Sello, {}},
      {"rounding of the base", {}, PasoDocumento::Redondeo},
      {"document row", {}, PasoDocumento::Documento},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Saved with the printed base 100.02, so the rounding step has 0.02 to write.
    const DocumentoPorTotales d = documento(db_, 30, true);
    const QString antes = todoDocumentos();
    auto p = posteo(db_);
    // The hook answers false only at the chosen step, which makes the save fail there; the steps
    // before it have run by then. The step is copied into the lambda, so it does not depend on the
    // table row.
    if (c.posteo) p->AlPaso = [f = *c.posteo](PasoPosteo x) { return x != f; };
    auto g = guardado(db_, *p);
    if (c.documento) g->AlPaso = [f = *c.documento](PasoDocumento x) { return x != f; };
    const ResultadoPosteoVenta r = g->Guardar(d, nullptr);
    EXPECT_FALSE(r.Guardado);
    EXPECT_FALSE(r.Motivo.isEmpty());
    EXPECT_EQ(r.Encabezado.idVenta, 0);
    EXPECT_EQ(todoDocumentos(), antes);
    // A transaction left open would make the retry run inside it, and its rows would not be final.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    // The retry uses the same two objects with the hooks removed, so it also shows that a failed
    // save leaves nothing in them that spoils the next one.
    p->AlPaso = {};
    g->AlPaso = {};
    const ResultadoPosteoVenta bien = g->Guardar(d, nullptr);
    ASSERT_TRUE(bien.Guardado) << bien.Motivo.toStdString();
    EXPECT_EQ(receivables(bien.Encabezado.idVenta), 1);
    EXPECT_EQ(cuantos(QStringLiteral("Documentos WHERE idVenta = %1").arg(bien.Encabezado.idVenta)), 1);
    sql(QStringLiteral("DELETE FROM Documentos"));
  }
}

TEST_P(GuardadoPorTotales, UnNumeroYaRegistradoDeshaceLaVenta) {
  ASSERT_TRUE(guardar(documento(db_, 30)).Guardado);
  const QString antes = todoDocumentos();
  DocumentoPorTotales otra = documento(db_, 30);
  // Another customer on purpose: the number alone makes the clash, whoever the invoice is for.
  otra.idCliente = QStringLiteral("C2");
  const ResultadoPosteoVenta r = guardar(otra);
  EXPECT_FALSE(r.Guardado);
  EXPECT_FALSE(r.Motivo.isEmpty());
  EXPECT_EQ(todoDocumentos(), antes);
}

TEST_P(GuardadoPorTotales, DosEstacionesConElMismoNumeroGuardanUnaVenta) {
  // Which station gets ahead varies from run to run, so the race is repeated to meet more than one
  // interleaving.
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    sql(QStringLiteral("DELETE FROM Documentos"));
    const QString antes = todoDocumentos();
    // Both stations wait here once their objects are built, so the two saves start together. An
    // early exit before the barrier would leave the other station waiting for good.
    std::barrier juntos(2);
    ResultadoPosteoVenta r[2];
    DocumentoPorTotales d[2] = {documento(db_, 30), documento(db_, 30)};
    d[1].idCliente = QStringLiteral("C2");
    // Each station works on its own connection and writes only its own element of r, so the
    // results need no lock; they are read after the call.
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      auto p = posteo(otra);
      auto g = guardado(otra, *p);
      juntos.arrive_and_wait();
      r[i] = g->Guardar(d[i], nullptr);
    });
    // Exactly one must win: a sum of 2 would be a duplicate invoice, and 0 would mean that the
    // stations blocked each other out.
    ASSERT_EQ(int(r[0].Guardado) + int(r[1].Guardado), 1)
        << r[0].Motivo.toStdString() << " / " << r[1].Motivo.toStdString();
    const int id = (r[0].Guardado ? r[0] : r[1]).Encabezado.idVenta;
    EXPECT_EQ(cuantos(QStringLiteral("Documentos WHERE Numero = 1520")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("Documentos WHERE idVenta = %1").arg(id)), 1);
    // Sales of earlier rounds are still there, so totals are compared. Every sale here is on
    // credit and has one receivable; an extra one on either side would be a remnant of the losing
    // station.
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idVenta IS NOT NULL")),
              cuantos(QStringLiteral("Ventas")));
    EXPECT_EQ(receivables(id), 1);
    EXPECT_NE(todoDocumentos(), antes);
  }
}

}  // namespace

// TEST_P only declares the tests; this line makes them run, once for each engine.
VELMORA_EN_CADA_MOTOR(GuardadoPorTotales);
