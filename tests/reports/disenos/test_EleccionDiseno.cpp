// Which built-in design each report key gets: every number 0-131, the
// format questions answered each way, the company's country and the invoice
// column layout, and keys that name no report.
#include <gtest/gtest.h>

#include <map>

#include "engine/EleccionDisenoReporte.h"
#include "MensajesGuionados.h"
#include "OpcionesGuionadas.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// Builds the key without padding: 7 gives REPORTES_7. A padded number such as 007 is not a valid
// key, as the last test in this file checks.
QString clave(int n) { return QStringLiteral("REPORTES_%1").arg(n); }

// The defaults, no column layout and country "ve", are the neutral case: with them reports 1 and
// 19 give arpt1VentasFacturaOficina, and 18 gives arpt1VentasNotaDeEntrega. Tests pass the other
// arguments only when the choice depends on them.
EleccionDisenoReporte::Resultado elegir(const QString& c, qint32 columnas = 0, const char* pais = "ve") {
  return EleccionDisenoReporte::Elegir(c, {columnas, QString::fromLatin1(pais), QString()});
}

// The reports whose design comes without asking anything.
const std::map<int, const char*> kFijos = {
    {0, "arpt1NotaES"}, {4, "arpt1SubTotalVentas"}, {5, "arptResumenDiario"}, {6, "arpt1SUBResumenCaja"},
    {7, "arpt1SUBFormaDePago"}, {8, "arptSUBVentasPorVendedor"}, {9, "arpt1SUBVentasPorMarca"},
    {10, "arpt1SubTotalDevoluciones"}, {11, "arptDetallesVenta"}, {12, "arpt1NotaAjuste"}, {13, "arpt1NotaES"},
    {14, "arptSUBVentasPorVendedor"}, {15, "arpt1SUBVentasPorMarca"}, {16, "arpt1ListaPreciosUsuario"},
    {21, "arpt1ComprobanteCaja"}, {22, "arpt1VentasListadoDeVentas"}, {23, "arpt1ArticulosVendidos"},
    {24, "arpt1ArticulosVendidos"}, {25, "arpt1MovimientoInventarioArticulo"}, {26, "arpt1ArticulosVendidos"},
    {27, "arpt1ListadoComisiones"}, {28, "arpt1NotaTraslado"}, {29, "arpt1Devoluciones_POS_01"},
    {30, "arptSUBVentasPorVendedor"}, {31, "arptSUBVentasPorVendedor"}, {32, "arpt1EstadoDeCuenta1"},
    {33, "arptListadoVentasRango"}, {34, "artp1CuentasPlanificacionCobranzas"}, {35, "arpt1ListadoInventarioCostos"},
    {36, "arpt1ListadoInventarioPrecios2"}, {37, "arpt1FiscalLibroDeComprasComprobanteImportacion"},
    {39, "arpt1ListadoESInventario"}, {40, "arpt1ListadoESInventario"}, {41, "arpt1ListadoAjustesInventario"},
    {42, "arpt1SUBFlujoCajaVentas"}, {43, "arpt1FiscalRelacionDiariaVentas"}, {44, "arpt1ListadoArticulosVendidos"},
    {45, "arpt1VentasListadoDocumentos"}, {46, "arpt1EstadoDeCuenta1R"}, {47, "arpt1ListadoArticulosVendidosMontos"},
    {48, "arpt1SUBResumenFiscalVentas"}, {49, "arpt1NCND"}, {53, "arpt1SerialesCategorias"},
    {54, "arpt1ListadoInventarioSeriales"}, {55, "arpt1NotaAjuste"}, {56, "arpt1ListadoInventarioSeriales"},
    {57, "arpt1SUBVentaPorDepartamento"}, {58, "arpt1PagosCuenta"}, {59, "arpt1RenglonesVentaSeriales"},
    {60, "arpt1SUBPagosCuenta"}, {61, "arpt1TomaInventario"}, {62, "arpt1FiscalVentasZ"},
    {63, "arpt1InventarioResumenKardex"}, {64, "arpt1TextoPlano02Columnas"}, {65, "arpt1ListadoInventario_01_Fecha"},
    {66, "arpt1InventarioResumenKardexFiscal"}, {67, "arpt1RegistroEventos"}, {68, "arpt1ListadoCompras"},
    {69, "arpt1SubMovimientosBancarios"}, {70, "arpt1ComprobantePago"}, {71, "arpt1SUBCuentasPago"},
    {72, "arpt1SUBCuentasPagosCaja"}, {73, "arpt1FiscalListadoIM"}, {74, "arpt1BancosEstadoDeCuenta"},
    {76, "arpt1TextoPlano02Columnas"}, {77, "arpt1SUBCuentasPagoAdelantosUsados"}, {78, "arpt1ServiciosHoja"},
    {79, "arpt1ServiciosHoja"}, {80, "arpt1SUBServiciosServicios"}, {81, "arpt1SUBServiciosInsumos"},
    {82, "arpt1SUBServiciosServicios"}, {84, "arpt1ServiciosActividadPersonal"}, {85, "arpt1ItemsCompuestos"},
    {86, "arpt1VentasPorVendedor"}, {87, "arpt1InventarioMovimientoSeriales"},
    {88, "arpt1InventarioMovimientoSeriales"}, {89, "arpt1InventarioMovimientoSeriales"},
    {90, "arpt1InventarioMovimientoSeriales"}, {92, "arpt1VentasHistoricoCliente"},
    {93, "arpt1InventarioHistoricoCompraVenta"}, {94, "arpt1Clientes"}, {95, "arpt1VentasComanda01"},
    {96, "arpt1ServiciosListadoGeneral"}, {97, "arpt1TablaPrecios"}, {98, "arpt1PagosCuenta"},
    {99, "arpt1ComprobanteRetencionIVAProv2"}, {100, "arpt1ListadoInventarioProveedores"},
    {101, "arpt1SUBVentaPorDepartamento"}, {102, "arpt1VentasFacturadoCliente"}, {103, "arpt1FiscalKardexArticulo"},
    {104, "arpt1VentasFormasDePago"}, {105, "arpt1ComprobanteRetencionISLR"}, {106, "arpt1ServiciosRelacionInsumos"},
    {107, "arpt1PagoComision"}, {108, "arpt1SUBPagoComisionesServicios"}, {109, "arpt1SubPagoBonificaciones"},
    {110, "arpt1ArticulosTrasladados"}, {111, "arpt1TextoPlano02Columnas"}, {112, "arpt1ListadoPlantillasServicios"},
    {113, "arpt1TextoPlano02Columnas"}, {114, "arpt1ServicioHojaTendel"}, {116, "arpt1HistorialAsistenciaPacientes"},
    {117, "arpt1ListaPreciosTag"}, {118, "arpt1InventarioBarcodes"}, {119, "arpt1SUBCuentasPagosRetenciones"},
    {121, "arpt1ServiciosHojaVisita"}, {122, "artp1VentasListadoOperacionesVenta"},
    {123, "arpt1DeclaracionIVAPeriodo"}, {124, "arpt1CajaResumenJornada"}, {126, "arpt1VentasRelacionCompuesto"},
    {127, "arpt1InventarioListadoTallas"}, {128, "arpt1ListadoInventarioComprometido"}, {129, "arpt1SUBOdontograma"},
    {130, "arpt1HistoriaClinica01"}, {131, "arpt1FiscalLibroLicores"},
};
// These reports ask before a design is chosen: 3, 52 and 91 with a Yes/No message, the other five
// with a list of options. A report moved here from kFijos also needs its cases in the two tests on
// answers below.
const int kConPregunta[] = {2, 3, 17, 38, 52, 75, 91, 115};
// Numbers inside the valid range that still have no design: the name comes back empty and nobody
// is asked.
const int kSinDiseno[] = {50, 51, 83, 120, 125};
// Here the name depends on the country, the column layout or both, without a question.
// PaisYColumnasDeFactura holds the expected names.
const int kPorRegla[] = {1, 18, 19, 20};

// Walks the whole range with neutral arguments and checks that each number behaves as its group
// says. Because the four groups together must cover the range, a new report number needs a new
// upper bound and a place in one of them.
TEST(EleccionDiseno, CadaNumeroDeReporteTieneSuDisenoOSuRegla) {
  MensajesGuionados mensajes;
  OpcionesGuionadas opciones;
  // Both ends count, which makes 132 numbers: 115 fixed, 8 with a question, 5 without a design and
  // 4 decided by a rule.
  for (int n = 0; n <= 131; ++n) {
    SCOPED_TRACE(n);
    const bool pregunta = std::find(std::begin(kConPregunta), std::end(kConPregunta), n) != std::end(kConPregunta);
    const bool regla = std::find(std::begin(kPorRegla), std::end(kPorRegla), n) != std::end(kPorRegla);
    const bool ninguno = std::find(std::begin(kSinDiseno), std::end(kSinDiseno), n) != std::end(kSinDiseno);
    // The check that follows adds up truth values. For 38 the sum is 0 + 1 + 0 + 0 = 1; a number
    // left out of the groups gives 0 and one listed twice gives 2. Being an ASSERT, it ends the
    // test at the first such number.
    const auto it = kFijos.find(n);
    // Every number belongs to exactly one group.
    ASSERT_EQ((it != kFijos.end()) + pregunta + regla + ninguno, 1);
    // Both recorders are shared by the whole loop, so they are emptied for each number; otherwise
    // the questions of earlier reports would add up.
    mensajes.limpiar();
    opciones.limpiar();
    const auto r = elegir(clave(n));
    EXPECT_EQ(r.hayPregunta, pregunta);
    // The two kinds of question are recorded in different places. The sum lets one check cover
    // both: report 3 gives 1 + 0 and report 2 gives 0 + 1.
    const size_t preguntas = mensajes.preguntas().size() + opciones.preguntas().size();
    EXPECT_EQ(preguntas, pregunta ? 1u : 0u);
    if (it != kFijos.end()) {
      EXPECT_EQ(r.nombre, QString::fromLatin1(it->second));
      // The fixed design can also be read without going through the choice, and both ways must
      // agree on the name.
      EXPECT_EQ(EleccionDisenoReporte::DisenoFijo(n), QString::fromLatin1(it->second));
    }
    if (ninguno) {
      EXPECT_TRUE(r.nombre.isEmpty());
    }
    if (regla || pregunta) {
      // For these numbers the direct lookup must admit that it has no answer, so a caller cannot
      // take a name from it and skip the question or the rule.
      EXPECT_TRUE(EleccionDisenoReporte::DisenoFijo(n).isEmpty());
    }
    // Report 38 marks the grouping of the fiscal book as touched even here, where no answer was
    // prepared. The mark depends on the report, not on the answer.
    EXPECT_EQ(r.tocaLibroAgrupado, n == 38);
  }
}

TEST(EleccionDiseno, LasPreguntasDeFormatoYSusRespuestas) {
  // Option prompts: report, answer, the design it gives.
  struct CasoOpciones {
    int reporte;
    // Answers count from 1, in the order of the options shown. 0 means that no option was taken,
    // and then the expected design name is empty.
    qint32 respuesta;
    const char* diseno;
  };
  const CasoOpciones casos[] = {
      {2, 1, "arpt1ListadoInventario_01"},
      {2, 2, "arpt1ListadoInventarioCostos"},
      {2, 0, ""},
      {17, 1, "arpt1VentasNotaDeEntrega"},
      {17, 2, "arpt1VentasFacturaOficina"},
      {17, 0, ""},
      {38, 1, "arpt1FiscalLibroDeVentas"},
      {38, 2, "arpt1FiscalLibroDeVentas1_2"},
      {38, 3, "arpt1FiscalLibroDeVentas2"},
      {38, 4, "arpt1FiscalLibroDeVentas2_2"},
      {38, 0, ""},
      {75, 1, "arpt1BancosComprobanteCheque"},
      {75, 2, "arpt1BancosComprobanteChequeRetenciones"},
      {75, 0, ""},
      {115, 1, "arpt1SubServiciosServiciosTendel2"},
      {115, 2, "arpt1SubServiciosServiciosTendel"},
      {115, 0, ""},
  };
  struct Pregunta {
    // numero is how many options are offered and predeterminada is the one marked at the start,
    // also counted from 1. Report 38 offers 4 and starts on the second, "Sin agrupar, letras
    // pequeñas"; the others offer 2 and start on the first.
    int numero, predeterminada;
    const char* titulo;
    QStringList opciones;
  };
  const std::map<int, Pregunta> preguntas = {
      {2, {2, 1, "Seleccionar Formato", {"Costo Actual", "Costo promedio"}}},
      {17, {2, 1, "Formato de Nota de Entrega", {"Completo", "Forma Libre"}}},
      {38,
       {4, 2, "Seleccionar tipo de libro fiscal",
        {"Sin agrupar, letras grandes", "Sin agrupar, letras pequeñas", "Agrupado, letras grandes",
         "Agrupado, letras pequeñas"}}},
      {75, {2, 1, "Formato de Comprobante", {"Formato Básico", "Formato Detallado"}}},
      {115, {2, 1, "Seleccionar Formato", {"Formato Resumido", "Formato detallado"}}},
  };
  // Declared outside the loop so that it gathers messages from all the cases; the check after the
  // loop shows that no option prompt came with a Yes/No question as well.
  MensajesGuionados mensajes;
  for (const CasoOpciones& c : casos) {
    SCOPED_TRACE(testing::Message() << c.reporte << " answered " << c.respuesta);
    // A new recorder for each case keeps one answer and one question together, so the first
    // question in the list is the one this case caused.
    OpcionesGuionadas opciones;
    opciones.responder(c.respuesta);
    const auto r = elegir(clave(c.reporte));
    EXPECT_EQ(r.nombre, QString::fromUtf8(c.diseno));
    ASSERT_EQ(opciones.preguntas().size(), 1u);
    const auto& p = opciones.preguntas().front();
    const Pregunta& e = preguntas.at(c.reporte);
    EXPECT_EQ(p.numero, e.numero);
    EXPECT_EQ(p.predeterminada, e.predeterminada);
    EXPECT_EQ(p.titulo, QString::fromUtf8(e.titulo));
    EXPECT_EQ(p.opciones, e.opciones);
    // Answers 3 and 4 are the grouped books. With 0 there is no design, yet the result still says
    // that the grouping was touched, with the value false.
    if (c.reporte == 38) {
      EXPECT_TRUE(r.tocaLibroAgrupado);
      EXPECT_EQ(r.libroAgrupado, c.respuesta == 3 || c.respuesta == 4);
    }
  }
  EXPECT_TRUE(mensajes.preguntas().empty());

  // Yes/No questions: report, answer, design, text, icon and default button.
  struct CasoSiNo {
    int reporte;
    int respuesta;
    const char* diseno;
    const char* texto;
    // Buttons, icon and default button joined in one number and compared whole. Reports 52 and 91
    // put the default on the second button, No; report 3 sets no default button, so adding one
    // there would fail the test.
    int estilo;
  };
  const CasoSiNo siNo[] = {
      {3, vb::Yes, "arpt1MovimientoCaja_02", "¿Incluir nombre del cliente?", vb::YesNo | vb::Question},
      {3, vb::No, "arpt1MovimientoCaja_01", "¿Incluir nombre del cliente?", vb::YesNo | vb::Question},
      {52, vb::Yes, "arpt1ListadoPreciosExistencias", "¿Desea incluir la existencia?",
       vb::YesNo | vb::Exclamation | vb::DefaultButton2},
      {52, vb::No, "arptListadoPrecios", "¿Desea incluir la existencia?",
       vb::YesNo | vb::Exclamation | vb::DefaultButton2},
      {91, vb::Yes, "arpt1DetallesServicios", "¿Desea incluir comisión de la empresa?",
       vb::YesNo | vb::Question | vb::DefaultButton2},
      {91, vb::No, "arpt1DetallesServicioSoloPersonal", "¿Desea incluir comisión de la empresa?",
       vb::YesNo | vb::Question | vb::DefaultButton2},
  };
  for (const CasoSiNo& c : siNo) {
    SCOPED_TRACE(testing::Message() << c.reporte << " answered " << c.respuesta);
    MensajesGuionados m;
    OpcionesGuionadas opciones;
    m.responder(c.respuesta);
    // Report 3 answered Yes gives arpt1MovimientoCaja_02 and answered No gives
    // arpt1MovimientoCaja_01. Unlike the option prompts, either answer leads to a design.
    EXPECT_EQ(elegir(clave(c.reporte)).nombre, QString::fromLatin1(c.diseno));
    ASSERT_EQ(m.preguntas().size(), 1u);
    EXPECT_EQ(m.ultima().texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(m.ultima().estilo, c.estilo);
    EXPECT_EQ(m.ultima().titulo, QStringLiteral("Velmora"));
    // The Yes/No reports must not open an option prompt, the counterpart of the check made after
    // the first loop.
    EXPECT_TRUE(opciones.preguntas().empty());
  }
}

// Both recorders are in place but hold no answers, so what comes back is the result of a question
// left unanswered.
TEST(EleccionDiseno, SinNadieQueRespondaUnaEleccionNoHayDiseno) {
  // Unanswered questions (batch runs): No to every Yes/No; a choice without
  // an option gives no design.
  MensajesGuionados mensajes;
  OpcionesGuionadas opciones;
  // The same eight reports as kConPregunta. The three Yes/No ones still give a design, the one for
  // No, and the five with options give an empty name, so a run without a user has to be ready for
  // both results.
  const std::pair<int, const char*> casos[] = {
      {2, ""},        {3, "arpt1MovimientoCaja_01"},
      {17, ""},        {38, ""},
      {52, "arptListadoPrecios"},              {75, ""},
      {91, "arpt1DetallesServicioSoloPersonal"}, {115, ""},
  };
  // The recorders are not emptied between reports. That does no harm here, since no answer is ever
  // queued and the number of questions is not checked.
  for (const auto& [n, diseno] : casos) {
    SCOPED_TRACE(n);
    EXPECT_EQ(elegir(clave(n)).nombre, QString::fromLatin1(diseno));
  }
}

TEST(EleccionDiseno, PaisYColumnasDeFactura) {
  MensajesGuionados mensajes;
  struct Caso {
    int reporte;
    qint32 columnas;
    const char* pais;
    const char* diseno;
  };
  // Report 1 looks at the country and ignores the columns. Report 19 looks at the country first: 4
  // columns with "MX" give the Mexican invoice, not the one for licores. Reports 18 and 20 follow
  // the columns alone. The country matches in any letter case but must be exactly two letters, so
  // "mex" counts as another country. Layouts without a design of their own, such as 5 or -1 for
  // report 19 and 4 for report 18, fall back to the plain design.
  const Caso casos[] = {
      {1, 0, "ve", "arpt1VentasFacturaOficina"},
      {1, 3, "ve", "arpt1VentasFacturaOficina"},
      {1, 0, "mx", "arpt1_MX_Ventas_FacturaOficina01"},
      {1, 2, "Mx", "arpt1_MX_Ventas_FacturaOficina01"},
      {19, 0, "ve", "arpt1VentasFacturaOficina"},
      {19, 1, "ve", "arpt1VentasFacturaOficina02"},
      {19, 2, "ve", "arpt1VentasFacturaOficina03"},
      {19, 3, "ve", "arpt1VentasFacturaOficina04"},
      {19, 4, "ve", "arpt1VentasFacturasLicores"},
      {19, 5, "ve", "arpt1VentasFacturaOficina"},
      {19, -1, "", "arpt1VentasFacturaOficina"},
      {19, 4, "MX", "arpt1_MX_Ventas_FacturaOficina01"},
      {19, 1, "mx", "arpt1_MX_Ventas_FacturaOficina01"},
      {19, 4, "mex", "arpt1VentasFacturasLicores"},
      {18, 0, "ve", "arpt1VentasNotaDeEntrega"},
      {18, 1, "ve", "arpt1VentasNotaDeEntrega02"},
      {18, 2, "ve", "arpt1VentasNotaDeEntrega03"},
      {18, 3, "ve", "arpt1VentasNotaDeEntrega04"},
      {18, 4, "ve", "arpt1VentasNotaDeEntrega"},
      {18, 4, "mx", "arpt1VentasNotaDeEntrega"},
      {20, 1, "ve", "arpt1VentasNotaDeEntrega02"},
      {20, 4, "ve", "arpt1VentasNotaDeEntrega"},
      {20, 3, "MX", "arpt1VentasNotaDeEntrega04"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.reporte << " columns " << c.columnas << " country " << c.pais);
    EXPECT_EQ(elegir(clave(c.reporte), c.columnas, c.pais).nombre, QString::fromLatin1(c.diseno));
  }
  // Neither the country nor the column layout may lead to a message, even with values outside the
  // known layouts.
  EXPECT_TRUE(mensajes.preguntas().empty());

  // Report 17 follows the column layout on either answer, never the country.
  struct Caso17 {
    // The answer comes first and the columns second: {2, 4} is "Forma Libre" with layout 4, which
    // gives arpt1VentasFacturasLicores, while {1, 4} falls back to arpt1VentasNotaDeEntrega.
    qint32 respuesta, columnas;
    const char* diseno;
  };
  const Caso17 c17[] = {
      {2, 4, "arpt1VentasFacturasLicores"}, {1, 4, "arpt1VentasNotaDeEntrega"},
      {2, 1, "arpt1VentasFacturaOficina02"}, {1, 1, "arpt1VentasNotaDeEntrega02"},
      {2, 3, "arpt1VentasFacturaOficina04"}, {1, 3, "arpt1VentasNotaDeEntrega04"},
      {2, 0, "arpt1VentasFacturaOficina"},   {1, 2, "arpt1VentasNotaDeEntrega03"},
  };
  for (const Caso17& c : c17) {
    SCOPED_TRACE(testing::Message() << "17 answered " << c.respuesta << " columns " << c.columnas);
    OpcionesGuionadas opciones;
    opciones.responder(c.respuesta);
    // The country is "mx" in all these cases, and still no expected name is a Mexican design; with
    // report 19 the same country would win over the columns.
    EXPECT_EQ(elegir(clave(17), c.columnas, "mx").nombre, QString::fromLatin1(c.diseno));
  }
}

// A key must match exactly: upper-case prefix, then a number from 0 to 131 without sign, spaces,
// leading zeros or anything after it.
TEST(EleccionDiseno, ClavesQueNoSonDeUnReporte) {
  MensajesGuionados mensajes;
  OpcionesGuionadas opciones;
  // Turning the text into a number would not be enough, since 007 and +3 convert without an error.
  // 132 is the first number past the range, and XREPORTES_3 shows that the prefix must stand at
  // the very start.
  for (const char* c : {"REPORTES_007", "REPORTES_03", "reportes_3", "Reportes_5", "REPORTES_132", "REPORTES_-1",
                        "REPORTES_+3", "REPORTES_", "REPORTES_ 3", "REPORTES_3 ", "REPORTES_1000", "3", "",
                        "REPORTES_3a", "XREPORTES_3"}) {
    SCOPED_TRACE(c);
    const auto r = elegir(QString::fromLatin1(c));
    EXPECT_TRUE(r.nombre.isEmpty());
    // Several of these keys resemble report 3, which does ask. A rejected key must be turned away
    // before any question is put.
    EXPECT_FALSE(r.hayPregunta);
    EXPECT_EQ(EleccionDisenoReporte::NumeroDeClave(QString::fromLatin1(c)), -1);
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_TRUE(opciones.preguntas().empty());
  // The two ends of the range are accepted. Since 0 is a real report, a caller has to compare with
  // -1 to detect a bad key and cannot treat 0 as a failure.
  EXPECT_EQ(EleccionDisenoReporte::NumeroDeClave(QStringLiteral("REPORTES_0")), 0);
  EXPECT_EQ(EleccionDisenoReporte::NumeroDeClave(QStringLiteral("REPORTES_131")), 131);
}

}  // namespace
