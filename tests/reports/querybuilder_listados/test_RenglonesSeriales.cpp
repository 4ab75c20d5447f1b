// The sold lines with serials (59): completed, not annulled sales of the
// report's company with an invoice or credit note in the period, each line
// once (under its sale's first fiscal document) and once per serial,
// grouped or not, by the items filter, the user's fixed warehouses, the
// line discounts and the user's salesperson. On each engine.
#include "PruebaListados.h"
#include "querybuilder/RamaRenglonesSeriales.h"

namespace listados_prueba {
namespace {

// Sale 1 is the plain listed one; sales 2 to 7 each depart from it, and a line's number tells
// which sale it came from (10 to 13 are sale 1, then one line for each of the others). The tests
// script the answers to a chain of questions and compare the rows that come out.
class RenglonesSeriales : public PruebaListados {
 protected:
  void SetUp() override {
    PruebaListados::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Inventarios();
    OtraCompania();
    Vendedor(QStringLiteral("VEN1"));
    Vendedor(QStringLiteral("VEN2"));
    Cliente(QStringLiteral("C1"), 1);
    Item(QStringLiteral("S1"));
    Item(QStringLiteral("N1"));
    sql("INSERT INTO CategoriasRenglones (idCategoria, Descripcion) VALUES ('CAT1', 'GENERAL'), ('CAT2', 'SERVICIO')");
    // Fields left out take their defaults, and the named ones must follow the order in which the
    // struct declares them.
    Venta({.id = 1, .cliente = "C1", .usuario = "VEN1"});
    Venta({.id = 2, .fecha = "2026-03-03 10:00:00"});
    // Sale 3 is annulled, 4 falls in April, 5 is of another company, 6 is another salesperson's
    // and 7 was never completed. Each has an invoice, so the missing document cannot be what
    // leaves them out.
    Venta({.id = 3, .usuario = "VEN1", .anulada = true});
    Venta({.id = 4, .usuario = "VEN1", .fecha = "2026-04-02 10:00:00"});
    Venta({.id = 5, .compania = "OTRA", .usuario = "VEN1", .fecha = "2026-03-05 10:00:00"});
    Venta({.id = 6, .usuario = "VEN2", .fecha = "2026-03-04 10:00:00"});
    Venta({.id = 7, .usuario = "VEN1", .realizada = false});
    // Sale 1 has an invoice and a credit note: its lines print once, under
    // the invoice. Sale 2 has only a delivery note.
    Documento(1, 1, 0, 7, "2026-03-02 00:00:00", "NULL", "NULL", "'A-'");
    // After the document's id and sale come its type (0 invoice, 6 credit note, 1 delivery note)
    // and its number. The number prints after the prefix, padded to five digits: 'A-' and 7 give
    // A-00007.
    Documento(2, 1, 6, 2, "2026-03-02 00:00:00", "NULL", "NULL", "'NC-'");
    Documento(3, 2, 1, 1, "2026-03-03 00:00:00", "NULL", "NULL", "'NE-'");
    Documento(4, 3, 0, 9, "2026-03-02 00:00:00", "NULL", "NULL", "'A-'");
    Documento(5, 4, 0, 10, "2026-04-02 00:00:00", "NULL", "NULL", "'A-'");
    Documento(6, 5, 0, 1, "2026-03-05 00:00:00", "NULL", "NULL", "'A-'");
    Documento(7, 6, 0, 8, "2026-03-04 00:00:00", "NULL", "NULL", "'A-'");
    Documento(8, 7, 0, 11, "2026-03-02 00:00:00", "NULL", "NULL", "'A-'");
    // Two units with two serials make two rows, and each repeats the whole quantity of 2.
    renglon(10, 1, "S1", "2", "DEF", "CAT1");
    renglon(11, 1, "N1", "1", "DEF", "CAT2", "5");
    renglon(12, 1, "N1", "1", "DEF", "CAT1", "0", true);
    renglon(13, 1, "N1", "1", "DEF", "CAT1", "0", false, true);
    renglon(14, 2, "N1", "1", "DEF", "CAT1");
    renglon(15, 3, "N1", "1", "DEF", "CAT1");
    renglon(16, 4, "N1", "1", "DEF", "CAT1");
    renglon(17, 5, "N1", "1", "DEF", "CAT1");
    // The one line in warehouse D2, which tells the warehouse restriction apart from the other
    // conditions.
    renglon(18, 6, "N1", "3", "D2", "CAT1");
    renglon(19, 7, "N1", "1", "DEF", "CAT1");
    sql("INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, idItemCompuesto) VALUES "
        "('DEF', 10, 'SER1', ''), ('DEF', 10, 'SER2', '')");
    // SER2 gets no row here; its line must still print, with a null V01.
    sql("INSERT INTO InfoSeriales (Serial, V01) VALUES ('SER1', 'IMEI-1')");
    // The text the period and items dialogs leave in the description; each case adds its own
    // ending to it.
    filtroDialogo = QStringLiteral("Marzo 2026\r\n(Todos los elementos)");
  }
  // Type 2, inventory DEF and the valid flag are the same for each line. The numbers are turned
  // into text first because the call that fills several markers at once takes strings only.
  void renglon(int id, int venta, const char* item, const char* cant, const char* deposito, const char* categoria,
               const char* descuento = "0", bool anulado = false, bool quitado = false) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, Tipo, idVenta, idItem, Cant, "
                       "idDeposito, CategoriaRenglon, DescuentoTotalNeto, Anulado, Quitado, Valido) VALUES (%1, 'DEF', "
                       "2, %2, '%3', %4, '%5', '%6', %7, %8, %9, 1)")
            .arg(QString::number(id), QString::number(venta), QLatin1String(item), QLatin1String(cant),
                 QLatin1String(deposito), QLatin1String(categoria), QLatin1String(descuento),
                 QLatin1String(anulado ? "1" : "0"), QLatin1String(quitado ? "1" : "0")));
  }
  RamaRenglonesSeriales rama;
  QString filtroDialogo;
  // The expected rows below hold their fields in this order.
  const QStringList columnas{"cpoRENGLON",          "cpoDOCUMENTO",     "cpoCODIGOITEM",     "cpoCANT",
                             "cpoSERIAL",           "cpoV01",           "cpoVENDEDOR",       "cpoCATEGORIARENGLON",
                             "cpoNOMBRECATEGORIARENGLON", "cpoCODIGOCLIENTE", "cpoNOMBRECLIENTE", "cpoDESCRIPCIONITEM",
                             "cpoFECHA"};
};

const QString l10a = "10|A-00007|S1|2|SER1|IMEI-1|VEN1|CAT1|GENERAL|C1|CLIENTE C1|ARTICULO S1|2026-03-02 10:00";
const QString l10b = "10|A-00007|S1|2|SER2|NULL|VEN1|CAT1|GENERAL|C1|CLIENTE C1|ARTICULO S1|2026-03-02 10:00";
const QString l11 = "11|A-00007|N1|1|NULL|NULL|VEN1|CAT2|SERVICIO|C1|CLIENTE C1|ARTICULO N1|2026-03-02 10:00";
// Sale 5 names no client, so the default one prints. The line appears just when the scope is
// empty.
const QString l17 = "17|A-00001|N1|1|NULL|NULL|VEN1|CAT1|GENERAL|DEF|CONSUMIDOR FINAL|ARTICULO N1|2026-03-05 10:00";
// The time is the sale's, 10:00; its invoice is stored at 00:00.
const QString l18 = "18|A-00008|N1|3|NULL|NULL|VEN2|CAT1|GENERAL|DEF|CONSUMIDOR FINAL|ARTICULO N1|2026-03-04 10:00";

// Grouped, the rows go by salesperson and then category: VEN1's 10 and 17 (CAT1), 11 (CAT2), then
// VEN2's 18. Not grouped, the category leads, so 18 moves ahead of 11.
TEST_P(RenglonesSeriales, LosRenglonesVendidosConSusSeriales) {
  const struct {
    const char* que;
    std::deque<qint32> respuestas;  // grouping, then discounts when asked
    bool sinAlcance = false;
    const char* vendedor = "";
    bool depositoFijo = false;
    bool libre = true;
    QStringList valores = QStringList(9);
    QStringList filas;
    const char* descripcion = "";
    int preguntas = 2;
  } casos[] = {
      {"grouped by salesperson", {1, 1}, false, "", false, true, QStringList(9), {l10a, l10b, l11, l18}},
      {"not grouped", {2, 1}, false, "", false, true, QStringList(9), {l10a, l10b, l18, l11}},
      {"lines with a discount", {1, 2}, false, "", false, true, QStringList(9), {l11},
       "\r\nSolo Items con descuento por renglones"},
      {"every company", {1, 1}, true, "", false, true, QStringList(9), {l10a, l10b, l17, l11, l18}},
      {"a user bound to a warehouse", {1, 1}, false, "", true, true, QStringList(9), {l10a, l10b, l11},
       "\r\nDepósitos restringidos al usuario PRUEBA"},
      // The salesperson's own sales; no discount question, no warehouse.
      {"a user with a salesperson", {1}, false, "VEN2", true, true, QStringList(9), {l18}, "", 1},
      {"an item range", {1, 1}, false, "", false, false, QStringList{"", "S1", "", "", "DEF", "", "", "", "DEF"},
       {l10a, l10b}},
      {"a department", {2, 1}, false, "", false, false, QStringList{"", "", "", "", "", "DEF", "", "", ""},
       {l10a, l10b, l18, l11}},
      {"a value that reads as a condition", {1, 1}, false, "", false, false,
       QStringList{"", "", "", "", "DEF' OR '1'='1", "", "", "", ""}, {}},
      // A free report ignores whatever the lists hold.
      {"a free report", {1, 1}, false, "", false, true, QStringList{"", "ZZZ", "", "", "", "", "", "", ""},
       {l10a, l10b, l11, l18}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    OpcionesListados::Limpiar();
    OpcionesListados::respuestas = c.respuestas;
    app.vendedor = QString::fromLatin1(c.vendedor);
    // The table outlives a case, so a restriction left by the one before would narrow this one.
    sql("DELETE FROM UsuariosDepositos");
    if (c.depositoFijo)
      sql("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('PRUEBA', 'DEF', 'DEF')");
    dialogos.libre = c.libre;
    // Read by position: 1 and 2 are the item range, 4 the brand, 5 the department and 8 the class.
    // S1 at position 1 is the lower end, which leaves N1 out. The values count only when the
    // report is not free.
    dialogos.valores = c.valores;
    auto ctx = Contexto(59, 0, c.sinAlcance);
    ASSERT_TRUE(Admite(rama, *ctx));
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    // Read as UTF-8 because one of the endings has an accented letter, which Latin-1 would turn
    // into two characters.
    EXPECT_EQ(ctx->DescripcionFiltro, filtroDialogo + QString::fromUtf8(c.descripcion));
    // Fatal, since the questions are then read by index; the second exists only when the user has
    // no salesperson.
    ASSERT_EQ(OpcionesListados::preguntas.size(), c.preguntas);
    EXPECT_EQ(OpcionesListados::preguntas[0].titulo, QStringLiteral("¿Cómo desea agrupar los datos?"));
    EXPECT_EQ(OpcionesListados::preguntas[0].opciones, (QStringList{"Agrupar por Vendedor", "Sin Agrupar"}));
    if (c.preguntas > 1) {
      EXPECT_EQ(OpcionesListados::preguntas[1].titulo, QStringLiteral("Discriminar descuentos"));
      EXPECT_EQ(OpcionesListados::preguntas[1].opciones,
                (QStringList{"Todos los artículos vendidos", "Solo artículos con descuentos por renglon"}));
    }
    // Only the range, brand, department and class are offered.
    EXPECT_EQ(dialogos.listasVistas, (QList<bool>{false, true, true, false, true, true, false, false, true}));
    // None of the dialog's four check boxes is offered for this report.
    EXPECT_EQ(dialogos.casillasVistas, (QList<bool>{false, false, false, false}));
    // No question in text mode: the bar codes are a design's.
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
  // The period is matched against the date the sale was validated, not the date of its fiscal
  // document.
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("Ventas.FechaValidacion"));
  EXPECT_EQ(dialogos.posiciones.value(0), 0);
}

TEST_P(RenglonesSeriales, UnaPreguntaDeclinadaNoPreparaNada) {
  const struct {
    const char* que;
    // 0 cancels the question it answers. The middle cases script just the grouping answer, because
    // the run must end at the period or the items dialog without reaching the discounts.
    std::deque<qint32> respuestas;
    bool periodo;
    bool items;
  } casos[] = {
      {"grouping cancelled", {0}, true, true},
      {"period declined", {1}, false, true},
      {"items declined", {1}, true, false},
      {"discounts cancelled", {1, 0}, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    OpcionesListados::Limpiar();
    OpcionesListados::respuestas = c.respuestas;
    dialogos.aceptarPeriodo = c.periodo;
    dialogos.aceptarItems = c.items;
    auto ctx = Contexto(59);
    EXPECT_FALSE(rama.Preparar(Reportes(), *ctx));
    // No query may be left behind, even when the refusal comes at the last question, after the
    // period and items were accepted.
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_TRUE(ctx->Motivo.isEmpty());
  }
}

TEST_P(RenglonesSeriales, ElDisenoSinGruposYConCodigosDeBarra) {
  // Grouping and bar codes are independent answers: ungrouped is tried with both, so a check that
  // passes by following the wrong answer would show.
  const struct {
    qint32 agrupar;
    int barras;
    bool grupoVisible;
    const char* campoGrupo;
    bool seriesVisibles;
  } casos[] = {{1, vb::No, true, "cpoVENDEDOR", true}, {2, vb::Yes, false, "", false}, {2, vb::No, false, "", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.agrupar) + " " + std::to_string(c.barras));
    OpcionesListados::Limpiar();
    // The second answer, 1, takes all the items sold, so discounts play no part here.
    OpcionesListados::respuestas = {c.agrupar, 1};
    mensajes.limpiar();
    // Unlike the option lists, this question goes through the message box, so its answer is
    // scripted separately.
    mensajes.responder(c.barras);
    auto d = DisenoPrueba({{"GroupHeader1", TipoSeccion::GroupHeader, "cpoVENDEDOR", {}},
                           {"Detail", TipoSeccion::Detail, nullptr, {"fv01", "fv02", "Barcode1"}},
                           {"GroupFooter1", TipoSeccion::GroupFooter, nullptr, {}}});
    auto ctx = Contexto(59, 1);
    ctx->Diseno = d.get();
    ASSERT_TRUE(rama.Preparar(Reportes(), *ctx));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Desea mostrar los códigos de barra?"));
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Código de Barras"));
    // The second button is the default, so pressing Enter answers No and keeps the serials as
    // text.
    EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
    EXPECT_EQ(d->Propiedad(QStringLiteral("GroupHeader1"), QStringLiteral("Visible")).toBool(), c.grupoVisible);
    EXPECT_EQ(d->Propiedad(QStringLiteral("GroupFooter1"), QStringLiteral("Visible")).toBool(), c.grupoVisible);
    // Without grouping the header loses its field as well as being hidden.
    EXPECT_EQ(d->Propiedad(QStringLiteral("GroupHeader1"), QStringLiteral("DataField")).toString(),
              QString::fromLatin1(c.campoGrupo));
    EXPECT_EQ(d->Propiedad(QStringLiteral("fv01"), QStringLiteral("Visible")).toBool(), c.seriesVisibles);
    EXPECT_EQ(d->Propiedad(QStringLiteral("fv02"), QStringLiteral("Visible")).toBool(), c.seriesVisibles);
    // The bar code and the two text fields replace each other: one or the other shows, never both.
    EXPECT_EQ(d->Propiedad(QStringLiteral("Barcode1"), QStringLiteral("Visible")).toBool(), !c.seriesVisibles);
  }
  // A design without those sections and controls is left as it is.
  OpcionesListados::Limpiar();
  // No grouping and Yes to bar codes are the answers that change the most in a design, and this
  // one has none of the sections or controls concerned; the run must still be prepared.
  OpcionesListados::respuestas = {2, 1};
  mensajes.responder(vb::Yes);
  auto vacio = DisenoPrueba({{"Detail", TipoSeccion::Detail, nullptr, {"txtOtro"}}});
  auto ctx = Contexto(59, 1);
  ctx->Diseno = vacio.get();
  EXPECT_TRUE(rama.Preparar(Reportes(), *ctx));
}

VELMORA_EN_CADA_MOTOR(RenglonesSeriales);

}  // namespace
}  // namespace listados_prueba
