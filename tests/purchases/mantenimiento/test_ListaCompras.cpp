// The review list of saved purchases on each engine: only the session's
// company and branch, each menu mode's filter, newest first, by pages, and
// what was typed taken literally.
#include <algorithm>

#include "PruebaMantenimiento.h"
#include "compras/LecturaCompra.h"
#include "compras/ListaCompras.h"

namespace {

// The tests book purchases with known differences and compare the ids that ListaCompras returns
// with the expected ones. Comparing whole vectors checks the order as well as the rows.
// Neighbouring purchases are checked through LecturaCompra, which walks the same saved rows one at
// a time.
class Lista : public PruebaMantenimiento {
 protected:
  // One page of 1000 rows holds everything these tests book, so the result is the full list in its
  // own order. A failed read returns an empty vector but has already failed the test, so it cannot
  // pass for a search that finds nothing.
  std::vector<qint32> ids(const ListaCompras::Filtro& f, const char* compania = "DEF", const char* sede = "DEF") {
    ListaCompras l(db_, QString::fromLatin1(compania), QString::fromLatin1(sede));
    const auto p = l.Leer(f, 0, 1000);
    EXPECT_TRUE(p.has_value()) << db_.UltimoError().text().toStdString();
    std::vector<qint32> r;
    if (p)
      for (const auto& fila : p->filas) r.push_back(fila.idCompra);
    return r;
  }
};

// The four purchases cover each pairing of two companies and two branches. A filter by branch
// alone would give both a and c for "DEF", and one by company alone would give a and b.
TEST_P(Lista, SoloLaCompaniaYSedeDeLaSesion) {
  const qint32 a = compraDe("DEF", "DEF", "A1");
  const qint32 b = compraDe("DEF", "S2", "B1");
  const qint32 c = compraDe("C2", "DEF", "C1");
  const qint32 d = compraDe("C2", "S2", "D1");
  EXPECT_EQ(ids({}), std::vector<qint32>{a});
  EXPECT_EQ(ids({}, "DEF", "S2"), std::vector<qint32>{b});
  EXPECT_EQ(ids({}, "C2", "DEF"), std::vector<qint32>{c});
  EXPECT_EQ(ids({}, "C2", "S2"), std::vector<qint32>{d});
  // A purchase number of another company typed in the list finds nothing.
  ListaCompras::Filtro f;
  // The number exists, but in C2, while ids() reads as DEF: a typed number narrows the session's
  // rows and does not reach beyond them.
  f.texto = QString::number(c);
  EXPECT_TRUE(ids(f).empty());
}

// The same Compra is reused, so each purchase inherits what the previous one set; that is why tipo
// and fiscal are put back before the later ones. For the number 45, A-0451, 145 and G-45 contain
// it and 99 and IMP-1 do not. NC-450 contains it too, but belongs to the credit notes.
TEST_P(Lista, CadaModoDelMenuConSuFiltro) {
  Compra c;
  c.documento = QStringLiteral("A-0451");
  const qint32 factura451 = compra(c);
  c.documento = QStringLiteral("145");
  const qint32 factura145 = compra(c);
  c.documento = QStringLiteral("99");
  const qint32 factura99 = compra(c);
  c.tipo = 6;
  c.documento = QStringLiteral("NC-450");
  const qint32 nota = compra(c);
  c.tipo = 0;
  c.fiscal = false;
  c.documento = QStringLiteral("G-45");
  const qint32 gasto = compra(c);
  c.fiscal = true;
  c.proveedor = QStringLiteral("P2");
  c.importacion = true;
  c.documento = QStringLiteral("IMP-1");
  const qint32 importada = compra(c);
  enlace(factura99, 7);
  enlace(importada, 8);

  struct Caso {
    qint32 modo;
    QString proveedor;
    // No value means no filter by number, which is different from looking for 0.
    std::optional<qint32> numero;
    std::vector<qint32> esperadas;
  };
  // Newest first is the reverse of the order of booking above.
  const std::vector<qint32> todas{importada, gasto, nota, factura99, factura145, factura451};
  const std::vector<Caso> casos{
      {ListaCompras::Todas, {}, {}, todas},
      {ListaCompras::SoloCompras, {}, {}, {importada, nota, factura99, factura145, factura451}},
      {ListaCompras::SoloGastos, {}, {}, {gasto}},
      {ListaCompras::DeProveedor, QStringLiteral("P2"), {}, {importada}},
      // The supplier search closed: every purchase.
      {ListaCompras::DeProveedor, {}, {}, todas},
      {ListaCompras::ConInventario, {}, {}, {importada, factura99}},
      {ListaCompras::SinInventario, {}, {}, {gasto, nota, factura145, factura451}},
      // Invoices only, the number anywhere in the document's.
      {ListaCompras::PorFactura, {}, 45, {gasto, factura145, factura451}},
      {ListaCompras::PorNotaCredito, {}, 45, {nota}},
      // The number prompt cancelled: every purchase.
      {ListaCompras::PorFactura, {}, {}, todas},
      {ListaCompras::Importacion, {}, {}, {importada}},
  };
  for (const Caso& k : casos) {
    ListaCompras::Filtro f;
    f.modo = k.modo;
    f.idProveedor = k.proveedor;
    f.numero = k.numero;
    EXPECT_EQ(ids(f), k.esperadas) << "modo " << k.modo;
  }
}

TEST_P(Lista, PorPaginasLaMasNuevaPrimero) {
  std::vector<qint32> creadas;
  for (int i = 0; i < 5; ++i) {
    Compra c;
    c.documento = QStringLiteral("D%1").arg(i);
    // Dates go down while numbers go up: D0 is June 10 and D4 is June 6. The two orders are thus
    // exact opposites, and a list sorted by the wrong one fails at its first row.
    c.fecha = QDateTime(QDate(2026, 6, 10 - i), QTime(8, 0));
    creadas.push_back(compra(c));
  }
  ListaCompras l(db_, QStringLiteral("DEF"), QStringLiteral("DEF"));
  const auto p0 = l.Leer({}, 0, 2);
  // The second argument is a page number, not a row offset. Five rows by twos give 4 and 3, then 2
  // and 1, then 0 alone, and hayMas turns false on that last page.
  const auto p1 = l.Leer({}, 1, 2);
  const auto p2 = l.Leer({}, 2, 2);
  ASSERT_TRUE(p0 && p1 && p2);
  ASSERT_EQ(p0->filas.size(), 2);
  EXPECT_EQ(p0->filas[0].idCompra, creadas[4]);
  EXPECT_EQ(p0->filas[1].idCompra, creadas[3]);
  EXPECT_TRUE(p0->hayMas);
  EXPECT_TRUE(p1->hayMas);
  ASSERT_EQ(p2->filas.size(), 1);
  EXPECT_EQ(p2->filas[0].idCompra, creadas[0]);
  EXPECT_FALSE(p2->hayMas);
  // The web-exchange server lists by book date.
  ListaCompras::Filtro f;
  f.porFechaCreacion = true;
  const auto porFecha = l.Leer(f, 0, 1);
  ASSERT_TRUE(porFecha);
  EXPECT_EQ(porFecha->filas[0].idCompra, creadas[0]);
  EXPECT_EQ(porFecha->filas[0].documento, QStringLiteral("D0"));
  EXPECT_EQ(porFecha->filas[0].fecha, QDate(2026, 6, 10));
  EXPECT_EQ(porFecha->filas[0].proveedor, QStringLiteral("FERRETERIA UNO"));
  // The amount is given in ten-thousandths: 1160000 is 116.0000.
  EXPECT_EQ(porFecha->filas[0].total, Monto::desdeDiezmilesimas(1160000));
}

// Taken as a LIKE pattern, "50%" would also find 500, so getting just the first purchase proves
// the percent sign is escaped. The document with a quote must be stored and found as plain text,
// and the final count of 4 shows the table is still there.
TEST_P(Lista, LoTecleadoSeBuscaTalCual) {
  Compra c;
  c.documento = QStringLiteral("50%");
  const qint32 porciento = compra(c);
  c.documento = QStringLiteral("500");
  const qint32 quinientos = compra(c);
  c.documento = QStringLiteral("X'); DROP TABLE Compras; --");
  const qint32 rara = compra(c);
  c.documento = QStringLiteral("Z1");
  c.proveedor = QStringLiteral("P2");
  const qint32 papeleria = compra(c);
  ListaCompras::Filtro f;
  f.texto = QStringLiteral("50%");
  EXPECT_EQ(ids(f), std::vector<qint32>{porciento});
  f.texto = QStringLiteral("DROP TABLE");
  EXPECT_EQ(ids(f), std::vector<qint32>{rara});
  // No document contains this piece, so the match comes from the supplier of the last purchase.
  f.texto = QStringLiteral("papeler");
  EXPECT_EQ(ids(f), std::vector<qint32>{papeleria});
  // A number is the purchase's own, or a piece of its document's.
  f.texto = QString::number(quinientos);
  const auto porNumero = ids(f);
  // Other rows may match as well: a purchase numbered 5 would also find "50%" and "500". The test
  // therefore asks only that the purchase is among the results.
  EXPECT_NE(std::find(porNumero.begin(), porNumero.end(), quinientos), porNumero.end());
  EXPECT_EQ(filas(QStringLiteral("Compras")), 4);
}

// True looks for the next purchase and false for the previous one. In order of booking there are
// a, one of branch S2, b from supplier P2, and d. From a the next is b, skipping the other branch;
// limited to P1 it is d. At either end the answer is empty and does not wrap around.
TEST_P(Lista, LaCompraVecinaEnEstaSedeYDelMismoProveedor) {
  const qint32 a = compraDe("DEF", "DEF", "1");
  compraDe("DEF", "S2", "2");
  Compra c;
  c.proveedor = QStringLiteral("P2");
  const qint32 b = compra(c);
  const qint32 d = compraDe("DEF", "DEF", "4");
  LecturaCompra l(db_, QStringLiteral("DEF"), QStringLiteral("DEF"));
  EXPECT_EQ(l.Vecina(a, true), std::optional<qint32>(b));
  EXPECT_EQ(l.Vecina(d, false), std::optional<qint32>(b));
  EXPECT_EQ(l.Vecina(a, true, QStringLiteral("P1")), std::optional<qint32>(d));
  EXPECT_EQ(l.Vecina(d, false, QStringLiteral("P1")), std::optional<qint32>(a));
  EXPECT_EQ(l.Vecina(d, true), std::nullopt);
  EXPECT_EQ(l.Vecina(a, false), std::nullopt);
}

VELMORA_EN_CADA_MOTOR(Lista);

}  // namespace
