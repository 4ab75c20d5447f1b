#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "taxes/ImpuestoEnCentimos.h"
#include "taxes/clsImpuesto.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

FilaImpuesto fila(const char* id, const char* tasa, qint32 clase, bool activo = true) {
  FilaImpuesto f;
  f.idImpuesto = QString::fromLatin1(id);
  f.siglas = QStringLiteral("IVA");
  f.alicuota = T(tasa);
  f.indiceClase = clase;
  f.activo = activo;
  return f;
}

// General 16 %, reduced 8 %, luxury 31 %, an old general rate and an exempt-only rate.
class MotorImpuestos : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m.Inicializar({fila("IVA_12.0", "0.12", 0, false), fila("IVA_16.0", "0.16", 0),
                               fila("IVA_08.0", "0.08", 1), fila("IVA_31.0", "0.31", 2), fila("N/A", "0", -1)}));
  }
  ResultadoRenglonImpuesto linea(qint32 renglon, const char* precio, const char* cantidad, qint32 clase = 0,
                                 bool exento = false) {
    auto r = m.AgregarEditarDatos_Item(false, M(precio), M(cantidad), renglon, exento, clase);
    EXPECT_TRUE(r.has_value()) << m.UltimoError().toStdString();
    return r.value_or(ResultadoRenglonImpuesto{});
  }
  const ImpuestoDocumento& imp(const char* id) { return *m.Posicion(m.UbicarIndiceImpuestoPorID(QString::fromLatin1(id))); }
  clsImpuesto m;
};

TEST_F(MotorImpuestos, TablaYClases) {
  EXPECT_EQ(m.NumeroImpuestos(), 5);
  EXPECT_EQ(m.ImpuestoPredeterminado(), QStringLiteral("IVA_16.0"));
  EXPECT_EQ(m.AlicuotaPredeterminada(1), T("0.08"));
  EXPECT_EQ(m.AlicuotaPredeterminada(3), TasaImpuesto());
  EXPECT_EQ(clsImpuesto::NombreClase(3), QString());
  EXPECT_EQ(clsImpuesto::NombreClase(2), QStringLiteral("ALICUOTA GENERAL MAS ADICIONAL"));
  TasaImpuesto adicional;
  EXPECT_EQ(clsImpuesto::DenominacionDesgloseAdicional(2, &adicional), QStringLiteral("IMPUESTO AL LUJO"));
  EXPECT_EQ(adicional, T("0.1"));
  struct Caso {
    const char* id;
    qint32 clase;
    const char* esperado;  // nullptr: none
  };
  for (const Caso& c : {Caso{"", -1, "IVA_16.0"}, Caso{"", 1, "IVA_08.0"}, Caso{"IVA_12.0", -1, "IVA_12.0"},
                        Caso{"N/A", 2, "N/A"}, Caso{"iva_16.0", -1, "IVA_16.0"}, Caso{"n/a", -1, "N/A"},
                        Caso{"IVA_16", -1, nullptr}, Caso{"", 3, nullptr}}) {
    SCOPED_TRACE(std::string(c.id) + "/" + std::to_string(c.clase));
    QString id = QString::fromLatin1(c.id);
    const FilaImpuesto* f = m.ValoresImpuesto(id, c.clase);
    ASSERT_EQ(f != nullptr, c.esperado != nullptr);
    if (f) {
      EXPECT_EQ(id, QString::fromLatin1(c.esperado));
    }
  }
  // An unknown default tax reads as none until the document is reset.
  m.EstablecerImpuestoPredeterminado(QStringLiteral("XX"));
  EXPECT_EQ(m.SiglasPredeterminadas(), QStringLiteral("N/A"));
  EXPECT_EQ(m.AlicuotaPredeterminada(), TasaImpuesto());
  EXPECT_FALSE(m.AgregarEditarDatos_Item(false, M("1"), M("1"), 1, false, 0).has_value());
  EXPECT_FALSE(m.UltimoError().isEmpty());
  m.ResetearRenglones();
  EXPECT_EQ(m.AlicuotaPredeterminada(), T("0.16"));
}

// Loading the rates again leaves no class pointing at a row of the earlier
// load: a class without an active rate now has no current tax.
TEST_F(MotorImpuestos, RecargaSinClaseNoConservaPosicionesViejas) {
  ASSERT_TRUE(m.Inicializar({fila("N/A", "0", -1), fila("IVA_16.0", "0.16", 0), fila("IVA_08.0", "0.08", 1, false)}));
  EXPECT_EQ(m.AlicuotaPredeterminada(0), T("0.16"));
  EXPECT_EQ(m.AlicuotaPredeterminada(1), TasaImpuesto());
  EXPECT_EQ(m.AlicuotaPredeterminada(2), TasaImpuesto());
  QString id;
  EXPECT_EQ(m.ValoresImpuesto(id, 2), nullptr);
  EXPECT_FALSE(m.AgregarEditarDatos_Item(false, M("10"), M("1"), 1, false, 1).has_value());
  EXPECT_FALSE(m.AgregarEditarDatos_Item(false, M("10"), M("1"), 1, false, 2).has_value());
  EXPECT_EQ(m.AlicuotasAplicadas(), 0);
  // A table that fails on a bad class keeps no class of the earlier load either.
  FilaImpuesto mala = fila("MALA", "0.1", 5);
  EXPECT_FALSE(m.Inicializar({mala}));
  EXPECT_EQ(m.AlicuotaPredeterminada(0), TasaImpuesto());
  EXPECT_EQ(m.SiglasPredeterminadas(), QStringLiteral("N/A"));
}

// A new document inherits nothing from the one before it.
TEST_F(MotorImpuestos, DocumentoNuevoNoHeredaNada) {
  m.EstablecerModoGlobal(true);
  m.EstablecerImpuestoPredeterminado(QStringLiteral("IVA_12.0"));
  ASSERT_TRUE(m.EstablecerTotalesGuardados(QStringLiteral("IVA_16.0"), T("0.16"), M("10"), Monto(), M("1.6"),
                                           M("0.01"), M("0.02"), M("-0.01")));
  m.AplicarEsquemaRetencion(QStringLiteral("R75"), {{QStringLiteral("IVA_16.0"), T("0.75")}});
  m.RecordarParteRetencion(0, QStringLiteral("AGENTE"));
  m.EstablecerOtroDescuento(M("1"));
  ASSERT_TRUE(m.ParteRetencionEnCache(0, QStringLiteral("AGENTE")));

  m.ResetearRenglones();
  EXPECT_EQ(m.ImpuestoPredeterminado(), QStringLiteral("IVA_16.0"));
  EXPECT_EQ(m.EsquemaRetencionActual(), QStringLiteral("DEF"));
  EXPECT_FALSE(m.ParteRetencionEnCache(0, QStringLiteral("AGENTE")));
  EXPECT_EQ(m.TotalImpuestoGlobal(true), Monto());
  EXPECT_EQ(m.TotalBaseImponibleGlobal(true), Monto());
  EXPECT_EQ(m.TotalExentoGlobal(true), Monto());
  // Document mode is off again: the new lines are totalled, without the old discount or withholding.
  linea(1, "10", "1");
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(m.TotalBaseImponibleGlobal(), M("10"));
  EXPECT_EQ(m.TotalImpuestoGlobal(true), M("1.6"));
  EXPECT_EQ(m.TotalRetenciones(), Monto());
}

TEST(MotorImpuestosCarga, ClaseInvalidaEsUnResultado) {
  clsImpuesto m;
  EXPECT_FALSE(m.Inicializar({fila("A", "0.16", 0), fila("B", "0.1", 7)}));
  EXPECT_EQ(m.NumeroImpuestos(), 1);
  // A class without an active tax refuses the line instead of failing later.
  EXPECT_FALSE(m.AgregarEditarDatos_Item(false, M("1"), M("1"), 1, false, 1).has_value());
  EXPECT_FALSE(m.AgregarEditarDatos_Item(false, M("1"), M("1"), 1, false, 5).has_value());
  EXPECT_FALSE(m.TieneDatos());
}

TEST_F(MotorImpuestos, TotalesDeDocumento) {
  struct Linea {
    const char* precio;
    const char* cantidad;
    qint32 clase;
    bool exento;
  };
  struct Caso {
    const char* nombre;
    std::vector<Linea> lineas;
    const char* descuento;
    const char* base;
    const char* exento;
    const char* impuesto;
    const char* total;
  };
  const std::vector<Caso> casos = {
      {"una linea", {{"10", "3", 0, false}}, "0", "30", "0", "4.8", "34.8"},
      {"exenta", {{"10", "2", 0, true}}, "0", "0", "20", "0", "20"},
      {"varias tasas", {{"10", "1", 0, false}, {"10", "1", 1, false}, {"10", "1", 2, false}}, "0", "30", "0", "5.5",
       "35.5"},
      // Each line's tax is rounded on its own: three taxes of 0.000048 are 0, the tax of their sum would be 0.0001.
      {"suma de lineas redondeadas",
       {{"0.0003", "1", 0, false}, {"0.0003", "1", 0, false}, {"0.0003", "1", 0, false}},
       "0",
       "0.0009",
       "0",
       "0",
       "0.0009"},
      {"descuento", {{"100", "1", 0, false}}, "5", "95", "0", "15.2", "110.2"},
      // The document discount is shared by the taxable base and the exempt
      // amount in proportion (4.1667 and 0.8333), never taken from each whole.
      {"descuento con exento", {{"100", "1", 0, false}, {"20", "1", 0, true}}, "5", "95.8333", "19.1667", "15.3333",
       "130.3333"},
      // ... and by the bases of two rates: 4 from 100 at 16 %, 2 from 50 at 8 %.
      {"descuento entre dos tasas", {{"100", "1", 0, false}, {"50", "1", 1, false}}, "6", "144", "0", "19.2", "163.2"},
      // Shares rounded on the running sum still add up to the discount:
      // 1 over three equal bases is 0.3333, 0.3334, 0.3333.
      {"descuento en tres partes iguales",
       {{"10", "1", 0, false}, {"10", "1", 1, false}, {"10", "1", 2, false}},
       "1",
       "29",
       "0",
       "5.3167",
       "34.3167"},
      // Half to even on the discounted base: 0.015 x 0.31 = 0.00465 goes down to 0.0046.
      {"medio al par tras descuento", {{"0.02", "1", 2, false}}, "0.005", "0.015", "0", "0.0046", "0.0196"},
      {"medio al par hacia arriba", {{"0.005", "1", 2, false}}, "0", "0.005", "0", "0.0016", "0.0066"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    m.ResetearRenglones();
    m.EstablecerOtroDescuento(M(c.descuento));
    qint32 n = 0;
    for (const Linea& l : c.lineas) linea(++n, l.precio, l.cantidad, l.clase, l.exento);
    ASSERT_TRUE(m.Totalizar());
    EXPECT_EQ(m.TotalBaseImponibleGlobal(), M(c.base));
    EXPECT_EQ(m.TotalExentoGlobal(), M(c.exento));
    EXPECT_EQ(m.TotalImpuestoGlobal(), M(c.impuesto));
    EXPECT_EQ(m.MontoTotalConImpuestosAplicados(), M(c.total));
  }
}

TEST_F(MotorImpuestos, LineaExentaYCompuesta) {
  const auto r = linea(1, "10", "2", 0, true);
  EXPECT_EQ(r.impuesto, Monto());
  EXPECT_EQ(r.alicuota, T("0.16"));
  EXPECT_EQ(m.AlicuotaCompuesta(1), TasaImpuesto());
  linea(2, "10", "3");
  EXPECT_EQ(m.TotalImpuestoPorRenglon(2), M("4.8"));
  EXPECT_EQ(m.AlicuotaCompuesta(2), T("0.16"));
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(imp("IVA_16.0").casosExentos, 1);
}

TEST_F(MotorImpuestos, SoloCantidadConservaElPrecio) {
  linea(1, "10", "3");
  const auto r = m.AgregarEditarDatos_Item(true, M("999"), M("5"), 1, false, 0);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->impuesto, M("8"));
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(m.TotalBaseImponibleGlobal(), M("50"));
}

TEST_F(MotorImpuestos, QuitarYRenumerarRenglones) {
  linea(1, "10", "1");
  linea(2, "20", "1");
  linea(3, "30", "1", 1);
  m.EliminarDetalle_Renglon(2);
  m.CambiarDetalleRenglon(3, 2);
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(m.TotalBaseImponibleGlobal(), M("40"));
  EXPECT_EQ(m.TotalImpuestoPorRenglon(2), M("2.4"));
  EXPECT_EQ(m.TotalImpuestoPorRenglon(3), Monto());
  m.EliminarDetalle_Renglon(1);
  m.EliminarDetalle_Renglon(2);
  ASSERT_TRUE(m.Totalizar());
  EXPECT_FALSE(m.TieneDatos());
  EXPECT_EQ(m.TotalImpuestoGlobal(), Monto());
}

TEST_F(MotorImpuestos, TotalizarSoloRehaceLosImpuestosCambiados) {
  // A stored document: its tax as printed (one cent off the recomputed figure) stays.
  ASSERT_TRUE(m.EstablecerTotalesGuardados(QStringLiteral("IVA_08.0"), T("0.08"), M("10"), Monto(), M("0.81"),
                                           M("0.01"), Monto(), M("-0.01")));
  linea(1, "10", "1");
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(imp("IVA_08.0").totalImpuesto, M("0.81"));
  EXPECT_EQ(imp("IVA_16.0").totalImpuesto, M("1.6"));
  EXPECT_EQ(m.TotalImpuestoGlobal(true), M("2.4"));
  EXPECT_EQ(m.TotalBaseImponibleGlobal(true), M("20.01"));
  EXPECT_EQ(m.TotalImpuestoClase(1), M("0.81"));
  // A rate no longer in the table is kept with the document.
  ASSERT_TRUE(m.EstablecerTotalesGuardados(QStringLiteral("IVA_09.0"), T("0.09"), M("1"), Monto(), M("0.09"),
                                           Monto(), Monto(), Monto()));
  EXPECT_EQ(m.NumeroImpuestos(), 6);
  EXPECT_EQ(m.TotalImpuestoGlobal(), M("2.5"));
}

TEST_F(MotorImpuestos, RenglonGuardadoConservaSusMontos) {
  // 3 units stored with a tax of 1.6001: not rebuilt from a divided unit price.
  ASSERT_TRUE(m.CargarDetalleGuardado(1, QStringLiteral("IVA_16.0"), M("3"), M("10"), Monto(), M("1.6001")));
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(m.TotalImpuestoGlobal(), M("1.6001"));
  EXPECT_EQ(m.TotalImpuestoPorRenglon(1), M("1.6001"));
  EXPECT_FALSE(m.CargarDetalleGuardado(2, QStringLiteral("XX"), M("1"), M("1"), Monto(), Monto()));
}

TEST_F(MotorImpuestos, DesbordamientoEsUnResultado) {
  linea(1, "10", "1");
  EXPECT_FALSE(m.AgregarEditarDatos_Item(false, Monto::maximo(), M("2"), 1, false, 0).has_value());
  EXPECT_FALSE(m.UltimoError().isEmpty());
  // The line keeps its previous figures.
  EXPECT_EQ(m.TotalImpuestoPorRenglon(1), M("1.6"));
  linea(2, "922337203685477", "1", 1);
  linea(3, "922337203685477", "1", 1);
  EXPECT_FALSE(m.Totalizar());
}

TEST_F(MotorImpuestos, InvertirSignoParaDevoluciones) {
  linea(1, "10", "3");
  linea(2, "5", "1", 0, true);
  linea(3, "10", "1", 1);
  ASSERT_TRUE(m.Totalizar());
  ASSERT_TRUE(m.InvertirSigno());
  EXPECT_EQ(m.TotalImpuestoGlobal(), M("-5.6"));
  EXPECT_EQ(m.TotalImpuestoPorRenglon(1), M("-4.8"));
  linea(4, "0", "1");  // any change makes the tax be computed again from its negated lines
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(m.TotalBaseImponibleGlobal(), M("-40"));
  EXPECT_EQ(m.TotalExentoGlobal(), M("-5"));
  // The returned exempt line is still exempt: counted by its flag, not by its sign.
  EXPECT_EQ(imp("IVA_16.0").casosExentos, 1);
  const auto unico = m.UnicoImpuestoUnicaAlicuota(true);
  ASSERT_TRUE(unico.has_value());
  EXPECT_FALSE(unico->exento);
}

// A document taxed as a whole: the amounts stand without lines, a cleared
// tax has no occurrence, and the document mode keeps them over Totalizar.
TEST_F(MotorImpuestos, MontosDeDocumentoSinRenglones) {
  ASSERT_TRUE(m.EstablecerMontoGlobal(M("250")));
  EXPECT_EQ(m.AlicuotasAplicadas(), 1);
  EXPECT_EQ(imp("IVA_16.0").totalBaseImponible, M("250"));
  EXPECT_EQ(m.TotalImpuestoGlobal(), M("40"));
  EXPECT_EQ(m.MontoBaseGlobal(), M("250"));

  ASSERT_TRUE(m.EstablecerBaseImponibleClases(M("20"), M("100"), M("0"), M("10")));
  EXPECT_EQ(imp("IVA_16.0").totalExento, M("20"));
  EXPECT_EQ(imp("IVA_16.0").casosExentos, 1);
  EXPECT_EQ(imp("IVA_08.0").ocurrencias(), 0) << "both amounts 0 clear the class";
  EXPECT_EQ(m.TotalImpuestoClase(2), M("3.1"));
  EXPECT_EQ(m.MontoTotalConImpuestosAplicados(), M("149.1"));

  EXPECT_FALSE(m.EstablecerImpuestoGlobal(0, false, M("1"), M("0")));
  EXPECT_FALSE(m.EstablecerImpuestoGlobal(m.NumeroImpuestos() + 1, false, M("1"), M("0")));
  ASSERT_TRUE(m.EstablecerImpuestoGlobal(m.UbicarIndiceImpuestoPorID(QStringLiteral("IVA_31.0")), true, M("5"),
                                         M("5")));
  EXPECT_EQ(imp("IVA_31.0").ocurrencias(), 0);

  // In document mode a line changes nothing the totals show.
  m.EstablecerModoGlobal(true);
  linea(1, "1000", "1");
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(imp("IVA_16.0").totalBaseImponible, M("100"));
  ASSERT_TRUE(m.EstablecerMontoBIExento(M("30"), M("5")));
  EXPECT_EQ(m.MontoBaseGlobal(), M("35"));
  EXPECT_EQ(imp("IVA_16.0").totalExento, M("5"));
}

TEST_F(MotorImpuestos, UnicoImpuestoUnicaAlicuota) {
  struct Renglon {
    const char* precio;
    qint32 clase;
    bool exento;
  };
  struct Caso {
    const char* nombre;
    std::vector<Renglon> renglones;
    bool ignorarExentos;
    const char* id;  // nullptr: no single tax
    bool exento;
  };
  const std::vector<Caso> casos = {
      {"sin renglones", {}, false, nullptr, false},
      {"todo gravado", {{"10", 0, false}, {"5", 0, false}}, false, "IVA_16.0", false},
      {"todo exento", {{"10", 0, true}, {"5", 0, true}}, false, "IVA_16.0", true},
      {"mezcla sin ignorar", {{"10", 0, false}, {"5", 0, true}}, false, nullptr, false},
      {"mezcla ignorando exentos", {{"10", 0, false}, {"5", 0, true}}, true, "IVA_16.0", false},
      {"dos clases", {{"10", 0, false}, {"5", 1, false}}, false, nullptr, false},
      {"dos clases ignorando", {{"10", 0, false}, {"5", 1, false}}, true, nullptr, false},
      {"solo reducida", {{"10", 1, false}}, false, "IVA_08.0", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    m.ResetearRenglones();
    qint32 n = 0;
    for (const Renglon& r : c.renglones) linea(++n, r.precio, "1", r.clase, r.exento);
    const auto u = m.UnicoImpuestoUnicaAlicuota(c.ignorarExentos);
    ASSERT_EQ(u.has_value(), c.id != nullptr);
    if (!u) continue;
    EXPECT_EQ(u->idImpuesto, QString::fromLatin1(c.id));
    EXPECT_EQ(u->exento, c.exento);
    EXPECT_EQ(u->siglas, QStringLiteral("IVA"));
    EXPECT_EQ(u->alicuota, imp(c.id).fila.alicuota);
  }
}

// The customer withholds a fraction of each tax: on the tax rounded to the
// currency's decimals, following the totals as lines change.
TEST_F(MotorImpuestos, RetencionDeIVA) {
  linea(1, "77.16", "1");     // 12.3456 of tax at 16 %
  linea(2, "10", "1", 1);     // 0.80 at 8 %
  linea(3, "10", "1", 2);     // 3.10 at 31 %, not in the scheme
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(m.EsquemaRetencionActual(), QStringLiteral("DEF"));
  m.AplicarEsquemaRetencion(QStringLiteral("R75"),
                            {{QStringLiteral("IVA_16.0"), T("0.75")}, {QStringLiteral("IVA_08.0"), T("1")}});
  EXPECT_EQ(m.EsquemaRetencionActual(), QStringLiteral("R75"));
  EXPECT_EQ(imp("IVA_16.0").totalBaseRetencion, M("12.35"));
  EXPECT_EQ(imp("IVA_16.0").montoRetencion, M("9.2625"));
  EXPECT_EQ(imp("IVA_08.0").montoRetencion, M("0.8"));
  EXPECT_EQ(imp("IVA_31.0").montoRetencion, M("0"));
  EXPECT_EQ(m.TotalRetenciones(), M("10.0625"));
  EXPECT_EQ(m.TotalRetencionClase(1), M("0.8"));
  const Monto total = m.MontoTotalConImpuestosAplicados();
  EXPECT_EQ(m.MontoTotalConImpuestosAplicados(true, true, M("2")), total - M("10.0625") - M("2"));

  // A changed line moves its tax's withholding at the next total.
  linea(1, "100", "1");
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(imp("IVA_16.0").montoRetencion, M("12"));

  // Three decimals of currency round the base differently.
  m.EstablecerDecimalesMoneda(0);
  m.RefrescarEsquemaRetencionCache();
  EXPECT_EQ(imp("IVA_08.0").totalBaseRetencion, M("1"));

  // The withholding base is the tax the document shows, with its rounding
  // adjustment, also when a line change totals the tax again.
  m.EstablecerDecimalesMoneda(2);
  ASSERT_TRUE(m.EstablecerTotalesGuardados(QStringLiteral("IVA_16.0"), T("0.16"), M("100"), Monto(), M("16"),
                                           Monto(), Monto(), M("0.01")));
  linea(1, "100.03", "1");  // 16.0048 of tax, 16.0148 with the adjustment
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(imp("IVA_16.0").totalBaseRetencion, M("16.01"));
  EXPECT_EQ(imp("IVA_16.0").montoRetencion, M("12.0075"));

  // "DEF" drops the scheme.
  m.EstablecerEsquemaRetencionActual(QStringLiteral("DEF"));
  m.RefrescarEsquemaRetencionCache();
  linea(1, "100", "1");
  ASSERT_TRUE(m.Totalizar());
  EXPECT_EQ(m.TotalRetenciones(), M("0"));
}

// The classes of a document as printed: each base and exempt amount to the
// cent, and the cents by which they miss the document's net where no
// class's tax stops being its printed base times its rate. General 16 %,
// reduced 8 %, 31 %; exempt lines in the general class.
TEST_F(MotorImpuestos, ElCentimoDelNetoNoCambiaElImpuestoDeNingunaClase) {
  struct Linea {
    qint32 clase;  // -1 exempt
    const char* monto;
  };
  struct Clase {
    const char* id;
    const char* base;
    const char* exento;
    const char* impuesto;
  };
  const struct Caso {
    const char* nombre;
    std::vector<Linea> lineas;
    const char* neto;
    bool conDescuento;
    std::vector<Clase> esperadas;
  } casos[] = {
      {"el exento primero", {{0, "10.005"}, {-1, "3.325"}}, "13.33", false, {{"IVA_16.0", "10.00", "3.33", "1.60"}}},
      // 31 % of 34,92 is 10,83, not the class's 10,82: the 16 % takes it,
      // whose rounding left the most of the bases that can.
      {"la base cuyo impuesto no cambia",
       {{2, "34.9125"}, {1, "8.5405"}, {0, "1.004"}},
       "44.46",
       false,
       {{"IVA_16.0", "1.01", "0", "0.16"}, {"IVA_08.0", "8.54", "0", "0.68"}, {"IVA_31.0", "34.91", "0", "10.82"}}},
      {"con descuento al total, cada clase sobre su base",
       {{2, "34.9125"}, {1, "8.5405"}, {0, "1.004"}},
       "44.46",
       true,
       {{"IVA_16.0", "1.01", "0", "0.16"}, {"IVA_08.0", "8.54", "0", "0.68"}, {"IVA_31.0", "34.91", "0", "10.82"}}},
      {"dos centimos: el exento y el mayor resto",
       {{0, "1.0046"}, {1, "2.0049"}, {2, "3.0047"}, {-1, "4.0049"}},
       "10.02",
       false,
       {{"IVA_16.0", "1.00", "4.01", "0.16"}, {"IVA_08.0", "2.01", "0", "0.16"}, {"IVA_31.0", "3.00", "0", "0.93"}}},
      // 8 % of 1,065 rounds to 0,09, of 1,06 to 0,08: that class takes the
      // first cent, the exempt amount the second.
      {"la base cuyo impuesto pide el centimo",
       {{0, "2.005"}, {1, "1.065"}, {-1, "3.325"}},
       "6.40",
       false,
       {{"IVA_16.0", "2.00", "3.33", "0.32"}, {"IVA_08.0", "1.07", "0", "0.09"}}},
      {"una devolucion", {{0, "-10.005"}, {-1, "-3.325"}}, "-13.33", false,
       {{"IVA_16.0", "-10.00", "-3.33", "-1.60"}}},
      // Nowhere to go without changing a tax: on the largest, as before.
      {"ninguna clase puede", {{2, "34.9125"}}, "34.92", false, {{"IVA_31.0", "34.92", "0", "10.82"}}},
      {"sin diferencia", {{2, "34.9125"}, {1, "8.5405"}}, "43.45", false,
       {{"IVA_08.0", "8.54", "0", "0.68"}, {"IVA_31.0", "34.91", "0", "10.82"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    m.ResetearRenglones();
    qint32 renglon = 0;
    for (const Linea& l : c.lineas) linea(++renglon, l.monto, "1", l.clase < 0 ? 0 : l.clase, l.clase < 0);
    ASSERT_TRUE(m.Totalizar());
    std::vector<std::string> r, e;
    Monto suma;
    for (const ImpuestoEnCentimos::Clase& k : ImpuestoEnCentimos::Clases(m, 2, c.conDescuento, M(c.neto))) {
      r.push_back(k.fila->fila.idImpuesto.toStdString() + " " + k.base.toString().toStdString() + " " +
                  k.exento.toString().toStdString() + " " + k.impuesto.toString().toStdString());
      suma += k.base + k.exento;
    }
    for (const Clase& k : c.esperadas)
      e.push_back(std::string(k.id) + " " + M(k.base).toString().toStdString() + " " +
                  M(k.exento).toString().toStdString() + " " + M(k.impuesto).toString().toStdString());
    std::sort(r.begin(), r.end());
    std::sort(e.begin(), e.end());
    EXPECT_EQ(r, e);
    EXPECT_EQ(suma, M(c.neto));
  }
}

}  // namespace
