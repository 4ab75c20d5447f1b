// The rules of the office sales window that need no database: the
// discount on the whole sale, what each issue entry does, and saving a
// sale on hold.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "backoffice/CorreccionesVentaOficina.h"
#include "backoffice/DescuentoGlobalOficina.h"
#include "backoffice/EmisionDocumentoOficina.h"
#include "backoffice/GuardadoEnEsperaOficina.h"

namespace {

// The result is dereferenced unchecked, so each literal passed here must be an amount that
// leerInvariante can read.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// A discount on the total comes off what the lines leave after their own
// discounts, which stay: in the local currency it is taken as typed, before
// tax, and the question offers the discount the sale has; in the foreign
// currency it is typed in that currency and converted at the factor.
TEST(DescuentoGlobalOficina, TheDiscountTypedIsTheDiscountBesideTheLinesOwn) {
  struct Caso {
    const char* nombre;
    const char* lineas;  // the lines' own discounts
    bool enDivisa;
    const char* tecleado;
    const char* base;
    const char* ofrecido;
    const char* guardado;
  };
  // In local currency the base is 200 - 10 = 190 once the lines carry 10, while the 116 typed is
  // kept as 116. In the foreign row the base stays 200 despite the same 10, the 40 held is offered
  // as 40 / 4 = 10, and the 10 typed is stored as 10 * 4 = 40.
  const Caso casos[] = {
      {"an amount, lines without discounts", "0", false, "116", "200", "40", "116"},
      {"the same amount, lines with discounts", "10", false, "116", "190", "40", "116"},
      {"foreign currency: converted at the factor", "10", true, "10", "200", "10", "40"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DescuentoGlobalOficina::Venta v;
    v.descuentoGlobal = M("40");
    v.importe = M("200");
    v.descuentosLineas = M(c.lineas);
    v.enDivisa = c.enDivisa;
    v.factorCambio = M("4");
    EXPECT_EQ(DescuentoGlobalOficina::Base(v), M(c.base));
    EXPECT_EQ(DescuentoGlobalOficina::Ofrecido(v), M(c.ofrecido));
    const auto d = DescuentoGlobalOficina::DescuentoDocumento(v, M(c.tecleado));
    // An assertion that stops the test, because the next line dereferences the optional.
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d, M(c.guardado));
    // Accepting the offer keeps the discount the sale had.
    EXPECT_EQ(DescuentoGlobalOficina::DescuentoDocumento(v, DescuentoGlobalOficina::Ofrecido(v)), M("40"));
  }
  // The exchange factor is left unset here, so the 10 typed cannot be converted: the answer must
  // be no value at all, not a discount of zero.
  DescuentoGlobalOficina::Venta v;
  v.enDivisa = true;
  EXPECT_FALSE(DescuentoGlobalOficina::DescuentoDocumento(v, M("10")).has_value()) << "no factor";
}

// The outputs of the issue entries, recorded.
struct Salidas {
  // These flags are the answers the services give. The defaults describe a user with the right, no
  // fiscal printer, and saves and prints that succeed, so a test sets just what it wants
  // different.
  bool fiscal = false, emitidoFiscal = false, derecho = true, guardado = true, impreso = true;
  std::vector<qint32> avisos;
  std::vector<QString> textos;
  std::vector<EmisionDocumentoOficina::Reporte> reportes;
  std::vector<qint32> fiscales;
  int validadas = 0, guardadas = 0, pedidos = 0, cfdi = 0;
  // The lambdas hold a pointer to this object, so it must outlive the returned services and stay
  // where it is. Flags are read when a service is called, not when this is built.
  EmisionDocumentoOficina::Servicios servicios() {
    EmisionDocumentoOficina::Servicios s;
    s.PermisoEmitirFactura = [this](qint32) { return derecho; };
    s.ImpresoraFiscalHabilitada = [this] { return fiscal; };
    s.DocumentoFiscalEmitido = [this](qint32) { return emitidoFiscal; };
    s.ImprimirVentaFiscal = [this](qint32 id) {
      // Recorded before the answer is given, so a print that fails would still show as attempted.
      fiscales.push_back(id);
      return impreso;
    };
    s.ImprimirFacturaReporte = [this](qint32, const EmisionDocumentoOficina::Reporte& r) {
      reportes.push_back(r);
      return impreso;
    };
    s.AvisarCFDINoConfigurado = [this] { ++cfdi; };
    s.Avisar = [this](qint32 n) { avisos.push_back(n); };
    s.AvisarTexto = [this](const QString& t) { textos.push_back(t); };
    s.ValidarYEmitirFactura = [this] {
      ++validadas;
      return true;
    };
    s.GuardarEnEspera = [this](bool, qint32& id) {
      ++guardadas;
      // The id is written only when the save succeeds; a failed save leaves the caller's value
      // untouched.
      if (guardado) id = 77;
      return guardado;
    };
    s.ActualizarNumeroPedido = [this](qint32) { ++pedidos; };
    return s;
  }
};

TEST(EmisionDocumentoOficina, TheFiscalPrinterServesOnlyWhoMayIssueAndNeverPrintsTwice) {
  struct Caso {
    const char* nombre;
    const char* cliente;
    bool derecho, emitidoFiscal;
    bool esperado;
    qint32 aviso;  // 0: none
    bool hayTexto;
  };
  // The first row spells the customer in lower case and still expects the notice of DEF, 36995, so
  // the comparison must ignore case; C1 gets 37136 instead. A document already printed is refused
  // with a text and no numbered notice, even for a user with the right.
  const Caso casos[] = {
      {"DEF without 174/409", "def", false, false, false, 36995, false},
      {"another customer without the right", "C1", false, false, false, 37136, false},
      {"already printed", "C1", true, true, false, 0, true},
      {"printed once", "DEF", true, false, true, 0, false},
  };
  // Both invoice entries must keep the same refusals, so each row runs through entry 1 and entry
  // 2.
  for (const qint32 entrada : {1, 2}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + " entry " + std::to_string(entrada));
      Salidas o;
      o.fiscal = true;
      o.derecho = c.derecho;
      o.emitidoFiscal = c.emitidoFiscal;
      EmisionDocumentoOficina::Venta v;
      v.idVenta = 5;
      v.idCliente = QLatin1String(c.cliente);
      v.ventaRealizada = true;
      EXPECT_EQ(EmisionDocumentoOficina::Emitir(entrada, v, o.servicios()), c.esperado);
      EXPECT_EQ(o.fiscales.size(), c.esperado ? 1u : 0u);
      EXPECT_TRUE(o.reportes.empty()) << "the report path is no way around the printer's refusal";
      // An expected 0 becomes an empty list, so those rows also fail if a numbered notice is
      // raised.
      EXPECT_EQ(o.avisos, c.aviso ? std::vector<qint32>{c.aviso} : std::vector<qint32>{});
      EXPECT_EQ(!o.textos.empty(), c.hayTexto);
    }
  }
}

TEST(EmisionDocumentoOficina, EachEntryIssuesItsKindOnItsOutput) {
  struct Caso {
    const char* nombre;
    qint32 entrada;
    // agregar marks a sale still being composed, realizada one already validated; guardado is what
    // the save on hold will answer, not an expectation.
    bool realizada, agregar, fiscal, idex, mexico, negativo, guardado;
    bool esperado;
    qint32 tipoReporte;  // -1: no report
    bool formatoCaja, formatoNE;
    int validadas, guardadas, pedidos;
  };
  // Entries 3 and 4 save first and print after. The order counts one save, one number update and a
  // report of kind 4; when its save fails, the count stays at one save with no number update and
  // no report. The negative quote stops earlier, with no save at all. A composed invoice counts
  // one validation and no report, since the validating service issues it.
  const Caso casos[] = {
      {"delivery note", 0, false, false, false, false, false, false, true, true, 1, false, false, 0, 0, 0},
      {"receipt format on a pending sale", 1, false, true, false, false, false, false, true, false, -1, false, false, 0,
       0, 0},
      {"receipt format", 1, true, false, false, false, false, false, true, true, 0, true, false, 0, 0, 0},
      {"receipt format in Mexico: a delivery note", 1, true, false, false, false, true, false, true, true, 1, false,
       true, 0, 0, 0},
      {"invoice of a composed sale validates it first", 2, false, true, false, false, false, false, true, true, -1,
       false, false, 1, 0, 0},
      {"invoice of a stored pending sale", 2, false, false, false, false, false, false, true, false, -1, false, false,
       0, 0, 0},
      {"invoice with IDEX prints the page report", 2, true, false, true, true, false, false, true, true, 0, false,
       false, 0, 0, 0},
      {"invoice in Mexico: the delivery note its warning announces", 2, true, false, false, false, true, false, true,
       true, 1, false, true, 0, 0, 0},
      {"quote", 3, false, true, false, false, false, false, true, true, 2, false, false, 0, 1, 0},
      {"order", 4, false, true, false, false, false, false, true, true, 4, false, false, 0, 1, 1},
      {"negative quote refused before saving", 3, false, true, false, false, false, true, true, false, -1, false, false,
       0, 0, 0},
      {"an order not saved is not printed", 4, false, true, false, false, false, false, false, false, -1, false, false,
       0, 1, 0},
      {"export has no action", 6, true, false, false, false, false, false, true, false, -1, false, false, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Salidas o;
    o.fiscal = c.fiscal;
    o.guardado = c.guardado;
    EmisionDocumentoOficina::Venta v;
    // A composed sale has no number yet, hence 0; a stored one uses 5.
    v.idVenta = c.agregar ? 0 : 5;
    v.idCliente = QStringLiteral("C1");
    v.ventaRealizada = c.realizada;
    v.agregar = c.agregar;
    v.variableIDEX = c.idex;
    v.esMexico = c.mexico;
    v.total = c.negativo ? M("-5") : M("5");
    EXPECT_EQ(EmisionDocumentoOficina::Emitir(c.entrada, v, o.servicios()), c.esperado);
    // Must stop the test on a mismatch, because the checks below index the first report.
    ASSERT_EQ(o.reportes.size(), c.tipoReporte < 0 ? 0u : 1u);
    if (c.tipoReporte >= 0) {
      EXPECT_EQ(o.reportes[0].tipo, c.tipoReporte);
      EXPECT_EQ(o.reportes[0].formatoCaja, c.formatoCaja);
      EXPECT_EQ(o.reportes[0].formatoNotaEntrega, c.formatoNE);
    }
    // Holds for the IDEX row too, where the fiscal printer is enabled: IDEX sends the invoice to
    // the report instead.
    EXPECT_TRUE(o.fiscales.empty());
    EXPECT_EQ(o.validadas, c.validadas);
    EXPECT_EQ(o.guardadas, c.guardadas);
    EXPECT_EQ(o.pedidos, c.pedidos);
    // Both Mexico rows issue a note in place of the invoice and tell the user once; elsewhere the
    // notice must not appear.
    EXPECT_EQ(o.cfdi, c.mexico ? 1 : 0);
    // The notice is checked for the negative quote alone; the other refused rows leave theirs
    // unchecked.
    if (c.negativo) {
      EXPECT_EQ(o.avisos, std::vector<qint32>{36739});
    }
  }
}

// Whether the invoice entry gives a delivery note is known before the sale
// is charged, so that the user is told then; told then, the issue after the
// charge does not tell it again, and still issues the note.
TEST(EmisionDocumentoOficina, ANoteForWantOfCFDIIsKnownBeforeTheChargeAndToldOnce) {
  struct Caso {
    const char* nombre;
    bool mexico, fiscal, idex, nota;
  };
  // A note replaces the invoice in Mexico when no fiscal printer will take it. IDEX turns the
  // printer aside, so the third row gives a note even with the printer enabled, while the second
  // does not.
  for (const Caso& c : {Caso{"Mexico without a CFDI issuer", true, false, false, true},
                        Caso{"Mexico with its fiscal printer", true, true, false, false},
                        Caso{"Mexico with IDEX", true, true, true, true},
                        Caso{"elsewhere without a fiscal printer", false, false, false, false}}) {
    SCOPED_TRACE(c.nombre);
    Salidas o;
    o.fiscal = c.fiscal;
    EmisionDocumentoOficina::Venta v;
    v.idVenta = 5;
    v.ventaRealizada = true;
    v.esMexico = c.mexico;
    v.variableIDEX = c.idex;
    EXPECT_EQ(EmisionDocumentoOficina::NotaEnLugarDeFactura(v, o.servicios()), c.nota);
  }
  Salidas o;
  EmisionDocumentoOficina::Venta v;
  v.idVenta = 5;
  v.ventaRealizada = true;
  v.esMexico = true;
  // This flag is what silences the second notice: the same sale without it counts one in the table
  // above, yet the report is of kind 1 either way.
  v.notaAvisada = true;
  EXPECT_TRUE(EmisionDocumentoOficina::Emitir(EmisionDocumentoOficina::kFactura, v, o.servicios()));
  EXPECT_EQ(o.cfdi, 0);
  ASSERT_EQ(o.reportes.size(), 1u);
  EXPECT_EQ(o.reportes[0].tipo, 1);
}

// A return in Mexico without a CFDI issuer is issued as its credit note
// (the report of kind 0, which the posting engine makes a credit note): it
// is no delivery note, and neither before the charge nor at the issue is
// the user told one will be issued.
TEST(EmisionDocumentoOficina, AReturnInMexicoIsItsCreditNoteAndNoDeliveryNoteIsTold) {
  // Both entries are tried because each turns a Mexican sale into a delivery note when it is not a
  // return.
  for (const auto entrada : {EmisionDocumentoOficina::kFacturaCaja, EmisionDocumentoOficina::kFactura}) {
    SCOPED_TRACE(entrada);
    Salidas o;
    EmisionDocumentoOficina::Venta v;
    v.idVenta = 5;
    v.ventaRealizada = true;
    v.esMexico = true;
    // With this flag the report goes from kind 1 to kind 0 and loses the delivery note format,
    // though the printer and country are the same.
    v.esDevolucion = true;
    EXPECT_FALSE(EmisionDocumentoOficina::NotaEnLugarDeFactura(v, o.servicios()));
    EXPECT_TRUE(EmisionDocumentoOficina::Emitir(entrada, v, o.servicios()));
    EXPECT_EQ(o.cfdi, 0);
    ASSERT_EQ(o.reportes.size(), 1u);
    EXPECT_EQ(o.reportes[0].tipo, 0);
    EXPECT_FALSE(o.reportes[0].formatoNotaEntrega);
  }
}

TEST(GuardadoEnEsperaOficina, EverySaveRunsTheChecksAndAnAdvanceChargeIsNotSaved) {
  struct Caso {
    const char* nombre;
    bool cobroAdelantado;
    qint32 idVenta, renglones;
    int fallaPaso;  // 1 price, 2 stock, 3 customer, 0 none
    GuardadoEnEsperaOficina::Resultado esperado;
    std::vector<int> pasos;
  };
  using R = GuardadoEnEsperaOficina::Resultado;
  // The steps expected are the ones reached, including the one that fails: short of stock gives
  // {1, 2}. A sale with no lines passes the three checks and is refused before step 4. A charge in
  // advance returns before any step runs.
  const Caso casos[] = {
      {"a new sale", false, 0, 2, 0, R::Guardado, {1, 2, 3, 4, 5}},
      {"a sale stored before is checked again", false, 9, 2, 0, R::Guardado, {1, 2, 3, 4, 5}},
      {"a stored sale below cost", false, 9, 2, 1, R::NoGuardado, {1}},
      {"short of stock", false, 0, 2, 2, R::NoGuardado, {1, 2}},
      {"customer refused", false, 9, 2, 3, R::NoGuardado, {1, 2, 3}},
      {"no lines", false, 9, 0, 0, R::NoGuardado, {1, 2, 3}},
      {"charged in advance", true, 9, 2, 0, R::CobroAdelantado, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<int> pasos;
    std::vector<qint32> avisos;
    const auto paso = [&](int n) {
      // n is captured by value because it is a parameter of paso and is gone once paso returns;
      // the rest outlives the call and is taken by reference.
      return [&, n] {
        pasos.push_back(n);
        // Steps are numbered from 1, so a fallaPaso of 0 matches none and every check passes.
        return c.fallaPaso != n;
      };
    };
    GuardadoEnEsperaOficina::Pasos p;
    p.PrecioPorDebajoDelCostoOK = paso(1);
    p.ExistenciaInventarioOK = paso(2);
    p.ClienteYVendedorOK = paso(3);
    // Returns nothing, so preparing the data cannot stop a save; only the checks before it can.
    p.PrepararDatos = [&](bool) { pasos.push_back(4); };
    p.Guardar = [&] {
      pasos.push_back(5);
      return true;
    };
    p.Avisar = [&](qint32 n) { avisos.push_back(n); };
    // The sale is filled by position: advance charge, number, the flag that makes a draft, lines.
    // That flag stays false here and is varied in the draft checks below.
    EXPECT_EQ(GuardadoEnEsperaOficina::Guardar({c.cobroAdelantado, c.idVenta, false, c.renglones}, false, false, p),
              c.esperado);
    EXPECT_EQ(pasos, c.pasos);
    // Only the sale without lines raises a notice, 10022; a failed check must not add one through
    // this service.
    EXPECT_EQ(avisos, c.renglones == 0 ? std::vector<qint32>{10022} : std::vector<qint32>{});
  }
  // A quote saved while composing is a draft; an order never is.
  EXPECT_TRUE(GuardadoEnEsperaOficina::EsBorrador({false, 0, true, 1}, false));
  // A stored number makes no difference: 9 is a draft just as 0 is. The third value decides,
  // unless the last argument says it is an order.
  EXPECT_TRUE(GuardadoEnEsperaOficina::EsBorrador({false, 9, true, 1}, false));
  EXPECT_FALSE(GuardadoEnEsperaOficina::EsBorrador({false, 9, false, 1}, false));
  EXPECT_FALSE(GuardadoEnEsperaOficina::EsBorrador({false, 0, true, 1}, true));
}

TEST(NumerosDocumentoOficina, TheHeaderBoxesGiveWholeNumbersAndTheControlPrefix) {
  // Leading zeros drop, so 001520 gives 1520. A text that is not wholly a number gives 0 rather
  // than its digits, so 15x is not 15, and -3 gives 0 as well. A prefix gains a dash, 00 becoming
  // 00-, even with the document box empty; an empty prefix stays empty.
  const struct {
    const char *doc, *prefijo, *control;
    qint64 numero;
    const char* prefijoEsperado;
    qint64 numeroControl;
  } casos[] = {
      {"1520", "00", "1520", 1520, "00-", 1520}, {"001520", "", "", 1520, "", 0}, {"", "00", "77", 0, "00-", 77},
      {"15x", "", "77", 0, "", 77},              {"-3", "", "0", 0, "", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.doc);
    const auto n = CorreccionesVentaOficina::Numeros::DesdeCajas(QLatin1String(c.doc), QLatin1String(c.prefijo),
                                                                 QLatin1String(c.control));
    EXPECT_EQ(n.numero, c.numero);
    EXPECT_EQ(n.prefijoControl, QLatin1String(c.prefijoEsperado));
    EXPECT_EQ(n.numeroControl, c.numeroControl);
  }
}

}  // namespace
