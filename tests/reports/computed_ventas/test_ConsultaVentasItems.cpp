// The texts of the sales items table: the item restriction, the sales and
// warehouse conditions, the sort fragment, the descriptor lines, the
// summing query's shape and the switches each listing passes.
#include <gtest/gtest.h>

#include "clsSQLSyntaxEngine.h"
#include "computed/ConsultaVentasItems.h"
#include "computed/PeticionVentasItems.h"
#include "dialogs/FiltroItems.h"

namespace {

using Tipo = ConsultaVentasItems::TipoVentas;

// Builds an answer list of full length, one slot per list of the dialog. Slots that no pair names
// stay null, which stands for no choice. The order and stock slots start with the values "0" and
// "(Todas)", so every case that uses this helper also shows that those two add no item condition.
// Pairs are written by position, so the order in which a case names them has no effect on the
// list.
QStringList valores(std::initializer_list<std::pair<int, const char*>> v) {
  QStringList l(FiltroItems::kNumeroListas);
  l[FiltroItems::kOrdenar] = QStringLiteral("0");
  l[FiltroItems::kExistencia] = QStringLiteral("(Todas)");
  for (const auto& [posicion, texto] : v) l[posicion] = QString::fromUtf8(texto);
  return l;
}

TEST(ConsultaVentasItems, TheItemRestrictionTakesEachChosenValueInItsOrder) {
  const clsSQLSyntaxEngine s(esSQL_SQLite);
  // The opening of the subquery is expected only when at least one condition applies; with none
  // the whole text is empty, not a SELECT with a bare WHERE.
  const QString base = QStringLiteral("SELECT I.idItem FROM Items AS I WHERE ");
  struct Caso {
    const char* nombre;
    bool libre;
    QStringList valores;
    QString esperado;
  };
  // The first case gives a brand and still expects nothing, because the flag for a free report
  // switches the item values off. The case with all the values names them from last to first, yet
  // the text runs department, class, brand, lower bound, upper bound, supplier. In the quote case
  // both quotes of O'B') OR (1=1 are doubled, so the parenthesis and the OR remain part of the
  // brand's text.
  const Caso casos[] = {
      {"nothing restricts", true, valores({{FiltroItems::kMarca, "M1"}}), QString()},
      {"no value given", false, valores({}), QString()},
      {"order, stock and warehouse are not item conditions", false, valores({{FiltroItems::kDeposito, "D1"}}),
       QString()},
      {"department", false, valores({{FiltroItems::kDepartamento, "D1"}}),
       base + QStringLiteral("(I.idDepartamento='D1')")},
      {"class", false, valores({{FiltroItems::kClase, "K1"}}),
       base + QStringLiteral("(I.idDepartamento IN ( SELECT idDepartamento FROM Departamentos WHERE "
                             "ClaseDepartamento = 'K1'))")},
      {"brand", false, valores({{FiltroItems::kMarca, "M1"}}), base + QStringLiteral("(I.idMarca='M1')")},
      {"range", false, valores({{FiltroItems::kDesde, "A"}, {FiltroItems::kHasta, "B"}}),
       base + QStringLiteral("(I.idItem >='A') AND (I.idItem <='B')")},
      {"supplier", false, valores({{FiltroItems::kProveedor, "P1"}}),
       base + QStringLiteral("(I.idItem IN (SELECT idItem FROM ProveedoresItem WHERE idProveedor = 'P1'))")},
      {"all in the fixed order", false,
       valores({{FiltroItems::kProveedor, "P1"},
                {FiltroItems::kHasta, "B"},
                {FiltroItems::kDesde, "A"},
                {FiltroItems::kMarca, "M1"},
                {FiltroItems::kClase, "K1"},
                {FiltroItems::kDepartamento, "D1"}}),
       base + QStringLiteral("(I.idDepartamento='D1') AND (I.idDepartamento IN ( SELECT idDepartamento FROM "
                             "Departamentos WHERE ClaseDepartamento = 'K1')) AND (I.idMarca='M1') AND "
                             "(I.idItem >='A') AND (I.idItem <='B') AND (I.idItem IN (SELECT idItem FROM "
                             "ProveedoresItem WHERE idProveedor = 'P1'))")},
      {"a quote stays inside its literal", false, valores({{FiltroItems::kMarca, "O'B') OR (1=1"}}),
       base + QStringLiteral("(I.idMarca='O''B'') OR (1=1')")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(ConsultaVentasItems::CondicionItems(s, c.libre, c.valores), c.esperado);
  }
  // A short list (a dialog that answered fewer values) restricts by what it has.
  EXPECT_EQ(ConsultaVentasItems::CondicionItems(s, false, {QString(), QStringLiteral("A")}),
            base + QStringLiteral("(I.idItem >='A')"));
}

// Choice 1 sorts by quantity downwards and 2 upwards; the other values tried (0, 3 and 4) hand
// back the given fragment untouched. A grouped report has to sort by the sum, as a single row's
// quantity has no meaning once rows are merged. Each fragment ends in a comma and a space, so it
// can only stand before a further sort key.
TEST(ConsultaVentasItems, TheSortFragmentFollowsTheChoiceAndTheReportsGrouping) {
  const QString dado = QStringLiteral("Otro.Campo, ");
  struct Caso {
    qint32 ordenar;
    bool agrupado;
    QString esperado;
  };
  const Caso casos[] = {
      {1, false, QStringLiteral("RptTemporal_CantidadItems.Cant DESC, ")},
      {1, true, QStringLiteral("Sum(RptTemporal_CantidadItems.Cant) DESC, ")},
      {2, false, QStringLiteral("RptTemporal_CantidadItems.Cant ASC, ")},
      {2, true, QStringLiteral("Sum(RptTemporal_CantidadItems.Cant) ASC, ")},
      {3, false, dado},
      {3, true, dado},
      {0, false, dado},
      {4, true, dado},
  };
  for (const Caso& c : casos) {
    // The trace number packs both inputs: choice 2 with grouping shows as 21, choice 3 without it
    // as 30.
    SCOPED_TRACE(c.ordenar * 10 + c.agrupado);
    EXPECT_EQ(ConsultaVentasItems::Orden(c.ordenar, c.agrupado, dado), c.esperado);
  }
  // QString compares null and empty as equal, so this accepts either as the answer when there is
  // no fragment to fall back on.
  EXPECT_EQ(ConsultaVentasItems::Orden(3, false, QString()), QString());
}

TEST(ConsultaVentasItems, SalesConditionsJoinOnlyWhatApplies) {
  // Both dialects are run because they write a back-slash in a literal differently. The expected
  // codes with special characters are therefore built with Strg of the same engine instead of
  // being spelled out.
  for (const enumSintaxisSQL d : {esSQL_SQLite, esSQL_MySQL}) {
    const clsSQLSyntaxEngine s(d);
    SCOPED_TRACE(d);
    // One object serves the whole pass and its settings add up: first the defaults, then only the
    // kind of sales, then everything at once.
    ConsultaVentasItems c;
    EXPECT_EQ(c.CondicionVentas(s), QString());  // every valid sale of every company

    c.Tipo = Tipo::SinFacturar;
    // The kind of sales alone must give a condition with no leading AND, since nothing stands
    // before it. The subquery is tied to the outer sale by idVenta, so a sale qualifies when no
    // document of type 0 or 6 points to it.
    EXPECT_EQ(c.CondicionVentas(s),
              QStringLiteral(" NOT EXISTS (SELECT D.idVenta FROM Documentos D WHERE D.idVenta = Ventas.idVenta AND "
                             "( D.Tipo = 0 OR D.Tipo = 6 )) "));

    c.Tipo = Tipo::Facturadas;
    // The fragment brings its own leading AND and uses the alias D, which exists only inside the
    // documents' subquery. Placed outside the parentheses of EXISTS it would name an unknown
    // table.
    c.CondicionFiscal = QStringLiteral(" AND (D.SerialImpresoraFiscal IS NULL) ");
    c.Alcance.CompaniaCodigo = QStringLiteral("EMP");
    c.Alcance.CompaniaInventario = QStringLiteral("INV1");
    c.Vendedor = QStringLiteral("V'1");
    c.Ambiente = QStringLiteral("TERRAZA");
    c.Cliente = QStringLiteral("C\\1");
    const QString v = c.CondicionVentas(s);
    EXPECT_TRUE(v.startsWith(QStringLiteral(" (Ventas.idCompania = ") + s.Strg(QStringLiteral("EMP"))))
        << v.toStdString();
    EXPECT_TRUE(v.contains(QStringLiteral("Ventas.Inv = ") + s.Strg(QStringLiteral("INV1")))) << v.toStdString();
    // The fiscal printers are tested inside the documents' own test.
    EXPECT_TRUE(
        v.contains(QStringLiteral(" AND  EXISTS (SELECT D.idVenta FROM Documentos D WHERE D.idVenta = "
                                  "Ventas.idVenta AND ( D.Tipo = 0 OR D.Tipo = 6 ) AND "
                                  "(D.SerialImpresoraFiscal IS NULL) ) ")))
        << v.toStdString();
    // Seller, area and customer close the text in this order. The seller test reads the line's own
    // seller and falls back to the sale's user when the line has none. The double spaces come from
    // joining with an AND between fragments that carry their own spaces, and the comparison is
    // exact about them.
    EXPECT_TRUE(v.endsWith(QStringLiteral(" AND  COALESCE(MI.idVendedor, Ventas.idUsuario) = ") + s.Strg(QStringLiteral("V'1")) +
                           QStringLiteral("  AND  Ventas.Ambiente = 'TERRAZA'  AND  Ventas.idCliente = ") +
                           s.Strg(QStringLiteral("C\\1")) + QStringLiteral(" ")))
        << v.toStdString();
  }
}

TEST(ConsultaVentasItems, AUserBoundToWarehousesKeepsThemWhenTheListingNamesOne) {
  const clsSQLSyntaxEngine s(esSQL_SQLite);
  // The user's restriction holds an OR, so it needs its own parentheses: AND binds tighter, and
  // without them the chosen warehouse would narrow only 'B' and leave 'A' whole.
  const QString usuario = QStringLiteral(" (MI.idDeposito='A' OR MI.idDeposito='B') ");
  struct Caso {
    const char* nombre;
    QString restriccion;
    const char* deposito;
    bool grupo;
    QString esperado;
  };
  const Caso casos[] = {
      {"neither", QString(), "", false, QString()},
      {"the user's only", usuario, "", false, usuario},
      {"the chosen only", QString(), "B", false, QStringLiteral(" (MI.idDeposito = 'B') ")},
      {"both apply", usuario, "B", false, usuario + QStringLiteral(" AND  (MI.idDeposito = 'B') ")},
      {"a group", usuario, "G1", true,
       usuario + QStringLiteral(" AND  (MI.idDeposito IN ( SELECT idDeposito FROM GruposDepositos_Depositos WHERE "
                                "idGrupo = 'G1' ) )")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ConsultaVentasItems q;
    q.RestriccionUsuario = c.restriccion;
    q.ValoresListas = valores({{FiltroItems::kDeposito, c.deposito}});
    // The same slot carries either a warehouse or a group code, and this switch decides how it is
    // read: G1 becomes a subquery over the group's members instead of a direct comparison.
    q.EsGrupo = c.grupo;
    EXPECT_EQ(q.Deposito(), QString::fromLatin1(c.deposito));
    EXPECT_EQ(q.CondicionDepositos(s), c.esperado);
  }
}

// Lines are joined with CR LF and none follows the last one. The order is title, area, customer,
// item text, warehouses, and a choice that is empty leaves no blank line behind.
TEST(ConsultaVentasItems, TheDescriptorGetsOneLinePerChoice) {
  ConsultaVentasItems c;
  // With the flag false the item text "x" is dropped, and the title stands alone.
  EXPECT_EQ(c.Descriptor(QStringLiteral("Todas las ventas válidas"), false, QStringLiteral("x"), {}),
            QStringLiteral("Todas las ventas válidas"));
  EXPECT_EQ(c.Descriptor(QStringLiteral("T"), true, QStringLiteral("(Todos los elementos)"), {}),
            QStringLiteral("T\r\n(Todos los elementos)"));
  c.Ambiente = QStringLiteral("TERRAZA");
  c.Cliente = QStringLiteral("C1");
  EXPECT_EQ(c.Descriptor(QStringLiteral("T"), true, QStringLiteral("Marca: M1. "),
                         QStringLiteral("Depósitos restringidos al usuario ANA")),
            QStringLiteral("T\r\nAmbiente: TERRAZA\r\nCliente: C1\r\nMarca: M1. \r\nDepósitos restringidos al usuario "
                           "ANA"));
}

TEST(ConsultaVentasItems, TheSummingQueryGroupsAsAskedAndNeverJoinsAnEmptyCondition) {
  for (const enumSintaxisSQL d : {esSQL_SQLite, esSQL_MySQL}) {
    const clsSQLSyntaxEngine s(d);
    SCOPED_TRACE(d);
    ConsultaVentasItems c;
    // The same date at both ends must still cover the whole day. The upper bound is therefore the
    // midnight after it, tested with "less than": from 10 May 0:00 up to, but not including, 11
    // May 0:00.
    c.Desde = QDate(2026, 5, 10);
    c.Hasta = QDate(2026, 5, 10);
    QString sql = c.SQL(s);
    EXPECT_TRUE(
        sql.contains(QStringLiteral("Ventas.FechaValidacion >= ") + s.Fecha(QDateTime(QDate(2026, 5, 10), {}))));
    EXPECT_TRUE(sql.contains(QStringLiteral("Ventas.FechaValidacion < ") + s.Fecha(QDateTime(QDate(2026, 5, 11), {}))));
    // When sellers are not grouped the column is still there, filled with a constant, so the
    // result keeps its seller column either way.
    EXPECT_TRUE(sql.contains(QStringLiteral("'DEF' AS cpovUSUARIO")));
    EXPECT_FALSE(sql.contains(QStringLiteral("cRenglon")));
    EXPECT_TRUE(sql.contains(QStringLiteral("SUM( MIP.C36) as SC36, ")));
    EXPECT_TRUE(sql.trimmed().endsWith(QStringLiteral("MI.PrecioUnitario, MIP.idPatron"))) << sql.toStdString();
    // A default object has no sales or warehouse condition, which is where joining an empty text
    // would leave two ANDs in a row.
    EXPECT_FALSE(sql.contains(QStringLiteral("AND  AND")));
    EXPECT_FALSE(sql.contains(QStringLiteral("Documentos")));

    c.AgruparVendedor = true;
    c.AgruparCategoria = true;
    c.Tipo = Tipo::SinFacturar;
    sql = c.SQL(s);
    EXPECT_TRUE(sql.contains(QStringLiteral("COALESCE(MI.idVendedor, Ventas.idUsuario) AS cpovUSUARIO")));
    EXPECT_TRUE(sql.contains(QStringLiteral("MI.CategoriaRenglon as cRenglon")));
    // The grouping must repeat the seller expression of the select list, with the optional keys
    // after the fixed ones: seller first, category last.
    EXPECT_TRUE(sql.trimmed().endsWith(QStringLiteral("MIP.idPatron , COALESCE(MI.idVendedor, Ventas.idUsuario) , MI.CategoriaRenglon")))
        << sql.toStdString();
    EXPECT_FALSE(sql.contains(QStringLiteral("AND  AND")));
    // Sums of amounts stay exact: whole ten-thousandths where the engine
    // keeps doubles.
    EXPECT_EQ(sql.contains(QStringLiteral("SUM(CAST(ROUND(MI.Cant * 10000) AS INTEGER)) AS SumaCantidad")),
              d == esSQL_SQLite);
  }
}

// All the listings receive the same seller and customer. Numbers 9 and 86 come back with an empty
// customer and with grouping and both locks set; 44 and 47 keep C1 and are the express ones.
TEST(PeticionVentasItems, EachListingPassesItsSwitches) {
  const QDate desde(2026, 5, 1), hasta(2026, 5, 31);
  struct Caso {
    int numero;
    bool agrupado, forzarVendedor, bloquearResumen, bloquearCategoria, expreso;
    const char* cliente;
  };
  const Caso casos[] = {
      {9, true, true, true, true, false, ""},
      {44, false, false, false, false, true, "C1"},
      {47, false, false, false, false, true, "C1"},
      {86, true, true, true, true, false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero);
    const auto p =
        PeticionVentasItems::ParaReporte(c.numero, desde, hasta, QStringLiteral("V1"), QStringLiteral("C1"), true);
    // Stops the test here, since the lines below dereference the request.
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->PreguntarOpciones);
    EXPECT_EQ(p->Desde, desde);
    EXPECT_EQ(p->Hasta, hasta);
    EXPECT_EQ(p->Agrupado, c.agrupado);
    EXPECT_EQ(p->ForzarVendedor, c.forzarVendedor);
    EXPECT_EQ(p->BloquearResumen, c.bloquearResumen);
    EXPECT_EQ(p->BloquearCategoria, c.bloquearCategoria);
    EXPECT_EQ(p->Expreso, c.expreso);
    EXPECT_EQ(p->Cliente, QString::fromLatin1(c.cliente));
    EXPECT_EQ(p->Vendedor, QStringLiteral("V1"));
    EXPECT_EQ(p->VendedorAsignado, QStringLiteral("V1"));
  }
  // A number that is not one of these listings yields no request at all, instead of one with
  // default switches.
  EXPECT_FALSE(PeticionVentasItems::ParaReporte(5, desde, hasta, {}, {}, false));
}

}  // namespace
