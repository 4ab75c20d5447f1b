// The price list by tag (117): one row per tag of an item and priced unit
// of the chosen list, in the scope's inventory, with the price plus the
// default tax at its exact rate (an exempt price the same in both
// columns), the tag's own description after the item's when it has one.
// On each engine.
#include "PruebaSeriales.h"
#include "builders/RamaListaPreciosTag.h"

namespace seriales_prueba {
namespace {

using R = RamaListaPreciosTag;

// The tests steer the report through app: elemento is the scripted answer to the list question,
// tasa the default tax, and pedidosElemento records the questions asked. The seeded prices differ
// by inventory, list and unit, so a row from the wrong one shows by its amount.
class ListaPreciosTag : public PruebaSeriales {
 protected:
  void SetUp() override {
    PruebaSeriales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Inventarios();
    sql("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('CAJA', 'CAJA', 'CAJA', "
        "'Cja.')");
    for (const char* i : {"P", "Q", "S"}) Item(QLatin1String(i));
    sql("UPDATE ItemsUnidades SET MultiploVenta = 6, AbreviaturaPrincipal = 'Und.' WHERE idItem = 'P'");
    // Must follow the UPDATE, which touches every unit of P: in the other order the box would read
    // Und. and 6 instead of Cja. and NULL.
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, AbreviaturaPrincipal) VALUES ('P', 'CAJA', 0, "
        "'Cja.')");
    for (const char* t : {"T1", "T2"}) sql(QStringLiteral("INSERT INTO Tags (Tag) VALUES ('%1')").arg(QLatin1String(t)));
    // P carries both tags (T1 with a description of its own), Q one; S
    // none.
    sql("INSERT INTO Items_Tags (idItem, Tag, Descripcion) VALUES ('P', 'T1', 'ROJO'), ('P', 'T2', NULL), ('Q', "
        "'T1', NULL)");
    sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('L1', 'UNO'), ('L''2', 'DOS')");
    // The box of P has no price in L1: no row.
    precio("DEF", "L1", "P", "DEF", "100", 0);
    precio("DEF", "L1", "Q", "DEF", "40", 1);
    // S has a price but no tag, so it must not appear in any case.
    precio("DEF", "L1", "S", "DEF", "10", 0);
    // Only a run without a scope may show this price, since it belongs to another inventory.
    precio("INV2", "L1", "P", "DEF", "999", 0);
    precio("DEF", "L'2", "P", "DEF", "200", 0);
    precio("DEF", "L'2", "P", "CAJA", "1000", 0);
    // 7.5 %: a factor rounded to cents would make 100 into 108.
    app.tasa = TasaImpuesto::desdeCienMillonesimas(7500000);
  }
  // The values are bound, so L'2 is passed as it is, while the INSERT of the lists has to double
  // its quote. The ASSERTs need a void function and leave only this one; the caller goes on after
  // a failure.
  void precio(const char* inv, const char* lista, const char* item, const char* unidad, const char* valor,
              int exento) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio, Exento) VALUES "
                                         "(?, ?, ?, ?, ?, ?)")));
    // The placeholders are positional, so this list must keep the column order of the INSERT.
    for (const QVariant& v : QVariantList{QLatin1String(inv), QString::fromUtf8(lista), QLatin1String(item),
                                          QLatin1String(unidad), QLatin1String(valor), exento})
      q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  const QStringList columnas{"cpoTAG",      "cpoCODIGO", "cpoDescripcion",         "cpoPrecio",          "cpoMasImpuesto",
                             "cpoEtiquetaMasImpuesto", "cpoABREV",  "cpoUnidadesEmpaque", "cpoMarca", "cpoDepartamento"};
};

// With the 7.5 % rate, P gives 100 x 1.075 = 107.5 and, in the other inventory, 999 x 1.075 =
// 1073.925, kept to the third decimal. Q is exempt and stays at 40. Rows go by tag and then item,
// so P appears under T1 and again under T2.
TEST_P(ListaPreciosTag, LosPreciosDeLaListaPorTagConElImpuestoExacto) {
  const QString p1 = QStringLiteral("T1|P|ARTICULO P ROJO|100|107.5|Mas IVA|Und.|6|DEF|DEF");
  const QString q1 = QStringLiteral("T1|Q|ARTICULO Q|40|40|Mas IVA|NULL|NULL|DEF|DEF");
  const QString p2 = QStringLiteral("T2|P|ARTICULO P|100|107.5|Mas IVA|Und.|6|DEF|DEF");
  const struct {
    const char* nombre;
    QString lista;
    bool sinAlcance;
    bool conImpuesto;
    QStringList filas;
  } casos[] = {
      {"lista L1", "L1", false, true, {p1, q1, p2}},
      // Every inventory's prices when the scope names none.
      {"sin alcance",
       "L1",
       true,
       true,
       {p1, QStringLiteral("T1|P|ARTICULO P ROJO|999|1073.925|Mas IVA|Und.|6|DEF|DEF"), q1, p2,
        QStringLiteral("T2|P|ARTICULO P|999|1073.925|Mas IVA|Und.|6|DEF|DEF")}},
      // A code with a quote is a code like any other.
      {"lista con comilla",
       QStringLiteral("L'2"),
       false,
       true,
       {QStringLiteral("T1|P|ARTICULO P ROJO|1000|1075|Mas IVA|Cja.|NULL|DEF|DEF"),
        QStringLiteral("T1|P|ARTICULO P ROJO|200|215|Mas IVA|Und.|6|DEF|DEF"),
        QStringLiteral("T2|P|ARTICULO P|1000|1075|Mas IVA|Cja.|NULL|DEF|DEF"),
        QStringLiteral("T2|P|ARTICULO P|200|215|Mas IVA|Und.|6|DEF|DEF")}},
      {"lista con SQL", QStringLiteral("L1' OR '1'='1"), false, true, {}},
      // No default tax: the plain price in both columns.
      {"sin impuesto",
       "L1",
       false,
       false,
       {QStringLiteral("T1|P|ARTICULO P ROJO|100|100|Mas |Und.|6|DEF|DEF"),
        QStringLiteral("T1|Q|ARTICULO Q|40|40|Mas |NULL|NULL|DEF|DEF"),
        QStringLiteral("T2|P|ARTICULO P|100|100|Mas |Und.|6|DEF|DEF")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    app.elemento = c.lista;
    // Cleared for each case, so that the count of one below means one question per run.
    app.pedidosElemento.clear();
    // An empty tasa stands for no default tax. The end of the loop body sets the rate again, so
    // the position of this case in the table does not matter.
    if (!c.conImpuesto) app.tasa.reset();
    auto ctx = Contexto(R::kListaPreciosTag, 0, c.sinAlcance);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
    // The description carries the code as chosen, not the list's own Descripcion (L1, not UNO).
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Lista de Precios: ") + c.lista);
    ASSERT_EQ(app.pedidosElemento.size(), 1);
    // The request is recorded as field, query and title joined by bars. Only its start and end are
    // compared, which leaves out the value that follows Virtual.
    EXPECT_TRUE(app.pedidosElemento.first().startsWith(
        QStringLiteral("idLista|SELECT idLista FROM ListaDePrecios WHERE Virtual = ")))
        << app.pedidosElemento.first().toStdString();
    EXPECT_TRUE(app.pedidosElemento.first().endsWith(QStringLiteral("|Lista de Precios")));
    app.tasa = TasaImpuesto::desdeCienMillonesimas(7500000);
  }
}

// Both refusals leave no SQL, but they differ in Motivo: empty when the user chose no list, filled
// when the run is unattended.
TEST_P(ListaPreciosTag, SinElegirListaNoSePreparaNada) {
  app.elemento.reset();
  auto diseno = Diseno(columnas);
  auto ctx = Contexto(R::kListaPreciosTag, 1);
  ctx->Diseno = diseno.get();
  EXPECT_FALSE(Construir(*ctx));
  EXPECT_TRUE(ctx->SQL.isEmpty());
  EXPECT_TRUE(ctx->Motivo.isEmpty());
  EXPECT_FALSE(ctx->DatosEnlazados);
  // An unattended run cannot choose the list: it says so.
  app.elemento = QStringLiteral("L1");
  // A list is available to choose by now, so the refusal can come only from Expreso.
  auto expreso = Contexto(R::kListaPreciosTag, 1);
  expreso->Expreso = true;
  EXPECT_FALSE(Construir(*expreso));
  EXPECT_FALSE(expreso->Motivo.isEmpty());
  EXPECT_TRUE(expreso->SQL.isEmpty());
}

TEST_P(ListaPreciosTag, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  app.elemento = QStringLiteral("L1");
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    // Declared before the context, and so destroyed after it, because the context is given only
    // the bare pointer.
    auto diseno = Diseno({"cpoTAG", "cpoCODIGO"});
    auto ctx = Contexto(R::kListaPreciosTag, modo);
    ctx->Diseno = diseno.get();
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_FALSE(ctx->SQL.isEmpty());
    EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
    if (modo != 1) continue;
    QString error;
    ASSERT_TRUE(diseno->Ejecutar(error)) << error.toStdString();
    // P prints twice, once under T1 and once under T2, with Q between them.
    EXPECT_EQ(Impreso(*diseno, QStringLiteral("cpoCODIGO")), (QStringList{"P", "Q", "P"}));
  }
}

TEST_P(ListaPreciosTag, NadaQueElProgramaEnvieYNingunaPreguntaConUnaTransaccionAbierta) {
  // The list comes from the question and the rate from app, so neither is accepted as a parameter.
  EsperarRechazados(marco, R::kListaPreciosTag,
                    {{"lista", [](ParametrosReporte& p) { p.Codigo("idLista", "L1"); }},
                     {"tasa", [](ParametrosReporte& p) { p.Entero("Tasa", 16); }}});
  app.elemento = QStringLiteral("L1");
  // Starts true so that the check below also fails if the transaction body never runs.
  bool preparado = true;
  QString motivo;
  db_.EjecutarTransaccion(
      [&] {
        auto ctx = Contexto(R::kListaPreciosTag);
        preparado = Construir(*ctx);
        // Copied out because the context ends with the lambda.
        motivo = ctx->Motivo;
        return false;
      },
      1);
  EXPECT_FALSE(preparado);
  EXPECT_FALSE(motivo.isEmpty());
  // The refusal must come before the question, so that no dialog waits on the user while the
  // transaction is open.
  EXPECT_TRUE(app.pedidosElemento.isEmpty());
}

VELMORA_EN_CADA_MOTOR(ListaPreciosTag);

}  // namespace
}  // namespace seriales_prueba
