/*
 * Checks the report exports by drawing documents by hand, writing them to a temporary folder and
 * reading the result back by other means: plain string searches for HTML and text, a small decoder
 * for RTF, libtiff for TIFF and LectorXlsx for sheets. Some tests go through
 * ExportarDocumentoArchivo, which decides the file name, the folder and whether the user may
 * export at all; the others call the ExportacionArchivo writers directly and look at content. PDF
 * is checked here by name, existence and size, not by its text. The last test sends absurd layouts
 * through all six outputs.
 */
#include <gtest/gtest.h>
#include <tiffio.h>

#include <QDir>
#include <limits>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DocumentoDePrueba.h"
#include "ImpresionQt.h"
#include "LectorXlsx.h"
#include "componente/ExportacionArchivo.h"
#include "engine/ExportarReporteArchivo.h"

using namespace prueba_salida;
using ExportacionArchivo::TipoPorExtension;

namespace {
// Holds something special for several outputs at once: a tag, quotes and & for HTML, braces and a
// control word for RTF, letters outside ASCII, and %1 %2, which a writer building its output with
// QString::arg could replace by other text.
const QString kHostil = QStringLiteral("<script>alert('x')</script> & {\\b} \"ñ€\" %1 %2");

// The name is drawn as the title on each of the three pages, so its markup reaches both the
// document's title and its body. The hostile text goes on the second page alone, which lets a test
// tell which page it came out on.
DocumentoReporte conHostil() {
  DocumentoReporte d = tresPaginas(QStringLiteral("Título <b>&</b>"));
  d.paginas[1].elementos << texto(1440, 9000, 9000, 300, kHostil);
  return d;
}

// Lists files only, not subfolders. Comparing the whole list, and not just looking for the
// expected name, also catches a stray or half-written file.
QStringList archivosEn(const QString& carpeta) { return QDir(carpeta).entryList(QDir::Files); }
}  // namespace

// The match is exact: capitals, a leading space or a longer spelling such as html or tiff give
// Ninguno, whose name is empty. Two extensions, xls and xlsx, share the Excel type, so the type
// alone does not tell which one was asked for.
TEST(ExportacionArchivo, ElTipoSaleDeLaExtensionExacta) {
  const struct {
    const char* extension;
    TipoExportacion tipo;
    const char* nombre;
  } casos[] = {
      {"htm", TipoExportacion::HTML, "HTML"}, {"xls", TipoExportacion::Excel, "Excel"},
      {"xlsx", TipoExportacion::Excel, "Excel"}, {"pdf", TipoExportacion::PDF, "PDF"},
      {"tif", TipoExportacion::Tiff, "Tiff"}, {"txt", TipoExportacion::Texto, "Text"},
      {"rtf", TipoExportacion::RTF, "RTF"}, {"PDF", TipoExportacion::Ninguno, ""},
      {"Htm", TipoExportacion::Ninguno, ""}, {"html", TipoExportacion::Ninguno, ""},
      {"doc", TipoExportacion::Ninguno, ""}, {"", TipoExportacion::Ninguno, ""},
      {" pdf", TipoExportacion::Ninguno, ""}, {"tiff", TipoExportacion::Ninguno, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.extension);
    EXPECT_EQ(TipoPorExtension(QString::fromUtf8(c.extension)), c.tipo);
    EXPECT_EQ(ExportacionArchivo::NombreTipo(c.tipo), QString::fromUtf8(c.nombre));
  }
}

// A title becomes a file name character by character: a space, a dot and a slash each turn into an
// underscore, while a colon, a line break and a tab are dropped. So "Art. 177" gives "Art__177",
// and the six characters of "../../" give six underscores, which keeps the file inside the folder.
// Accents and parentheses stay, and an empty title falls back to Reporte.
TEST(ExportacionArchivo, NombresDeArchivo) {
  const struct {
    const char* titulo;
    const char* extension;
    const char* archivo;       // name in the folder; empty: nothing written
    const char* extensionSale;
  } casos[] = {
      {"Ventas - Artículos Vendidos - Cantidades y Monto", "pdf", "Ventas_-_Artículos_Vendidos_-_Cantidades_y_Monto.pdf",
       "pdf"},
      {"Rotación Inventario (Art. 177 Reg. I.S.L.R.)", "pdf", "Rotación_Inventario_(Art__177_Reg__I_S_L_R_).pdf", "pdf"},
      {"Rotación Inventario (Art. 177 Reg. I.S.L.R.)", "htm", "Rotación_Inventario_(Art__177_Reg__I_S_L_R_).htm", "htm"},
      {"Cuentas: por/cobrar", "txt", "Cuentas_por_cobrar.txt", "txt"},
      {"../../etc/passwd", "rtf", "______etc_passwd.rtf", "rtf"},
      {"Libro", "xls", "Libro.xlsx", "xlsx"},
      {"", "tif", "Reporte.tif", "tif"},
      {"Ventas\ndel\tdía", "htm", "Ventasdeldía.htm", "htm"},
      {"Ventas", "PDF", "", "PDF"},
      {"Ventas", "doc", "", "doc"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.titulo + std::string(" / ") + c.extension);
    QTemporaryDir dir;
    // Both are variables, not literals, because the function changes them: xls comes back as xlsx,
    // matching the file written. A refused extension comes back as it was sent. The folder is new
    // for each case, so its listing holds that case's file and no other.
    QString carpeta = dir.path() + u'/', extension = QString::fromUtf8(c.extension);
    const QString ruta = ExportarDocumentoArchivo(tresPaginas(), QString::fromUtf8(c.titulo), extension, carpeta,
                                                  true, true);
    EXPECT_EQ(extension, QString::fromUtf8(c.extensionSale));
    if (!*c.archivo) {
      EXPECT_TRUE(ruta.isEmpty());
      EXPECT_TRUE(archivosEn(dir.path()).isEmpty());
      continue;
    }
    EXPECT_EQ(ruta, carpeta + QString::fromUtf8(c.archivo));
    // The path returned is the one file written.
    EXPECT_EQ(archivosEn(dir.path()), QStringList{QString::fromUtf8(c.archivo)});
  }
}

// PDF needs the export permission alone; the other formats tried need the second permission as
// well. The second without the first gives nothing, even for tif. A refusal returns an empty path
// and leaves the folder empty, so the path, the file and the listing must agree in each row.
TEST(ExportacionArchivo, PermisosDeExportacion) {
  const struct {
    const char* extension;
    bool exportar, todos, escribe;
  } casos[] = {
      {"pdf", true, false, true},  {"pdf", false, true, false}, {"xls", true, false, false},
      {"htm", true, false, false}, {"rtf", true, true, true},   {"tif", false, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.extension) + (c.exportar ? " exportar" : "") + (c.todos ? " todos" : ""));
    QTemporaryDir dir;
    QString carpeta = dir.path(), extension = QString::fromUtf8(c.extension);
    const QString ruta =
        ExportarDocumentoArchivo(tresPaginas(), QStringLiteral("R"), extension, carpeta, c.exportar, c.todos);
    EXPECT_EQ(!ruta.isEmpty(), c.escribe);
    EXPECT_EQ(QFileInfo::exists(ruta), c.escribe);
    EXPECT_EQ(archivosEn(dir.path()).size(), c.escribe ? 1 : 0);
  }
}

TEST(ExportacionArchivo, SinCarpetaUsaUnaTemporalNuevaYLaDevuelve) {
  QString carpeta, extension = QStringLiteral("pdf");
  const QString ruta = ExportarDocumentoArchivo(tresPaginas(), QStringLiteral("Diario"), extension, carpeta, true, false);
  // This has to stop the test when it fails: QDir takes an empty path as the current directory,
  // and the removeRecursively below would then delete the directory the tests run in. The cleanup
  // is done by hand because the folder was made by the export, not by a QTemporaryDir of this
  // test.
  ASSERT_FALSE(carpeta.isEmpty());
  EXPECT_TRUE(carpeta.endsWith(u'/'));
  EXPECT_EQ(ruta, carpeta + QStringLiteral("Diario.pdf"));
  EXPECT_TRUE(QFileInfo::exists(ruta));
  QDir(carpeta).removeRecursively();
  // An extension that is not exported makes no folder.
  QString otra, doc = QStringLiteral("doc");
  EXPECT_TRUE(ExportarDocumentoArchivo(tresPaginas(), QStringLiteral("Diario"), doc, otra, true, true).isEmpty());
  EXPECT_TRUE(otra.isEmpty());
}

TEST(ExportacionArchivo, HtmlConLasPaginasApiladasYLosTextosEscapados) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("r.htm"));
  ASSERT_TRUE(ExportacionArchivo::EscribirHTML(conHostil(), ruta));
  const QString h = QString::fromUtf8(leerTodo(ruta));
  EXPECT_EQ(h.count(QStringLiteral("class=\"pagina\"")), 3);
  EXPECT_FALSE(h.contains(QStringLiteral("<script")));
  EXPECT_FALSE(h.contains(QStringLiteral("<b>&</b>")));
  EXPECT_TRUE(h.contains(QStringLiteral("<title>Título &lt;b&gt;&amp;&lt;/b&gt;</title>")));
  // The whole text is compared in its escaped form, which also proves that %1 and %2 survive and
  // that the RTF-like braces, harmless in HTML, are left alone.
  EXPECT_TRUE(h.contains(QStringLiteral("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; {\\b} &quot;ñ€&quot; %1 %2")));
  for (int p = 1; p <= 3; ++p) EXPECT_TRUE(h.contains(QStringLiteral("Página %1 de 3").arg(p)));
  // Pages in order.
  EXPECT_LT(h.indexOf(QStringLiteral("Artículo 2")), h.indexOf(QStringLiteral("Artículo 3")));
  // Articles 4 and 5 are the last line of the second page and the first of the third, so together
  // with the pair above both page boundaries are covered.
  EXPECT_LT(h.indexOf(QStringLiteral("Artículo 4")), h.indexOf(QStringLiteral("Artículo 5")));
}

TEST(ExportacionArchivo, TextoEnUnaRejillaDeCaracteres) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("r.txt"));
  DocumentoReporte d = tresPaginas();
  // Two texts that would share a place on one line.
  d.paginas[2].elementos << texto(1440, 6000, 1440, 240, QStringLiteral("AAAAAAAAAAAAAAAA"))
                         << texto(2160, 6000, 1440, 240, QStringLiteral("BB"));
  ASSERT_TRUE(ExportacionArchivo::EscribirTexto(d, ruta));
  const QStringList paginas = QString::fromUtf8(leerTodo(ruta)).split(u'\f');
  ASSERT_EQ(paginas.size(), 3);
  const QStringList l = paginas[0].split(u'\n');
  // One inch down is line 6, one inch in is column 10 (6 lines, 10 characters an inch).
  ASSERT_GT(l.size(), 9);
  EXPECT_EQ(l[6].indexOf(QStringLiteral("Ventas por Artículo")), 10);
  EXPECT_EQ(l[6].indexOf(QStringLiteral("Página 1 de 3")), 60);
  EXPECT_EQ(l[9].indexOf(QStringLiteral("Artículo 1")), 10);
  EXPECT_EQ(l[9].indexOf(QStringLiteral("10")), 35);
  EXPECT_EQ(l[9].indexOf(QStringLiteral("01/01/2026")), 60);
  EXPECT_EQ(l[10].indexOf(QStringLiteral("Artículo 2")), 10);
  EXPECT_TRUE(paginas[1].contains(QStringLiteral("Artículo 3")));
  EXPECT_FALSE(paginas[1].contains(QStringLiteral("Artículo 1")));
  // The first text starts in column 10 and the second would start in column 15, on top of it. The
  // second is moved after the first with a semicolon between them, so neither loses characters to
  // the other.
  EXPECT_TRUE(paginas[2].contains(QStringLiteral("AAAAAAAAAA;BB"))) << paginas[2].toStdString();
}

namespace {
// The visible text of an RTF body: control words dropped, \uN decoded.
QString textoRtf(const QByteArray& rtf) {
  QString r;
  const QString s = QString::fromLatin1(rtf);
  // Anchored because it is matched against the rest of the text from the current position. The
  // optional space at the end belongs to the control word as its delimiter, so it must not appear
  // in the visible text.
  static const QRegularExpression control(QStringLiteral("^\\\\([a-z]+)(-?\\d+)? ?"));
  int nivel = 0, nivelInfo = -1;
  for (int i = 0; i < s.size();) {
    const QChar c = s[i];
    if (c == u'{') {
      ++nivel, ++i;
    } else if (c == u'}') {
      // Compared before the depth goes down, so an inner group closing does not end the skip. With
      // a font table at depth 2 and a font at depth 3, the brace of the font leaves it on and the
      // brace of the table ends it.
      if (nivel == nivelInfo) nivelInfo = -1;
      --nivel, ++i;
    } else if (c == u'\\' && i + 1 < s.size() && QStringLiteral("\\{}").contains(s[i + 1])) {
      // Taken before control words are tried, and two characters at a time, so that an escaped
      // brace never reaches the depth count.
      if (nivelInfo < 0) r += s[i + 1];
      i += 2;
    } else if (c == u'\\') {
      const auto m = control.match(QStringView(s).mid(i));
      if (!m.hasMatch()) { ++i; continue; }
      const QString w = m.captured(1);
      i += int(m.capturedLength());
      if (w == QLatin1String("u")) {
        // RTF writes the code as a signed 16-bit number, so those above 32767 come out negative;
        // the cast turns -3 back into 65533. The question mark that follows is the substitute for
        // readers without Unicode and is skipped below.
        if (nivelInfo < 0) r += QChar(static_cast<ushort>(m.captured(2).toInt()));
        if (i < s.size() && s[i] == u'?') ++i;
      } else if (w == QLatin1String("par") || w == QLatin1String("line")) {
        if (nivelInfo < 0) r += u'\n';
      } else if (w == QLatin1String("tab")) {
        if (nivelInfo < 0) r += u'\t';
      } else if (w == QLatin1String("page")) {
        r += u'\f';
      } else if (w == QLatin1String("fonttbl") || w == QLatin1String("info")) {
        nivelInfo = nivel;
      }
    } else {
      if (nivelInfo < 0 && c != u'\n' && c != u'\r') r += c;
      ++i;
    }
  }
  return r;
}
}  // namespace

TEST(ExportacionArchivo, RtfEnOrdenDeLecturaConSaltosDePaginaYEscapes) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("r.rtf"));
  ASSERT_TRUE(ExportacionArchivo::EscribirRTF(conHostil(), ruta));
  const QByteArray bruto = leerTodo(ruta);
  // Pure ASCII: every other character as \uN.
  for (const char c : bruto) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
  EXPECT_TRUE(bruto.startsWith("{\\rtf1"));
  EXPECT_TRUE(bruto.contains("\\u241?"));    // ñ
  EXPECT_TRUE(bruto.contains("\\u8364?"));   // €
  const QStringList paginas = textoRtf(bruto).split(u'\f');
  ASSERT_EQ(paginas.size(), 3);
  // Title and page number share a height, so they form one line, left to right with a tab between.
  // The black box and the rule leave no trace in the text, or the page would not start with the
  // title.
  EXPECT_TRUE(paginas[0].startsWith(QStringLiteral("Título <b>&</b>\tPágina 1 de 3\n"))) << paginas[0].toStdString();
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("Artículo 1\t10\t")));
  EXPECT_LT(paginas[0].indexOf(QStringLiteral("Artículo 1")), paginas[0].indexOf(QStringLiteral("Artículo 2")));
  EXPECT_TRUE(paginas[1].contains(kHostil)) << paginas[1].toStdString();
  EXPECT_FALSE(paginas[2].contains(QStringLiteral("Artículo 1\t")));
}

TEST(ExportacionArchivo, TiffDeVariasPaginas) {
  const struct {
    bool blancoYNegro;
    int bits;
  } casos[] = {{true, 1}, {false, 8}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.bits);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("r.tif"));
    QString error;
    // Letter is 12240 by 15840 units, so 100 dots per inch gives the 850 by 1100 pixels expected
    // below.
    ASSERT_TRUE(ExportacionArchivo::EscribirTIFF(tresPaginas(), ruta, &error, 100, c.blancoYNegro))
        << error.toStdString();
    TIFF* t = TIFFOpen(ruta.toLocal8Bit().constData(), "r");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(int(TIFFNumberOfDirectories(t)), 3);
    int paginas = 0;
    do {
      uint32_t ancho = 0, alto = 0;
      uint16_t bits = 0, fotometria = 0;
      TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &ancho);
      TIFFGetField(t, TIFFTAG_IMAGELENGTH, &alto);
      TIFFGetField(t, TIFFTAG_BITSPERSAMPLE, &bits);
      TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &fotometria);
      EXPECT_EQ(ancho, 850u);
      EXPECT_EQ(alto, 1100u);
      EXPECT_EQ(bits, c.bits);
      // The black box of the top-left corner (50 px at 100 dpi) is black,
      // the middle of the empty lower page is white.
      // Compressed strips are read from the top down, every line.
      std::vector<std::vector<unsigned char>> filas(alto, std::vector<unsigned char>(TIFFScanlineSize(t)));
      for (uint32_t y = 0; y < alto; ++y) ASSERT_GE(TIFFReadScanline(t, filas[y].data(), y, 0), 0);
      auto negro = [&](uint32_t y, uint32_t x) {
        const auto& linea = filas[y];
        if (c.bits == 1) {
          // Pixels are packed eight to a byte with the leftmost in the highest bit: x 20 is byte 2
          // with mask 0x08. Whether a set bit means black depends on the photometric tag, so the
          // test accepts either convention.
          const bool bit = linea[x / 8] & (0x80 >> (x % 8));
          return fotometria == PHOTOMETRIC_MINISWHITE ? bit : !bit;
        }
        return linea[x] < 128;
      };
      EXPECT_TRUE(negro(20, 20));
      EXPECT_FALSE(negro(800, 400));
      ++paginas;
    } while (TIFFReadDirectory(t));
    EXPECT_EQ(paginas, 3);
    TIFFClose(t);
  }
}

TEST(ExportacionArchivo, HojaConElEncabezadoUnaVezYLasLineasPorFilaYColumna) {
  QTemporaryDir dir;
  QString carpeta = dir.path(), extension = QStringLiteral("xls");
  const QString ruta = ExportarDocumentoArchivo(tresPaginas(), QStringLiteral("Ventas"), extension, carpeta, true, true);
  ASSERT_FALSE(ruta.isEmpty());
  LectorXlsx x(ruta);
  ASSERT_TRUE(x.ok());
  // The first page's header (its title; never its page number), then six
  // detail lines over three pages; the later pages' headers are not repeated.
  EXPECT_EQ(x.filas(), 7);
  EXPECT_EQ(x.titulo(), QStringLiteral("Ventas por Artículo"));
  EXPECT_EQ(x.celda(QStringLiteral("A1")).valor, QStringLiteral("Ventas por Artículo"));
  EXPECT_FALSE(x.celda(QStringLiteral("D1")).existe);
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    // Row 1 is the header, so article n is in row n + 1. Columns follow the horizontal positions
    // of the detail texts: article, quantity, amount and date in A to D.
    const QString f = QString::number(n + 1);
    EXPECT_EQ(x.celda(u'A' + f).valor, QStringLiteral("Artículo %1").arg(n));
    EXPECT_TRUE(x.celda(u'A' + f).esTexto());
    EXPECT_TRUE(x.celda(u'B' + f).esNumero());
    EXPECT_EQ(x.celda(u'B' + f).valor.toDouble(), n * 10);
    EXPECT_TRUE(x.celda(u'C' + f).esNumero());
    EXPECT_DOUBLE_EQ(x.celda(u'C' + f).valor.toDouble(), n * 1.2345);
    EXPECT_TRUE(x.celda(u'D' + f).esFecha()) << x.celda(u'D' + f).formato.toStdString();
    // Days since 1899-12-30.
    EXPECT_EQ(x.celda(u'D' + f).valor.toDouble(), QDate(1899, 12, 30).daysTo(QDate(2026, 1, n)));
  }
  EXPECT_FALSE(x.celda(QStringLiteral("A8")).existe);
}

// A listing with its title block, its column headings, a group with its
// subtotal and the report's total, over two pages with a footer each: the
// sheet has the title, the headings once, the lines, the subtotal and the
// total (amounts as numbers), and nothing of the footers.
TEST(ExportacionArchivo, HojaConTituloEncabezadosYTotales) {
  DocumentoReporte d;
  d.nombre = QStringLiteral("Listado");
  const Monto diez = Monto::desdeDiezmilesimas(100000), veinte = Monto::desdeDiezmilesimas(200000);
  for (int p = 0; p < 2; ++p) {
    PaginaReporte pag;
    // The title pushes the headings down to 1020 on the first page, while on the second they are
    // at 720. They must still be recognised as the same headings and written once.
    double y = 720;
    if (p == 0) {
      pag.elementos << texto(0, y, 10800, 300, QStringLiteral("Listado de Ventas"), QStringLiteral("ReportHeader"));
      y += 300;
    }
    pag.elementos << texto(0, y, 3000, 240, QStringLiteral("Artículo"));
    pag.elementos << texto(3000, y, 2000, 240, QStringLiteral("Monto"));
    pag.elementos << texto(8000, y, 2800, 240, QStringLiteral("Página %1 de 2").arg(p + 1));
    y += 300;
    pag.elementos << texto(0, y, 3000, 240, QStringLiteral("Línea %1").arg(p + 1), QStringLiteral("Detail"));
    pag.elementos << texto(3000, y, 2000, 240, diez.aTextoLocal(), QStringLiteral("Detail"), QVariant::fromValue(diez));
    y += 300;
    if (p == 0) {
      pag.elementos << texto(0, y, 3000, 240, QStringLiteral("Subtotal:"), QStringLiteral("GroupFooter"));
      pag.elementos << texto(3000, y, 2000, 240, diez.aTextoLocal(), QStringLiteral("GroupFooter"), QVariant::fromValue(diez));
    } else {
      pag.elementos << texto(0, y, 3000, 240, QStringLiteral("Total:"), QStringLiteral("ReportFooter"));
      pag.elementos << texto(3000, y, 2000, 240, veinte.aTextoLocal(), QStringLiteral("ReportFooter"),
                             QVariant::fromValue(veinte));
    }
    pag.elementos << texto(0, 14000, 5000, 240, QStringLiteral("Impreso el 1-ene-2027"), QStringLiteral("PageFooter"));
    d.paginas << pag;
  }
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("listado.xlsx"));
  QString error;
  ASSERT_TRUE(ExportacionArchivo::EscribirHoja(d, ruta, &error)) << error.toStdString();
  LectorXlsx x(ruta);
  ASSERT_TRUE(x.ok());
  // One entry per expected row, top to bottom: the subtotal stays between the lines of the two
  // pages, and the second page's headings leave no gap before Línea 2.
  const QStringList columnaA = {QStringLiteral("Listado de Ventas"), QStringLiteral("Artículo"), QStringLiteral("Línea 1"),
                                QStringLiteral("Subtotal:"), QStringLiteral("Línea 2"), QStringLiteral("Total:")};
  ASSERT_EQ(x.filas(), columnaA.size());
  for (int f = 0; f < columnaA.size(); ++f) EXPECT_EQ(x.celda(QStringLiteral("A%1").arg(f + 1)).valor, columnaA[f]) << f;
  EXPECT_EQ(x.celda(QStringLiteral("B2")).valor, QStringLiteral("Monto"));
  EXPECT_TRUE(x.celda(QStringLiteral("B4")).esNumero());
  EXPECT_DOUBLE_EQ(x.celda(QStringLiteral("B4")).valor.toDouble(), 10);
  EXPECT_TRUE(x.celda(QStringLiteral("B6")).esNumero());
  EXPECT_DOUBLE_EQ(x.celda(QStringLiteral("B6")).valor.toDouble(), 20);
  EXPECT_FALSE(x.celda(QStringLiteral("C2")).existe) << "no page number";
  EXPECT_FALSE(x.celda(QStringLiteral("A7")).existe) << "no footer";
}

TEST(ExportacionArchivo, UnaDisposicionDisparatadaNoRompeNingunaSalida) {
  // Comparisons with NaN are false, so a box made of it can slip through a range check that stops
  // the huge and negative ones.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* caso;
    QRectF caja;
    double ancho, alto;  // the page
  } casos[] = {
      {"caja fuera de toda página", QRectF(1e12, 1e12, 1e9, 1e9), 12240, 15840},
      {"caja negativa", QRectF(-5e6, -5e6, -100, -100), 12240, 15840},
      {"caja que no es un número", QRectF(nan, nan, nan, nan), 12240, 15840},
      {"página inmensa", QRectF(1440, 1440, 1440, 240), 1e9, 1e9},
      {"página sin tamaño", QRectF(1440, 1440, 1440, 240), 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    DocumentoReporte d = tresPaginas();
    d.pagina.ancho = c.ancho;
    d.pagina.alto = c.alto;
    d.paginas[0].elementos << texto(0, 0, 0, 0, QStringLiteral("Disparate"));
    d.paginas[0].elementos.last().caja = c.caja;
    QTemporaryDir dir;
    for (TipoExportacion t : {TipoExportacion::HTML, TipoExportacion::Texto, TipoExportacion::RTF,
                              TipoExportacion::Excel, TipoExportacion::PDF, TipoExportacion::Tiff}) {
      SCOPED_TRACE(ExportacionArchivo::NombreTipo(t).toStdString());
      const QString ruta = dir.filePath(QStringLiteral("r.") + ExportacionArchivo::ExtensionArchivo(t));
      QString error;
      // Either outcome is accepted, since the formats may differ in what they can hold. What is
      // fixed is the contract: success means a file that is neither empty nor as large as 50 MB,
      // and failure means a reason given and no file.
      const bool ok = ExportacionArchivo::Escribir(t, d, ruta, &error);
      // Written, or refused with its reason and nothing left behind.
      if (ok) {
        EXPECT_GT(QFileInfo(ruta).size(), 0);
        EXPECT_LT(QFileInfo(ruta).size(), 50 * 1024 * 1024);
      } else {
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(ruta));
      }
    }
  }
}
