// The clean workbooks of the reports with their own layout, read back from
// the file: the title block, header titles, widths and look, typed cells
// (codes as text, amounts as numbers in the money format), running numbers,
// rates, null cells, empty reports, which keys are taken, and the outcomes.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "FilasDePrueba.h"
#include "LectorXlsx.h"
#include "dialogos/DialogosInstalados.h"
#include "export/clsExportarExcelSmart.h"

using ExportacionArchivo::ResultadoHojaMapeada;

namespace {

// The column counts from 0 and the row from 1, so (0, 5) is A5. One letter is produced, which
// limits it to columns 0 to 25.
QString ref(int columna, int fila) { return QString(QChar(u'A' + columna)) + QString::number(fila); }
// Column letters past Z (the price comparison has 35 columns).
QString refLarga(int columna, int fila) {
  // Letters count from 1 with no zero digit, hence the c - 1 in both steps. Column 34 starts at c
  // = 35: 34 % 26 = 8 gives I, then c = 34 / 26 = 1 gives A, so AI. Column 25 gives Z and stops,
  // since 25 / 26 is 0.
  QString letras;
  for (int c = columna + 1; c > 0; c = (c - 1) / 26) letras.prepend(QChar(u'A' + (c - 1) % 26));
  return letras + QString::number(fila);
}
// Reads the literals as UTF-8, which the accented titles need.
QStringList L(std::initializer_list<const char*> l) {
  QStringList r;
  for (const char* s : l) r << QString::fromUtf8(s);
  return r;
}

// The scripted answer to the format question, and how often it was asked.
qint32 respuesta = 1;
// Reset in SetUp, and again inside tests that export more than once and check the count.
int preguntas = 0;
QString tituloPregunta, opcion1, opcion2;
// Installed as a plain function pointer, so it cannot carry state of its own: the answer to give
// and what it was asked live in the variables above. The parameters left unnamed are not checked
// by the tests.
qint32 responder(bool, qint32, qint32, const QString& titulo, const QString& o1, const QString& o2, const QString&,
                 const QString&) {
  ++preguntas;
  tituloPregunta = titulo;
  opcion1 = o1;
  opcion2 = o2;
  return respuesta;
}

// The amount format expected in the cells; comprobar compares against it whenever a cell is marked
// as money.
constexpr const char* kMoneda = "#,##0.00";

// Replaces the format question with responder and gives the tests one way to export and one to
// read back. Files go to the temporary folder of entorno, which several tests list to prove that
// nothing else was left there.
class ExportarHoja : public ::testing::Test {
 protected:
  void SetUp() override {
    DialogosInstalados::InstalarOpciones(&responder);
    // The globals outlive a test, so each one starts with the answer "clean format" and a count of
    // zero.
    respuesta = 1;
    preguntas = 0;
    app.Compania_().Nombre = QStringLiteral("Comercial Ávila");
  }
  // Takes the scripted answer out again, so that later tests in the same program do not get it.
  void TearDown() override { DialogosInstalados::InstalarOpciones(nullptr); }

  QString ruta(const QString& nombre = QStringLiteral("libro.xls")) const { return entorno.ruta() + u'/' + nombre; }

  // The exporter is local, so its error text and sheet count are copied to the fixture before it
  // goes. The filter text has a CR LF pair to show how line breaks end up in a single cell.
  ResultadoHojaMapeada exportar(const QString& clave, FilasExportacion& filas, const QString& destino) {
    clsExportarExcelSmart e(&app);
    const auto r = e.Exportar(filas, QStringLiteral("Título "), QStringLiteral("Desde 01/01\r\nHasta 31/01 "),
                              destino, clave);
    error = e.Error();
    hojas = e.HojasEscritas();
    return r;
  }
  // The workbook of one report over the given rows, read back.
  LectorXlsx libro(int numero, const QStringList& campos, const QVector<QVariantHash>& filas) {
    // A failed export is reported with EXPECT and not ASSERT, because a fatal assertion returns
    // void and this function returns a value. Callers that depend on the file check ok()
    // themselves. The number in the file name keeps the reports of one test apart.
    FilasDePrueba f(campos, filas);
    const QString destino = ruta(QStringLiteral("r%1.xls").arg(numero));
    EXPECT_EQ(exportar(QStringLiteral("REPORTES_%1").arg(numero), f, destino), ResultadoHojaMapeada::Escrita)
        << error.toStdString();
    return LectorXlsx(destino);
  }

  EntornoTemporal entorno;
  AplicacionReportesDePrueba app{nullptr};
  QString error;
  int hojas = 0;
};

// ---- The keys taken.

TEST_F(ExportarHoja, CandidatosPorClaveExacta) {
  // Keys are matched exactly: a leading zero, lower case or a trailing blank makes them unknown.
  // Reports 44 and 47 ask for the format first; answer 1 takes them, while 2 and 0 leave them to
  // the other export.
  const struct {
    const char* clave;
    qint32 respuesta;  // to the format question
    bool candidato;
    int preguntas;
  } casos[] = {
      {"REPORTES_54", 1, true, 0},  {"REPORTES_56", 1, true, 0},   {"REPORTES_37", 1, true, 0},
      {"REPORTES_38", 1, true, 0},  {"REPORTES_68", 1, true, 0},   {"REPORTES_84", 1, true, 0},
      {"REPORTES_97", 1, true, 0},  {"REPORTES_94", 1, true, 0},   {"REPORTES_102", 1, true, 0},
      {"REPORTES_59", 1, true, 0},  {"REPORTES_44", 1, true, 1},   {"REPORTES_44", 2, false, 1},
      {"REPORTES_44", 0, false, 1}, {"REPORTES_47", 1, true, 1},   {"REPORTES_47", 2, false, 1},
      {"REPORTES_47", 0, false, 1}, {"REPORTES_1", 1, false, 0},   {"REPORTES_097", 1, false, 0},
      {"reportes_97", 1, false, 0}, {"", 1, false, 0},             {"REPORTES_97 ", 1, false, 0},
  };
  // Both globals are set again per case, since SetUp runs once for the whole table.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + " / " + std::to_string(c.respuesta));
    respuesta = c.respuesta;
    preguntas = 0;
    // A new exporter per case, so that no key or answer is carried over from the one before.
    clsExportarExcelSmart e(&app);
    e.ClaveReporte(QString::fromUtf8(c.clave));
    EXPECT_EQ(e.CandidatoExportar(), c.candidato);
    EXPECT_EQ(preguntas, c.preguntas);
    // The wording is checked only when a question was asked; otherwise the variables still hold
    // the texts of an earlier case.
    if (c.preguntas) {
      EXPECT_EQ(tituloPregunta, QStringLiteral("Formato del Archivo XLS"));
      EXPECT_EQ(opcion1, QStringLiteral("Modo Limpio"));
      EXPECT_EQ(opcion2, QStringLiteral("Modo tradicional"));
    }
  }
}

// Three ways to decline: a key without a layout, the traditional format chosen, and answer 0 to
// the question.
TEST_F(ExportarHoja, DeclinadaNoEscribeNada) {
  const struct {
    const char* clave;
    qint32 respuesta;
  } casos[] = {{"REPORTES_16", 1}, {"REPORTES_44", 2}, {"REPORTES_47", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    respuesta = c.respuesta;
    FilasDePrueba f({}, {});
    const QString destino = ruta(QStringLiteral("nada.xls"));
    EXPECT_EQ(exportar(QString::fromUtf8(c.clave), f, destino), ResultadoHojaMapeada::Declinada);
    EXPECT_FALSE(QFileInfo::exists(destino));
    // Hidden files are counted too, so a temporary file left behind would also show.
    EXPECT_EQ(QDir(entorno.ruta()).entryList(QDir::Files | QDir::Hidden).size(), 0);
  }
}

// ---- Title block and header of every layout.

TEST_F(ExportarHoja, EncabezadosDeCadaDisenio) {
  // The titles and widths of a report go in column order and pair up by position. Report 97 is
  // missing here because its header has two rows; it has tests of its own below.
  const struct {
    int reporte;
    QStringList titulos;
    QVector<int> anchos;  // pixels; 0 keeps the default
  } casos[] = {
      {38,
       L({"Num. Oper.", "FECHA", "R.I.F. No.", "NOMBRE O RAZÓN SOCIAL DEL COMPRADOR", "NÚMERO PLANILLA EXPORTACIÓN",
          "NÚMERO FACTURA", "NÚMERO NOTA DE DÉBITO", "NÚMERO NOTA DE CRÉDITO", "NÚMERO CONTROL / REGISTRO MAQ. FISCAL",
          "Z", "TIPO TRANSACCIÓN", "NÚMERO FACTURA AFECTADA", "TOTAL VENTAS INCLUYENDO IVA",
          "VENTAS SIN DERECHO A DEBITO FISCAL", "BASE", "ALIC.", "IMPUESTO", "RETENIDO POR TERCEROS"}),
       {53, 93, 120, 266, 80, 0, 0, 0, 100, 100, 80, 0, 106, 106, 106, 48, 106, 106}},
      {37,
       L({"Num. Oper.", "FECHA", "R.I.F. No.", "NOMBRE O RAZON SOCIAL PROVEEDOR", "TIPO PROV",
          "NÚMERO PLANILLA EXPORTACIÓN", "Numero N.E.", "NÚMERO FACTURA", "NÚMERO NOTA DE DÉBITO",
          "NÚMERO NOTA DE CRÉDITO", "NÚMERO CONTROL / REGISTRO MAQ. FISCAL", "TIPO TRANSACCIÓN",
          "NÚMERO FACTURA AFECTADA", "TOTAL COMPRAS IVA INCLUIDO", "COMPRAS SIN DERECHO A CREDITO IVA", "BASE",
          "ALIC.", "IMPUESTO", "RETENIDO AL VENDEDOR", "RETENIDO A TERCEROS", "COMPROBANTE RETENCION"}),
       {53, 93, 120, 266, 60, 80, 0, 0, 0, 0, 100, 80, 0, 106, 106, 106, 48, 106, 106, 106, 106}},
      {44,
       L({"Grupo 1", "Grupo 2", "Cod. Item", "Descripcion", "Marca", "Departamento", "Clase", "Cant", "Unidad",
          "Lista P", "Pr. Unit.", "Pr. Total.", "Descuento.", "Neto", "Mas IMP", "Costo", "Ganancia"}),
       {106, 106, 106, 266, 106, 106, 106, 106, 106, 106, 106, 106, 106, 106, 106, 106, 106}},
      {54,
       L({"Item", "Descripcion", "Serial", "Hex", "Origen", "Deposito", "Fecha", "Transaccion", "Validacion",
          "Categoria", "Extra 1", "Extra 2", "Extra 3", "Departamento", "Categoria T"}),
       {106, 266, 106, 106, 266, 106, 160, 106, 266, 266, 106, 106, 106, 106, 106}},
      {59,
       L({"Renglon", "Fecha", "Factura", "Vendedor", "Cod. Cliente", "Nombre Cliente", "Cod. Item", "Desc. Item",
          "Serial", "Info Serial 1", "Categoria"}),
       {106, 160, 106, 106, 106, 266, 106, 266, 266, 266, 266}},
      {68,
       L({"Clasificacion 1", "Clasificacion 2", "Código", "Fecha", "Proveedor", "Concepto", "Documento", "Sub Total",
          "Impuesto", "Total General"}),
       {266, 266, 120, 93, 266, 266, 106, 106, 106, 106}},
      {84,
       L({"Cod Servidor", "Nombre Servidor", "Cod Orden", "Fecha Orden", "Paciente", "Servicio",
          "Descripcion Servicio", "Fecha Factura", "Num Factura", "Fecha Recibo", "Num Recibo", "Num Cuota",
          "Monto Cuota", "Rol", "Costos", "Monto Base", "Pct. Inic.", "Pct. Calc.", "Comision Pendiente",
          "Comision Pagada", "Fecha Pago Comision", "Num Pago Comision"}),
       {106, 266, 106, 160, 266, 106, 266, 160, 106, 160, 106, 106, 106, 106, 106, 106, 53, 53, 106, 106, 160, 106}},
      {94,
       L({"Cod Cliente.", "Razón Social", "RIF", "Representante", "Telefonos", "e-mail", "Dirección", "Zona",
          "Vendedor", "Por Vencer", "Vencido"}),
       {106, 266, 106, 266, 106, 106, 266, 106, 106, 106, 106}},
      {102,
       L({"Pedido", "Cod. Vendedor", "Nombre Vendedor", "Cod. Cliente", "Nombre Cliente", "Cod. Item",
          "Descripcion Item", "Marca", "Fecha Fact", "Numero Fact", "Unidades", "Neto"}),
       {106, 106, 266, 106, 266, 106, 266, 106, 106, 106, 106, 106}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.reporte);
    // Both lists are indexed with the same i below, so unequal lengths must stop the test.
    ASSERT_EQ(c.titulos.size(), c.anchos.size());
    // An empty report still has its title block and its header row.
    const LectorXlsx x = libro(c.reporte, {}, {});
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.nombresHojas(), QStringList{QStringLiteral("Hoja")});
    EXPECT_EQ(x.celda(QStringLiteral("A1")).valor, QStringLiteral("Comercial Ávila "));
    EXPECT_TRUE(x.celda(QStringLiteral("A1")).negrita);
    EXPECT_EQ(x.celda(QStringLiteral("A2")).valor, QStringLiteral("Título "));
    EXPECT_TRUE(x.celda(QStringLiteral("A2")).negrita);
    // CR LF pairs of the filter are joined by ". ".
    EXPECT_EQ(x.celda(QStringLiteral("A3")).valor, QStringLiteral("Desde 01/01. Hasta 31/01 "));
    EXPECT_FALSE(x.celda(QStringLiteral("A3")).negrita);
    EXPECT_FALSE(x.celda(QStringLiteral("A4")).existe);
    // Three title rows, a blank one and the header; no records follow.
    EXPECT_EQ(x.filas(), 5);
    for (int i = 0; i < c.titulos.size(); ++i) {
      SCOPED_TRACE(c.titulos[i].toStdString());
      const auto h = x.celda(ref(i, 5));
      EXPECT_TRUE(h.esTexto());
      EXPECT_EQ(h.valor, c.titulos[i]);
      EXPECT_TRUE(h.negrita);
      EXPECT_EQ(h.tamano, 8);
      EXPECT_EQ(h.horizontal, QStringLiteral("center"));
      EXPECT_EQ(h.vertical, QStringLiteral("center"));
      EXPECT_TRUE(h.ajuste);
      EXPECT_TRUE(h.bordes);
      // The money format belongs to the data cells; a header above an amount column keeps the
      // general one.
      EXPECT_EQ(h.formato, QStringLiteral("General"));
      EXPECT_EQ(x.anchoPixeles(i), c.anchos[i]);
    }
    // The cell after the last title must not exist. Report 38 has 18 titles, A to R, so S5 is
    // looked at.
    EXPECT_FALSE(x.celda(ref(static_cast<int>(c.titulos.size()), 5)).existe);
  }
}

// ---- Typed row cells.

struct CeldaEsperada {
  // One expected cell. The defaults describe plain text with the general format and no alignment,
  // so a row of the table names just what differs. numero is about the type of the cell and moneda
  // about its format.
  const char* ref;
  const char* valor;  // nullptr: the cell is not written; "": an empty text
  bool numero = false;
  bool moneda = false;
  const char* alineacion = "";
};

// Checks the listed cells alone; a cell that is not listed can hold anything without failing the
// test.
void comprobar(const LectorXlsx& x, std::initializer_list<CeldaEsperada> celdas) {
  for (const auto& e : celdas) {
    SCOPED_TRACE(e.ref);
    const auto c = x.celda(QString::fromLatin1(e.ref));
    // Has to come before the test of *e.valor below, which would read through the null pointer.
    if (!e.valor) {
      EXPECT_FALSE(c.existe) << c.valor.toStdString();
      continue;
    }
    if (!*e.valor) {
      // An empty text: nothing shows, whether or not the cell carries a look.
      EXPECT_TRUE(c.valor.isEmpty()) << c.valor.toStdString();
      continue;
    }
    // In a helper a fatal assertion leaves the helper and not the test: the remaining cells of
    // this list are skipped, and the caller goes on.
    ASSERT_TRUE(c.existe);
    EXPECT_EQ(c.esNumero(), e.numero) << c.tipo.toStdString();
    // Numbers are compared by value, so "112" matches whether the file says 112 or 112.0.
    if (e.numero)
      EXPECT_DOUBLE_EQ(c.valor.toDouble(), QString::fromLatin1(e.valor).toDouble());
    else
      EXPECT_EQ(c.valor, QString::fromUtf8(e.valor));
    EXPECT_EQ(c.formato, e.moneda ? QString::fromLatin1(kMoneda) : QStringLiteral("General"));
    EXPECT_EQ(c.horizontal, QString::fromLatin1(e.alineacion));
  }
}

// A field present with a null value. Leaving the field out of a row has the same effect, because
// the hash returns a null QVariant for a key it lacks.
QVariant nulo() { return QVariant(); }

// Column A is a running number and not a field, so the first field lands in B. Column E has a
// title but no field behind it and stays unwritten.
TEST_F(ExportarHoja, LibroDeVentas) {
  // Names the fields the source has. A listed field that a row omits reads as null, whereas a name
  // missing from this list makes Leer return false.
  const QStringList campos =
      L({"cpoFECHA", "cpoCLIENTERIF", "cpoCLIENTEDESCRIPCION", "cpoNUMEROFACTURA", "cpoNUMEROND", "cpoNUMERONC",
         "cpoNUMEROCONTROL", "cpoZ", "cpoTIPOTRANSACCION", "cpoNUMEROFACTURAAFECTADA", "cpoGRANTOTAL", "cpoEXENTO",
         "cpoBASEIMPONIBLE", "cpoALICUOTA", "cpoIMPUESTO", "cpoMONTORETENCION"});
  // The rate comes as a fraction here: 0.12 is written as 12 in P6. The zero retention must show
  // as 0 in R6, unlike the absent cpoEXENTO, which leaves N6 unwritten.
  QVariantHash a{{"cpoFECHA", QDate(2026, 3, 5)},
                 {"cpoCLIENTERIF", "J-00012345-6"},
                 {"cpoCLIENTEDESCRIPCION", "Cliente Uno"},
                 {"cpoNUMEROFACTURA", "000120"},
                 {"cpoNUMEROCONTROL", "00-000120"},
                 {"cpoZ", "0042"},
                 {"cpoTIPOTRANSACCION", "01-reg"},
                 {"cpoGRANTOTAL", 112.0},
                 {"cpoBASEIMPONIBLE", "100.0000"},  // DECIMAL as MariaDB gives it
                 {"cpoALICUOTA", 0.12},
                 {"cpoIMPUESTO", 12.0},
                 {"cpoMONTORETENCION", 0}};
  // The second record covers what is missing or odd: a null date, no rate, and a total that is not
  // a number.
  QVariantHash b{{"cpoFECHA", nulo()}, {"cpoNUMEROFACTURA", "000121"}, {"cpoGRANTOTAL", "abc"}};
  const LectorXlsx x = libro(38, campos, {a, b});
  // The running number is text aligned to the right. G6 is compared as an empty text, which
  // accepts a cell that has a look but no value, while N6 must not exist.
  comprobar(x, {{"A6", "1", false, false, "right"},
                {"B6", "05/03/2026", false, false, "center"},
                {"C6", "J-00012345-6"},
                {"D6", "Cliente Uno"},
                {"E6", nullptr},
                {"F6", "000120", false, false, "center"},
                {"G6", ""},
                {"I6", "00-000120", false, false, "center"},
                {"J6", "0042", false, false, "center"},
                {"M6", "112", true, true},
                {"N6", nullptr},
                {"O6", "100", true, true},
                {"P6", "12", true, true},
                {"Q6", "12", true, true},
                {"R6", "0", true, true},
                {"A7", "2", false, false, "right"},
                {"B7", ""},
                {"F7", "000121", false, false, "center"},
                // A text that is no number stays text, without the money format.
                {"M7", "abc"},
                {"P7", nullptr}});
  EXPECT_EQ(x.celda(QStringLiteral("P5")).formato, QStringLiteral("General"));
  EXPECT_EQ(x.filas(), 7);
}

TEST_F(ExportarHoja, LibroDeComprasTomaLaAlicuotaComoViene) {
  // The date carries a midnight time, which must not show in B6. The voucher number is all digits
  // but has to stay text in U6, like any code.
  const LectorXlsx x = libro(37, L({"cpoFECHA", "cpoPROVEEDORRIF", "cpoPROVEEDORDESCRIPCION", "cpoTIPOFISCALPROVEEDOR",
                                    "cpoNUMERONE", "cpoNUMEROFACTURA", "cpoNUMEROND", "cpoNUMERONC",
                                    "cpoNUMEROCONTROL", "cpoTIPOTRANSACCION", "cpoNUMEROFACTURAAFECTADA",
                                    "cpoGRANTOTAL", "cpoEXENTO", "cpoBASEIMPONIBLE", "cpoALICUOTA", "cpoIMPUESTO",
                                    "cpoMONTORETENCION", "cpoMONTORETENCIONTERCEROS", "cpoCOMPROBANTERETENCIONIVA"}),
                             {{{"cpoFECHA", QDateTime(QDate(2026, 12, 31), QTime(0, 0))},
                               {"cpoTIPOFISCALPROVEEDOR", "PJD"},
                               {"cpoNUMERONE", "NE-7"},
                               {"cpoALICUOTA", 12},
                               {"cpoMONTORETENCION", 9},
                               {"cpoMONTORETENCIONTERCEROS", 3},
                               {"cpoCOMPROBANTERETENCIONIVA", "20261200000001"}}});
  // The two retentions sit side by side with different values, 9 and 3, so swapped columns would
  // be noticed.
  comprobar(x, {{"A6", "1", false, false, "right"},
                {"B6", "31/12/2026", false, false, "center"},
                {"E6", "PJD"},
                {"F6", nullptr},
                {"G6", "NE-7", false, false, "center"},
                {"Q6", "12", true, true},
                {"S6", "9", true, true},
                {"T6", "3", true, true},
                {"U6", "20261200000001"}});
}

// "Ganancia" has no field: it is net minus cost, 50.25 - 30 = 20.25 in Q6. The net arrives as text
// and the cost as a double, so both have to be read as numbers before subtracting.
TEST_F(ExportarHoja, ArticulosVendidosConGanancia) {
  const QStringList campos = L({"cpoAgrupar", "cpoNOMBREAGRUPAR2", "cpoCODIGOITEM", "cpoItemDescripcion",
                                "cpoItemsIdMarca", "cpoItemsDepartamento", "cpoItemsClaseDepartamento", "cpoCANT",
                                "cpoUNIDAD", "cpoLISTA", "cpoPRECIOUNIT", "cpoTOTALIMPORTE", "cpoTOTALDESCUENTOS",
                                "cpoTOTALNETO", "cpoTOTALGENERAL", "cpoTOTALCOSTOS"});
  // Both reports share the layout and both ask for the format.
  for (const char* clave : {"44", "47"}) {
    SCOPED_TRACE(clave);
    const LectorXlsx x = libro(QString::fromLatin1(clave).toInt(), campos,
                               {{{"cpoCODIGOITEM", "00123"},
                                 {"cpoCANT", "3.5000"},
                                 {"cpoTOTALNETO", "50.2500"},
                                 {"cpoTOTALCOSTOS", 30.0}},
                                {{"cpoCODIGOITEM", "0456"}, {"cpoTOTALNETO", 10.0}}});
    // One export, one question. The count is cleared by hand because SetUp does not run between
    // the two passes.
    EXPECT_EQ(preguntas, 1);
    preguntas = 0;
    // Without a cost the profit is left out instead of being shown as the full net of 10, which
    // would pass for a real profit.
    comprobar(x, {{"C6", "00123"},
                  {"H6", "3.5", true, true, "right"},
                  {"N6", "50.25", true, true},
                  {"P6", "30", true, true},
                  {"Q6", "20.25", true, true},
                  {"A6", nullptr},
                  // No cost: no "Ganancia", while "Neto" is written.
                  {"N7", "10", true, true},
                  {"Q7", nullptr}});
  }
}

// Unlike the other layouts, most of these fields have no cpo prefix, and the date is written as
// text with the month's short name, 07-ene-2026.
TEST_F(ExportarHoja, ListadosDeSeriales) {
  const QStringList campos = L({"cpoidItem", "Descripcion", "Serial", "Hex", "Origen", "Deposito", "Fecha", "Codigo",
                                "Validacion", "DescripcionCategoria", "V01", "V02", "V03", "idDepartamento",
                                "Categoria"});
  // Report 54 takes the rows of 56 (its query is the same).
  for (const int reporte : {54, 56}) {
    SCOPED_TRACE(reporte);
    // Codigo is given as an integer and still comes out as text in H6, since codes are not
    // amounts.
    const LectorXlsx x = libro(reporte, campos,
                               {{{"cpoidItem", "0001"},
                                 {"Serial", "SN-1"},
                                 {"Fecha", QDate(2026, 1, 7)},
                                 {"Codigo", 15},
                                 {"idDepartamento", "DEP"},
                                 {"Categoria", "CAT"}}});
    comprobar(x, {{"A6", "0001"},
                  {"C6", "SN-1"},
                  {"G6", "07-ene-2026"},
                  {"H6", "15"},
                  {"N6", "DEP"},
                  {"O6", "CAT"},
                  {"B6", nullptr}});
    // Column 7 is H; the header table does not include report 56, so one of its widths is checked
    // here.
    EXPECT_EQ(x.anchoPixeles(7), 106);
  }
}

TEST_F(ExportarHoja, RenglonesFacturacionClientesYEgresos) {
  {
    // The time of day is midnight and does not appear. The line number 1 becomes the text "1".
    SCOPED_TRACE("59: the date as its regional text");
    const LectorXlsx x = libro(59, L({"cpoRENGLON", "cpoFECHA", "cpoDOCUMENTO", "cpoVENDEDOR", "cpoCODIGOCLIENTE",
                                      "cpoNOMBRECLIENTE", "cpoCODIGOITEM", "cpoDESCRIPCIONITEM", "cpoSERIAL", "cpoV01",
                                      "cpoNOMBRECATEGORIARENGLON"}),
                               {{{"cpoRENGLON", 1}, {"cpoFECHA", QDateTime(QDate(2026, 2, 1), QTime(0, 0))}}});
    comprobar(x, {{"A6", "1"}, {"B6", "01/02/2026"}, {"C6", nullptr}});
  }
  {
    // The quantity is text with a decimal comma, "4,5", aligned to the right, while the net amount
    // beside it is a real number in the money format.
    SCOPED_TRACE("102");
    const LectorXlsx x = libro(102, L({"cpoPEDIDO", "cpoCODIGOVENDEDOR", "cpoNOMBREVENDEDOR", "cpoCODIGOCLIENTE",
                                       "cpoDESCRIPCIONCLIENTE", "cpoCODIGOITEM", "cpoDESCRIPCIONITEM", "cpoMARCA",
                                       "cpoDIAFACTURA", "cpoNUMEROFACTURA", "cpoCANTIDAD", "cpoMONTONETO"}),
                               {{{"cpoNUMEROFACTURA", "00077"}, {"cpoCANTIDAD", 4.5}, {"cpoMONTONETO", 99.9}}});
    comprobar(x, {{"J6", "00077", false, false, "right"},
                  {"K6", "4,5", false, false, "right"},
                  {"L6", "99.9", true, true}});
  }
  {
    // An amount that arrives as text with four decimals becomes the number 1234.56. The null
    // overdue amount leaves its cell unwritten and is not turned into 0.
    SCOPED_TRACE("94: a null e-mail, amounts as numbers");
    const LectorXlsx x = libro(94, L({"cpoCODIGO", "cpoDESCRIPCION", "cpoRIF", "cpoRepresentante", "cpoTELEFONOS",
                                      "cpoemail", "cpoDireccionExt", "cpoZona", "cpoVENDEDOR", "cpoPORVENCER",
                                      "cpoVENCIDO"}),
                               {{{"cpoCODIGO", "000010"}, {"cpoPORVENCER", "1234.5600"}, {"cpoVENCIDO", nulo()}}});
    comprobar(x, {{"A6", "000010"}, {"F6", nullptr}, {"J6", "1234.56", true, true}, {"K6", nullptr}});
  }
  {
    // A date stored as text with a time has to be recognised and written in the same
    // day/month/year form as a real date.
    SCOPED_TRACE("68");
    const LectorXlsx x = libro(68, L({"cpoDescripcionHE", "cpoDescripcionSHE", "cpoidCompra", "cpoFechaCompra",
                                      "cpoProveedor", "cpoDescripcionCompra", "cpoDocumento", "cpoSubTotal",
                                      "cpoImpuestos", "cpoTotalGeneral"}),
                               {{{"cpoidCompra", "00000009"},
                                 {"cpoFechaCompra", QStringLiteral("2026-04-09 00:00:00")},  // as SQLite keeps it
                                 {"cpoSubTotal", 100},
                                 {"cpoTotalGeneral", "116.0000"}}});
    comprobar(x, {{"C6", "00000009"},
                  {"D6", "09/04/2026", false, false, "center"},
                  {"H6", "100", true, true},
                  {"I6", nullptr},
                  {"J6", "116", true, true}});
  }
}

// Percentages come as fractions and are multiplied by 100: 0.25 gives 25 in Q6. A null one stays
// unwritten in R6 and does not become 0.
TEST_F(ExportarHoja, ActividadPersonalConPorcentajes) {
  QStringList campos = L({"cpoCODIGOPERSONAL", "cpoNOMBRE", "cpoDETALLE_CODIGOSERVICIO", "cpoDETALLE_FECHASERVICIO",
                          "cpoPACIENTE", "cpoCODIGOITEM", "cpoDESCRIPCIONITEM", "cpoDETALLE_FECHA",
                          "cpoDETALLE_NUMEROFACTURA", "cpoFechaRecibo", "cpoNumeroRecibo", "cpoNUMEROCUOTA",
                          "cpoPRECIO", "cpoROL", "cpoCOSTOBASEINSUMOSLAB", "cpoMONTOPARTICIPACION",
                          "cpoPORCENTAJEPARTICIPACION", "cpoPORCENTAJECALCULADO", "cpoCALCULADOPENDIENTE",
                          "cpoCALCULADOPAGADO", "cpoFechaPagoComision", "cpoIDPagoComision"});
  const LectorXlsx x = libro(84, campos,
                             {{{"cpoNUMEROCUOTA", 2},
                               {"cpoPRECIO", 80.5},
                               {"cpoPORCENTAJEPARTICIPACION", 0.25},
                               {"cpoPORCENTAJECALCULADO", nulo()},
                               {"cpoIDPagoComision", "P-1"}}});
  comprobar(x, {{"L6", "2", false, false, "right"},
                {"M6", "80.5", true, true},
                {"Q6", "25", true, true},
                {"R6", nullptr},
                {"V6", "P-1", false, false, "right"}});
  // The header is centred on its own account, whatever alignment the data cells under it have.
  EXPECT_EQ(x.celda(QStringLiteral("Q5")).horizontal, QStringLiteral("center"));
}

// Five fixed columns are followed by ten blocks of three, one per price list: 5 + 10 * 3 = 35
// columns, A to AI. This layout has an extra heading row, so its titles are on row 6 and the
// records start at row 7.
TEST_F(ExportarHoja, ComparativaDePreciosConTresListas) {
  QStringList campos = L({"idItem", "Descr", "Depart", "idUnidad", "Costo"});
  // Adds four fields per list with a two-digit number, V01, P01, G01, T01 up to T10. V is the
  // heading above the block; P, G and T fill its three columns.
  for (int i = 1; i <= 10; ++i)
    for (const char* p : {"V", "P", "G", "T"}) campos << QString::fromLatin1(p) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
  // The list names travel in the records themselves, and three of the ten are given.
  const QVariantHash listas{{"V01", "Detal"}, {"V02", "Mayor"}, {"V03", "Oferta"}};
  QVariantHash a = listas, b = listas;
  // Inserting a hash adds to the one already there, so the three list names copied above are kept.
  // Prices come both as doubles and as text, and the third margin is a true zero.
  a.insert({{"idItem", "0001"}, {"Descr", "Tornillo"}, {"idUnidad", "UND"}, {"Costo", 8.0},
            {"P01", 10.0}, {"G01", 0.125}, {"T01", "A"}, {"P02", "9.5000"}, {"G02", 0.05}, {"T02", "M"},
            {"P03", 9.0}, {"G03", 0.0}, {"T03", "A"}});
  // The second item has no price in list 2: that block stays empty.
  b.insert({{"idItem", "0002"}, {"Costo", nulo()}, {"P01", 20.0}, {"G01", 0.5}, {"T01", "A"}});
  const LectorXlsx x = libro(97, campos, {a, b});
  // Headings above the blocks from the first record; empty for lists 4 to 10.
  EXPECT_EQ(x.celda(QStringLiteral("F5")).valor, QStringLiteral("Detal"));
  EXPECT_EQ(x.celda(QStringLiteral("I5")).valor, QStringLiteral("Mayor"));
  EXPECT_EQ(x.celda(QStringLiteral("L5")).valor, QStringLiteral("Oferta"));
  EXPECT_FALSE(x.celda(QStringLiteral("F5")).bordes);
  // List 4 would begin at column 5 + 3 * 3 = 14, which is O. Without a name, no heading cell is
  // written for it.
  EXPECT_FALSE(x.celda(QStringLiteral("O5")).existe);
  const QStringList fijas = L({"Item", "Descripcion", "Departamento", "Unidad", "Costo"});
  // The titles below the headings are there for all ten blocks, used or not. Past the fixed
  // columns they repeat every three: c = 7 gives (7 - 5) % 3 = 2, the "T".
  for (int c = 0; c < 35; ++c) {
    const auto h = x.celda(refLarga(c, 6));
    EXPECT_EQ(h.valor, c < 5 ? fijas[c] : L({"Precio", "Margen", "T"})[(c - 5) % 3]) << c;
    EXPECT_TRUE(h.bordes) << c;
  }
  // The first block stands for the widths of price, margin and type.
  EXPECT_EQ(x.anchoPixeles(5), 106);
  EXPECT_EQ(x.anchoPixeles(6), 46);
  EXPECT_EQ(x.anchoPixeles(7), 30);
  // AJ is column 35, the first one past the last block.
  EXPECT_FALSE(x.celda(QStringLiteral("AJ6")).existe);
  // Margins are fractions times 100: 0.125 gives 12.5 in G7 and 0.5 gives 50 in G8. The zero
  // margin of list 3 is written as 0 in M7, while the lists without data, up to AI7, leave no
  // cell.
  comprobar(x, {{"A7", "0001"},
                {"E7", "8", true, true},
                {"F7", "10", true, true},
                {"G7", "12.5", true, true},
                {"H7", "A", false, false, "center"},
                {"I7", "9.5", true, true},
                {"J7", "5", true, true},
                {"M7", "0", true, true},
                {"O7", nullptr},
                {"AI7", nullptr},
                {"A8", "0002"},
                {"E8", nullptr},
                {"G8", "50", true, true},
                {"I8", nullptr},
                {"J8", nullptr},
                {"K8", nullptr}});
}

// The list names come from the first record, so with no records there are no headings, and the
// workbook ends at row 5 and not at 6.
TEST_F(ExportarHoja, ComparativaDePreciosVacia) {
  const LectorXlsx x = libro(97, {}, {});
  EXPECT_EQ(x.filas(), 5);
  // No titles, but the row after the block keeps the header look.
  for (int c = 0; c < 35; ++c) {
    const auto h = x.celda(refLarga(c, 5));
    EXPECT_TRUE(h.existe) << c;
    EXPECT_TRUE(h.valor.isEmpty()) << c;
    EXPECT_TRUE(h.bordes) << c;
  }
  EXPECT_FALSE(x.celda(QStringLiteral("A6")).existe);
}

// ---- Failures.

QByteArray contenido(const QString& ruta) {
  // A file that cannot be opened reads as empty, so a deleted workbook also fails the comparison
  // with its old content.
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed export must leave the previous workbook byte for byte as it was, even when the failure
// comes after many rows have been read.
TEST_F(ExportarHoja, UnCampoQueFaltaFallaSinTocarElArchivo) {
  const QString destino = ruta(QStringLiteral("viejo.xls"));
  {
    // The inner block closes the file, so its content is on disk before the export starts.
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("libro anterior");
  }
  // Row 0 fails at the first record; row 500 fails with half of the 1000 rows already taken, when
  // a partly written book could be left behind.
  const struct {
    const char* caso;
    int desde;  // the row from which the field is missing
  } casos[] = {{"from the start", 0}, {"half-way", 500}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The rows come from a function, so a thousand of them need no table. The value does not
    // matter, just that each field can be read until FaltaDesde takes one away.
    FilasDePrueba f(L({"cpoCODIGO", "cpoDESCRIPCION", "cpoRIF", "cpoRepresentante", "cpoTELEFONOS", "cpoemail",
                       "cpoDireccionExt", "cpoZona", "cpoVENDEDOR", "cpoPORVENCER", "cpoVENCIDO"}),
                    1000, [](int fila, const QString&) { return QVariant(QString::number(fila)); });
    f.FaltaDesde(QStringLiteral("cpoVENCIDO"), c.desde);
    EXPECT_EQ(exportar(QStringLiteral("REPORTES_94"), f, destino), ResultadoHojaMapeada::Fallida);
    // The message has to name the field, which is what lets someone find the broken data source.
    EXPECT_TRUE(error.contains(QStringLiteral("cpoVENCIDO"))) << error.toStdString();
    EXPECT_EQ(contenido(destino), QByteArray("libro anterior"));
    // The listing must hold the old workbook alone: no partial or temporary file beside it, hidden
    // or not.
    EXPECT_EQ(QDir(entorno.ruta()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("viejo.xls")});
  }
}

// Each destination is impossible for a different reason, and the three must end as Fallida with a
// message, not as Declinada, which is the outcome for a key without a layout.
TEST_F(ExportarHoja, UnaCarpetaQueNoSePuedeEscribirFalla) {
  // A "folder" that is a file cannot take the workbook, whoever runs the test.
  const QString archivo = ruta(QStringLiteral("archivo"));
  {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const struct {
    const char* caso;
    QString destino;
  } casos[] = {{"a file as the folder", archivo + QStringLiteral("/libro.xls")},
               {"no such folder", ruta(QStringLiteral("no/existe/libro.xls"))},
               {"no path", QString()}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The report is empty and its key is a valid one, so the destination is the one thing that can
    // fail.
    FilasDePrueba f({}, {});
    EXPECT_EQ(exportar(QStringLiteral("REPORTES_94"), f, c.destino), ResultadoHojaMapeada::Fallida);
    EXPECT_FALSE(error.isEmpty());
    // An empty path names no file, so there is nothing to look for in that case.
    if (!c.destino.isEmpty()) EXPECT_FALSE(QFileInfo::exists(c.destino));
  }
  // The file used as a folder is still there and no other file has appeared. Just files are
  // listed, so folders are not covered by this check.
  EXPECT_EQ(QDir(entorno.ruta()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("archivo")});
}

// The counterpart of the failure test: when the export succeeds, the old content gives way to a
// complete new workbook.
TEST_F(ExportarHoja, UnLibroExistenteSeReemplazaEntero) {
  const QString destino = ruta(QStringLiteral("otra vez.xls"));
  {
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("libro anterior");
  }
  // Ten of the eleven fields are listed but have no value in the row; they read as null and do not
  // make the export fail.
  FilasDePrueba f(L({"cpoCODIGO", "cpoDESCRIPCION", "cpoRIF", "cpoRepresentante", "cpoTELEFONOS", "cpoemail",
                     "cpoDireccionExt", "cpoZona", "cpoVENDEDOR", "cpoPORVENCER", "cpoVENCIDO"}),
                  {{{"cpoCODIGO", "X1"}}});
  ASSERT_EQ(exportar(QStringLiteral("REPORTES_94"), f, destino), ResultadoHojaMapeada::Escrita) << error.toStdString();
  const LectorXlsx x(destino);
  // The old content was plain text, so opening as a workbook already shows that it was replaced
  // and not appended to.
  ASSERT_TRUE(x.ok());
  EXPECT_EQ(x.celda(QStringLiteral("A6")).valor, QStringLiteral("X1"));
  // One file under the same name, with its blank kept, and no backup or temporary copy next to it.
  EXPECT_EQ(QDir(entorno.ruta()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("otra vez.xls")});
}

}  // namespace
