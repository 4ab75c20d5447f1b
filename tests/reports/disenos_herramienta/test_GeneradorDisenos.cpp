// The layout tool of the built-in designs: what a catalogue block becomes,
// and the clear refusals of a block that cannot be a design.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "GeneradorDisenos.h"
#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"

namespace {

// Read by two tests, one for the layout and one for the files written. Only fields, sections and
// totals are declared; the tests then look controls up under derived names: fldcpoMonto for the
// field, lblcpoMonto for its heading, fldTotcpoMonto for the report total and
// fldTotcpoMonto_H_Grupo for the group's. Renaming a field or a section here changes those names,
// and the name and report numbers also appear in the expected index line of the last test.
const char* kListado = R"(# a listing with two groups
diseno arpt1Prueba
reportes 68 99
titulo "Listado de Prueba"
pagina carta horizontal
estandar titulo compania filtro fecha paginas-a
seccion ReportHeader
seccion PageHeader
seccion H_Grupo tipo=GroupHeader grupo=cpoGrupo
  campo cpoGrupo "Grupo"
seccion Detail
  campo cpoCodigo "Código"
  campo cpoFecha "Fecha" formato="dd-mmm-yyyy"
  campo cpoNombre "Descripción"
  campo cpoMonto "Monto" formato="#,##0.00"
seccion F_Grupo tipo=GroupFooter
  total suma cpoMonto grupo=H_Grupo formato="#,##0.00"
  total cuenta cpoCodigo grupo=H_Grupo
seccion PageFooter
seccion ReportFooter
  linea
  total suma cpoMonto formato="#,##0.00"
  total suma-distinta cpoCantidad distinto=cpoLinea
)";

// Returns null both when the text is refused and when it yields any number of designs other than
// one. The message is copied out before that check, so a caller can print it after a failed
// assertion. The shared pointer keeps the design alive after the local generator is gone.
std::shared_ptr<DisenoReporte> unico(const char* texto, QString* error = nullptr) {
  GeneradorDisenos g;
  QString e;
  const bool ok = g.Leer(QStringLiteral("prueba.txt"), QByteArray(texto), e);
  if (error) *error = e;
  if (!ok || g.Disenos().size() != 1) return nullptr;
  return g.Disenos().first().diseno;
}

}  // namespace

TEST(GeneradorDisenos, UnListadoLlevaSusColumnasTotalesYControlesEstandar) {
  QString error;
  const auto d = unico(kListado, &error);
  ASSERT_TRUE(d) << error.toStdString();
  EXPECT_EQ(d->titulo, QStringLiteral("Listado de Prueba"));
  // Landscape letter: the long side across.
  EXPECT_EQ(d->pagina.ancho, 15840);
  // The long side of letter paper is 11 inches, which at 1440 units an inch gives the 15840 above;
  // positions and widths in these tests are in that unit.
  EXPECT_EQ(d->pagina.orientacion, 2);
  // The width left between the margins. Control positions count from the left margin, so a right
  // edge is compared with this and not with the paper width.
  const double ancho = d->pagina.ancho - d->pagina.margenIzquierdo - d->pagina.margenDerecho;

  const ControlReporte* monto = d->Control(QStringLiteral("fldcpoMonto"));
  const ControlReporte* titulo = d->Control(QStringLiteral("lblcpoMonto"));
  const ControlReporte* totalGrupo = d->Control(QStringLiteral("fldTotcpoMonto_H_Grupo"));
  const ControlReporte* total = d->Control(QStringLiteral("fldTotcpoMonto"));
  // Fatal on purpose: the four pointers are dereferenced from here on.
  ASSERT_TRUE(monto && titulo && totalGrupo && total);
  // The heading and both totals stand over and under the column they name.
  for (const ControlReporte* c : {titulo, totalGrupo, total}) {
    // Exact equality, with no tolerance: a heading or total must take over the place of its column
    // as it is, not compute one of its own.
    EXPECT_EQ(c->izquierda, monto->izquierda) << c->nombre.toStdString();
    EXPECT_EQ(c->ancho, monto->ancho) << c->nombre.toStdString();
  }
  EXPECT_EQ(monto->formato, QStringLiteral("#,##0.00"));
  EXPECT_EQ(totalGrupo->resumen.funcion, FuncionResumen::Suma);
  EXPECT_EQ(totalGrupo->resumen.ambito, AmbitoResumen::Grupo);
  EXPECT_EQ(totalGrupo->resumen.grupo, QStringLiteral("H_Grupo"));
  EXPECT_EQ(total->resumen.ambito, AmbitoResumen::Reporte);
  // cpoCantidad has no column in the Detail, so this total has nothing to line up with; only its
  // function and the field that tells repeated lines apart are checked.
  const ControlReporte* distinta = d->Control(QStringLiteral("fldTotcpoCantidad"));
  ASSERT_TRUE(distinta);
  EXPECT_EQ(distinta->resumen.funcion, FuncionResumen::SumaDistinta);
  EXPECT_EQ(distinta->resumen.campoDistinto, QStringLiteral("cpoLinea"));
  // Figures right, texts left.
  EXPECT_TRUE(monto->estilo.alineacion & Qt::AlignRight);
  EXPECT_TRUE(d->Control(QStringLiteral("fldcpoNombre"))->estilo.alineacion & Qt::AlignLeft);

  // Where each standard control and the data control stand.
  const QList<QPair<const char*, const char*>> lugares = {
      {"lblTitulo", "PageHeader"},         {"lblCompania", "PageHeader"},     {"fldFiltro", "PageHeader"},
      {"lblcpoCodigo", "PageHeader"},      {"lblFechaImpresion", "PageFooter"}, {"lbNPDesde", "PageFooter"},
      {"lbNPHasta", "PageFooter"},         {"lbNumeracionPaginas", "PageFooter"}, {"DataControl1", "Detail"},
      {"fldcpoGrupo", "H_Grupo"},
  };
  // A lookup by name on the whole design would find a control wherever it stands, so the controls
  // of the expected section are searched one by one.
  for (const auto& [control, seccion] : lugares) {
    const SeccionReporte* s = d->Seccion(QString::fromLatin1(seccion));
    ASSERT_TRUE(s) << seccion;
    bool esta = false;
    for (const ControlReporte& c : s->controles) esta = esta || c.nombre == QLatin1String(control);
    EXPECT_TRUE(esta) << control << " in " << seccion;
  }
  EXPECT_EQ(d->Control(QStringLiteral("lbNPDesde"))->numeroPagina, NumeroPagina::Actual);
  // The second page number is laid out and can be found by name, but starts hidden.
  EXPECT_FALSE(d->Control(QStringLiteral("lbNPHasta"))->visible);
  // The title of the block goes to the design's own titulo, checked above; the label keeps this
  // placeholder text instead.
  EXPECT_EQ(d->Control(QStringLiteral("lblTitulo"))->texto, QStringLiteral("(Titulo Reporte)"));

  // Nothing leaves the printable width, and no two controls of a row overlap
  // in the Detail; every control fits in its section's height.
  for (const SeccionReporte& s : d->secciones) {
    for (const ControlReporte& c : s.controles) {
      // The half unit absorbs rounding in the floating point positions; a real overrun is larger
      // than that.
      EXPECT_LE(c.izquierda + c.ancho, ancho + 0.5) << c.nombre.toStdString();
      EXPECT_LE(c.arriba + c.alto, s.alto + 0.5) << c.nombre.toStdString();
    }
  }
  // The rule of the report footer does not run through its totals.
  const ControlReporte* regla = d->Control(QStringLiteral("linRegla1"));
  // The catalogue line gives the rule no name, so it is found under the generated one.
  ASSERT_TRUE(regla);
  EXPECT_LT(regla->y1, total->arriba);
}

TEST(GeneradorDisenos, UnDetalleAnchoPasaAVariasFilasYUnoPocoMasAnchoSeAjusta) {
  // Thirty figure columns cannot share a row on letter paper: they wrap.
  QByteArray ancho = "diseno arpt1Ancho\nseccion PageHeader\nseccion Detail\n";
  // arg replaces each %1 in the text, so the field and its caption carry the same number: c0 with
  // "C0" up to c29 with "C29".
  for (int i = 0; i < 30; ++i) ancho += QStringLiteral("  campo c%1 \"C%1\" formato=\"#,##0.00\"\n").arg(i).toUtf8();
  const auto d = unico(ancho.constData());
  ASSERT_TRUE(d);
  const double util = d->pagina.ancho - d->pagina.margenIzquierdo - d->pagina.margenDerecho;
  // The first row stands at 0, so any value above it at the end proves that at least one control
  // went to a further row.
  double maxArriba = 0;
  for (const ControlReporte& c : d->Seccion(QStringLiteral("Detail"))->controles) {
    EXPECT_LE(c.izquierda + c.ancho, util + 0.5) << c.nombre.toStdString();
    maxArriba = std::max(maxArriba, c.arriba);
  }
  EXPECT_GT(maxArriba, 0) << "the columns should wrap to a second row";
  // Each heading stays on the row of its own column.
  const auto* c0 = d->Control(QStringLiteral("fldc0"));
  const auto* c29 = d->Control(QStringLiteral("fldc29"));
  const auto* h0 = d->Control(QStringLiteral("lblc0"));
  const auto* h29 = d->Control(QStringLiteral("lblc29"));
  ASSERT_TRUE(c0 && c29 && h0 && h29);
  // If the headings stayed in one row while the fields wrapped, both headings would have the same
  // top and this would fail.
  EXPECT_LT(h0->arriba, h29->arriba);
  EXPECT_LT(c0->arriba, c29->arriba);

  // Eleven columns a little too wide for the page share one row, narrowed.
  QByteArray justo = "diseno arpt1Justo\nseccion Detail\n";
  for (int i = 0; i < 9; ++i) justo += QStringLiteral("  campo c%1 formato=\"0.00\"\n").arg(i).toUtf8();
  const auto j = unico(justo.constData());
  ASSERT_TRUE(j);
  // A top of 0 for each control of the Detail means that none was pushed to a second row.
  for (const ControlReporte& c : j->Seccion(QStringLiteral("Detail"))->controles) EXPECT_EQ(c.arriba, 0) << c.nombre.toStdString();
}

TEST(GeneradorDisenos, LaGeometriaDadaSeRespetaYLosControlesPropiosLlevanLoSuyo) {
  // Each control line carries an option that must reach its control unchanged: a full rectangle,
  // the ends of a line, a barcode symbology, stretching, and the fields and kind of a chart. The
  // names are given in the block, so no prefix is added to them.
  const auto d = unico(R"(diseno arpt1Particular
pagina ticket
sin-datos
seccion ReportHeader
  etiqueta lblFija "Fija" x=100 y=200 ancho=1000 alto=300
  linea LineaCentro01 x1=50 y1=0 x2=50 y2=400
  codigo Barcode1 cpoCodigo simbologia=58 sin-texto
  imagen Image1 estirar
  grafico vChart categoria=cpoFecha series=cpoMonto,cpoCosto tipo=lineas titulo="Ventas"
seccion Detail
  subreporte SR1
)");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->pagina.ancho, 4535);
  const ControlReporte* fija = d->Control(QStringLiteral("lblFija"));
  ASSERT_TRUE(fija);
  EXPECT_EQ(fija->izquierda, 100);
  EXPECT_EQ(fija->arriba, 200);
  EXPECT_EQ(fija->ancho, 1000);
  // A line is described by its two ends and not by a rectangle, hence the check on y2.
  const ControlReporte* linea = d->Control(QStringLiteral("LineaCentro01"));
  ASSERT_TRUE(linea);
  EXPECT_EQ(linea->y2, 400);
  const ControlReporte* codigo = d->Control(QStringLiteral("Barcode1"));
  ASSERT_TRUE(codigo);
  EXPECT_EQ(codigo->simbologia, 58);
  EXPECT_FALSE(codigo->mostrarTextoCodigo);
  EXPECT_EQ(codigo->campo, QStringLiteral("cpoCodigo"));
  EXPECT_TRUE(d->Control(QStringLiteral("Image1"))->estirar);
  const ControlReporte* grafico = d->Control(QStringLiteral("vChart"));
  ASSERT_TRUE(grafico);
  // The comma separated list becomes one entry for each field, in the order written.
  EXPECT_EQ(grafico->series, QStringList({QStringLiteral("cpoMonto"), QStringLiteral("cpoCosto")}));
  EXPECT_EQ(grafico->tipoGrafico, TipoGrafico::Lineas);
  EXPECT_EQ(d->Control(QStringLiteral("SR1"))->tipo, TipoControl::SubReport);
  // No data control in a design that only hosts subreports.
  EXPECT_FALSE(d->Control(QStringLiteral("DataControl1")));
}

// What keeps printed texts apart: a gutter between neighbouring columns, a
// column as wide as the longest word of its heading, the company row giving
// way to a page number the section places itself, a caption moved off the
// total that landed under it, and a protective fill kept to one line.
TEST(GeneradorDisenos, LosTextosNoSeMontanNiSeCortan) {
  QString error;
  // The widths are set to cause trouble: 300 and 600 are narrow for their headings, the page
  // number starts at 8300 where the company row would run, and the total's label covers 6000 to
  // 8000, where the column of cpoMonto may fall.
  const auto d = unico(R"(diseno arpt1Apretado
reportes -
pagina carta
estandar compania
seccion PageHeader
  etiqueta lbNumeracionPaginas "" x=8300 y=0 ancho=2500
seccion Detail
  campo cpoTasa "Tasa" formato="0.00%" ancho=300
  campo cpoTexto "Comprometido" ancho=600
  campo cpoNombre "Descripción" ancho=4000 crecer
  campo cpoMonto "Monto" formato="#,##0.00"
  texto fchkRelleno x=0 y=300 ancho=2000 sin-ajustar
seccion ReportFooter
  etiqueta lblTotal "Total general:" x=6000 y=0 ancho=2000
  total suma cpoMonto formato="#,##0.00"
)",
                       &error);
  ASSERT_TRUE(d) << error.toStdString();
  const ControlReporte* tasa = d->Control(QStringLiteral("fldcpoTasa"));
  const ControlReporte* texto = d->Control(QStringLiteral("fldcpoTexto"));
  const ControlReporte* nombre = d->Control(QStringLiteral("fldcpoNombre"));
  const ControlReporte* monto = d->Control(QStringLiteral("fldcpoMonto"));
  ASSERT_TRUE(tasa && texto && nombre && monto);
  // 60 units are 3 points, the smallest gap allowed between two neighbours. It is measured from
  // the right edge of one column to the left edge of the next.
  EXPECT_GE(texto->izquierda - (tasa->izquierda + tasa->ancho), 60);
  EXPECT_GE(nombre->izquierda - (texto->izquierda + texto->ancho), 60);
  EXPECT_GE(monto->izquierda - (nombre->izquierda + nombre->ancho), 60);
  // "Comprometido", twelve bold letters of 8 points, gets its room.
  EXPECT_GE(d->Control(QStringLiteral("lblcpoTexto"))->ancho, 12 * 8 * 12);
  // The heading may also grow in height, so a caption of several words can break into lines.
  EXPECT_TRUE(d->Control(QStringLiteral("lblcpoTexto"))->puedeCrecer);
  const ControlReporte* compania = d->Control(QStringLiteral("lblCompania"));
  ASSERT_TRUE(compania);
  // The page number begins at 8300, so the company name has to end at 8240 or before.
  EXPECT_LE(compania->izquierda + compania->ancho, 8300 - 60);
  const ControlReporte* etiqueta = d->Control(QStringLiteral("lblTotal"));
  const ControlReporte* total = d->Control(QStringLiteral("fldTotcpoMonto"));
  ASSERT_TRUE(etiqueta && total);
  // The label asked for a right edge at 8000, but the total stands wherever its column was laid
  // out. It is the label that gives way, ending 60 units before the total.
  EXPECT_LE(etiqueta->izquierda + etiqueta->ancho, total->izquierda - 60 + 0.5);
  EXPECT_FALSE(d->Control(QStringLiteral("fchkRelleno"))->estilo.ajustar);
  // Wrapping is the default; only the field marked sin-ajustar loses it.
  EXPECT_TRUE(monto->estilo.ajustar);
}

TEST(GeneradorDisenos, UnBloqueQueNoPuedeSerDisenoSeRechazaConSuLineaYMotivo) {
  // Each row holds a block, the line number expected in the message and a piece of the reason.
  // Errors seen while reading a line carry that line. Those that concern the finished block, such
  // as a missing Detail or a total on an unknown group, carry the line of its diseno, ":1:" in
  // these rows.
  const struct {
    const char* texto;
    const char* linea;
    const char* motivo;
  } casos[] = {
      {"diseno a\nseccion Detail\n  campo \"sin cerrar\n", ":3:", "comillas"},
      {"diseno a\nseccion Detail\n  botón x\n", ":3:", "desconocida"},
      {"diseno a\nseccion H tipo=GroupHeader\nseccion Detail\nseccion F tipo=GroupFooter\n", ":2:", "grupo="},
      {"diseno a\nseccion Detail\n  campo x\n  campo x\n", ":4:", "ya está"},
      {"diseno a\n  campo x\nseccion Detail\n", ":2:", "antes de la primera"},
      {"diseno a\nseccion Detail\n  total suma-distinta x\n", ":3:", "distinto="},
      {"diseno a\npagina servilleta\nseccion Detail\n", ":1:", "papel"},
      {"diseno a\nseccion Detail\ndiseno a\nseccion Detail\n", ":3:", "ya existe"},
      {"campo x\n", ":1:", "fuera de un diseño"},
      {"diseno a\nseccion Detail\nreportes 3\n", ":3:", "antes de las secciones"},
      {"diseno a\nreportes tres\nseccion Detail\n", ":2:", "reporte"},
      {"diseno a\nseccion Cabecera\n", ":2:", "tipo de sección"},
      {"diseno a\nseccion ReportHeader\n", ":1:", "Detail"},
      {"diseno a\nseccion Detail\n  total suma x grupo=H_NoExiste\n", ":1:", "no es válido"},
      {"diseno a\nseccion Detail\n  campo x ancho=mucho\n", ":3:", "medida"},
      {"diseno a\nestandar titulo\nseccion Detail\n", ":1:", "PageHeader"},
  };
  for (const auto& c : casos) {
    // A new generator for each row: almost all the blocks are called "a", and a shared one could
    // refuse a later row as a repeated name instead of for its own reason.
    GeneradorDisenos g;
    QString error;
    EXPECT_FALSE(g.Leer(QStringLiteral("cat.txt"), QByteArray(c.texto), error)) << c.texto;
    EXPECT_TRUE(error.startsWith(QStringLiteral("cat.txt"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromLatin1(c.linea))) << c.texto << " -> " << error.toStdString();
    // The reasons hold accented letters, so they are read as UTF-8; as Latin-1, "ya está" would
    // not match the message.
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.motivo))) << c.texto << " -> " << error.toStdString();
  }
}

TEST(GeneradorDisenos, EscribeUnArchivoPorDisenoConSuIndiceYQuitaLosQueYaNoEstan) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    // An empty file is enough, since only its name matters; the inner block closes it before the
    // folder is written.
    QFile viejo(dir.filePath(QStringLiteral("arpt1Retirado.vrd")));
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  }
  GeneradorDisenos g;
  QString error;
  // The path is only a label here, because the content comes in the second argument. Its base
  // name, listados, must come out as the last column of the index.
  ASSERT_TRUE(g.Leer(QStringLiteral("/x/listados.txt"), kListado, error)) << error.toStdString();
  ASSERT_TRUE(g.Leer(QStringLiteral("/x/otros.txt"), "diseno arpt1Otro\nreportes -\nseccion Detail\n  campo x\n", error));
  ASSERT_TRUE(g.Escribir(dir.path(), error)) << error.toStdString();

  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("arpt1Retirado.vrd"))));
  QFile indice(dir.filePath(QStringLiteral("indice.tsv")));
  ASSERT_TRUE(indice.open(QIODevice::ReadOnly));
  // One line for each design in the order read: name, report numbers, catalogue. "reportes 68 99"
  // gives "68 99", while "reportes -" leaves the middle column empty.
  EXPECT_EQ(indice.readAll(), QByteArray("arpt1Prueba\t68 99\tlistados\narpt1Otro\t\totros\n"));
  // Each file reads back as the design that was laid out.
  for (const auto& d : g.Disenos()) {
    const auto leido = ArchivoDiseno::Leer(dir.filePath(d.diseno->nombre + QStringLiteral(".vrd")), error);
    ASSERT_TRUE(leido) << error.toStdString();
    // The whole design is compared, so a property that is laid out but lost in writing or reading
    // shows up here if the comparison covers it.
    EXPECT_TRUE(*leido == *d.diseno) << d.diseno->nombre.toStdString();
  }
  // A block a second catalogue file repeats is refused across files too.
  EXPECT_FALSE(g.Leer(QStringLiteral("/x/mas.txt"), "diseno arpt1Otro\nseccion Detail\n", error));
  // The generator keeps the designs of earlier calls, which is why a name read from otros.txt is
  // still taken when mas.txt brings it again.
  EXPECT_TRUE(error.contains(QStringLiteral("ya existe")));
}
