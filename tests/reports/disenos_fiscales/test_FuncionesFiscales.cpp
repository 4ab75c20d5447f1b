// The pure rules of the fiscal designs' code, the dealer setting of the VAT
// voucher, and what every fiscal design file carries for its data builder.
#include <gtest/gtest.h>

#include <QSet>
#include <QVariant>

#include "DisenosFiscalesDePrueba.h"
#include "clsZelVuzazir.h"
#include "componente/EventosDisenos.h"
#include "designs/ComprobanteRetencionIVA.h"
#include "designs/ContadorOperaciones.h"
#include "designs/EventosLibrosFiscales.h"
#include "numeros/Monto.h"
#include "registro/enumTipoDatos.h"

using namespace disenos_fiscales;

// Contar compares a key only with the one counted just before it: the same key gives the current
// number back, any other takes the next. So 5, 6, 5 runs to 1, 2, 3, because by the second 5 the
// last key is 6. Keys need not rise or be unique; records next to each other must differ.
TEST(ContadorOperaciones, CuentaRegistrosNoPasadasDeMaquetacion) {
  const struct {
    const char* caso;
    QList<qint64> registros;
    // The number expected from each call, in the same position as its key in registros.
    QList<int> numeros;
  } casos[] = {
      {"one a record", {1, 2, 3}, {1, 2, 3}},
      {"a band laid out again keeps its number", {1, 1, 2, 2, 2, 3}, {1, 1, 2, 2, 2, 3}},
      {"a record key seen before, not last, is a new line", {5, 6, 5}, {1, 2, 3}},
      {"the first key may be zero", {0, 0, 1}, {1, 1, 2}},
  };
  for (const auto& c : casos) {
    // A fresh counter for each case, since the number and the last key both carry over from call
    // to call. Zero as the first key must give 1, so a new counter may not treat key 0 as already
    // counted.
    ContadorOperaciones k;
    QList<int> vistos;
    for (qint64 r : c.registros) vistos << k.Contar(r);
    EXPECT_EQ(vistos, c.numeros) << c.caso;
  }
  ContadorOperaciones k;
  k.Contar(7);
  k.Contar(8);
  // The last key counted here is 8. A restart that cleared the number but remembered the key would
  // make the Contar(8) below answer 0 as a repeat; both parts of the state have to go.
  k.Reiniciar();
  EXPECT_EQ(k.Valor(), 0);
  // After a restart even the last record's key counts again, from 1.
  EXPECT_EQ(k.Contar(8), 1);
}

// EsCero judges the value behind a cell, whatever type it comes in: an amount, a whole number, a
// double, or text that reads as a number. Text that is no number, empty text and null are not
// zero.
TEST(EventosLibrosFiscales, CeroEsElValorNoSuTexto) {
  const struct {
    const char* caso;
    // Text is read as a decimal with the blanks around it ignored, so "0.0000" and " 0 " are zero.
    // "00120" reads as 120 in spite of its leading zeros, and "F-0" does not read as a number at
    // all.
    QVariant valor;
    bool cero;
  } casos[] = {
      {"zero amount", QVariant::fromValue(Monto()), true},
      {"amount", QVariant::fromValue(*Monto::leerInvariante(QStringLiteral("0.01"))), false},
      {"whole zero", QVariant(0), true},
      {"whole", QVariant(qint64(12)), false},
      {"double zero", QVariant(0.0), true},
      {"decimal text of a server", QVariant(QStringLiteral("0.0000")), true},
      {"text zero", QVariant(QStringLiteral(" 0 ")), true},
      {"invoice number", QVariant(QStringLiteral("00120")), false},
      {"text", QVariant(QStringLiteral("F-0")), false},
      {"empty text", QVariant(QString()), false},
      {"null", QVariant(), false},
  };
  for (const auto& c : casos) EXPECT_EQ(EventosLibrosFiscales::EsCero(c.valor), c.cero) << c.caso;
}

TEST(EventosLibrosFiscales, RangoDeFacturasDeUnaLinea) {
  const struct {
    // The two bounds as the record set gives them, then the two texts the line is to print.
    const char *desde, *hasta, *desdeVisto, *hastaVisto;
  } casos[] = {
      {"00118", "00119", "00118", "00119"},
      {"00120", "00120", "00120", ""},  // one invoice prints once
      {"0", "0", "", ""},               // no invoice numbers
      {"", "", "", ""},
      {"0", "00125", "", "00125"},
      {"0.0000", "0.0000", "", ""},
  };
  for (const auto& c : casos) {
    QString d = QString::fromUtf8(c.desde), h = QString::fromUtf8(c.hasta);
    // Each QVariant takes its own copy of the string before the call, so d and h can be input and
    // output at once. They start out holding the bounds, which means that a zero bound must be
    // overwritten with an empty text; leaving the output alone would print "0".
    EventosLibrosFiscales::RangoFacturas(QVariant(d), QVariant(h), d, h);
    EXPECT_EQ(d, QString::fromUtf8(c.desdeVisto)) << c.desde << ".." << c.hasta;
    // The upper bound is blanked when it equals the lower one, as with 00120 twice, and when it is
    // zero. A zero lower bound beside a real upper one blanks only the lower, as with 0 and 00125.
    EXPECT_EQ(h, QString::fromUtf8(c.hastaVisto)) << c.desde << ".." << c.hasta;
  }
}

// EsDealer puts both ids in one form before comparing them, without regard to case, hyphens or
// outer blanks, so neither the supplier's record nor the setting has to be written in a set way.
// An empty or blank setting matches nobody, not even a supplier with an empty id.
TEST(ComprobanteRetencionIVA, ProveedorDealerYAnchoDeLaFactura) {
  const struct {
    const char *rif, *dealer;
    bool es;
  } casos[] = {
      {"J281769350", "J281769350", true},
      {"j-28176935-0", "J281769350", true},  // lower case, hyphens
      {"  J-281769350 ", "J281769350", true},
      {"J281769350", "j-28176935-0", true},  // the setting in any form
      {"J281769351", "J281769350", false},
      {"V123456789", "J281769350", false},
      {"", "J281769350", false},
      {"", "", false},  // no dealer set: nobody is one
      {"J281769350", "  ", false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ComprobanteRetencionIVA::EsDealer(QString::fromLatin1(c.rif), QString::fromLatin1(c.dealer)), c.es)
        << c.rif << " / " << c.dealer;
  // The dealer's invoice column is the narrow one, 300 wider than the 765 passed in. Without the
  // dealer column both cases add 1115 to the argument: 765 + 1115 = 1880 and 900 + 1115 = 2015.
  EXPECT_EQ(ComprobanteRetencionIVA::AnchoFactura(true, 765), 1065);
  EXPECT_EQ(ComprobanteRetencionIVA::AnchoFactura(false, 765), 1880);
  EXPECT_EQ(ComprobanteRetencionIVA::AnchoFactura(false, 900), 2015);
}

TEST(ComprobanteRetencionIVA, ElRIFDelDealerEsUnAjusteConSuValorDeSiempre) {
  clsZelVuzazir z;
  // An ASSERT inside the lambda leaves only the lambda. If a write failed, the test would be
  // marked as failed and still go on to the next check.
  const auto guardar = [&z](const QString& v) {
    ASSERT_TRUE(z.Registro_SetValor(ComprobanteRetencionIVA::kSeccionAjustes, ComprobanteRetencionIVA::kValorRIFDealer,
                                    v, eCadena));
  };
  // This must come before the first guardar, as it checks what RIFDealer answers while the test
  // has stored nothing.
  EXPECT_EQ(ComprobanteRetencionIVA::RIFDealer(), QStringLiteral("J281769350"));
  guardar(QStringLiteral("J-30123456-7"));
  // The setting comes back just as it was written, hyphens included. Putting it in a common form
  // is left to EsDealer.
  EXPECT_EQ(ComprobanteRetencionIVA::RIFDealer(), QStringLiteral("J-30123456-7"));
  // A blank setting is no setting.
  guardar(QStringLiteral("   "));
  EXPECT_EQ(ComprobanteRetencionIVA::RIFDealer(), QStringLiteral("J281769350"));
}

TEST(EventosLibrosFiscales, FueraDeUnaCorridaNoHayResumenQuePoner) {
  // SubreporteLibro answers with a null pointer when no book is being built, so a caller has to
  // test it before use.
  EXPECT_EQ(EventosLibrosFiscales::SubreporteLibro(), nullptr);
}

TEST(EventosFiscales, CadaDisenoConCodigoTieneSusEventos) {
  // EventosDisenos::De looks designs up by name, so the registration has to come before the
  // lookups below.
  registrarEventos();
  for (const char* d : {"arpt1FiscalLibroDeVentas", "arpt1FiscalLibroDeVentas1_2", "arpt1FiscalLibroDeVentas2",
                        "arpt1FiscalLibroDeVentas2_2", "arpt1FiscalLibroDeComprasComprobanteImportacion",
                        "arpt1InventarioResumenKardexFiscal", "arpt1ComprobanteRetencionIVAProv2"}) {
    const EventosReporte e = EventosDisenos::De(QString::fromLatin1(d));
    // A design whose handler was not registered would still load and print, but without its line
    // numbers, blanked zeros or dealer column. This check names the design in that case.
    EXPECT_TRUE(e.AlFormatear) << d;
  }
}

// Every design file of the group loads, stands in the index under its report
// numbers, and binds exactly the columns its builder selects: nothing the
// record set lacks, nothing of it left unshown. fldNumero and the grouped
// books' invoice range are the code's or the totals'.
TEST(CatalogoFiscales, CadaDisenoLigaLasColumnasDeSuConstructor) {
  QString error;
  const auto indice = CatalogoDisenos::LeerIndice(CatalogoDisenos::CarpetaPredeterminada(), error);
  // The check is fatal because with an empty index each design below would fail for the same
  // single cause.
  ASSERT_FALSE(indice.isEmpty()) << error.toStdString();
  for (const Entrada& e : entradas()) {
    const QString nombre = QString::fromLatin1(e.diseno);
    const auto d = cargar(nombre, error);
    ASSERT_TRUE(d) << e.diseno << ": " << error.toStdString();
    // Without this flag a design absent from the index would pass unnoticed, because the
    // comparisons inside the loop run only for a matching name.
    bool enIndice = false;
    for (const auto& i : indice)
      if (i.nombre == nombre) {
        enIndice = true;
        EXPECT_EQ(i.reportes, e.reportes) << e.diseno;
        EXPECT_EQ(i.grupo, QStringLiteral("fiscales")) << e.diseno;
      }
    EXPECT_TRUE(enIndice) << e.diseno;

    const QStringList lista = campos(e);
    // As sets, the order of the columns and a column bound by several controls do not matter. The
    // comparison is case sensitive, unlike the lookups by column in the layout tests, so a design
    // must spell a column just as its entry does.
    const QSet<QString> esperados(lista.begin(), lista.end());
    QSet<QString> ligados;
    // Counts the data controls over all sections. A design must have exactly one, and it must sit
    // in a Detail section.
    int datos = 0;
    for (const SeccionReporte& s : d->secciones)
      for (const ControlReporte& c : s.controles) {
        if (c.tipo == TipoControl::DataControl) {
          ++datos;
          EXPECT_EQ(s.tipo, TipoSeccion::Detail) << e.diseno;
        }
        // Labels, lines and other controls without a column have nothing to check.
        if (c.campo.isEmpty()) continue;
        ligados.insert(c.campo);
        // This direction catches a control bound to a column the entry does not select.
        EXPECT_TRUE(esperados.contains(c.campo)) << e.diseno << " binds " << c.campo.toStdString();
      }
    EXPECT_EQ(datos, 1) << e.diseno;
    // The other direction: a column that is selected and bound by no control. Both checks are
    // needed for the two sets to be equal.
    for (const QString& f : esperados) EXPECT_TRUE(ligados.contains(f)) << e.diseno << " lacks " << f.toStdString();
  }
}

// The totals the entries ask for: function, column and scope.
TEST(CatalogoFiscales, TotalesDeCadaDiseno) {
  using F = FuncionResumen;
  // The grouped books take their printed line from group totals: the minimum and maximum of
  // cpoNUMEROFACTURA give the invoice range and the sums give the amounts, all over the group
  // Hd_Alicuota. Sums with an empty group run over the whole report.
  const struct {
    const char *diseno, *control, *campo;
    F funcion;
    const char* grupo;  // empty: the whole report
  } casos[] = {
      {"arpt1FiscalLibroDeComprasComprobanteImportacion", "fldTotcpoSDCF", "cpoSDCF", F::Suma, ""},
      {"arpt1FiscalLibroDeVentas", "fldTotcpoEXENTO", "cpoEXENTO", F::Suma, ""},
      {"arpt1FiscalLibroDeVentas1_2", "fldTotcpoEXENTO", "cpoEXENTO", F::Suma, ""},
      {"arpt1FiscalLibroDeVentas2", "txtNDesde", "cpoNUMEROFACTURA", F::Minimo, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2", "txtNHasta", "cpoNUMEROFACTURA", F::Maximo, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2", "txtRetenido", "cpoMONTORETENCION", F::Suma, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2", "txtBaseImponible", "cpoBASEIMPONIBLE", F::Suma, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2", "txtImpuesto", "cpoIMPUESTO", F::Suma, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2", "txtGranTotal", "cpoGRANTOTAL", F::Suma, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2", "txtExento", "cpoEXENTO", F::Suma, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2", "fldTotcpoEXENTO", "cpoEXENTO", F::Suma, ""},
      {"arpt1FiscalLibroDeVentas2_2", "txtNDesde", "cpoNUMEROFACTURA", F::Minimo, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2_2", "txtNHasta", "cpoNUMEROFACTURA", F::Maximo, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2_2", "txtRetenido", "cpoMONTORETENCION", F::Suma, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2_2", "txtcpoBIC", "cpoBASEIMPONIBLEcn", F::Suma, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2_2", "txtcpoBIN", "cpoBASEIMPONIBLEnc", F::Suma, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2_2", "txtcpoIC", "cpoIMPUESTOcn", F::Suma, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2_2", "txtcpoIN", "cpoIMPUESTOnc", F::Suma, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2_2", "txtGranTotal", "cpoGRANTOTAL", F::Suma, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2_2", "txtExento", "cpoEXENTO", F::Suma, "Hd_Alicuota"},
      {"arpt1FiscalLibroDeVentas2_2", "fldTotcpoEXENTO", "cpoEXENTO", F::Suma, ""},
      {"arpt1SUBResumenFiscalVentas", "fldTotcpoBASEIMPONIBLE_GroupHeader1", "cpoBASEIMPONIBLE", F::Suma,
       "GroupHeader1"},
      {"arpt1SUBResumenFiscalVentas", "fldTotcpoIMPUESTO_GroupHeader1", "cpoIMPUESTO", F::Suma, "GroupHeader1"},
      {"arpt1SUBResumenFiscalVentas", "fldTotcpoMONTORETENCION_GroupHeader1", "cpoMONTORETENCION", F::Suma,
       "GroupHeader1"},
      {"arpt1SUBResumenFiscalVentas", "fldTotcpoIMPUESTO", "cpoIMPUESTO", F::Suma, ""},
      {"arpt1SUBResumenFiscalVentas", "fldTotcpoMONTORETENCION", "cpoMONTORETENCION", F::Suma, ""},
      {"arpt1SUBResumenFiscalVentas", "fldTotcpoEXENTO", "cpoEXENTO", F::Suma, ""},
      {"arpt1ComprobanteRetencionIVAProv2", "fldTotcpoMONTORETENCION_H_NumeroComp", "cpoMONTORETENCION", F::Suma,
       "H_NumeroComp"},
      {"arpt1ComprobanteRetencionISLR", "fldFechaComprobante", "cpoFECHA", F::Maximo, "H_NumeroComp"},
      {"arpt1ComprobanteRetencionISLR", "fldTotcpoIMPUESTORETENIDO_H_NumeroComp", "cpoIMPUESTORETENIDO", F::Suma,
       "H_NumeroComp"},
      {"arpt1ComprobanteRetencionISLR", "fldTotcpoBASEIMPONIBLE_H_NumeroComp", "cpoBASEIMPONIBLE", F::Suma,
       "H_NumeroComp"},
      {"arpt1InventarioResumenKardexFiscal", "fldTotcpoETO", "cpoETO", F::Suma, ""},
      {"arpt1InventarioResumenKardexFiscal", "fldTotcpoSALIDACOSTO", "cpoSALIDACOSTO", F::Suma, ""},
  };
  for (const auto& c : casos) {
    QString error;
    const auto d = cargar(QString::fromLatin1(c.diseno), error);
    ASSERT_TRUE(d) << c.diseno << ": " << error.toStdString();
    const ControlReporte* t = d->Control(QString::fromLatin1(c.control));
    // Fatal, since the pointer is dereferenced in the checks that follow.
    ASSERT_TRUE(t) << c.diseno << " " << c.control;
    EXPECT_EQ(t->campo, QString::fromLatin1(c.campo)) << c.control;
    EXPECT_EQ(t->resumen.funcion, c.funcion) << c.control;
    // Tests the first character, so an empty string selects the report branch. The pointer itself
    // must not be null.
    if (*c.grupo) {
      EXPECT_EQ(t->resumen.ambito, AmbitoResumen::Grupo) << c.control;
      EXPECT_EQ(t->resumen.grupo, QString::fromLatin1(c.grupo)) << c.control;
    } else {
      EXPECT_EQ(t->resumen.ambito, AmbitoResumen::Reporte) << c.control;
    }
  }
}
