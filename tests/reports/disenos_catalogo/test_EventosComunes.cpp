// The code the built-in designs share, run on small designs of those names
// over fixture rows on each engine: "Página n de m" on every page wherever
// the three page controls stand, empty subreports that leave nothing on
// their host, the product name as caption, zero cells printed empty by
// their value, the serial margin, the stock movement's document and the
// purchase listing's description column on the user's answer.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "DisenosMinimos.h"
#include "PruebaServiciosDB.h"
#include "campos/AjustesCampos.h"
#include "componente/ReporteGrafico.h"
#include "designs/AjustesCamposDisenos.h"
#include "designs/BlanqueoCeros.h"
#include "designs/EtiquetaPaginas.h"
#include "designs/EventosComunes.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/Monto.h"

using namespace minimos;

namespace {

// Runs small designs built in memory and reads back the text each control printed, so behaviour
// tied to a design's name can be checked on its own. The fixture registers the shared handlers
// once the database is up; a test then fills table Filas, wraps a design in a report over that
// table, runs it and compares texts by control name. The design name given to listado picks the
// behaviour, while control names and columns have to match what that behaviour looks for. Two
// plain tests call the zero, margin and document rules directly, with no database.
QString producto() {
  const QString n = QCoreApplication::applicationName();
  return n.isEmpty() ? QStringLiteral("Velmora") : n;
}

class EventosComunesDisenos : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // tested here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    // SetUp runs before each test, so this registration is repeated within one process and has to
    // come before a test runs its report.
    EventosComunes::Registrar();
  }
  // A table of the columns given (all DECIMAL unless "texto"), filled with
  // the rows given as SQL value lists.
  void tabla(const QStringList& columnas, const QStringList& filas, const QStringList& textos = {}) {
    // The rows are pasted into the SQL as they are, so each one must list its values in the order
    // of columnas, with text already quoted and NULL written out. With one column and the row "0",
    // the first statement ends in VALUES (1, 0).
    QStringList defs;
    for (const QString& c : columnas)
      defs << c + (textos.contains(c) ? QStringLiteral(" VARCHAR(40)") : QStringLiteral(" DECIMAL(19,4)"));
    ejecutar(QStringLiteral("CREATE TABLE Filas (n INTEGER, %1)").arg(defs.join(QStringLiteral(", "))));
    // n counts from 1 in the order of filas; reporte sorts by it, so the expected lists in the
    // tests can follow the order in which the rows were given.
    int n = 0;
    for (const QString& f : filas)
      ejecutar(QStringLiteral("INSERT INTO Filas VALUES (%1, %2)").arg(++n).arg(f));
  }
  // The design is copied for each report, so a case that changes controls during its run leaves
  // the caller's d as it was for the next case. The connection is lent by address from the
  // fixture.
  std::shared_ptr<ReporteGrafico> reporte(const DisenoReporte& d) {
    auto r = std::make_shared<ReporteGrafico>(std::make_shared<DisenoReporte>(d));
    r->FijarConexion(&dbv);
    r->FijarOrigen(QStringLiteral("SELECT * FROM Filas ORDER BY n"));
    return r;
  }
  // ASSERT_TRUE needs a function returning void. A failed run ends correr only, and the calling
  // test carries on with its own checks.
  static void correr(ReporteGrafico& r) {
    QString error;
    ASSERT_TRUE(r.Ejecutar(error)) << error.toStdString();
  }
};

TEST_P(EventosComunesDisenos, CadaPaginaDiceSuNumeroYElTotalEnLaBandaQueTieneLaEtiqueta) {
  QStringList filas;
  // Fourteen records are there to spill over several pages; the check on total below stops the
  // test if a change of page or band height leaves fewer than three.
  for (int i = 0; i < 14; ++i) filas << QStringLiteral("%1").arg(i);
  tabla({QStringLiteral("cpoValor")}, filas);
  // Designs of each band, and the two that once printed an empty label.
  const struct {
    const char* diseno;
    bool enPie;
  } casos[] = {
      {"arpt1ArticulosTrasladados", false}, {"arpt1ComprobantePago", true},
      {"arpt1ServiciosListadoGeneral", true}, {"arpt1DeclaracionIVAPeriodo", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.diseno);
    // The third argument of listado is the header and the fourth the footer, so enPie moves the
    // same three controls from one band to the other.
    DisenoReporte d = c.enPie ? listado(c.diseno, {campo("fldValor", "cpoValor")}, {}, paginasA())
                              : listado(c.diseno, {campo("fldValor", "cpoValor")}, paginasA());
    auto r = reporte(d);
    correr(*r);
    // The count comes from the finished document, so page one must already show the final figure:
    // with three pages, p = 0 expects "Página 1 de 3".
    const int total = r->Documento().paginas.size();
    ASSERT_GE(total, 3);
    for (int p = 0; p < total; ++p)
      EXPECT_EQ(textosPagina(r->Documento(), p, QStringLiteral("lbNumeracionPaginas")),
                QStringList{QStringLiteral("Página %1 de %2").arg(p + 1).arg(total)})
          << "page " << p + 1;
    // The two fields are not for paper.
    EXPECT_TRUE(textos(r->Documento(), QStringLiteral("lbNPDesde")).isEmpty());
  }
}

TEST_P(EventosComunesDisenos, SinLosTresControlesEnLaMismaBandaLaEtiquetaQuedaComoEsta) {
  tabla({QStringLiteral("cpoValor")}, {QStringLiteral("1")});
  // The count in the header, the label in the footer: nothing to join.
  QList<ControlReporte> encabezado = paginasA();
  // This relies on paginasA giving the label last: takeLast removes it from the header list and
  // leaves the other two controls there.
  const ControlReporte etiquetaSola = encabezado.takeLast();
  auto r = reporte(listado("arpt1Clientes", {campo("fldValor", "cpoValor")}, encabezado, {etiquetaSola}));
  correr(*r);
  // A list holding one empty text means the label was printed once with nothing in it; an empty
  // list would mean it was not printed at all.
  EXPECT_EQ(textos(r->Documento(), QStringLiteral("lbNumeracionPaginas")), QStringList{QString()});
  EXPECT_EQ(EtiquetaPaginas::SeccionDeEtiqueta(*r), QString());
}

TEST_P(EventosComunesDisenos, UnSubreporteDeLaListaSinRegistrosNoDejaNadaEnSuAnfitrion) {
  tabla({QStringLiteral("cpoMonto")}, {QStringLiteral("5"), QStringLiteral("7")});
  ejecutar(QStringLiteral("CREATE TABLE Vacia (cpoForma VARCHAR(20), cpoMonto DECIMAL(19,4))"));
  // Builds a fresh child report over the empty table Vacia. The subtitle goes in the first band
  // and the field in the detail, so the checks can tell a band printed without records from a
  // record printed.
  const auto sub = [&](const char* nombre) {
    DisenoReporte d = listado(nombre, {campo("fldForma", "cpoForma")}, {etiqueta("lblForma", "Forma de pago")});
    d.secciones[0].controles << etiqueta("lblSubtitulo", "Formas de pago");
    auto r = std::make_shared<ReporteGrafico>(std::make_shared<DisenoReporte>(d));
    r->FijarConexion(&dbv);
    r->FijarOrigen(QStringLiteral("SELECT * FROM Vacia"));
    return r;
  };
  ControlReporte sr = control("SR1", TipoControl::SubReport);
  sr.ancho = 6000;
  ControlReporte total = campo("fldTotMonto", "cpoMonto", "0.00");
  total.resumen.funcion = FuncionResumen::Suma;
  // A host of its own: the real hosts plug their controls from the
  // library's subreport slots when they start.
  DisenoReporte host = listado("arptAnfitrionPrueba", {campo("fldMonto", "cpoMonto", "0.00")});
  // The subreport shares the last band with the host's sum, which shows that cancelling the child
  // leaves the rest of the band in place: 5 + 7 still prints "12,00" in both cases.
  host.secciones.last().controles = {sr, total};

  // Listed: cancelled. Not listed: its bands print as any empty report's.
  const struct {
    const char* subreporte;
    bool deja;
  } casos[] = {{"arpt1SUBFormaDePago", false}, {"arpt1SUBVentasPorMarca", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.subreporte);
    auto r = reporte(host);
    // The child is attached by the name of its control, before the host runs.
    ASSERT_TRUE(r->FijarSubreporte(QStringLiteral("SR1"), sub(c.subreporte)));
    correr(*r);
    EXPECT_EQ(!textos(r->Documento(), QStringLiteral("lblSubtitulo")).isEmpty(), c.deja);
    // Vacia has no rows, so the detail field is absent whether or not the child was cancelled; the
    // subtitle alone tells the two cases apart.
    EXPECT_TRUE(textos(r->Documento(), QStringLiteral("fldForma")).isEmpty());
    EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldTotMonto")), QStringList{QStringLiteral("12,00")});
  }
}

TEST_P(EventosComunesDisenos, ElNombreDelProductoEsElTituloDeLaCorrida) {
  tabla({QStringLiteral("cpoValor")}, {QStringLiteral("1")});
  const std::pair<const char*, bool> casos[] = {
      {"arpt1NotaES", true}, {"arpt1MovimientoCaja_01", true}, {"arpt1MovimientoCaja_02", true}, {"arpt1Clientes", false}};
  // The trailing underscore keeps the flag from hiding the function producto, which is called
  // below in the same scope.
  for (const auto& [diseno, producto_] : casos) {
    SCOPED_TRACE(diseno);
    auto r = reporte(listado(diseno, {campo("fldValor", "cpoValor")}));
    // A known caption set beforehand shows whether the run replaced it or left it alone.
    r->Caption = QStringLiteral("antes");
    correr(*r);
    EXPECT_EQ(r->Caption, producto_ ? producto() : QStringLiteral("antes"));
  }
}

// Numbers, a default Monto and text that reads as zero after trimming all count as zero, negative
// zero included. Empty text, a null value, a date and a word do not, and 0.0001 stays nonzero
// however a picture might round it.
TEST(BlanqueoCeros, ElValorDecideNoElTexto) {
  const struct {
    QVariant valor;
    bool cero;
  } casos[] = {
      {QVariant(0), true},
      {QVariant(qint64(0)), true},
      {QVariant(0.0), true},
      {QVariant(-0.0), true},
      {QVariant(QStringLiteral("0")), true},
      {QVariant(QStringLiteral("0.0000")), true},
      {QVariant(QStringLiteral(" 0 ")), true},
      {QVariant::fromValue(Monto()), true},
      {QVariant(0.5), false},
      {QVariant(QStringLiteral("0.0001")), false},
      {QVariant(QStringLiteral("-3")), false},
      {QVariant(QStringLiteral("cero")), false},
      {QVariant(QStringLiteral("")), false},
      {QVariant(), false},
      {QVariant(QDate(2026, 1, 1)), false},
  };
  for (const auto& c : casos) {
    // The type name is added because several cases share the same text: an int 0 and a qint64 0
    // both read "0".
    SCOPED_TRACE(testing::Message() << c.valor.toString().toStdString() << " " << (c.valor.isValid() ? c.valor.metaType().name() : "invalid"));
    EXPECT_EQ(BlanqueoCeros::EsCero(c.valor), c.cero);
  }
}

TEST_P(EventosComunesDisenos, LasCeldasEnCeroSalenVaciasSegunSuValor) {
  // Row one holds 0, 0.5, 0, 0, 0 and row two 2, 0, 10.5, 1, 3, so each column pairs a zero with a
  // value that must survive.
  tabla({QStringLiteral("cpoC01"), QStringLiteral("cpoC02"), QStringLiteral("cpoSumaMontoEfectivo"),
         QStringLiteral("cpoEE"), QStringLiteral("cpoET")},
        {QStringLiteral("0, 0.5, 0, 0, 0"), QStringLiteral("2, 0, 10.5, 1, 3")});
  // Each call runs a new report and returns one text per row. detalle is taken by value, so moving
  // it leaves the caller's list fit for the next call.
  const auto caso = [&](const char* diseno, QList<ControlReporte> detalle, const char* control) {
    auto r = reporte(listado(diseno, std::move(detalle)));
    correr(*r);
    return textos(r->Documento(), QString::fromLatin1(control));
  };
  // The size cells: a zero prints empty; half a unit, which the picture
  // "0" rounds, still prints. A cell named otherwise is found by its column.
  const QList<ControlReporte> tallas = {campo("t1", "cpoC01", "0"), campo("fldC02", "cpoC02", "0.0", 2000)};
  EXPECT_EQ(caso("arpt1InventarioListadoTallas", tallas, "t1"), (QStringList{QString(), QStringLiteral("2")}));
  EXPECT_EQ(caso("arpt1InventarioListadoTallas", tallas, "fldC02"), (QStringList{QStringLiteral("0,5"), QString()}));
  // A cash sum in the currency picture.
  EXPECT_EQ(caso("arpt1CajaResumenJornada", {campo("FMonto1", "cpoSumaMontoEfectivo", "#,##0.00")}, "FMonto1"),
            (QStringList{QString(), QStringLiteral("10,50")}));
  // The stock summary blanks only a zero shown plainly.
  const QList<ControlReporte> kardex = {campo("fc01", "cpoEE"), campo("fc02", "cpoET", "0.00", 2000)};
  // fc01 has no picture, so the exact text for 1 is left open and just has to be non-empty; fc02
  // has the picture "0.00" and keeps its zero as "0,00".
  const QStringList fc01 = caso("arpt1InventarioResumenKardex", kardex, "fc01");
  ASSERT_EQ(fc01.size(), 2);
  EXPECT_EQ(fc01[0], QString());
  EXPECT_FALSE(fc01[1].isEmpty());
  EXPECT_EQ(caso("arpt1InventarioResumenKardex", kardex, "fc02"),
            (QStringList{QStringLiteral("0,00"), QStringLiteral("3,00")}));
  // A design without the adjustment prints its zeros.
  EXPECT_EQ(caso("arpt1Clientes", tallas, "t1"), (QStringList{QStringLiteral("0"), QStringLiteral("2")}));
}

TEST(AjustesCamposDisenos, MargenDelSerialYDocumentoDelMovimiento) {
  const QString m = QStringLiteral("#,##0.00");
  // Expected texts go through the same formatter as the result, so the cases test the subtraction
  // and not the separators or rounding. The literal must parse, as the optional is dereferenced
  // unchecked.
  const auto F = [&](const char* t) { return FormatoValores::formatear(*Monto::leerInvariante(QString::fromLatin1(t)), m); };
  const struct {
    QVariant precio, costo;
    QString esperado;  // null: the bound value stays
  } margenes[] = {
      {QVariant(QStringLiteral("100.0000")), QVariant(QStringLiteral("40")), F("60")},
      {QVariant(10.5), QVariant(3.25), F("7.25")},
      {QVariant(qint64(1500)), QVariant(QStringLiteral("1500.0001")), F("-0.0001")},
      {QVariant(), QVariant(3.25), QString()},
      {QVariant(10.5), QVariant(), QString()},
      {QVariant(QStringLiteral("n/d")), QVariant(3.25), QString()},
  };
  for (const auto& c : margenes) {
    SCOPED_TRACE(c.precio.toString().toStdString() + " - " + c.costo.toString().toStdString());
    const QString r = AjustesCamposDisenos::Margen(c.precio, c.costo, m);
    // Qt compares a null string equal to an empty one, so nullness is checked apart: null is how
    // Margen says that there is nothing to replace the bound value with.
    EXPECT_EQ(r.isNull(), c.esperado.isNull());
    EXPECT_EQ(r, c.esperado);
  }
  const struct {
    QVariant entrada, venta;
    const char* documento;
  } documentos[] = {
      {QVariant(QStringLiteral("C-10")), QVariant(QStringLiteral("F-7")), "C-10"},
      {QVariant(), QVariant(QStringLiteral("F-7")), "F-7"},
      {QVariant(), QVariant(), ""},
      {QVariant(QStringLiteral("")), QVariant(QStringLiteral("F-7")), ""},
  };
  // The choice turns on null, not on emptiness: an empty entrada still wins over "F-7", while a
  // null one gives way to it.
  for (const auto& c : documentos)
    EXPECT_EQ(AjustesCamposDisenos::Documento(c.entrada, c.venta), QString::fromLatin1(c.documento));
}

// Row one gives 150 - 100.5 = 49.5. Row two has no cost, so the control keeps its bound PVPSalida
// and prints 80,00.
TEST_P(EventosComunesDisenos, ElMargenDelSerialSeCalculaEnCadaRenglon) {
  ejecutar(QStringLiteral("CREATE TABLE Filas (n INTEGER, PVPSalida DECIMAL(19,4), CostoSalida DECIMAL(19,4))"));
  ejecutar(QStringLiteral("INSERT INTO Filas VALUES (1, 150, 100.5)"));
  ejecutar(QStringLiteral("INSERT INTO Filas VALUES (2, 80, NULL)"));
  auto r = reporte(listado("arpt1SerialesCategorias", {campo("txtMargen", "PVPSalida", "#,##0.00")}));
  correr(*r);
  // A computed margin is expected in the regional currency picture, not in the one the control
  // carries; the row left alone uses the control's own.
  const QString mascara = AjustesCampos::regionales().sDefaultMascaraMoneda;
  EXPECT_EQ(textos(r->Documento(), QStringLiteral("txtMargen")),
            (QStringList{FormatoValores::formatear(*Monto::leerInvariante(u"49.5"), mascara), QStringLiteral("80,00")}));
}

TEST_P(EventosComunesDisenos, LaDescripcionDeLaCompraSaleSoloSiSeResponde) {
  tabla({QStringLiteral("cpoDescripcionCompra"), QStringLiteral("cpoSubTotal")},
        {QStringLiteral("'Resmas de papel', 10")}, {QStringLiteral("cpoDescripcionCompra")});
  const std::pair<int, bool> casos[] = {{vb::Yes, true}, {vb::No, false}};
  for (const auto& [respuesta, muestra] : casos) {
    SCOPED_TRACE(respuesta);
    // Clearing first makes the count of questions below belong to this case alone, and the reply
    // has to be in place before the run asks for it.
    mensajes->limpiar();
    mensajes->responder(respuesta);
    auto r = reporte(listado("arpt1ListadoCompras",
                             {campo("Field8", "cpoDescripcionCompra"), campo("fldSub", "cpoSubTotal", "0.00", 3000)},
                             {etiqueta("lblcpoDescripcionCompra", "Descripción")}));
    correr(*r);
    ASSERT_EQ(mensajes->preguntas().size(), 1u);
    EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("¿Desea mostrar la decripción de la compra en el reporte?"));
    // With Yes and No as buttons, DefaultButton2 makes No the default answer.
    EXPECT_EQ(mensajes->ultima().estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
    EXPECT_EQ(mensajes->ultima().titulo, producto());
    // On No the control must be missing from the page, not printed empty, and its heading goes
    // with it; the subtotal beside it prints either way.
    EXPECT_EQ(textos(r->Documento(), QStringLiteral("Field8")),
              muestra ? QStringList{QStringLiteral("Resmas de papel")} : QStringList());
    EXPECT_EQ(textos(r->Documento(), QStringLiteral("lblcpoDescripcionCompra")).isEmpty(), !muestra);
    EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldSub")), QStringList{QStringLiteral("10,00")});
  }
}

TEST_P(EventosComunesDisenos, ElDocumentoDelMovimientoEsElDeEntradaOElDeVenta) {
  tabla({QStringLiteral("cpoDOCUMENTOENTRADA"), QStringLiteral("cpoDOCUMENTOVENTA")},
        {QStringLiteral("'C-10', 'F-7'"), QStringLiteral("NULL, 'F-8'"), QStringLiteral("NULL, NULL")},
        {QStringLiteral("cpoDOCUMENTOENTRADA"), QStringLiteral("cpoDOCUMENTOVENTA")});
  // fldDoc is bound to no column, so its text has to come from the two document columns of the
  // record. The third row has both null and still prints the control, with empty text.
  auto r = reporte(listado("arpt1InventarioHistoricoCompraVenta", {campo("fldDoc", "")}));
  correr(*r);
  EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldDoc")),
            (QStringList{QStringLiteral("C-10"), QStringLiteral("F-8"), QString()}));
}

}  // namespace

// Cases written with TEST_P run only once their suite is instantiated with parameters; the plain
// TEST cases above do not depend on this line.
VELMORA_EN_CADA_MOTOR(EventosComunesDisenos);
