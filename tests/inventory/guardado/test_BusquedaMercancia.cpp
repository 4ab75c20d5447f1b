// The search list of goods documents on each engine: which documents each
// kind lists, newest first, and a typed filter taken literally, quotes,
// wildcards and SQL included.
#include <gtest/gtest.h>

#include "PruebaGuardado.h"
#include "mercancia/BusquedaMercancia.h"

namespace {

class BusquedaMercanciaPrueba : public PruebaGuardado {
 protected:
  // Rows go in by SQL, not through guardar, so ids, flags and dates are exact. Dates rise with the
  // ids except for 6, dated in February: that separates ordering by date from ordering by id.
  void SetUp() override {
    PruebaGuardado::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // 1 posted, 2 draft, 3 annulled, 4 another branch's, 5 and 6 web
    // orders (6 delivered), 7 without a supplier row.
    sql(QStringLiteral(
        "INSERT INTO IngresoMercancia (idIngreso, idCompania, idSedeCompania, Inv, idProveedor, Documento, "
        "NumeroPedido, Borrador, Anulado, vwebPuntoDestino, vwebCompleto, GranTotal, FechaCreacion) VALUES "
        "(1, 'DEF', 'DEF', 'DEF', 'P01', 'F-1', '1200', 0, 0, NULL, 0, 12.5, '2026-03-01 08:00:00'), "
        "(2, 'DEF', 'DEF', 'DEF', 'P01', 'OC-2', '3412', 1, 0, NULL, 0, 0, '2026-03-02 08:00:00'), "
        "(3, 'DEF', 'DEF', 'DEF', 'P02', 'F_3%', '77', 0, 1, NULL, 0, 3, '2026-03-03 08:00:00'), "
        "(4, 'OTRA', 'DEF', 'DEF', 'P01', 'F-4', '1201', 0, 0, NULL, 0, 4, '2026-03-04 08:00:00'), "
        "(5, 'X', 'Y', 'DEF', 'P01', 'W-5', '500', 0, 0, 'PTO1', 0, 5, '2026-03-05 08:00:00'), "
        "(6, 'X', 'Y', 'DEF', 'P01', 'W-6', '600', 0, 0, 'PTO2', 1, 6, '2026-02-01 08:00:00'), "
        "(7, 'DEF', 'DEF', 'DEF', 'ZZ', 'F''7', '12', 0, 0, NULL, 0, 7, '2026-03-07 08:00:00')"));
    // One exit is a draft and the other is not, and both order numbers contain a 9.
    sql(QStringLiteral("INSERT INTO EgresoMercancia (idEgreso, idCompania, idSedeCompania, Inv, idProveedor, "
                       "Documento, NumeroPedido, Borrador) VALUES (1, 'DEF', 'DEF', 'DEF', 'P01', 'S-1', '9', 0), "
                       "(2, 'DEF', 'DEF', 'DEF', 'P01', 'S-2', '19', 1)"));
  }
  QList<qint32> ids(BusquedaMercancia::Criterio c) {
    // Both codes are filled when the company is empty, so a test that sets its own company must
    // set the branch too.
    if (c.Compania.isEmpty()) c.Compania = c.Sede = QStringLiteral("DEF");
    QList<BusquedaMercancia::Fila> filas;
    QString error;
    // Without this check a failed query would look like an empty result and satisfy the cases that
    // expect no rows.
    EXPECT_TRUE(BusquedaMercancia::Buscar(db_, c, filas, error)) << error.toStdString();
    QList<qint32> r;
    for (const auto& f : filas) {
      EXPECT_EQ(f.celdas.size(), BusquedaMercancia::Columnas(c).size());
      r << f.id;
    }
    return r;
  }
  static BusquedaMercancia::Criterio criterio(bool entrada, qint16 tipo, bool web = false) {
    BusquedaMercancia::Criterio c;
    c.EsEntrada = entrada;
    c.Tipo = tipo;
    c.ModoVelmoraWeb = web;
    return c;
  }
};

TEST_P(BusquedaMercanciaPrueba, CadaTipoListaSusDocumentos) {
  using B = BusquedaMercancia;
  struct Caso {
    const char* caso;
    B::Criterio c;
    QList<qint32> esperados;
  };
  // 12 finds orders 12 and 1200. Order 1201 belongs to another company and 3412 to a draft, and
  // neither is expected.
  B::Criterio porNumero = criterio(true, B::kPorNumeroPedido);
  porNumero.NumeroPedido = 12;
  B::Criterio webPorNumero = criterio(true, B::kPorNumeroPedido, true);
  webPorNumero.NumeroPedido = 60;
  // 9 finds both 9 and 19, so the number may match at the end of the order number as well.
  B::Criterio salidaPorNumero = criterio(false, B::kPorNumeroPedido);
  salidaPorNumero.NumeroPedido = 9;
  // The same kind lists 6, 5 without the server flag and 5, 6 with it, where the creation date
  // decides: 5 March comes before 1 February.
  B::Criterio servidor = criterio(true, B::kOrdenesWeb, true);
  servidor.EsServidorVWeb = true;
  // The kind changes meaning with the mode. For ordinary entries kValidados leaves out draft 2 but
  // keeps annulled 3; in web mode it picks by vwebCompleto, so 6 is delivered and 5 pending. For
  // exits both kinds give the same list. The lists are compared in order, not just by content.
  const Caso casos[] = {
      {"validated entries", criterio(true, B::kValidados), {7, 3, 1}},
      {"purchase orders", criterio(true, B::kOrdenesCompra), {2}},
      {"entries by order number", porNumero, {7, 1}},
      {"delivered web orders", criterio(true, B::kValidados, true), {6}},
      {"pending web orders", criterio(true, B::kOrdenesCompra, true), {5}},
      {"web orders by number", webPorNumero, {6}},
      {"all web orders", criterio(true, B::kOrdenesWeb, true), {6, 5}},
      {"all web orders on the server, newest first", servidor, {5, 6}},
      {"exits: drafts too", criterio(false, B::kValidados), {2, 1}},
      {"exits, kind 2 too", criterio(false, B::kOrdenesCompra), {2, 1}},
      {"exits by number", salidaPorNumero, {2, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(ids(c.c), c.esperados);
  }
}

TEST_P(BusquedaMercanciaPrueba, LasColumnasSeMuestranComoEnLaLista) {
  QList<BusquedaMercancia::Fila> filas;
  QString error;
  BusquedaMercancia::Criterio c = criterio(true, BusquedaMercancia::kValidados);
  c.Compania = c.Sede = QStringLiteral("DEF");
  ASSERT_TRUE(BusquedaMercancia::Buscar(db_, c, filas, error));
  // Fatal, because the checks below index the rows: 0 is document 7, 1 is document 3 and 2 is
  // document 1.
  ASSERT_EQ(filas.size(), 3);
  EXPECT_EQ(BusquedaMercancia::Columnas(c), (QStringList{QStringLiteral("Código:"), QStringLiteral("Proveedor:"),
                                                         QStringLiteral("Documento:"), QStringLiteral("Pedido"),
                                                         QStringLiteral("Monto"), QStringLiteral("Fecha:"),
                                                         QStringLiteral("Anulado:"), QStringLiteral("Categoría")}));
  // The document without its supplier row is listed with no name.
  EXPECT_EQ(filas[0].celdas.mid(0, 4), (QStringList{QStringLiteral("00007"), QString(), QStringLiteral("F'7"),
                                                    QStringLiteral("12")}));
  EXPECT_EQ(filas[1].celdas[1], QStringLiteral("Otro 100% _real_"));
  EXPECT_EQ(filas[1].celdas[6], QStringLiteral("SI"));
  EXPECT_EQ(filas[2].celdas[1], QStringLiteral("Distribuidora Ñandú"));
  EXPECT_EQ(filas[2].celdas[6], QString());
  // The total with two decimals, in the user's own way of writing them.
  EXPECT_EQ(filas[2].celdas[4].size(), 5);
  // The length check above accepts 12.50 and 12,50 alike; reading the cell back proves the value.
  EXPECT_EQ(Monto::leer(filas[2].celdas[4]), Mp("12.5"));
  EXPECT_EQ(filas[2].celdas[5], QStringLiteral("01-mar-26 08:00"));
  BusquedaMercancia::Criterio w = criterio(true, BusquedaMercancia::kOrdenesWeb, true);
  // No company is set here, yet both web orders are found although their rows carry X and Y. filas
  // still holds the three earlier rows, so the size of 2 also shows that a search replaces the
  // list.
  ASSERT_TRUE(BusquedaMercancia::Buscar(db_, w, filas, error));
  ASSERT_EQ(filas.size(), 2);
  // In web mode cell 5 holds the destination point instead of the date, and cell 6 marks delivery
  // instead of annulment.
  EXPECT_EQ(filas[0].celdas[5], QStringLiteral("PTO2"));
  EXPECT_EQ(filas[0].celdas[6], QStringLiteral("Si"));
  EXPECT_EQ(filas[1].celdas[6], QString());
}

TEST_P(BusquedaMercanciaPrueba, ElTextoBuscadoSeTomaAlPieDeLaLetra) {
  struct Caso {
    const char* texto;
    QList<qint32> esperados;
  };
  // Taken as wildcards, % and _ would list 7, 3 and 1; taken literally they occur only in document
  // 3, in its number and its supplier's name. zz finds document 7 by its supplier code ZZ,
  // whatever the case, as it has no supplier name. The backslash and the exclamation mark, common
  // LIKE escape characters, must match nothing.
  const Caso casos[] = {
      {"Ñandú", {1}},
      {"100%", {3}},
      {"_", {3}},
      {"%", {3}},
      {"F'7", {7}},
      {"'", {7}},
      {"' OR '1'='1", {}},
      {"'; DROP TABLE IngresoMercancia; --", {}},
      {"\\", {}},
      {"!", {}},
      {"zz", {7}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    BusquedaMercancia::Criterio cr = criterio(true, BusquedaMercancia::kValidados);
    // fromUtf8 is needed for Ñandú, whose accented letters take two bytes each; fromLatin1 would
    // split them.
    cr.Texto = QString::fromUtf8(c.texto);
    EXPECT_EQ(ids(cr), c.esperados);
  }
  // All seven rows are still there after the DROP TABLE text was searched for.
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 7);
  // A company code with a quote is a value too.
  BusquedaMercancia::Criterio cr = criterio(true, BusquedaMercancia::kValidados);
  cr.Compania = QStringLiteral("DEF' OR '1'='1");
  cr.Sede = QStringLiteral("DEF");
  EXPECT_TRUE(ids(cr).isEmpty());
}

// TEST_P cases run only for the parameters instantiated here, so without this line none of the
// tests above would run.
VELMORA_EN_CADA_MOTOR(BusquedaMercanciaPrueba);

}  // namespace
