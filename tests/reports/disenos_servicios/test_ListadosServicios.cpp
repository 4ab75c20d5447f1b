// The service and commission listings laid out on fixture rows of each
// engine: group totals under their columns, running totals per template,
// zero costs as empty cells, the page label on every page.
#include "DisenosServiciosDePrueba.h"

#include <QRegularExpression>

#include "componente/EventosDisenos.h"
#include "formato/FormatoValores.h"
#include "numeros/Monto.h"

using namespace disenos_servicios;

namespace {

// Turns a number written with a decimal point into the text a report should print, with thousands
// separated and two decimals; F("15.5") gives the text for 15.50. The argument must be a readable
// number, since the parsed result is dereferenced directly.
QString F(const char* monto) {
  return FormatoValores::formatear(*Monto::leerInvariante(QString::fromLatin1(monto)), QStringLiteral("#,##0.00"));
}

// Adds nothing to its base: every listing here runs alone, without nested designs or a logo, so
// there is no shared setting to clear.
class ListadosServicios : public DisenosServicios {};

// Checks that the running total belongs to the template group and that the closing totals cover
// all templates together.
TEST_P(ListadosServicios, PlantillasLlevanElAcumuladoDeSuPropiaPlantilla) {
  tabla(QStringLiteral("Plantillas"),
        L({"cpoCodigoItemInstalacion VARCHAR(10)", "cpoDescripcionItemInstalacion VARCHAR(40)",
           "cpoOrdenInstalacion INTEGER", "cpoEtiquetaInstalacion VARCHAR(20)", "cpoRequeridoInstalacion VARCHAR(5)",
           "cpoUnidadAreaInstalacion VARCHAR(5)", "cpoCodigoItemDetalle VARCHAR(10)",
           "cpoDescripcionItemDetalle VARCHAR(40)", "cpoPrecioItemDetalle DECIMAL(19,4)", "cpoCANTIDAD DECIMAL(19,4)",
           "cpoCOSTOACTUAL DECIMAL(19,4)", "n INTEGER"}));
  // CODO and TEE share order 2 inside P1. This makes the grouping visible: a total restarted at
  // each order would read 10, 5.50, 5.75, 7, while one per template reads 10, 15.50, 15.75, 7.
  // Prices are added as they stand, without multiplying by the quantity; TUBO has quantity 2 and
  // still adds 10.
  struct Linea {
    const char* plantilla;
    int orden;
    const char* item;
    const char* precio;
    const char* cantidad;
    const char* costo;
  } lineas[] = {
      {"P1", 1, "TUBO", "10.00", "2", "4.00"},
      {"P1", 2, "CODO", "5.50", "1", "2.25"},
      {"P1", 2, "TEE", "0.25", "3", "0.10"},
      {"P2", 1, "VALV", "7.00", "1", "3.00"},
  };
  int n = 0;
  for (const auto& l : lineas)
    fila(QStringLiteral("Plantillas"),
         {QString::fromLatin1(l.plantilla), QStringLiteral("Plantilla ") + QString::fromLatin1(l.plantilla), l.orden,
          QStringLiteral("Etiqueta"), QStringLiteral("Sí"), QStringLiteral("m2"), QString::fromLatin1(l.item),
          QString::fromLatin1(l.item), QString::fromLatin1(l.precio), QString::fromLatin1(l.cantidad),
          QString::fromLatin1(l.costo), ++n});
  auto r = reporte(QStringLiteral("arpt1ListadoPlantillasServicios"), QStringLiteral("SELECT * FROM Plantillas ORDER BY n"));
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  // Restarted by each template, not by each order inside it.
  EXPECT_EQ(textos(doc, QStringLiteral("fldAcumuladoPlantilla")),
            QStringList({F("10"), F("15.5"), F("15.75"), F("7")}));
  // The costs of both templates add up: 4.00 + 2.25 + 0.10 + 3.00 = 9.35. Unlike the running
  // total, this one doesn't restart.
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoCOSTOACTUAL")), QStringList{F("9.35")});
  // Quantities 2 + 1 + 3 + 1. The expected text is written out here, so the comma and the two
  // decimals are checked without help from F.
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoCANTIDAD")), QStringList{QStringLiteral("7,00")});
}

TEST_P(ListadosServicios, ActividadDelPersonalTotalizaPorPersonaYDejaEnBlancoLosCeros) {
  // The columns are built in blocks by type: twelve texts, seven amounts, three dates, then the
  // receipt date and the row number. The values further down must keep exactly this order, because
  // they are matched by position.
  QStringList cols;
  for (const char* c : {"cpoCODIGOPERSONAL", "cpoNOMBRE", "cpoDETALLE_CODIGOSERVICIO", "cpoPACIENTE", "cpoCODIGO",
                        "cpoDESCRIPCIONITEM", "cpoROL", "cpoNUMEROCUOTA", "cpoDETALLE_NUMEROFACTURA",
                        "cpoNumeroRecibo", "cpoROTULOTOTALPORPAGAR", "cpoROTULOTOTALPAGADO"})
    cols << QString::fromLatin1(c) + QStringLiteral(" VARCHAR(30)");
  for (const char* c : {"cpoCALCULADO", "cpoPRECIO", "cpoMONTOPARTICIPACION", "cpoPORCENTAJECALCULADO",
                        "cpoCOSTOBASEINSUMOSLAB", "cpoCALCULADOPENDIENTE", "cpoCALCULADOPAGADO"})
    cols << QString::fromLatin1(c) + QStringLiteral(" DECIMAL(19,4)");
  for (const char* c : {"cpoDETALLE_FECHASERVICIO", "cpoFechaPagoComision", "cpoDETALLE_FECHA"})
    cols << QString::fromLatin1(c) + QStringLiteral(" DATE");
  // The receipt date column holds 0 where there is no receipt yet.
  cols << QStringLiteral("cpoFechaRecibo VARCHAR(20)") << QStringLiteral("n INTEGER");
  tabla(QStringLiteral("Actividad"), cols);
  // Two people with three services. The supplies cost is zero in two spellings, 0 and 0.0000, so
  // that blanking has to go by the value and not by the text. In each row the pending and paid
  // amounts add up to the calculated one.
  struct Linea {
    const char* personal;
    const char* orden;
    const char* calculado;
    const char* insumos;
    const char* recibo;
    const char* pendiente;
    const char* pagado;
  } lineas[] = {
      {"P01", "S1", "10", "0", "0", "10", "0"},
      {"P01", "S2", "20.5", "3.25", "2026-01-05", "0", "20.5"},
      {"P02", "S3", "7", "0.0000", "0", "7", "0"},
  };
  int n = 0;
  for (const auto& l : lineas)
    fila(QStringLiteral("Actividad"),
         {QString::fromLatin1(l.personal), QStringLiteral("Nombre ") + QString::fromLatin1(l.personal),
          QString::fromLatin1(l.orden), QStringLiteral("Paciente"), QString::fromLatin1(l.orden),
          QStringLiteral("Limpieza"), QStringLiteral("Odontólogo"), QStringLiteral("1"), QStringLiteral("F1"),
          QStringLiteral("R1"), QStringLiteral("Por pagar"), QStringLiteral("Pagado"), QString::fromLatin1(l.calculado),
          QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("0.1"), QString::fromLatin1(l.insumos),
          QString::fromLatin1(l.pendiente), QString::fromLatin1(l.pagado), QStringLiteral("2026-01-02"),
          QStringLiteral("2026-01-03"), QStringLiteral("2026-01-04"), QString::fromLatin1(l.recibo), ++n});
  // Sorting by n keeps the rows of each person together, which the group totals need: a person
  // whose rows were split would get two groups.
  auto r = reporte(QStringLiteral("arpt1ServiciosActividadPersonal"), QStringLiteral("SELECT * FROM Actividad ORDER BY n"));
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  EXPECT_EQ(textos(doc, QStringLiteral("txtM2")), QStringList({QString(), F("3.25"), QString()}));
  const QStringList recibos = textos(doc, QStringLiteral("txtM4"));
  // The size is asserted first because the three cells are then read by index. For the receipt
  // that exists the test asks only that something is printed and leaves the date format open.
  ASSERT_EQ(recibos.size(), 3);
  EXPECT_TRUE(recibos[0].isEmpty());
  EXPECT_FALSE(recibos[1].isEmpty());
  EXPECT_TRUE(recibos[2].isEmpty());
  // One total per person: P01 has 10 + 0 pending and P02 has 7.
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoCALCULADOPENDIENTE_GroupHeader1")), QStringList({F("10"), F("7")}));
  // P02 was paid nothing and its total still prints as a formatted zero. Only the detail cells are
  // left blank, not the group totals.
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoCALCULADOPAGADO_GroupHeader1")), QStringList({F("20.5"), F("0")}));
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoCALCULADO")), QStringList{F("37.5")});
  // This total counts services instead of adding amounts: S1, S2 and S3 make 3.
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoDETALLE_CODIGOSERVICIO")), QStringList{QStringLiteral("3")});
}

// Runs two designs over the same rows and expects the same cells and totals from both, so a change
// to one of them has to be carried to the other.
TEST_P(ListadosServicios, RelacionDeServiciosDejaEnBlancoLosCostosEnCero) {
  for (const char* diseno : {"arpt1DetallesServicios", "arpt1DetallesServicioSoloPersonal"}) {
    SCOPED_TRACE(diseno);
    // The second pass creates the table again under the same name and would fail if the first
    // one's were still there.
    ejecutar(QStringLiteral("DROP TABLE IF EXISTS Relacion"));
    QStringList cols;
    for (const char* c : {"cpoDETALLE_CODIGOSERVICIO", "cpoDETALLE_NUMEROFACTURA", "cpoIDPACIENTE", "cpoCODIGO",
                          "cpoDETALLE_NOMBREITEMCONMARCA", "cpoNUMEROCUOTA", "cpoDETALLE_CODIGOITEM"})
      cols << QString::fromLatin1(c) + QStringLiteral(" VARCHAR(30)");
    for (const char* c : {"cpoDETALLE_CANTIDAD", "cpoDETALLE_PRECIOTOTALNETO", "cpoDETALLE_BASE",
                          "cpoDETALLE_COMISIONSERVIDORES", "cpoDETALLE_UTILIDAD", "cpoPCTSERV", "cpoPCTUTILIDAD",
                          "cpoCOSTOBASEINSUMOS", "cpoCOSTOLAB", "cpoCostoBaseTDC"})
      cols << QString::fromLatin1(c) + QStringLiteral(" DECIMAL(19,4)");
    cols << QStringLiteral("cpoDETALLE_FECHA DATE") << QStringLiteral("n INTEGER");
    tabla(QStringLiteral("Relacion"), cols);
    // The zeros alternate: each cost column has one zero and one real amount, in a different row
    // for the laboratory than for the other two. A handler that blanked a whole row or column
    // would be caught.
    struct Linea {
      const char* insumos;
      const char* lab;
      const char* tdc;
    } lineas[] = {{"0", "12.5", "0"}, {"4", "0", "1.75"}};
    int n = 0;
    // The texts use n + 1 and the last value uses ++n. Items in a braced list are evaluated from
    // left to right, so the first row gets L1, IT1 and 1; moving ++n forward would shift the
    // codes.
    for (const auto& l : lineas)
      fila(QStringLiteral("Relacion"),
           {QStringLiteral("S1"), QStringLiteral("F1"), QStringLiteral("PAC"), QStringLiteral("L%1").arg(n + 1),
            QStringLiteral("Corona"), QStringLiteral("1"), QStringLiteral("IT%1").arg(n + 1), QStringLiteral("1"),
            QStringLiteral("100"), QStringLiteral("80"), QStringLiteral("40"), QStringLiteral("40"),
            QStringLiteral("0.5"), QStringLiteral("0.5"), QString::fromLatin1(l.insumos), QString::fromLatin1(l.lab),
            QString::fromLatin1(l.tdc), QStringLiteral("2026-02-01"), ++n});
    auto r = reporte(QString::fromLatin1(diseno), QStringLiteral("SELECT * FROM Relacion ORDER BY n"));
    ASSERT_TRUE(r);
    ASSERT_TRUE(correr(*r));
    const auto& doc = r->Documento();
    EXPECT_EQ(textos(doc, QStringLiteral("txtM2")), QStringList({QString(), F("4")}));
    EXPECT_EQ(textos(doc, QStringLiteral("txtM3")), QStringList({F("12.5"), QString()}));
    EXPECT_EQ(textos(doc, QStringLiteral("txtM4")), QStringList({QString(), F("1.75")}));
    // The totals count the blanked cells as the zeros they are.
    EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoCOSTOLAB")), QStringList{F("12.5")});
    // Two rows of 100 each. The item total on the next line is a count, so it shows 2.
    EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoDETALLE_PRECIOTOTALNETO")), QStringList{F("200")});
    EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoDETALLE_CODIGOITEM")), QStringList{QStringLiteral("2")});
  }
}

// Works in two stages. First it inspects the template itself, without running it, and that part is
// checked in every build. Then it runs the listing over several pages, which is skipped when the
// page handler isn't registered.
TEST_P(ListadosServicios, ListadoGeneralNumeraSusPaginas) {
  // The general listing carries the page label and both hidden counters in
  // one band, where the common page-text handler reads and fills them.
  {
    auto d = leer(QStringLiteral("arpt1ServiciosListadoGeneral"));
    ASSERT_TRUE(d);
    // Points into the sections owned by d, so it may be used only inside this block. It stays null
    // when no band has the label, and the assertion after the loop stops the test in that case.
    const SeccionReporte* banda = nullptr;
    for (const auto& s : d->secciones)
      for (const auto& c : s.controles)
        if (c.nombre == QLatin1String("lbNumeracionPaginas")) banda = &s;
    ASSERT_TRUE(banda);
    EXPECT_TRUE(banda->tipo == TipoSeccion::PageHeader || banda->tipo == TipoSeccion::PageFooter);
    // Looks for a control in the band that holds the page label and nowhere else, so a counter
    // placed in another band counts as missing. It returns null then, which is why both counters
    // are asserted before their visibility is read.
    const auto enBanda = [&](const char* n) -> const ControlReporte* {
      for (const auto& c : banda->controles)
        if (c.nombre == QLatin1String(n)) return &c;
      return nullptr;
    };
    ASSERT_TRUE(enBanda("lbNPDesde"));
    ASSERT_TRUE(enBanda("lbNPHasta"));
    EXPECT_FALSE(enBanda("lbNPDesde")->visible);
    EXPECT_FALSE(enBanda("lbNPHasta")->visible);
    EXPECT_EQ(enBanda("lbNumeracionPaginas")->tipo, TipoControl::Label);
  }
  if (!EventosDisenos::Registrado(QStringLiteral("arpt1ServiciosListadoGeneral")))
    GTEST_SKIP() << "the common page texts are not registered in this build";
  tabla(QStringLiteral("Ordenes"),
        L({"cpoCODIGOORDEN VARCHAR(10)", "cpoFECHA DATE", "cpoDESCRIPCIONCLIENTE VARCHAR(40)",
           "cpoCODIGOCLIENTE VARCHAR(10)", "cpoCODIGOVENTA VARCHAR(10)", "cpoSERVICIOABIERTO VARCHAR(5)",
           "cpoSERVICIOCERRADO VARCHAR(5)", "cpoCODIGOPACIENTE VARCHAR(10)", "cpoHISTORIA VARCHAR(10)",
           "cpoCODIGOITEM VARCHAR(10)", "cpoDESCRIPCIONITEM VARCHAR(40)", "cpoDETALLESTOTAL DECIMAL(19,4)",
           "cpoDETALLES VARCHAR(200)", "n INTEGER"}));
  // Enough orders for several pages.
  const int ordenes = 40;
  for (int o = 1; o <= ordenes; ++o)
    for (int l = 1; l <= 2; ++l)
      fila(QStringLiteral("Ordenes"),
           {QStringLiteral("O%1").arg(o, 3, 10, QLatin1Char('0')), QStringLiteral("2026-03-01"),
            QStringLiteral("Cliente"), QStringLiteral("C1"), QString(), QStringLiteral("Sí"), QStringLiteral("No"),
            QStringLiteral("P1"), QStringLiteral("H1"), QStringLiteral("IT%1").arg(l), QStringLiteral("Servicio"),
            QStringLiteral("1.25"), QStringLiteral("Detalle de la línea"), o * 10 + l});
  auto r = reporte(QStringLiteral("arpt1ServiciosListadoGeneral"), QStringLiteral("SELECT * FROM Ordenes ORDER BY n"));
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  const int paginas = static_cast<int>(doc.paginas.size());
  // On a single page a label that always said page 1 of 1 would pass, so at least two are
  // required.
  ASSERT_GE(paginas, 2);
  QStringList esperados;
  // The expected labels are built from the number of pages really produced, so a change in the
  // layout doesn't break the test while each page still shows its own number and the final total.
  for (int p = 1; p <= paginas; ++p) esperados << QStringLiteral("Página %1 de %2").arg(p).arg(paginas);
  EXPECT_EQ(textos(doc, QStringLiteral("lbNumeracionPaginas")), esperados);
  // The hidden page-number fields stay off the paper.
  EXPECT_TRUE(textos(doc, QStringLiteral("lbNPDesde")).isEmpty());
  // 80 lines at 1.25 each make 100.
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoDETALLESTOTAL")), QStringList{F("100")});
  // The count goes by lines and not by distinct orders: 80, although there are 40 order codes.
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoCODIGOORDEN")), QStringList{QStringLiteral("80")});
}

VELMORA_EN_CADA_MOTOR(ListadosServicios);

}  // namespace
