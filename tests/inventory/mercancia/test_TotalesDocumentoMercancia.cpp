// The money of a goods document: the sums of its lines, its charges and
// discount, the tax of a discounted document, the single tax the lines
// carry, the current tax and the free-zone question.
#include <gtest/gtest.h>

#include "ConsultasMercanciaFijas.h"

namespace {

// One line of a case. The test adds it with a quantity of 1, so the price is also the line's
// amount. Class 0 is taxed at 12 % and class 1 at 8 %, unless the line is exempt.
struct LineaCaso {
  const char* item;
  const char* precio;
  qint32 clase;
  bool exento;
};

// Amounts are kept as text and turned into money when the case runs, so no figure passes through a
// binary fraction. The lines, the two charges and the discount go in; the rest is what the totals
// must give back.
struct CasoTotales {
  const char* caso;
  std::vector<LineaCaso> lineas;
  const char* imponibles;
  const char* noImponibles;
  const char* descuento;
  const char* subtotal;
  const char* efectivo;
  const char* neto;
  const char* impuesto;
  const char* total;
  // True when a discount was asked for but the lines do not share one tax. The effective discount
  // is then 0 and the totals are those of the undiscounted document.
  bool rechazado;
};

TEST(TotalesDocumentoMercancia, LosTotalesDelDocumento) {
  const std::vector<LineaCaso> dos12 = {{"A", "100", 0, false}, {"B", "50", 0, false}};
  const std::vector<LineaCaso> exentas = {{"A", "100", 0, true}, {"B", "50", 0, true}};
  // The reduced-rate row shows how the parts combine: the line pays (100 - 20) x 8 % = 6.4, the
  // taxable freight pays 10 x 12 % = 1.2, so the tax is 7.6 and the total 100 + 10 - 20 + 7.6 =
  // 97.6. Non-taxable charges enter the net but not the tax: 150 + 10 + 5 = 165 net, with 160 x 12
  // % = 19.2 of tax.
  const CasoTotales casos[] = {
      {"two lines at 12 %", dos12, "0", "0", "0", "150", "0", "150", "18", "168", false},
      {"taxable charges", dos12, "10", "0", "0", "150", "0", "160", "19.2", "179.2", false},
      {"both charges", dos12, "10", "5", "0", "150", "0", "165", "19.2", "184.2", false},
      {"a discount on one tax", dos12, "0", "0", "30", "150", "30", "120", "14.4", "134.4", false},
      {"a discount and charges", dos12, "10", "0", "30", "150", "30", "130", "15.6", "145.6", false},
      {"a negative discount is none", dos12, "0", "0", "-30", "150", "0", "150", "18", "168", false},
      {"a discount on two classes", {{"A", "100", 0, false}, {"B", "50", 1, false}}, "0", "0", "30", "150", "0", "150",
       "16", "166", true},
      {"a discount on exempt and taxed lines", {{"A", "100", 0, false}, {"B", "50", 0, true}}, "0", "0", "30", "150",
       "0", "150", "12", "162", true},
      // The charge lines are the document's: exempt lines with taxable
      // freight still carry one tax, and their discount applies.
      {"exempt lines, taxable charges, discount", exentas, "10", "0", "30", "150", "30", "130", "1.2", "131.2", false},
      {"exempt lines with a discount", exentas, "0", "0", "30", "150", "30", "120", "0", "120", false},
      {"a reduced-rate document with taxable freight and a discount", {{"A", "100", 1, false}}, "10", "0", "20", "100",
       "20", "90", "7.6", "97.6", false},
      {"no lines", {}, "0", "0", "0", "0", "0", "0", "0", "0", false},
  };
  for (const CasoTotales& k : casos) {
    SCOPED_TRACE(k.caso);
    // A new collection for each case, so neither lines nor charges pass from one row to the next.
    ColeccionDePrueba p;
    for (const LineaCaso& l : k.lineas) {
      DatosLineaMercancia d = lineaDe(l.item, "1", l.precio);
      d.ClaseI = l.clase;
      d.Exento = l.exento;
      // A line that is not taken ends the whole test here, since the sums below would compare
      // against fewer lines than the case describes.
      ASSERT_GT(p.agregar(d), 0);
    }
    // Charges belong to the collection and the discount is handed over with the question, so the
    // charges have to be registered before the totals are asked for.
    p.c.RegistrarCargosImpuesto(M(k.imponibles), M(k.noImponibles));
    const TotalesDocumentoMercancia t = p.c.Totales(M(k.descuento));
    EXPECT_EQ(t.SubTotal, M(k.subtotal));
    EXPECT_EQ(t.DescuentoEfectivo, M(k.efectivo));
    EXPECT_EQ(t.Neto, M(k.neto));
    EXPECT_EQ(t.Impuesto, M(k.impuesto));
    EXPECT_EQ(t.Total, M(k.total));
    EXPECT_EQ(t.DescuentoRechazado, k.rechazado);
    EXPECT_GE(t.Impuesto, Monto());
  }
}

// The document's tax is never the lines' tax less the discount at the
// general rate: on exempt lines that took it below zero.
TEST(TotalesDocumentoMercancia, ElImpuestoDeUnDocumentoConDescuentoNuncaEsNegativo) {
  // The calculation is called directly with its inputs, without a collection. Taking the discount
  // off at 12 % would give 0 - 30 x 0.12 = -3.6 here; as the single tax is exempt, the result has
  // to stay at 0.
  TotalesDocumentoMercancia::Entradas e;
  e.SubTotal = M("150");
  e.ImpuestoRenglones = Monto();
  e.OtroDescuento = M("30");
  e.Unico = TotalesDocumentoMercancia::ImpuestoUnico{*TasaImpuesto::leerInvariante(u"0.12"), true};
  EXPECT_EQ(TotalesDocumentoMercancia::Calcular(e).Impuesto, Monto());
  // Lines removed after the discount was typed: the base stops at 0.
  e.Unico->Exento = false;
  // The discount is still 30 but the lines now add up to 20, so the effective discount is cut to
  // 20 and net, tax and total all come to 0.
  e.SubTotal = M("20");
  const TotalesDocumentoMercancia t = TotalesDocumentoMercancia::Calcular(e);
  EXPECT_EQ(t.DescuentoEfectivo, M("20"));
  EXPECT_EQ(t.Impuesto, Monto());
  EXPECT_EQ(t.Neto, Monto());
  EXPECT_EQ(t.Total, Monto());
}

TEST(TotalesDocumentoMercancia, SumasDeLosRenglones) {
  ColeccionDePrueba p;
  EXPECT_EQ(p.c.TotalImporte(), Monto());
  EXPECT_EQ(p.c.TotalPiezas(), Monto());
  p.agregar(lineaDe("A", "2.5", "10.0001", "0.0001"));
  DatosLineaMercancia e = lineaDe("B", "1.5", "3");
  // The exempt line's 4.5 counts in the amount and its 1.5 in the pieces, but it stays out of the
  // taxable base: 29.5 - 4.5 = 25, and 25 x 12 % = 3.
  e.Exento = true;
  p.agregar(e);
  EXPECT_EQ(p.c.TotalImporte(), M("29.5"));   // 25.0002 - 0.0002 + 4.5, each product to the even
  EXPECT_EQ(p.c.TotalBaseImponible(), M("25"));
  EXPECT_EQ(p.c.TotalImpuesto(), M("3"));
  EXPECT_EQ(p.c.TotalPiezas(), M("4"));
}

TEST(TotalesDocumentoMercancia, UnImpuestoParaTodosLosRenglones) {
  ColeccionDePrueba p;
  // With no lines the answer is a value with an empty code and a zero rate, not an empty optional.
  // An empty optional is kept for lines whose taxes differ, so callers must tell the two apart.
  std::optional<ImpuestoUnico> u = p.c.UnicoImpuestoHomogeneo();
  ASSERT_TRUE(u);
  EXPECT_TRUE(u->idImpuesto.isEmpty());
  EXPECT_TRUE(u->alicuota.esCero());

  p.agregar(lineaDe("A", "1"));
  p.agregar(lineaDe("B", "1"));
  // Taxable and non-taxable charges together do not break the single tax: it is judged on the
  // lines.
  p.c.RegistrarCargosImpuesto(M("10"), M("10"));
  u = p.c.UnicoImpuestoHomogeneo();
  ASSERT_TRUE(u);
  EXPECT_EQ(u->idImpuesto, QStringLiteral("IVA_0"));
  EXPECT_EQ(u->alicuota, *TasaImpuesto::leerInvariante(u"0.12"));
  EXPECT_FALSE(u->exento);
  EXPECT_EQ(u->siglas, QStringLiteral("IVA"));

  DatosLineaMercancia r = lineaDe("C", "1");
  // One line of the other class is enough to leave the document without a single tax.
  r.ClaseI = 1;
  p.agregar(r);
  EXPECT_FALSE(p.c.UnicoImpuestoHomogeneo());
}

TEST(TotalesDocumentoMercancia, ElDescuentoConImpuestoIncluido) {
  ColeccionDePrueba p;
  p.agregar(lineaDe("A", "1", "100"));
  // A discount typed with tax included is divided by one plus the single rate: 30 / 1.12 = 26.7857
  // to four decimals. Once a line of another class joins there is no one rate to divide by, and
  // the 30 comes back unchanged.
  EXPECT_EQ(p.c.DescuentoSinImpuesto(M("30")), M("26.7857"));
  DatosLineaMercancia r = lineaDe("C", "1");
  r.ClaseI = 1;
  p.agregar(r);
  EXPECT_EQ(p.c.DescuentoSinImpuesto(M("30")), M("30"));
}

TEST(TotalesDocumentoMercancia, ElImpuestoActualPorCodigo) {
  ColeccionDePrueba p;
  EXPECT_EQ(p.c.ImpuestoActual(), QStringLiteral("IVA_0"));
  // Asking for a rate by code also makes that code the current tax. An unknown code gives 0 and
  // leaves the current tax as it was, so the order of these calls matters.
  EXPECT_EQ(p.c.AlicuotaImpuestoActual(QStringLiteral("IVA_1")), M("0.08"));
  EXPECT_EQ(p.c.ImpuestoActual(), QStringLiteral("IVA_1"));
  EXPECT_EQ(p.c.AlicuotaImpuestoActual(QStringLiteral("NOEXISTE")), Monto());
  EXPECT_EQ(p.c.ImpuestoActual(), QStringLiteral("IVA_1"));
  EXPECT_EQ(p.c.AlicuotaImpuestoActual(QString()), M("0.12"));
  QString codigo;
  // The code goes in empty and is filled in by the call.
  EXPECT_TRUE(p.c.ActualizarImpuesto(codigo, true));
  EXPECT_EQ(codigo, QStringLiteral("IVA_0"));
}

TEST(TotalesDocumentoMercancia, LaExencionDeZonaLibreSePreguntaUnaVezPorDocumento) {
  ColeccionDePrueba fuera;
  int preguntas = 0;
  fuera.c.EstablecerElegirOpcion([&](const QString&, const QStringList&, qint32) {
    ++preguntas;
    return 1;
  });
  // Outside a free zone there is nothing to ask, yet the document is marked as asked.
  fuera.c.DefaultExentoOK();
  EXPECT_EQ(preguntas, 0);
  EXPECT_TRUE(fuera.c.ExencionPreguntada());

  ColeccionDePrueba zona;
  zona.impuesto->EstablecerZonaLibre(true);
  QStringList vistas;
  QString titulo;
  zona.c.EstablecerElegirOpcion([&](const QString& t, const QStringList& o, qint32 pre) {
    titulo = t;
    vistas = o;
    EXPECT_EQ(pre, 1);
    // Choosing the second option, not exempt, switches the free zone off in the tax engine.
    return 2;
  });
  zona.c.DefaultExentoOK();
  EXPECT_EQ(titulo, QStringLiteral("Modalidad de Impuesto"));
  EXPECT_EQ(vistas, QStringList({QStringLiteral("Exento de IVA"), QStringLiteral("No exento de IVA")}));
  EXPECT_FALSE(zona.impuesto->ZonaLibre());
  vistas.clear();
  // The zone is switched on again because the answer turned it off; otherwise the silence that
  // follows would not show that the question is kept to once per document. Clearing the collection
  // starts a new document, which asks again.
  zona.impuesto->EstablecerZonaLibre(true);
  zona.c.DefaultExentoOK();
  EXPECT_TRUE(vistas.isEmpty());
  zona.c.Limpiar();
  zona.c.DefaultExentoOK();
  EXPECT_EQ(vistas.size(), 2);
  // Forced: nothing asked, the document counts as asked.
  zona.c.Limpiar();
  vistas.clear();
  zona.c.DefaultExentoOK(true);
  EXPECT_TRUE(vistas.isEmpty());
  EXPECT_TRUE(zona.c.ExencionPreguntada());
}

}  // namespace
