// The fiscal designs laid out on fixture rows of each engine, with their
// code: the books number their printed lines once each (a band laid out
// again keeps its number), the grouped books print their invoice ranges and
// blank their zeros, the VAT voucher numbers each voucher's lines and shows
// the dealer column only for the dealer supplier, the summary prints one line
// a rate caption, and every design's totals add up its rows.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QMap>

#include "DisenosFiscalesDePrueba.h"
#include "PruebaServiciosDB.h"
#include "componente/DibujoDocumento.h"
#include "componente/EventosDisenos.h"
#include "componente/ReporteGrafico.h"
#include "designs/ComprobanteRetencionIVA.h"
#include "designs/EventosLibrosFiscales.h"
#include "engine/PalabrasPaisDiseno.h"
#include "PaisDePrueba.h"
#include "formato/FormatoValores.h"
#include "numeros/Monto.h"

using namespace disenos_fiscales;

namespace {

// Reads the literals as UTF-8, so expected texts may carry accents.
QStringList L(std::initializer_list<const char*> l) {
  QStringList r;
  for (const char* s : l) r << QString::fromUtf8(s);
  return r;
}

// The column type a fixture table gives a bound column: the design's own
// format says whether it is an amount or a date.
QString tipoColumna(const DisenoReporte& d, const QString& columna) {
  // Remembers that some control sums the column, for columns whose controls carry no format that
  // tells the type.
  bool suma = false;
  for (const SeccionReporte& s : d.secciones)
    for (const ControlReporte& c : s.controles) {
      if (c.campo.compare(columna, Qt::CaseInsensitive) != 0) continue;
      // The test for digits comes before the one for the month letter, and the first control whose
      // format decides ends the search. A format such as "#,##0.00" gives a decimal column.
      if (c.formato.contains(QLatin1Char('#')) || c.formato.contains(QLatin1Char('0')))
        return QStringLiteral("DECIMAL(19,4)");
      if (c.formato.contains(QLatin1Char('m'), Qt::CaseInsensitive)) return QStringLiteral("DATE");
      // Only noted, not returned, because a later control on the same column may still have a
      // format that decides. Only after all sections does a summed column become decimal and any
      // other one text.
      suma = suma || c.resumen.funcion == FuncionResumen::Suma;
    }
  return suma ? QStringLiteral("DECIMAL(19,4)") : QStringLiteral("VARCHAR(80)");
}

// Base of the layout tests. A test loads a design, creates a table for it with tabla, fills it
// with fila, wraps both in a report with reporte and runs it with correr. Only then does it read
// the printed texts and boxes from Documento. The connection dbv comes from the base class.
class DisenosFiscales : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    // A skip or a fatal failure inside the base SetUp returns only from that function, so it has
    // to be looked for here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    registrarEventos();
  }

  std::shared_ptr<DisenoReporte> diseno(const char* nombre) {
    QString error;
    auto d = cargar(QString::fromLatin1(nombre), error);
    // A fatal ASSERT is not possible in a function that returns a value. The failure is recorded
    // here and a null pointer returned, which each caller must check before using the design.
    EXPECT_TRUE(d) << nombre << ": " << error.toStdString();
    return d;
  }
  // A table named after the design with every column of its entry (and the
  // extra ones given), typed as the design shows them.
  void tabla(const char* nombre, const DisenoReporte& d, QMap<QString, QString> tipos = {}) {
    // A type passed in by the caller wins over the inferred one. Callers use this for a text
    // column whose control has a number format, and to add columns the design's entry does not
    // name.
    for (const Entrada& e : entradas())
      if (qstrcmp(e.diseno, nombre) == 0)
        for (const QString& c : campos(e))
          if (!tipos.contains(c)) tipos.insert(c, tipoColumna(d, c));
    QStringList cols;
    // The fixture's own column, by which reporte sorts, so rows reach the report in the order the
    // test numbers them.
    cols << QStringLiteral("orden INTEGER");
    for (auto it = tipos.cbegin(); it != tipos.cend(); ++it) cols << it.key() + QLatin1Char(' ') + it.value();
    // The table is named after the design, so a test that needs the same design's table twice has
    // to drop it in between.
    ejecutar(QStringLiteral("CREATE TABLE %1 (%2)").arg(QString::fromLatin1(nombre), cols.join(QStringLiteral(", "))));
  }
  // One row: column = SQL literal pairs.
  void fila(const char* tabla, int orden, const QList<QPair<const char*, const char*>>& valores) {
    // The values go into the statement as they stand: texts and dates must bring their own single
    // quotes, numbers must not. Columns left out of the list are null in that row.
    QStringList cols{QStringLiteral("orden")}, vals{QString::number(orden)};
    for (const auto& [c, v] : valores) {
      cols << QString::fromLatin1(c);
      vals << QString::fromUtf8(v);
    }
    ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(QString::fromLatin1(tabla), cols.join(QLatin1Char(',')), vals.join(QLatin1Char(','))));
  }
  // Each call gives a new report over the shared design, so nothing a run counts or lays out is
  // left in the next report.
  std::shared_ptr<ReporteGrafico> reporte(const std::shared_ptr<DisenoReporte>& d, const char* tabla) {
    auto r = std::make_shared<ReporteGrafico>(d);
    r->FijarConexion(&dbv);
    // The order is part of the fixture: the grouped designs rely on rows of one group coming one
    // after the other.
    r->FijarOrigen(QStringLiteral("SELECT * FROM %1 ORDER BY orden").arg(QString::fromLatin1(tabla)));
    return r;
  }
  static bool correr(ReporteGrafico& r) {
    QString error;
    const bool ok = r.Ejecutar(error);
    // Shows the engine's message on failure. The result is returned as well, so that the caller
    // can stop before it reads a document that was not laid out.
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
  }
  static QString F(const char* monto) {
    // Expected amounts go through the report's own formatter, so the tests do not fix the
    // separators. The literal must be a number in invariant form, as the parsed result is
    // dereferenced at once.
    return FormatoValores::formatear(*Monto::leerInvariante(QString::fromLatin1(monto)), QStringLiteral("#,##0.00"));
  }
};

// --------------------------------------------------------------- books

TEST_P(DisenosFiscales, ElLibroDeVentasNumeraSusDocumentosYCadaCorridaEmpiezaEnUno) {
  const auto d = diseno("arpt1FiscalLibroDeVentas");
  ASSERT_TRUE(d);
  tabla("arpt1FiscalLibroDeVentas", *d);
  fila("arpt1FiscalLibroDeVentas", 1,
       {{"cpoNUMEROFACTURA", "'00101'"}, {"cpoFECHA", "'2026-03-02'"}, {"cpoEXENTO", "10.50"}});
  fila("arpt1FiscalLibroDeVentas", 2,
       {{"cpoNUMEROFACTURA", "'00102'"}, {"cpoFECHA", "'2026-03-03'"}, {"cpoEXENTO", "0"}});
  fila("arpt1FiscalLibroDeVentas", 3,
       {{"cpoNUMEROFACTURA", "'00103'"}, {"cpoFECHA", "'2026-03-04'"}, {"cpoEXENTO", "1.25"}});
  for (int corrida = 0; corrida < 2; ++corrida) {
    auto r = reporte(d, "arpt1FiscalLibroDeVentas");
    ASSERT_TRUE(correr(*r));
    EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldNumero")), L({"1", "2", "3"})) << "run " << corrida;
    // 10.50 + 0 + 1.25 = 11.75; the zero row adds nothing and still takes a line and a number.
    EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldTotcpoEXENTO")), QStringList{F("11.75")});
    EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldcpoFECHA")), L({"2-mar-26", "3-mar-26", "4-mar-26"}));
  }
}

// The totals row of every book adds up each amount column its lines show
// (rates apart), each under its own column, on two documents.
TEST_P(DisenosFiscales, LaFilaDeTotalesDeCadaLibroSumaCadaColumnaDeMontos) {
  const struct {
    const char* diseno;
    // In the ungrouped books a line is the Detail band. In the grouped ones it is the group footer
    // Ft_Alicuota, where the sums of the group are complete.
    const char* linea;  // the band that prints a book line
    QStringList montos;
  } libros[] = {
      {"arpt1FiscalLibroDeComprasComprobanteImportacion", "Detail",
       L({"cpoGRANTOTAL", "cpoSDCF", "cpoBASEIMPONIBLE", "cpoIMPUESTO", "cpoDESCUENTO", "cpoMONTORETENCIONGENERAL"})},
      {"arpt1FiscalLibroDeVentas", "Detail",
       L({"cpoGRANTOTAL", "cpoEXENTO", "cpoBASEIMPONIBLE", "cpoIMPUESTO", "cpoMONTORETENCION"})},
      {"arpt1FiscalLibroDeVentas1_2", "Detail",
       L({"cpoGRANTOTAL", "cpoEXENTO", "cpoBASEIMPONIBLEcn", "cpoIMPUESTOcn", "cpoBASEIMPONIBLEnc", "cpoIMPUESTOnc",
          "cpoMONTORETENCION"})},
      {"arpt1FiscalLibroDeVentas2", "Ft_Alicuota",
       L({"cpoGRANTOTAL", "cpoEXENTO", "cpoBASEIMPONIBLE", "cpoIMPUESTO", "cpoMONTORETENCION"})},
      {"arpt1FiscalLibroDeVentas2_2", "Ft_Alicuota",
       L({"cpoGRANTOTAL", "cpoEXENTO", "cpoBASEIMPONIBLEcn", "cpoIMPUESTOcn", "cpoBASEIMPONIBLEnc", "cpoIMPUESTOnc",
          "cpoMONTORETENCION"})},
  };
  for (const auto& libro : libros) {
    SCOPED_TRACE(libro.diseno);
    const auto d = diseno(libro.diseno);
    ASSERT_TRUE(d);
    tabla(libro.diseno, *d);
    // Each amount column gets 100.5 in the first row and 20.25 in the second, so each report total
    // must be 120.75, whether the rows print as lines of their own or under a group.
    for (int i = 1; i <= 2; ++i) {
      QList<QPair<const char*, const char*>> valores = {{"cpoNUMEROFACTURA", i == 1 ? "'00101'" : "'00102'"},
                                                        {"cpoFECHA", "'2026-03-02'"}};
      // fila takes raw character pointers, so these byte arrays own the column names and must stay
      // alive until the call has been made.
      QList<QByteArray> columnas;
      for (const QString& m : libro.montos) columnas << m.toLatin1();
      for (const QByteArray& c : columnas) valores << qMakePair(c.constData(), i == 1 ? "100.5" : "20.25");
      fila(libro.diseno, i, valores);
    }
    auto r = reporte(d, libro.diseno);
    ASSERT_TRUE(correr(*r));
    const SeccionReporte* linea = d->Seccion(QString::fromLatin1(libro.linea));
    ASSERT_TRUE(linea);
    for (const QString& m : libro.montos) {
      SCOPED_TRACE(m.toStdString());
      // Where the line shows the column, and the report total of it.
      const ControlReporte* enLinea = nullptr;
      // Only a visible control counts, as a book may also bind the column in a hidden one.
      for (const ControlReporte& c : linea->controles)
        if (c.campo.compare(m, Qt::CaseInsensitive) == 0 && c.visible) enLinea = &c;
      ASSERT_TRUE(enLinea);
      const ControlReporte* total = nullptr;
      // Looks for the report-wide sum in a report footer. Group sums of the same column are passed
      // over, because they restart with each group.
      for (const SeccionReporte& s : d->secciones)
        for (const ControlReporte& c : s.controles)
          if (s.tipo == TipoSeccion::ReportFooter && c.resumen.funcion == FuncionResumen::Suma &&
              c.resumen.ambito == AmbitoResumen::Reporte && c.campo.compare(m, Qt::CaseInsensitive) == 0)
            total = &c;
      ASSERT_TRUE(total) << "no total under the column";
      EXPECT_EQ(textos(r->Documento(), total->nombre), QStringList{F("120.75")});
      // All columns hold the same amounts, so the text alone could not tell two swapped totals
      // apart. Equal left edge and width prove that the total stands under its own column.
      EXPECT_DOUBLE_EQ(total->izquierda, enLinea->izquierda);
      EXPECT_DOUBLE_EQ(total->ancho, enLinea->ancho);
    }
  }
}

// Each book prints a customer's or supplier's tax id whole in its column,
// whatever the country writes (a Panamanian RUC with its check digits, a
// Dominican cédula, a Mexican RFC), in smaller letters only where the id
// would not fit; an id that fits keeps the column's letters.
TEST_P(DisenosFiscales, CadaLibroImprimeElIdentificadorFiscalEntero) {
  // The ids run from short ones to ones with blanks and check digits. Some fit the column in its
  // own font and others may need smaller letters or a second line.
  const QStringList ids = L({"J-12345678-9", "001-1234567-8", "GODE561231GR8", "900.123.456-7",
                             "8-NT-1-831938 DV 25", "155596713-2-2015 DV 59"});
  for (const auto& [nombre, columna] :
       {std::pair{"arpt1FiscalLibroDeVentas", "cpoCLIENTERIF"}, std::pair{"arpt1FiscalLibroDeVentas1_2", "cpoCLIENTERIF"},
        std::pair{"arpt1FiscalLibroDeComprasComprobanteImportacion", "cpoPROVEEDORRIF"}}) {
    SCOPED_TRACE(nombre);
    const auto d = diseno(nombre);
    ASSERT_TRUE(d);
    // The design's control, as opposed to the printed element: it gives the name to look for, the
    // column's width and the font before any reduction.
    const ControlReporte* caja = nullptr;
    for (const SeccionReporte& s : d->secciones)
      for (const ControlReporte& c : s.controles)
        if (s.tipo == TipoSeccion::Detail && c.campo.compare(QLatin1String(columna), Qt::CaseInsensitive) == 0)
          caja = &c;
    ASSERT_TRUE(caja);
    tabla(nombre, *d);
    QList<QByteArray> literales;
    // The quotes make each id an SQL text literal. The list keeps the bytes alive while fila reads
    // the pointers.
    for (const QString& id : ids) literales << (u'\'' + id + u'\'').toUtf8();
    for (int i = 0; i < ids.size(); ++i)
      fila(nombre, i + 1, {{"cpoNUMEROFACTURA", "'00101'"}, {columna, literales[i].constData()}});
    auto r = reporte(d, nombre);
    ASSERT_TRUE(correr(*r));
    const QList<const ElementoPagina*> vistos = elementos(r->Documento(), caja->nombre);
    // One element a row, in row order; the checks below pair vistos[i] with ids[i] and depend on
    // it.
    ASSERT_EQ(vistos.size(), ids.size());
    for (int i = 0; i < ids.size(); ++i) {
      SCOPED_TRACE(ids[i].toStdString());
      const ElementoPagina& e = *vistos[i];
      EXPECT_EQ(e.texto, ids[i]);
      // The font is measured in twips, the unit of the boxes, so that sizes and boxes compare
      // directly, whatever screen the test runs on.
      const QFontMetricsF fm(DibujoDocumento::FuenteEnTwips(e.estilo), DibujoDocumento::DispositivoTwips());
      // The rectangle has the box's width and a height that is practically without limit, so
      // wrapping shows how tall the text really becomes. A word that cannot be broken shows up as
      // too much width instead. The half twip added below absorbs rounding.
      const QRectF medido = fm.boundingRect(QRectF(0, 0, e.caja.width(), 1e9), Qt::TextWordWrap, e.texto);
      EXPECT_LE(medido.width(), e.caja.width() + 0.5) << "cut at " << e.estilo.puntos << " points";
      EXPECT_LE(medido.height(), e.caja.height() + 0.5) << "cut at " << e.estilo.puntos << " points";
      const QFontMetricsF propias(DibujoDocumento::FuenteEnTwips(caja->estilo), DibujoDocumento::DispositivoTwips());
      // Measured in the design's own font on a single line. An id that fits must keep that size;
      // for a longer one only the lower limit below is set, since it may shrink or wrap.
      if (propias.horizontalAdvance(ids[i]) <= caja->ancho) {
        EXPECT_EQ(e.estilo.puntos, caja->estilo.puntos);
      }
      EXPECT_GE(e.estilo.puntos, PalabrasPaisDiseno::kPuntosMinimos);
    }
  }
}

// The operation number counts records: a Detail laid out twice for the same
// record (here the design's code asked again for every band) keeps its number.
TEST_P(DisenosFiscales, UnaBandaMaquetadaDeNuevoNoSaltaElNumeroDeOperacion) {
  for (const char* nombre : {"arpt1FiscalLibroDeVentas1_2", "arpt1FiscalLibroDeComprasComprobanteImportacion"}) {
    const auto d = diseno(nombre);
    ASSERT_TRUE(d);
    tabla(nombre, *d);
    // All four rows share one invoice number, so the operation number can only come from the
    // records and not from the invoice.
    for (int i = 1; i <= 4; ++i) fila(nombre, i, {{"cpoNUMEROFACTURA", "'1'"}});
    auto r = reporte(d, nombre);
    const EventosReporte registrados = EventosDisenos::De(QString::fromLatin1(nombre));
    ASSERT_TRUE(registrados.AlFormatear);
    // The lambda holds its own copy of the registered handler and calls it for every band. For
    // four records the counter is then asked 1, 1, 2, 2 and so on, and must still print 1 to 4.
    r->Eventos().AlFormatear = [registrados](ReporteGrafico& g, const QString& s) { registrados.AlFormatear(g, s); };
    ASSERT_TRUE(correr(*r));
    EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldNumero")), L({"1", "2", "3", "4"})) << nombre;
  }
}

// The book does not own its summary: the events get a function that hands over the prepared
// subreport, or null when there is none, and the book shows it in the control SR1.
TEST_P(DisenosFiscales, ElResumenDelPeriodoVaEnSR1SoloSiElConstructorLoPreparo) {
  const auto libro = diseno("arpt1FiscalLibroDeVentas");
  const auto resumen = diseno("arpt1SUBResumenFiscalVentas");
  ASSERT_TRUE(libro && resumen);
  tabla("arpt1FiscalLibroDeVentas", *libro);
  fila("arpt1FiscalLibroDeVentas", 1, {{"cpoNUMEROFACTURA", "'00101'"}, {"cpoEXENTO", "1"}});
  // The caption's type is given by hand because its control has a number format, from which
  // tipoColumna would make a decimal column that could not hold the text.
  tabla("arpt1SUBResumenFiscalVentas", *resumen, {{QStringLiteral("cpoALICUOTADESC"), QStringLiteral("VARCHAR(40)")}});
  fila("arpt1SUBResumenFiscalVentas", 1,
       {{"cpoALICUOTADESC", "'Alícuota general 16%'"},
        {"cpoBASEIMPONIBLE", "100"},
        {"cpoIMPUESTO", "16"},
        {"cpoMONTORETENCION", "12"}});

  std::shared_ptr<ReporteGrafico> slot = reporte(resumen, "arpt1SUBResumenFiscalVentas");
  auto r = reporte(libro, "arpt1FiscalLibroDeVentas");
  // The lambda captures slot by reference, so it answers with what slot holds when the report
  // asks. That is what lets the second half of the test empty it.
  r->Eventos() = EventosLibrosFiscales::Eventos(EventosLibrosFiscales::Libro::SinAgrupar, [&slot] { return slot; });
  ASSERT_TRUE(correr(*r));
  EXPECT_TRUE(muestra(r->Documento(), QStringLiteral("Alícuota general 16%")));
  EXPECT_TRUE(muestra(r->Documento(), F("100")));

  // A later run whose builder prepared no summary shows none: not the
  // earlier run's.
  slot.reset();
  auto otra = reporte(libro, "arpt1FiscalLibroDeVentas");
  // SR1 is filled beforehand, as if a summary were still there from an earlier run. Since the
  // function now returns null, the book must clear the control and not merely leave it alone.
  ASSERT_TRUE(otra->FijarSubreporte(QStringLiteral("SR1"), reporte(resumen, "arpt1SUBResumenFiscalVentas")));
  otra->Eventos() = EventosLibrosFiscales::Eventos(EventosLibrosFiscales::Libro::SinAgrupar, [&slot] { return slot; });
  ASSERT_TRUE(correr(*otra));
  EXPECT_FALSE(muestra(otra->Documento(), QStringLiteral("Alícuota general 16%")));
  // The book itself still prints and numbers its line when there is no summary.
  EXPECT_EQ(textos(otra->Documento(), QStringLiteral("fldNumero")), QStringList{QStringLiteral("1")});
}

// Adds rows that fall into three groups and a helper that prepares a grouped book over them. Both
// grouped designs share the rows, so the tests can compare how each treats the same zeros.
class LibrosAgrupados : public DisenosFiscales {
 protected:
  // Three lines: a customer with two invoices, one with a single invoice,
  // and the non-contributors' line without invoice numbers.
  void filas(const char* t) {
    // The first two rows agree in every grouping column, AgruparNC 'J1' included, and so merge
    // into one line: invoices 00118 to 00119, base 100 + 50 = 150, withheld 7.5 + 2.5 = 10.
    fila(t, 1,
         {{"cpoSERIALIF", "'Z1A'"},
          {"cpoZ", "'0007'"},
          {"AgruparNC", "'J1'"},
          {"cpoTipoDOC", "'FAC'"},
          {"cpoALICUOTA", "16"},
          {"cpoNUMEROFACTURA", "'00118'"},
          {"cpoMONTORETENCION", "7.5"},
          {"cpoBASEIMPONIBLE", "100"},
          {"cpoBASEIMPONIBLEcn", "100"},
          {"cpoBASEIMPONIBLEnc", "0"}});
    fila(t, 2,
         {{"cpoSERIALIF", "'Z1A'"},
          {"cpoZ", "'0007'"},
          {"AgruparNC", "'J1'"},
          {"cpoTipoDOC", "'FAC'"},
          {"cpoALICUOTA", "16"},
          {"cpoNUMEROFACTURA", "'00119'"},
          {"cpoMONTORETENCION", "2.5"},
          {"cpoBASEIMPONIBLE", "50"},
          {"cpoBASEIMPONIBLEcn", "50"},
          {"cpoBASEIMPONIBLEnc", "0"}});
    // Only AgruparNC differs from the rows above, which is enough to start a new line. Its
    // smallest and largest invoice are both 00120.
    fila(t, 3,
         {{"cpoSERIALIF", "'Z1A'"},
          {"cpoZ", "'0007'"},
          {"AgruparNC", "'J2'"},
          {"cpoTipoDOC", "'FAC'"},
          {"cpoALICUOTA", "16"},
          {"cpoNUMEROFACTURA", "'00120'"},
          {"cpoMONTORETENCION", "0"},
          {"cpoBASEIMPONIBLE", "20"},
          {"cpoBASEIMPONIBLEcn", "20"},
          {"cpoBASEIMPONIBLEnc", "0"}});
    // The invoice number '0' stands for none, and the base sits in cpoBASEIMPONIBLEnc instead of
    // cpoBASEIMPONIBLEcn, so each of those two columns has a line where it is zero.
    fila(t, 4,
         {{"cpoSERIALIF", "'Z1A'"},
          {"cpoZ", "'0007'"},
          {"AgruparNC", "'NC'"},
          {"cpoTipoDOC", "'FAC'"},
          {"cpoALICUOTA", "16"},
          {"cpoNUMEROFACTURA", "'0'"},
          {"cpoMONTORETENCION", "0"},
          {"cpoBASEIMPONIBLE", "30"},
          {"cpoBASEIMPONIBLEcn", "0"},
          {"cpoBASEIMPONIBLEnc", "30"}});
  }
  std::shared_ptr<ReporteGrafico> libro(const char* nombre, bool repetirBandas) {
    const auto d = diseno(nombre);
    if (!d) return nullptr;
    // filas writes all three base columns whichever design is used. tabla alone creates only those
    // in the design's entry, and the insert would then fail on the others.
    tabla(nombre, *d,
          {{QStringLiteral("cpoBASEIMPONIBLE"), QStringLiteral("DECIMAL(19,4)")},
           {QStringLiteral("cpoBASEIMPONIBLEcn"), QStringLiteral("DECIMAL(19,4)")},
           {QStringLiteral("cpoBASEIMPONIBLEnc"), QStringLiteral("DECIMAL(19,4)")}});
    filas(nombre);
    auto r = reporte(d, nombre);
    // With this set, the design's code is called once more for each band, as happens when a band
    // is laid out again.
    if (repetirBandas) {
      const EventosReporte registrados = EventosDisenos::De(QString::fromLatin1(nombre));
      r->Eventos().AlFormatear = [registrados](ReporteGrafico& g, const QString& s) { registrados.AlFormatear(g, s); };
    }
    return r;
  }
};

TEST_P(LibrosAgrupados, UnaLineaPorGrupoConSuRangoDeFacturas) {
  // Both passes expect the same document, so formatting a band again must change neither the
  // numbers nor the ranges.
  for (bool repetir : {false, true}) {
    auto r = libro("arpt1FiscalLibroDeVentas2", repetir);
    ASSERT_TRUE(r);
    ASSERT_TRUE(correr(*r));
    const auto& doc = r->Documento();
    // Four records give three numbers: here a number belongs to a printed group, not to a record.
    EXPECT_EQ(textos(doc, QStringLiteral("fldNumero")), L({"1", "2", "3"})) << "again " << repetir;
    // The group totals first yield 00118, 00120 and 0 as minimum; the design's code then blanks
    // the zero. In the upper bounds it blanks 00120 too, as it repeats the lower one.
    EXPECT_EQ(textos(doc, QStringLiteral("txtNDesde")), L({"00118", "00120", ""}));
    EXPECT_EQ(textos(doc, QStringLiteral("txtNHasta")), L({"00119", "", ""}));
    // The big book prints a zero withheld amount as bound.
    EXPECT_EQ(textos(doc, QStringLiteral("txtRetenido")), QStringList({F("10"), F("0"), F("0")}));
    EXPECT_EQ(textos(doc, QStringLiteral("txtBaseImponible")), QStringList({F("150"), F("20"), F("30")}));
    // The serial is the same on all lines and prints just once, as the head of its group.
    EXPECT_EQ(textos(doc, QStringLiteral("fldcpoSERIALIF")), QStringList{QStringLiteral("Z1A")});
    // libro creates the table again on the next pass, which would fail while this one exists.
    ejecutar(QStringLiteral("DROP TABLE arpt1FiscalLibroDeVentas2"));
  }
}

// Same rows as in the big book, but here a zero amount prints as an empty text. The bands are
// formatted twice, so blanking must also hold on a second call.
TEST_P(LibrosAgrupados, ElLibroDeLetrasPequenasDejaEnBlancoSusCeros) {
  auto r = libro("arpt1FiscalLibroDeVentas2_2", true);
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  EXPECT_EQ(textos(doc, QStringLiteral("fldNumero")), L({"1", "2", "3"}));
  EXPECT_EQ(textos(doc, QStringLiteral("txtNDesde")), L({"00118", "00120", ""}));
  EXPECT_EQ(textos(doc, QStringLiteral("txtNHasta")), L({"00119", "", ""}));
  // The list still has three entries: the control is laid out on every line, and only its text is
  // empty.
  EXPECT_EQ(textos(doc, QStringLiteral("txtRetenido")), QStringList({F("10"), QString(), QString()}));
  EXPECT_EQ(textos(doc, QStringLiteral("txtcpoBIC")), QStringList({F("150"), F("20"), QString()}));
  // The mirror of the column above: only the line without invoice numbers has an amount here, 30,
  // and there the other column is blank.
  EXPECT_EQ(textos(doc, QStringLiteral("txtcpoBIN")), QStringList({QString(), QString(), F("30")}));
}

// ------------------------------------------------------ VAT voucher

class ComprobanteIVA : public DisenosFiscales {
 protected:
  // Prepares two vouchers, the first with three lines and the supplier id given, the second with
  // two lines and a supplier that is not the dealer. cpoDEALER is filled in both, so a hidden
  // dealer column can only come from the supplier's id, never from lack of data.
  std::shared_ptr<ReporteGrafico> comprobantes(const char* rifPrimero) {
    const auto d = diseno("arpt1ComprobanteRetencionIVAProv2");
    if (!d) return nullptr;
    const char* t = "arpt1ComprobanteRetencionIVAProv2";
    tabla(t, *d);
    // Holds the quoted id for as long as the rows that point into it are being written.
    const QByteArray rif = QByteArray("'") + rifPrimero + "'";
    // Runs on through both loops, which keeps each voucher's rows together and the vouchers in
    // order.
    int n = 0;
    for (const char* f : {"'F-1'", "'F-2'", "'F-3'"})
      fila(t, ++n,
           {{"cpoCOMPROBANTENUMERO", "'20260300000001'"},
            {"cpoPROVEEDORRIF", rif.constData()},
            {"cpoNUMEROFACTURA", f},
            {"cpoDEALER", "'D-77'"},
            {"cpoMONTORETENCION", "3"}});
    for (const char* f : {"'G-1'", "'G-2'"})
      fila(t, ++n,
           {{"cpoCOMPROBANTENUMERO", "'20260300000002'"},
            {"cpoPROVEEDORRIF", "'V-12345678-9'"},
            {"cpoNUMEROFACTURA", f},
            {"cpoDEALER", "'D-78'"},
            {"cpoMONTORETENCION", "1.5"}});
    return reporte(d, t);
  }
};

// Laid out once, and with every band laid out again (a voucher's head
// again must not restart its numbering, a line again must not skip one).
TEST_P(ComprobanteIVA, CadaComprobanteNumeraSusLineasDesdeUno) {
  for (bool repetir : {false, true}) {
    auto r = comprobantes("J-30000000-1");
    ASSERT_TRUE(r);
    if (repetir) {
      const EventosReporte registrados = EventosDisenos::De(QStringLiteral("arpt1ComprobanteRetencionIVAProv2"));
      r->Eventos().AlFormatear = [registrados](ReporteGrafico& g, const QString& s) { registrados.AlFormatear(g, s); };
    }
    ASSERT_TRUE(correr(*r));
    const auto& doc = r->Documento();
    ASSERT_EQ(doc.paginas.size(), 2);  // one voucher a page
    // The last argument is the page, counted from 1. The second voucher starts again at 1, though
    // both vouchers are part of one run.
    EXPECT_EQ(textos(doc, QStringLiteral("fldNumero"), 1), L({"1", "2", "3"})) << "again " << repetir;
    EXPECT_EQ(textos(doc, QStringLiteral("fldNumero"), 2), L({"1", "2"})) << "again " << repetir;
    // 3 × 3 = 9 for the first voucher and 2 × 1.5 = 3 for the second, so the sum restarts with the
    // voucher as the numbering does.
    EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoMONTORETENCION_H_NumeroComp")), QStringList({F("9"), F("3")}));
    ejecutar(QStringLiteral("DROP TABLE arpt1ComprobanteRetencionIVAProv2"));
  }
}

TEST_P(ComprobanteIVA, SoloElProveedorDealerMuestraSuColumna) {
  // The dealer stored in lower case with hyphens is still the dealer.
  auto r = comprobantes("j-28176935-0");
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  // No dealer is set in this test, so the match depends on the default id of RIFDealer.
  EXPECT_EQ(textos(doc, QStringLiteral("fDealer"), 1), L({"D-77", "D-77", "D-77"}));
  EXPECT_EQ(textos(doc, QStringLiteral("lDealer"), 1), L({"NUMERO DEALER"}));
  // On the other supplier's page the column and its caption are not printed at all, rather than
  // printed empty. The first voucher must leave nothing behind that shows them on the second.
  EXPECT_TRUE(textos(doc, QStringLiteral("fDealer"), 2).isEmpty());
  EXPECT_TRUE(textos(doc, QStringLiteral("lDealer"), 2).isEmpty());
  const auto facturas1 = elementos(doc, QStringLiteral("fFactura"), 1);
  const auto facturas2 = elementos(doc, QStringLiteral("fFactura"), 2);
  // Both sizes are checked before the elements are indexed.
  ASSERT_EQ(facturas1.size(), 3);
  ASSERT_EQ(facturas2.size(), 2);
  // The widths are those AnchoFactura gives for 765: 1065 beside the dealer column and 1880
  // without it. The second page proves that the narrow width is undone for the next voucher.
  EXPECT_DOUBLE_EQ(facturas1[0]->caja.width(), 1065);
  EXPECT_DOUBLE_EQ(facturas2[0]->caja.width(), 1880);
  const auto titulo2 = elementos(doc, QStringLiteral("lFactura"), 2);
  ASSERT_EQ(titulo2.size(), 1);
  // The caption has to widen together with the numbers under it.
  EXPECT_DOUBLE_EQ(titulo2[0]->caja.width(), 1880);
  EXPECT_EQ(textos(doc, QStringLiteral("fFactura"), 2), L({"G-1", "G-2"}));
}

// The ISLR voucher's date is the latest of its lines, printed where the
// voucher is complete; each voucher adds up its own lines.
TEST_P(DisenosFiscales, ElComprobanteISLRTomaLaFechaMasRecienteDeSusLineas) {
  const char* t = "arpt1ComprobanteRetencionISLR";
  const auto d = diseno(t);
  ASSERT_TRUE(d);
  tabla(t, *d);
  // The latest date comes in the first row on purpose: taking the date of the voucher's last row
  // would print the 2nd of March instead of the 9th.
  fila(t, 1,
       {{"cpoCODIGOCOMPROBANTE", "'R-1'"},
        {"cpoCOMPROBANTENUMERO", "'1'"},
        {"cpoFECHA", "'2026-03-09'"},
        {"cpoBASEIMPONIBLE", "100"},
        {"cpoIMPUESTORETENIDO", "3"}});
  fila(t, 2,
       {{"cpoCODIGOCOMPROBANTE", "'R-1'"},
        {"cpoCOMPROBANTENUMERO", "'1'"},
        {"cpoFECHA", "'2026-03-02'"},
        {"cpoBASEIMPONIBLE", "50"},
        {"cpoIMPUESTORETENIDO", "1.5"}});
  fila(t, 3,
       {{"cpoCODIGOCOMPROBANTE", "'R-2'"},
        {"cpoCOMPROBANTENUMERO", "'2'"},
        {"cpoFECHA", "'2026-04-01'"},
        {"cpoBASEIMPONIBLE", "10"},
        {"cpoIMPUESTORETENIDO", "0.3"}});
  auto r = reporte(d, t);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  ASSERT_EQ(doc.paginas.size(), 2);
  // One date a voucher. The April date of the second one must not reach the first, although it is
  // the latest in the whole report.
  EXPECT_EQ(textos(doc, QStringLiteral("fldFechaComprobante")), L({"09-mar-2026", "01-abr-2026"}));
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoBASEIMPONIBLE_H_NumeroComp")), QStringList({F("150"), F("10")}));
  // 3 + 1.5 = 4.5 for the first voucher; the second has a single line and keeps its 0.3.
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoIMPUESTORETENIDO_H_NumeroComp")), QStringList({F("4.5"), F("0.3")}));
}

// ------------------------------------------------- listings and summary

TEST_P(DisenosFiscales, LaRotacionFiscalDejaEnBlancoLasCantidadesCero) {
  const char* t = "arpt1InventarioResumenKardexFiscal";
  const auto d = diseno(t);
  ASSERT_TRUE(d);
  tabla(t, *d);
  // Each row has a zero in one quantity and a value in the other, so both columns are tried with a
  // zero and with a number.
  fila(t, 1, {{"cpoAGRUPAR", "'A'"}, {"cpoCODIGOITEM", "'I1'"}, {"cpoETO", "0"}, {"cpoSTO", "4"}});
  fila(t, 2, {{"cpoAGRUPAR", "'A'"}, {"cpoCODIGOITEM", "'I2'"}, {"cpoETO", "6"}, {"cpoSTO", "0"}});
  auto r = reporte(d, t);
  ASSERT_TRUE(correr(*r));
  // A quantity without a format shows as the engine hands it ("6", "6.0000").
  const auto cantidad = [](const QString& t) { return Monto::leerInvariante(t).value_or(Monto(-1)); };
  const QStringList vistasEntradas = textos(r->Documento(), QStringLiteral("fc07"));
  const QStringList salidas = textos(r->Documento(), QStringLiteral("fc08"));
  ASSERT_EQ(vistasEntradas.size(), 2);
  ASSERT_EQ(salidas.size(), 2);
  // A blanked quantity is still an element with an empty text, which is why both lists have two
  // entries and the index is the row.
  EXPECT_EQ(vistasEntradas[0], QString());
  EXPECT_EQ(cantidad(vistasEntradas[1]), Monto(6));
  EXPECT_EQ(cantidad(salidas[0]), Monto(4));
  EXPECT_EQ(salidas[1], QString());
}

// The builder hands the summary's rows ordered by their rate caption: one
// line a caption, whatever customer type the rows came from.
TEST_P(DisenosFiscales, ElResumenFiscalSumaUnaLineaPorAlicuota) {
  const char* t = "arpt1SUBResumenFiscalVentas";
  const auto d = diseno(t);
  ASSERT_TRUE(d);
  tabla(t, *d, {{QStringLiteral("cpoALICUOTADESC"), QStringLiteral("VARCHAR(40)")}});
  // The first two rows share a caption and must merge: base 100 + 50 = 150, tax 16 + 8 = 24,
  // withheld 12 + 0 = 12. The third has a caption of its own and makes the second line.
  fila(t, 1,
       {{"cpoALICUOTADESC", "'General 16%'"},
        {"cpoBASEIMPONIBLE", "100"},
        {"cpoIMPUESTO", "16"},
        {"cpoMONTORETENCION", "12"}});
  fila(t, 2,
       {{"cpoALICUOTADESC", "'General 16%'"},
        {"cpoBASEIMPONIBLE", "50"},
        {"cpoIMPUESTO", "8"},
        {"cpoMONTORETENCION", "0"}});
  fila(t, 3,
       {{"cpoALICUOTADESC", "'Reducida 8%'"},
        {"cpoBASEIMPONIBLE", "10"},
        {"cpoIMPUESTO", "0.8"},
        {"cpoMONTORETENCION", "0.6"}});
  auto r = reporte(d, t);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  // A number format on a caption leaves the caption as it is.
  EXPECT_EQ(textos(doc, QStringLiteral("fldcpoALICUOTADESC")), L({"General 16%", "Reducida 8%"}));
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoBASEIMPONIBLE_GroupHeader1")), QStringList({F("150"), F("10")}));
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoIMPUESTO_GroupHeader1")), QStringList({F("24"), F("0.8")}));
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoMONTORETENCION_GroupHeader1")), QStringList({F("12"), F("0.6")}));
  // The report totals take in both lines: 24 + 0.8 = 24.8 here and 12 + 0.6 = 12.6 below.
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoIMPUESTO")), QStringList{F("24.8")});
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoMONTORETENCION")), QStringList{F("12.6")});
}

// The exempt sales have a line of their own under the totals: the sum of
// the rows' exempt amounts, whatever caption they came under.
TEST_P(DisenosFiscales, ElResumenFiscalDaUnaLineaParaLasVentasExentas) {
  const char* t = "arpt1SUBResumenFiscalVentas";
  const auto d = diseno(t);
  ASSERT_TRUE(d);
  tabla(t, *d, {{QStringLiteral("cpoALICUOTADESC"), QStringLiteral("VARCHAR(80)")}});
  // Exempt amounts stand in both rows, 150 under the exempt caption and 30 under the general one.
  // A sum that took only the exempt caption would print 150 instead of 180.
  fila(t, 1,
       {{"cpoALICUOTADESC", "'VENTAS INTERNAS AFECTAS EXENTO CONTRIBUYENTES:'"},
        {"cpoBASEIMPONIBLE", "0"},
        {"cpoIMPUESTO", "0"},
        {"cpoMONTORETENCION", "0"},
        {"cpoEXENTO", "150"}});
  fila(t, 2,
       {{"cpoALICUOTADESC", "'VENTAS INTERNAS AFECTAS GENERAL CONTRIBUYENTES:'"},
        {"cpoBASEIMPONIBLE", "100"},
        {"cpoIMPUESTO", "16"},
        {"cpoMONTORETENCION", "0"},
        {"cpoEXENTO", "30"}});
  auto r = reporte(d, t);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  EXPECT_EQ(textos(doc, QStringLiteral("lblExentoResumen")), L({"VENTAS EXENTAS:"}));
  EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoEXENTO")), QStringList{F("180")});
  // Its own line, under the totals and in the base column.
  const auto exento = elementos(doc, QStringLiteral("fldTotcpoEXENTO"));
  const auto totales = elementos(doc, QStringLiteral("fldTotcpoIMPUESTO"));
  const auto base = elementos(doc, QStringLiteral("fldTotcpoBASEIMPONIBLE_GroupHeader1"));
  ASSERT_EQ(exento.size(), 1);
  ASSERT_EQ(totales.size(), 1);
  ASSERT_FALSE(base.isEmpty());
  // Vertical positions grow downwards, so the exempt line begins at or below the end of the
  // totals.
  EXPECT_GE(exento[0]->caja.top(), totales[0]->caja.bottom());
  EXPECT_EQ(exento[0]->caja.left(), base[0]->caja.left());
}

// Each sales book and the purchases book head their first page with the
// company's fiscal data, in the words of the company's country, above the
// columns: every line of it.
TEST_P(DisenosFiscales, CadaLibroFiscalEncabezaConLosDatosFiscalesDeLaCompania) {
  // The words differ by country as well as the data, and the number of lines too: three in the
  // first case, two in the rest. Each block ends with a line break, as a builder could pass it.
  const struct {
    const char* pais;
    const char* datos;
  } paises[] = {
      {"VE", "RIF: J-12345678-9\r\nDOMICILIO FISCAL: AV. URDANETA, CARACAS\r\nTELEFONOS: 0212-5550000\r\n"},
      {"DO", "RNC: 1-01-12345-6\r\nDOMICILIO FISCAL: C/ EL CONDE 1, SANTO DOMINGO\r\n"},
      {"MX", "RFC: ABC010101AB1\r\nDOMICILIO FISCAL: REFORMA 10, CDMX\r\n"},
      {"CO", "NIT: 900123456-7\r\nDOMICILIO FISCAL: CARRERA 7 # 12-34, BOGOTÁ\r\n"},
      {"PA", "RUC: 155555-1-2020 DV 55\r\nDOMICILIO FISCAL: VÍA ESPAÑA, PANAMÁ\r\n"},
  };
  for (const char* nombre :
       {"arpt1FiscalLibroDeVentas", "arpt1FiscalLibroDeVentas1_2", "arpt1FiscalLibroDeVentas2", "arpt1FiscalLibroDeVentas2_2",
        "arpt1FiscalLibroDeComprasComprobanteImportacion"}) {
    const auto d = diseno(nombre);
    ASSERT_TRUE(d);
    tabla(nombre, *d);
    // One row is enough, as only the head of the first page is looked at.
    fila(nombre, 1, {{"cpoNUMEROFACTURA", "'00101'"}, {"cpoGRANTOTAL", "1"}});
    for (const auto& p : paises) {
      SCOPED_TRACE(std::string(nombre) + " " + p.pais);
      // A named object lasts until the end of this pass; a temporary would be destroyed before the
      // report runs.
      PaisDePrueba compania{QString::fromLatin1(p.pais)};
      auto r = reporte(d, nombre);
      // The country's words and the company's data both go into the report before it runs, because
      // the layout takes its texts and box heights from them.
      PalabrasPaisDiseno::Aplicar(*r, PalabrasPaisDiseno::DePais(QString::fromLatin1(p.pais)));
      const QString datos = QString::fromUtf8(p.datos);
      ASSERT_TRUE(r->FijarTexto(QStringLiteral("fldDomicilioFiscalCompania"), datos));
      ASSERT_TRUE(correr(*r));
      const auto& doc = r->Documento();
      const auto encabezado = elementos(doc, QStringLiteral("fldDomicilioFiscalCompania"), 1);
      ASSERT_EQ(encabezado.size(), 1);
      // Compared without outer blanks, since the closing line break may or may not survive the
      // layout. The breaks between the lines must be kept.
      EXPECT_EQ(encabezado[0]->texto.trimmed(), datos.trimmed());
      // Tall enough for its lines, and above the columns' captions.
      const QFontMetricsF fm(DibujoDocumento::FuenteEnTwips(encabezado[0]->estilo), DibujoDocumento::DispositivoTwips());
      // Measured like the tax ids: fixed width and free height, so a line too long for the box
      // counts with the extra lines it wraps into. One twip is allowed for rounding.
      const QRectF necesario = fm.boundingRect(QRectF(0, 0, encabezado[0]->caja.width(), 1e9),
                                               Qt::AlignLeft | Qt::TextWordWrap, encabezado[0]->texto.trimmed());
      EXPECT_LE(necesario.height(), encabezado[0]->caja.height() + 1);
      const auto columna = elementos(doc, QStringLiteral("lblcpoFECHA"), 1);
      ASSERT_FALSE(columna.isEmpty());
      // The head may touch the column captions but not run into them.
      EXPECT_LE(encabezado[0]->caja.bottom(), columna[0]->caja.top());
    }
    // Dropped only after the last country, as all five passes over one book read the same table.
    ejecutar(QStringLiteral("DROP TABLE %1").arg(QString::fromLatin1(nombre)));
  }
}

// The longest captions of the summary, the general rate plus the additional
// tax and a Panamanian class of non-contributors, each take the room they
// need inside the summary's width without running over the next line, and
// every amount fits its column.
TEST_P(DisenosFiscales, CadaLeyendaDelResumenOcupaSuPropioRenglon) {
  const char* t = "arpt1SUBResumenFiscalVentas";
  const auto d = diseno(t);
  ASSERT_TRUE(d);
  tabla(t, *d, {{QStringLiteral("cpoALICUOTADESC"), QStringLiteral("VARCHAR(120)")}});
  // The longest caption comes with the largest amounts, so one line tests both the caption's
  // height and the width of the amount columns.
  fila(t, 1,
       {{"cpoALICUOTADESC", "'VENTAS INTERNAS AFECTAS ALICUOTA GENERAL MAS ADICIONAL NO CONTRIBUYENTES:'"},
        {"cpoBASEIMPONIBLE", "9999999.99"},
        {"cpoIMPUESTO", "9999999.99"},
        {"cpoMONTORETENCION", "9999999.99"}});
  fila(t, 2,
       {{"cpoALICUOTADESC", "'VENTAS INTERNAS AFECTAS TARIFA LICORES Y HOSPEDAJE NO CONTRIBUYENTES:'"},
        {"cpoBASEIMPONIBLE", "1"},
        {"cpoIMPUESTO", "0.1"},
        {"cpoMONTORETENCION", "0"}});
  auto r = reporte(d, t);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  const auto leyendas = elementos(doc, QStringLiteral("fldcpoALICUOTADESC"));
  ASSERT_EQ(leyendas.size(), 2);
  for (const ElementoPagina* e : leyendas) {
    const QFontMetricsF fm(DibujoDocumento::FuenteEnTwips(e->estilo), DibujoDocumento::DispositivoTwips());
    // The height needed for the caption at its printed width and font, wrapping included. A box
    // that did not grow would be lower than this and cut the text.
    const QRectF necesario =
        fm.boundingRect(QRectF(0, 0, e->caja.width(), 1e9), Qt::AlignLeft | Qt::TextWordWrap, e->texto);
    EXPECT_LE(necesario.height(), e->caja.height() + 1) << e->texto.toStdString();
    // The right limit of the summary in twips; growing sideways past it is no way to make a
    // caption fit.
    EXPECT_LE(e->caja.right(), 9000);
  }
  // A wrapped first caption has to push the second line down, not print over it.
  EXPECT_LE(leyendas[0]->caja.bottom(), leyendas[1]->caja.top());
  for (const char* monto : {"fldTotcpoBASEIMPONIBLE_GroupHeader1", "fldTotcpoIMPUESTO_GroupHeader1",
                            "fldTotcpoMONTORETENCION_GroupHeader1"}) {
    const auto montos = elementos(doc, QString::fromLatin1(monto));
    ASSERT_EQ(montos.size(), 2) << monto;
    // Only the first line is measured, as it carries the widest amounts, 9999999.99 in each
    // column.
    const QFontMetricsF fm(DibujoDocumento::FuenteEnTwips(montos[0]->estilo), DibujoDocumento::DispositivoTwips());
    EXPECT_LE(fm.horizontalAdvance(montos[0]->texto), montos[0]->caja.width()) << monto;
    // The caption must end before each amount column begins, so it can wrap only inside its own
    // column.
    EXPECT_LE(leyendas[0]->caja.right(), montos[0]->caja.left()) << monto;
  }
}

// Every design of the group lays out two rows of its columns, and each of
// its report sums shows what the rows add up to.
TEST_P(DisenosFiscales, CadaDisenoSumaSusFilas) {
  // Goes over all the entries of the group, so a design added there is laid out and its sums
  // checked here without a test of its own. Each has its own table name, and nothing needs
  // dropping.
  for (const Entrada& e : entradas()) {
    const auto d = diseno(e.diseno);
    ASSERT_TRUE(d);
    QMap<QString, QString> tipos;
    for (const QString& c : campos(e)) tipos.insert(c, tipoColumna(*d, c));
    // The caption is text in spite of the number format on its control, so the inferred type is
    // replaced.
    if (tipos.contains(QStringLiteral("cpoALICUOTADESC")))
      tipos[QStringLiteral("cpoALICUOTADESC")] = QStringLiteral("VARCHAR(80)");
    tabla(e.diseno, *d, tipos);
    for (int i = 1; i <= 2; ++i) {
      QList<QPair<const char*, const char*>> valores;
      // Owns the column names that valores points to. The list may grow while pointers are taken:
      // that moves the byte arrays themselves, not the characters they hold.
      QList<QByteArray> guardados;
      for (auto it = tipos.cbegin(); it != tipos.cend(); ++it) {
        guardados << it.key().toLatin1();
        // The literal follows the column type: 1.5 or 2.25 for an amount, one fixed date, and 'X'
        // for text. Texts and dates are equal in both rows, so the rows differ in nothing but
        // their amounts.
        const char* v = it.value().startsWith(QLatin1String("DECIMAL")) ? (i == 1 ? "1.5" : "2.25")
                        : it.value() == QLatin1String("DATE")           ? "'2026-03-05'"
                                                                        : "'X'";
        valores << qMakePair(guardados.last().constData(), v);
      }
      fila(e.diseno, i, valores);
    }
    auto r = reporte(d, e.diseno);
    ASSERT_TRUE(correr(*r)) << e.diseno;
    ASSERT_GE(r->Documento().paginas.size(), 1) << e.diseno;
    for (const SeccionReporte& s : d->secciones)
      for (const ControlReporte& c : s.controles) {
        // Hidden sums print nothing, and group sums belong to the tests of the single designs.
        if (c.resumen.funcion != FuncionResumen::Suma || c.resumen.ambito != AmbitoResumen::Reporte || !c.visible)
          continue;
        // 1.5 + 2.25 = 3.75, put in the control's own format because the designs do not all show
        // amounts alike.
        const QString esperado = FormatoValores::formatear(*Monto::leerInvariante(QStringLiteral("3.75")), c.formato);
        const QStringList vistos = textos(r->Documento(), c.nombre);
        ASSERT_FALSE(vistos.isEmpty()) << e.diseno << " " << c.nombre.toStdString();
        // A total may be printed more than once; the last print is the one sure to come after both
        // rows.
        EXPECT_EQ(vistos.last(), esperado) << e.diseno << " " << c.nombre.toStdString();
      }
  }
}

}  // namespace

// TEST_P cases run only for a suite that is instantiated. The tests of DisenosFiscales are not
// inherited by the fixtures derived from it, so each fixture needs its own line here, and so does
// a new one.
VELMORA_EN_CADA_MOTOR(DisenosFiscales);
VELMORA_EN_CADA_MOTOR(LibrosAgrupados);
VELMORA_EN_CADA_MOTOR(ComprobanteIVA);
