/*
 * Composes small templates over test rows and compares the bytes that reach a recording spooler.
 * The fixture holds the shared state: a test sets paper and template in estado_, opens its rows,
 * then calls imprimir, which builds a fresh ComposicionPaginas over that state and keeps the
 * returned queue, copies and error for the checks. Paper and template stay in place between
 * prints, so tests that print twice clear the recorded jobs in between. Without pauses a print is
 * one job, whose first write is the start sequence and whose later writes are one page each; with
 * pauses each page is a job of its own.
 */
#include "../plantillas/RegistrosDePrueba.h"
#include "CadenasImpTexto.h"
#include "EstadoImpresoraTexto.h"
#include "MensajesGuionados.h"
#include "SpoolerGrabado.h"
#include "crudo/clsJqdRawPrinter.h"
#include "paginas/ComposicionPaginas.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Readable sequences: every printer function writes its name.
SecuenciasEmulacion emulacionLegible() {
  SecuenciasEmulacion e;
  e.Funciones[0] = {"[I]", {}, false};
  e.Funciones[1] = {"[B]", "[/B]", true};
  e.Funciones[7] = {"[L]", {}, false};
  // The line break must stay a bare newline: lineas() counts these bytes, and the expected pages
  // are written with them.
  e.Funciones[10] = {"\n", {}, false};
  e.Funciones[11] = {"[GAVETA]", {}, false};
  return e;
}

// A spooler whose n-th job (from 1) does not start.
class SpoolerConInicioRechazado : public SpoolerGrabado {
 public:
  // Zero refuses nothing, since the counter is raised before it is compared and so starts at 1.
  int rechazarInicio = 0;
  int IniciarTrabajo(const QString& cola, const QString& documento, QString& error) override {
    // Refused starts count as well: with rechazarInicio = 2 the third start goes through. A
    // refused one does not reach the base class, so it leaves no entry in trabajos.
    if (++inicios_ == rechazarInicio) {
      error = QStringLiteral("cola detenida");
      return 0;
    }
    return SpoolerGrabado::IniciarTrabajo(cola, documento, error);
  }

 private:
  int inicios_ = 0;
};

class ComposicionPaginasTest : public ::testing::Test {
 protected:
  // Starting point of each test: two queues, continuous paper of 66 lines with margins of 3, and
  // an empty template. Tests override what they need before printing.
  ComposicionPaginasTest() {
    spooler_->impresoras = {QStringLiteral("Tickets"), QStringLiteral("Matriz")};
    spooler_->predeterminada = QStringLiteral("Tickets");
    estado_.NombreDocumento = QStringLiteral("Factura");
    margenes(66, 3, 3, 0, false, 0, 0);
  }

  void margenes(int alto, int sup, int inf, int identar, bool sueltas, int enc, int pie) {
    estado_.Pagina = {alto, sup, inf, identar, sueltas, enc, pie};
    // The body height is stored apart from the page measures, so both have to change together.
    // Loose sheets of 66 lines with margins 3 and 3, header 5 and footer 2 leave 53.
    estado_.LineasCuerpo = estado_.Pagina.LineasCuerpo();
  }
  // Parameters run report header, detail, report footer, then the page header and footer, which
  // most tests omit; the structure wants them in printing order, hence the reshuffle.
  void plantilla(QByteArray encI, QByteArray detalle, QByteArray pieI, QByteArray encP = {}, QByteArray pieP = {}) {
    estado_.Plantilla = {std::move(encI), std::move(encP), std::move(detalle), std::move(pieP), std::move(pieI)};
  }
  // `n` rows with the numbers 1..n in column N.
  clsRecordset& filas(int n) {
    for (int i = 1; i <= n; ++i) registros_.Fila({"N", "T"}, {i, QStringLiteral("t%1").arg(i)});
    clsRecordset& rs = registros_.Abrir();
    // The state keeps a plain pointer, so the recordset has to outlive the print; it comes from
    // registros_, which lives as long as the fixture.
    estado_.Registros = &rs;
    return rs;
  }

  bool imprimir(int copias = 0, bool intercaladas = false, bool pausa = false, QString cola = QString()) {
    // Imprimir takes queue and copies by reference and may change both, so they go through members
    // that a test can read afterwards. The copies are those beyond the first: 0 prints once, 1
    // prints twice.
    copias_ = copias;
    cola_ = cola;
    ComposicionPaginas c(estado_, emulacion_, impresora_, true);
    const bool ok = c.Imprimir(cola_, copias_, intercaladas, pausa);
    error_ = c.Error();
    return ok;
  }

  // The writes of a job after its first (the start sequence), one a page.
  QList<QByteArray> paginas(size_t trabajo = 0) const {
    QList<QByteArray> p = spooler_->trabajos.at(trabajo).escrituras;
    p.removeFirst();
    return p;
  }
  static int lineas(const QByteArray& b) { return static_cast<int>(b.count('\n')); }

  MensajesGuionados mensajes_;
  std::shared_ptr<SpoolerConInicioRechazado> spooler_ = std::make_shared<SpoolerConInicioRechazado>();
  // Built from spooler_, which therefore has to be declared before it: members are initialised in
  // order of declaration.
  clsJqdRawPrinter impresora_{spooler_, QStringLiteral("Velmora")};
  SecuenciasEmulacion emulacion_ = emulacionLegible();
  EstadoImpresoraTexto estado_;
  RegistrosDePrueba registros_{QStringLiteral("N INTEGER, T TEXT")};
  int copias_ = 0;
  QString cola_;
  QString error_;
};

TEST_F(ComposicionPaginasTest, HojasSueltasDeAlturaCompleta) {
  margenes(66, 3, 3, 0, true, 5, 2);
  ASSERT_EQ(estado_.LineasCuerpo, 53);
  plantilla("Cliente<br>", "<ct T><br>", "Total<br>", "Cabecera<br>", "Pie<br>");
  filas(1);
  ASSERT_TRUE(imprimir());
  ASSERT_EQ(spooler_->trabajos.size(), 1u);
  const SpoolerGrabado::Trabajo& t = spooler_->trabajos.front();
  EXPECT_TRUE(t.terminado);
  EXPECT_EQ(t.documento, QStringLiteral("Factura"));
  // The page length follows its sequence as one raw byte, here 66.
  EXPECT_EQ(t.escrituras.front(), QByteArray("[I][L]") + char(66));
  ASSERT_EQ(t.escrituras.size(), 2);
  const QByteArray pagina = t.escrituras.at(1);
  EXPECT_EQ(lineas(pagina), 66);
  // Adds up to the sheet: 3 of top margin, 5 of header (one text, four blank), 53 of body (three
  // texts, fifty blank), 2 of footer and 3 of bottom margin make 66.
  const QByteArray esperado = QByteArray("\n\n\n") + "Cabecera\n" + QByteArray(4, '\n') + "Cliente\nt1\nTotal\n" +
                              QByteArray(50, '\n') + "Pie\n\n" + "\n\n\n";
  EXPECT_EQ(pagina, esperado);
}

// The preview's text: the same pages a print would send, each line as it
// stands on the paper, without the printer's sequences (bold, drawer), and
// nothing sent to any queue.
TEST_F(ComposicionPaginasTest, LasPaginasDeLaVistaPreviaSonElTextoSinSecuencias) {
  margenes(8, 1, 1, 2, true, 1, 1);
  plantilla("<b>Cliente</b><br>", "<ct T><br>", "Total<abrirgaveta><br>", "Cabecera<br>", "Pie<br>");
  filas(5);
  ComposicionPaginas c(estado_, emulacion_, impresora_, true);
  const QList<QStringList> p = c.Paginas();
  ASSERT_EQ(p.size(), 2);
  // Top and bottom margins, the page header and footer, four body lines.
  EXPECT_EQ(p[0], (QStringList{"", "  Cabecera", "  Cliente", "  t1", "  t2", "  t3", "  Pie", ""}));
  EXPECT_EQ(p[1], (QStringList{"", "  Cabecera", "  t4", "  t5", "  Total", "", "  Pie", ""}));
  EXPECT_TRUE(spooler_->trabajos.empty());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_F(ComposicionPaginasTest, SecuenciaDeInicioSegunElPapel) {
  struct Caso {
    int alto;
    bool sueltas;
    QByteArray inicio;
  };
  // The length is sent for loose sheets that fit in one byte: 255 is the last such height, and at
  // 256 the start sequence goes without it. Continuous paper gets no length at all.
  const Caso casos[] = {{66, true, QByteArray("[I][L]") + char(66)},
                        {255, true, QByteArray("[I][L]") + char(255)},
                        {256, true, "[I]"},
                        {66, false, "[I]"}};
  filas(0);
  plantilla("x<br>", "", "");
  for (const Caso& c : casos) {
    margenes(c.alto, 0, 0, 0, c.sueltas, 0, 0);
    spooler_->trabajos.clear();
    ASSERT_TRUE(imprimir());
    EXPECT_EQ(spooler_->trabajos.front().escrituras.front(), c.inicio) << c.alto;
    EXPECT_EQ(estado_.SecuenciaInicio, c.inicio);
  }
}

TEST_F(ComposicionPaginasTest, PapelContinuoEnPaginasDeSesentaLineas) {
  margenes(60, 0, 0, 0, false, 0, 0);
  // Page header and footer belong to loose sheets, so neither NoSale may appear on continuous
  // paper.
  plantilla("", "<ct N><br>", "", "NoSale<br>", "NoSale<br>");
  filas(130);
  ASSERT_TRUE(imprimir());
  const QList<QByteArray> p = paginas();
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(lineas(p[0]), 60);
  EXPECT_EQ(lineas(p[1]), 60);
  // The last continuous page is not filled up: 130 rows leave 10 lines after two pages of 60.
  EXPECT_EQ(lineas(p[2]), 10);
  EXPECT_TRUE(p[0].startsWith("1\n2\n"));
  EXPECT_TRUE(p[2].endsWith("130\n"));
  EXPECT_FALSE(spooler_->trabajos.front().Bytes().contains("NoSale"));
}

TEST_F(ComposicionPaginasTest, ElMargenSuperiorVaConLaPrimeraLinea) {
  margenes(66, 3, 1, 2, false, 0, 0);
  plantilla("Encabezado<br>", "", "Fin<br>");
  filas(0);
  ASSERT_TRUE(imprimir());
  // The top margin is joined to the first line, so the indent lands before the three breaks and
  // Encabezado starts at the paper's edge, while Fin gets an indent of its own.
  EXPECT_EQ(paginas().front(), QByteArray("  \n\n\nEncabezado\n  Fin\n  \n\n"));
}

TEST_F(ComposicionPaginasTest, LineasCondicionalesYEtiquetasEnMayusculas) {
  margenes(10, 0, 0, 0, true, 0, 0);
  // A <brc> breaks the line if there is something on it and drops it if it holds blanks alone.
  // Tags are matched by case, so <BR> prints as text.
  plantilla("uno<br><b>   </b><brc>dos<brc>tres<BR>cuatro<br>", "", "");
  filas(0);
  ASSERT_TRUE(imprimir());
  // The empty conditional line is dropped whole, sequences and all; the page
  // still has its ten lines.
  EXPECT_EQ(paginas().front(), QByteArray("uno\ndos\ntres<BR>cuatro\n") + QByteArray(7, '\n'));
}

TEST_F(ComposicionPaginasTest, UnValorConEtiquetaDeLineaNoCortaLaLinea) {
  margenes(10, 0, 0, 0, false, 0, 0);
  // The brackets keep the second row's line from being empty, and the closing <brc> belongs to the
  // template. The tags inside the values are data and must come out as typed.
  plantilla("", "[<ct T>]<brc>", "");
  registros_.Fila({"N", "T"}, {1, "a<br>b"});
  registros_.Fila({"N", "T"}, {2, "<brc>"});
  estado_.Registros = &registros_.Abrir();
  ASSERT_TRUE(imprimir());
  EXPECT_EQ(paginas().front(), QByteArray("[a<br>b]\n[<brc>]\n"));
}

TEST_F(ComposicionPaginasTest, Columnas) {
  margenes(66, 0, 0, 0, false, 0, 0);
  estado_.Columnas = 2;
  plantilla("", "<ct N>a<br><ct N>b<br>", "");
  filas(5);
  ASSERT_TRUE(imprimir());
  // Rows are joined in pairs, line by line: 1 and 2 share both their lines, and the odd fifth row
  // stands alone in the first column.
  EXPECT_EQ(paginas().front(), QByteArray("1a2a\n1b2b\n3a4a\n3b4b\n5a\n5b\n"));
}

TEST_F(ComposicionPaginasTest, EnColumnasUnBrEnMayusculasTambienEsTexto) {
  margenes(66, 0, 0, 0, false, 0, 0);
  estado_.Columnas = 2;
  plantilla("", "<ct N><BR><br>", "");
  filas(2);
  ASSERT_TRUE(imprimir());
  EXPECT_EQ(paginas().front(), QByteArray("1<BR>2<BR>\n"));
}

TEST_F(ComposicionPaginasTest, ColumnasSinFilasDanUnaLineaVacia) {
  margenes(66, 0, 0, 0, false, 0, 0);
  estado_.Columnas = 2;
  plantilla("A<br>", "<ct N><br>", "Z<br>");
  filas(0);
  ASSERT_TRUE(imprimir());
  // Even with no rows the column block yields one empty line between header and footer.
  EXPECT_EQ(paginas().front(), QByteArray("A\n\nZ\n"));
}

TEST_F(ComposicionPaginasTest, UnirColumnasDejaLosDatosComoDatos) {
  QVector<TextoCompuesto> c(2);
  c[0].AgregarDato("x<br>y");
  c[0].Agregar("<br>");
  c[1].Agregar("z");
  const TextoCompuesto r = ComposicionPaginas::UnirColumnas(c);
  EXPECT_EQ(r.Bytes(), "x<br>yz<br>");
  // The mark is found at 7, past the four characters of <br> at 1 that came in as data. Joining
  // has to carry over which bytes are data, or the value would split the line.
  EXPECT_EQ(r.BuscarMarca("<br>"), 7);
}

TEST_F(ComposicionPaginasTest, ElPieDelInformeBajaAlFinalDeLaHojaSuelta) {
  margenes(59, 3, 3, 0, true, 0, 0);
  ASSERT_EQ(estado_.LineasCuerpo, 53);
  estado_.ExtendidoVertical = true;
  plantilla("", "<ct N><br>", "T1<br>T2<br>T3<br>T4<br>");
  filas(19);
  ASSERT_TRUE(imprimir());
  // Skips the top margin, so the indexes below count body lines from 0.
  const QList<QByteArray> cuerpo = paginas().front().split('\n').mid(3, 53);
  EXPECT_EQ(cuerpo[18], "19");
  for (int i = 19; i < 49; ++i) EXPECT_EQ(cuerpo[i], "") << i;
  // The four footer lines take the end of the body, 53 - 4 = 49, with blanks filling 19 to 48.
  EXPECT_EQ(cuerpo[49], "T1");
  EXPECT_EQ(cuerpo[52], "T4");

  // On continuous paper the footer stays where it falls.
  margenes(59, 3, 3, 0, false, 0, 0);
  spooler_->trabajos.clear();
  ASSERT_TRUE(imprimir());
  const QList<QByteArray> continua = paginas().front().split('\n');
  // Three margin lines come first, so row 19 is at index 3 + 18 = 21 and the footer follows at
  // once.
  EXPECT_EQ(continua[21], "19");
  EXPECT_EQ(continua[22], "T1");
}

TEST_F(ComposicionPaginasTest, CopiasSeguidasEIntercaladas) {
  margenes(2, 0, 0, 0, false, 0, 0);
  plantilla("", "<ct N><br>", "");
  filas(4);
  ASSERT_TRUE(imprimir(1, false));
  // Uncollated, the whole run of pages is repeated, and the caller's count stays as it was.
  EXPECT_EQ(paginas(), (QList<QByteArray>{"1\n2\n", "3\n4\n", "1\n2\n", "3\n4\n"}));
  EXPECT_EQ(copias_, 1);

  spooler_->trabajos.clear();
  ASSERT_TRUE(imprimir(1, true));
  // With intercaladas each page is repeated before the next one, and the count comes back as 0
  // because the copies are already in the pages sent.
  EXPECT_EQ(paginas(), (QList<QByteArray>{"1\n2\n", "1\n2\n", "3\n4\n", "3\n4\n"}));
  EXPECT_EQ(copias_, 0);
  ASSERT_EQ(spooler_->trabajos.size(), 1u);
}

TEST_F(ComposicionPaginasTest, PausaPorPagina) {
  margenes(2, 0, 0, 0, false, 0, 0);
  plantilla("", "<ct N><br>", "");
  filas(4);
  ASSERT_TRUE(imprimir(0, false, true));
  // Each page is now a job of its own and so repeats the start sequence. Without copies nothing is
  // asked.
  EXPECT_EQ(spooler_->Impresos(), (QList<QByteArray>{"[I]1\n2\n", "[I]3\n4\n"}));
  EXPECT_TRUE(mensajes_.preguntas().empty());

  spooler_->trabajos.clear();
  mensajes_.responder(vb::OK);
  ASSERT_TRUE(imprimir(1, false, true));
  EXPECT_EQ(spooler_->Impresos().size(), 4);
  // Two pages printed twice make four jobs but one question, asked between the two runs.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, CadenasImpTexto::texto(527));
  // The mask keeps the icon bits of the message style and leaves out the buttons.
  EXPECT_EQ(mensajes_.ultima().estilo & 0xF0, vb::Information);

  // Collated: a pause between the repeats of each page.
  spooler_->trabajos.clear();
  mensajes_.limpiar();
  mensajes_.responder(vb::OK).responder(vb::OK);
  ASSERT_TRUE(imprimir(1, true, true));
  EXPECT_EQ(spooler_->Impresos(), (QList<QByteArray>{"[I]1\n2\n", "[I]1\n2\n", "[I]3\n4\n", "[I]3\n4\n"}));
  EXPECT_EQ(mensajes_.preguntas().size(), 2u);
}

TEST_F(ComposicionPaginasTest, SinAtencionLaPausaSeOmite) {
  margenes(2, 0, 0, 0, false, 0, 0);
  plantilla("", "<ct N><br>", "");
  filas(4);
  ServicioMensajes::establecerDesatendido(true);
  const bool ok = imprimir(1, false, true);
  // Restored before the assertion, which leaves the test on failure and would otherwise keep the
  // unattended mode on for the tests that follow.
  ServicioMensajes::establecerDesatendido(false);
  ASSERT_TRUE(ok);
  EXPECT_EQ(spooler_->Impresos().size(), 4);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_F(ComposicionPaginasTest, MenosUnaCopiaEsUnTrabajoConSoloElInicio) {
  plantilla("", "<ct N><br>", "");
  filas(3);
  ASSERT_TRUE(imprimir(-1));
  // With -1 there is no pass over the pages, yet the job is opened and gets its start sequence.
  EXPECT_EQ(spooler_->Impresos(), (QList<QByteArray>{"[I]"}));
}

TEST_F(ComposicionPaginasTest, EncabezadoDePaginaVacio) {
  margenes(6, 1, 0, 0, true, 2, 0);
  plantilla("", "<ct N><br>", "", "", "");
  filas(4);
  ASSERT_TRUE(imprimir());
  // An empty page header still takes its two lines, after the one of top margin. The body is 3
  // lines, so row 4 goes to the second sheet, filled with two blanks.
  EXPECT_EQ(paginas(), (QList<QByteArray>{"\n\n\n1\n2\n3\n", "\n\n\n4\n\n\n"}));
}

TEST_F(ComposicionPaginasTest, ElEncabezadoDePaginaLeeLaUltimaFilaYSoloCortaEnBr) {
  margenes(5, 0, 0, 1, true, 2, 1);
  plantilla("", "<ct N><br>", "", "Hasta <ct N><brc>x<br>y<br>z", "p");
  filas(3);
  ASSERT_TRUE(imprimir());
  // The header shows 3 although the page ends at row 2, for it is composed with the recordset on
  // its last row. <brc> is plain text here, z would be a third line and is cut to the header's
  // height of 2, and the footer gets its break without a <br>.
  EXPECT_EQ(paginas().front(), QByteArray(" Hasta 3<brc>x\n y\n 1\n 2\n p\n"));
}

TEST_F(ComposicionPaginasTest, UnaPaginaSinCuerpoNoSeImprime) {
  plantilla("x<br>", "", "");
  filas(0);
  // Set directly, after the fixture's margins, to reach the check for a page with no room. It
  // reports an error before any job is started.
  estado_.LineasCuerpo = 0;
  EXPECT_FALSE(imprimir());
  EXPECT_TRUE(spooler_->trabajos.empty());
  EXPECT_FALSE(error_.isEmpty());
}

TEST_F(ComposicionPaginasTest, PlantillaVaciaNoAbreLaImpresora) {
  filas(2);
  ASSERT_TRUE(imprimir());
  // Rows alone give no text, so this counts as a success with no job at all, unlike the print of
  // -1 copies, which does open one.
  EXPECT_TRUE(spooler_->trabajos.empty());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_F(ComposicionPaginasTest, UnaSegundaImpresionComponeElEncabezadoEnLaUltimaFila) {
  plantilla("Desde <ct N><br>", "<ct N><br>", "Hasta <ct N><br>");
  margenes(66, 0, 0, 0, false, 0, 0);
  filas(3);
  ASSERT_TRUE(imprimir());
  EXPECT_EQ(paginas().front(), QByteArray("Desde 1\n1\n2\n3\nHasta 3\n"));
  spooler_->trabajos.clear();
  ASSERT_TRUE(imprimir());
  // The first print leaves the recordset on row 3, and the report header is composed before the
  // detail goes back to the start. The rows themselves come out complete again.
  EXPECT_EQ(paginas().front(), QByteArray("Desde 3\n1\n2\n3\nHasta 3\n"));
}

TEST_F(ComposicionPaginasTest, NombresDeImpresora) {
  plantilla("x<br>", "", "");
  filas(0);
  ASSERT_TRUE(imprimir(0, false, false, QString()));
  // An empty name picks the default queue, and case is ignored in a given one; in both cases the
  // caller gets the spooler's own spelling back.
  EXPECT_EQ(cola_, QStringLiteral("Tickets"));
  ASSERT_TRUE(imprimir(0, false, false, QStringLiteral("MATRIZ")));
  EXPECT_EQ(cola_, QStringLiteral("Matriz"));
  EXPECT_EQ(spooler_->trabajos.back().cola, QStringLiteral("Matriz"));

  mensajes_.limpiar();
  const size_t antes = spooler_->trabajos.size();
  // A partial name matches nothing: the print fails before a job starts, and the message ends with
  // the name as it was given.
  EXPECT_FALSE(imprimir(0, false, false, QStringLiteral("Matr")));
  EXPECT_EQ(spooler_->trabajos.size(), antes);
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, CadenasImpTexto::texto(45195) + QStringLiteral("\n\nMatr"));
}

// The queue's refusals are never a print.
TEST_F(ComposicionPaginasTest, LoQueLaColaRechazaNoEsUnaImpresion) {
  margenes(2, 0, 0, 0, false, 0, 0);
  plantilla("", "<ct N><br>", "");
  filas(6);
  struct Caso {
    const char* nombre;
    int escritura;
    bool fin;
  };
  // Writes count from 1 and the first is the start sequence, so the second page is write 3. Zero
  // refuses no write and leaves the refusal to the end of the job.
  const Caso casos[] = {{"start sequence refused", 1, false},
                        {"second page refused", 3, false},
                        {"document not accepted at its end", 0, true}};
  for (const Caso& c : casos) {
    spooler_->trabajos.clear();
    // The running count of writes has to go back to zero, or the refusal would not fall on the
    // write each case names.
    spooler_->escrituras = 0;
    spooler_->escrituraRechazada = c.escritura;
    spooler_->finRechazado = c.fin;
    mensajes_.limpiar();
    EXPECT_FALSE(imprimir()) << c.nombre;
    EXPECT_TRUE(spooler_->Impresos().isEmpty()) << c.nombre;
    ASSERT_EQ(spooler_->trabajos.size(), 1u) << c.nombre;
    // A job may have been ended, but then it must be cancelled too.
    EXPECT_FALSE(spooler_->trabajos.front().terminado && !spooler_->trabajos.front().cancelado) << c.nombre;
    ASSERT_FALSE(mensajes_.preguntas().empty()) << c.nombre;
    EXPECT_TRUE(mensajes_.ultima().texto.startsWith(CadenasImpTexto::texto(529))) << c.nombre;
    EXPECT_FALSE(error_.isEmpty()) << c.nombre;
  }
  // A refused page stops the print: nothing more is written after it.
  spooler_->trabajos.clear();
  spooler_->escrituras = 0;
  spooler_->escrituraRechazada = 2;
  spooler_->finRechazado = false;
  EXPECT_FALSE(imprimir());
  // Write 2 is the first page. The count stops there, so the other two pages were not tried.
  EXPECT_EQ(spooler_->escrituras, 2);
  EXPECT_TRUE(spooler_->trabajos.front().cancelado);
}

TEST_F(ComposicionPaginasTest, UnTrabajoQueNoEmpieza) {
  margenes(2, 0, 0, 0, false, 0, 0);
  plantilla("", "<ct N><br>", "");
  filas(6);
  spooler_->rechazarInicio = 1;
  EXPECT_FALSE(imprimir());
  EXPECT_TRUE(spooler_->trabajos.empty());
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, CadenasImpTexto::texto(528));
}

TEST_F(ComposicionPaginasTest, ConPausaLaPaginaQueNoEmpiezaFaltaYLasDemasSalen) {
  margenes(2, 0, 0, 0, false, 0, 0);
  plantilla("", "<ct N><br>", "");
  filas(6);
  spooler_->rechazarInicio = 2;
  EXPECT_FALSE(imprimir(0, false, true));
  // Unlike a refused write, a refused start costs its own page alone: 3 and 4 are missing, the
  // next job still goes out, and the result is false all the same.
  EXPECT_EQ(spooler_->Impresos(), (QList<QByteArray>{"[I]1\n2\n", "[I]5\n6\n"}));
  EXPECT_EQ(mensajes_.ultima().texto, CadenasImpTexto::texto(528));
}

}  // namespace
