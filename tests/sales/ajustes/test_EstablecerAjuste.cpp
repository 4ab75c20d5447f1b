// What an adjustment does to each stock row and ledger row, on each
// engine: only simple items are set (another kind names the hint and
// leaves nothing), an empty unit posts on the principal one, the row is
// marked for the web shop with who adjusted it and when, and the cells of
// a sized item reach the stock row and the three cell rows of its ledger
// row.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>

#include <string>
#include <vector>

#include "PruebaConteo.h"

namespace {

class EstablecerAjustePrueba : public PruebaConteo {};

TEST_P(EstablecerAjustePrueba, SoloUnArticuloSimpleSeAjustaYLosDemasNoDejanNada) {
  item(QStringLiteral("K"), 1);
  unidad(QStringLiteral("K"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
  existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("K"), QStringLiteral("UND"),
             QStringLiteral("4"));
  item(QStringLiteral("S"), 2);
  const struct {
    const char* caso;
    const char* item;
    const char* aviso;
  } casos[] = {
      {"a composite item", "K",
       "Error al intentar actualizar la cantidad del artículo: \r\rArtículo: K\rDescripción: ITEM K\rDepósito: "
       "PRINCIPAL\r\n\r\nVerifique que el Item K no sea un artículo compuesto o servicio"},
      {"a service with no stock row", "S",
       "Error al intentar actualizar la cantidad del artículo: \r\rArtículo: S\rDescripción: ITEM S\rDepósito: "
       "PRINCIPAL\r\n\r\nVerifique que el Item S no sea un artículo compuesto o servicio"},
      {"no such item", "NADA",
       "Error al intentar actualizar la cantidad del artículo: \r\rArtículo: NADA\rDescripción: \rDepósito: "
       "PRINCIPAL"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = foto();
    RenglonesConteo r;
    r.Agregar(renglon("A", "12", "10", "2"));
    r.Agregar(renglon(c.item, "9", "4", "1"));
    EncabezadoConteo e = encabezado();
    PosteoConteo p = posteo(db_);
    EXPECT_FALSE(p.ValidarAjusteInventario(e, r));
    EXPECT_EQ(p.Motivo().toStdString(), std::string(c.aviso));
    EXPECT_EQ(r.ErrorRenglonCantidad, 2);
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(e.idDocumento, 0);
  }
}

TEST_P(EstablecerAjustePrueba, UnaLineaSinUnidadSeAjustaEnLaPrincipal) {
  RenglonesConteo r;
  RenglonConteo sinUnidad = renglon("B", "6", "5", "3");
  sinUnidad.idUnidad.clear();
  r.Agregar(sinUnidad);
  EncabezadoConteo e = encabezado();
  PosteoConteo p = posteo(db_);
  ASSERT_TRUE(p.ValidarAjusteInventario(e, r)) << p.Motivo().toStdString();
  EXPECT_EQ(stock("B"), 6);
  EXPECT_EQ(valor(QStringLiteral("SELECT idUnidad FROM MovimientoInventario_A WHERE idItem = 'B'")).toString(),
            QStringLiteral("UND"));
}

TEST_P(EstablecerAjustePrueba, LaFilaAjustadaLlevaUsuarioFechaYCeldas) {
  sql(QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 1, C05 = 9"));
  RenglonesConteo r;
  RenglonConteo tallas = renglon("A", "3", "10", "2");
  tallas.PatronActual.idPatron = tallas.PatronAnterior.idPatron = tallas.PatronDiferencia.idPatron =
      QStringLiteral("TALLAS");
  tallas.PatronActual.celda(1) = 2;
  tallas.PatronActual.celda(36) = 1;
  tallas.PatronAnterior.celda(1) = 10;
  tallas.PatronDiferencia.celda(1) = -8;
  tallas.PatronDiferencia.celda(36) = 1;
  r.Agregar(tallas);
  r.Agregar(renglon("B", "5", "5", "3"));
  EncabezadoConteo e = encabezado();
  PosteoConteo p = posteo(db_);
  ASSERT_TRUE(p.ValidarAjusteInventario(e, r)) << p.Motivo().toStdString();

  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idItem, EnviadoVWEB, idUsuario, FechaAjuste, CantidadAnterior, C01, "
                                    "C05, C36 FROM Cantidades WHERE idItem IN ('A', 'B') ORDER BY idItem")));
  const struct {
    const char* item;
    double anterior;
    int c01, c05, c36;
  } filas[] = {{"A", 10, 2, 0, 1}, {"B", 5, 0, 0, 0}};
  for (const auto& f : filas) {
    SCOPED_TRACE(f.item);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(f.item));
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_EQ(q.value(2).toString(), reales::Usuario());
    EXPECT_FALSE(q.value(3).isNull());
    EXPECT_EQ(q.value(4).toDouble(), f.anterior);
    EXPECT_EQ(q.value(5).toInt(), f.c01);
    EXPECT_EQ(q.value(6).toInt(), f.c05);  // the counted cells replace the old ones
    EXPECT_EQ(q.value(7).toInt(), f.c36);
  }
  // One ledger row of A, with its counted, book and difference cells.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT P.TipoCantidad, P.C01, P.C36 FROM MovimientoInventario_Patrones_A P "
                                    "JOIN MovimientoInventario_A M ON M.idMovimientoInventario = "
                                    "P.idMovimientoInventario WHERE M.idAjuste = %1 ORDER BY P.TipoCantidad")
                         .arg(e.idDocumento)));
  const int celdas[][3] = {{1, 2, 1}, {2, 10, 0}, {3, -8, 1}};
  for (const auto& c : celdas) {
    SCOPED_TRACE(c[0]);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), c[0]);
    EXPECT_EQ(q.value(1).toInt(), c[1]);
    EXPECT_EQ(q.value(2).toInt(), c[2]);
  }
  EXPECT_FALSE(q.next());
}

// Stock sold after the count: the row ends at the count all the same, and
// the ledger rows, the header and its event tell the change from what the
// row held when it was set.
TEST_P(EstablecerAjustePrueba, LaCabeceraYElMayorCuentanDesdeLaExistenciaAlPostear) {
  RenglonesConteo r = conteo();  // A counted 12 against 10 on the books
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 7 WHERE idItem = 'A'"));
  EncabezadoConteo e = encabezado();
  PosteoConteo p = posteo(db_);
  ASSERT_TRUE(p.ValidarAjusteInventario(e, r)) << p.Motivo().toStdString();
  EXPECT_EQ(stock("A"), 12);
  EXPECT_EQ(e.TotalCantidadFisica, m("100"));
  EXPECT_EQ(e.TotalCantidadInventario, m("95"));   // 7 + 5 + 83
  EXPECT_EQ(e.TotalCostoInventario, m("112"));     // 14 + 15 + 83
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT CantAnterior, DiferenciaAjuste, CostoTotalNeto FROM "
                                    "MovimientoInventario_A WHERE idItem = 'A'")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toDouble(), 7);
  EXPECT_EQ(q.value(1).toDouble(), 5);
  EXPECT_EQ(q.value(2).toDouble(), 10);
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT TotalCantidadInventario FROM AjusteInventario WHERE idAjuste = %1")
                         .arg(e.idDocumento)));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toDouble(), 95);
  ASSERT_EQ(bitacora_->eventos.size(), 1u);
  EXPECT_EQ(bitacora_->eventos[0].nombre, QStringLiteral("AJUIV"));
  EXPECT_EQ(bitacora_->eventos[0].descripcion,
            QStringLiteral("Inventario: 95, Física: 100, Diferencia: 5, Renglones: 3"));
}

// Many lines, read by blocks: each ledger row names what its own stock row
// held, whether the row lies in the first block, the last or across one's
// edge, was never stored (it is created), or takes a second line (that one
// replaces what the first line set). Item A in 450 lots gives many small
// groups of rows; 450 items in the default lot, one group over several
// blocks.
TEST_P(EstablecerAjustePrueba, MuchasLineasLeenLoQueCadaFilaTenia) {
  constexpr int kFilas = 450;
  auto lote = [](int n) { return QStringLiteral("L%1").arg(n, 3, 10, QLatin1Char('0')); };
  auto articulo = [](int n) { return QStringLiteral("R%1").arg(n, 3, 10, QLatin1Char('0')); };
  auto libros = [](int n) { return (n * 7) % 11; };  // what row n holds, 0 to 10
  QStringList items, existencias;
  for (int n = 0; n < kFilas; ++n) {
    items << QStringLiteral("('%1', 'ITEM %1', 0, 0, 0)").arg(articulo(n));
    existencias << QStringLiteral("('DEF', 'PRINCIPAL', 'A', 'UND', '%1', %2)").arg(lote(n)).arg(libros(n))
                << QStringLiteral("('DEF', 'PRINCIPAL', '%1', 'UND', 'DEF', %2)").arg(articulo(n)).arg(libros(n) + 1);
  }
  for (const char* nuevo : {"R0995", "R1995", "R2005"})
    items << QStringLiteral("('%1', 'ITEM %1', 0, 0, 0)").arg(QString::fromLatin1(nuevo));
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem, RequiereSeriales, Oculto) VALUES ") +
      items.join(QStringLiteral(", ")));
  sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) VALUES ") +
      existencias.join(QStringLiteral(", ")));

  struct Linea {
    QString item, lote;
    int contado;
    int anterior;  // what its ledger row must name
  };
  std::vector<Linea> lineas;
  // Listed backwards, so that the posting's own order is not the list's.
  for (int n = kFilas - 1; n >= 0; --n) {
    lineas.push_back({QStringLiteral("A"), lote(n), n % 5 + 1, libros(n)});
    lineas.push_back({articulo(n), QString(), n % 3 + 2, libros(n) + 1});
  }
  // Rows never stored, among the others.
  for (const char* nuevo : {"L0995", "L1995", "L2005"}) lineas.push_back({QStringLiteral("A"), QString::fromLatin1(nuevo), 3, 0});
  for (const char* nuevo : {"R0995", "R1995", "R2005"}) lineas.push_back({QString::fromLatin1(nuevo), QString(), 4, 0});
  // A second line on rows already listed: it replaces the first one's count.
  lineas.push_back({QStringLiteral("A"), lote(0), 9, 0 % 5 + 1});
  lineas.push_back({QStringLiteral("A"), lote(200), 8, 200 % 5 + 1});
  lineas.push_back({QStringLiteral("A"), QStringLiteral("L2005"), 2, 3});
  lineas.push_back({articulo(199), QString(), 7, 199 % 3 + 2});
  lineas.push_back({articulo(200), QString(), 6, 200 % 3 + 2});
  lineas.push_back({QStringLiteral("R2005"), QString(), 1, 4});
  RenglonesConteo r;
  Monto contados, anteriores;
  for (const Linea& l : lineas) {
    RenglonConteo c = renglon("A", "0", "0", "1");
    c.idItem = l.item;
    c.ItemCapaCodigo = l.lote;
    c.CantidadFisica = Monto(l.contado);
    r.Agregar(c);
    contados = *contados.sumar(Monto(l.contado));
    anteriores = *anteriores.sumar(Monto(l.anterior));
  }
  EncabezadoConteo e = encabezado();
  PosteoConteo p = posteo(db_);
  ASSERT_TRUE(p.ValidarAjusteInventario(e, r)) << p.Motivo().toStdString();
  EXPECT_EQ(e.TotalCantidadFisica, contados);
  EXPECT_EQ(e.TotalCantidadInventario, anteriores);

  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idItem, ItemCapaCodigo, Cant, CantAnterior FROM MovimientoInventario_A "
                                    "WHERE idAjuste = %1 ORDER BY idMovimientoInventario")
                         .arg(e.idDocumento)));
  for (const Linea& l : lineas) {
    SCOPED_TRACE((l.item + QLatin1Char('/') + l.lote).toStdString() + " counted " + std::to_string(l.contado));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), l.item);
    EXPECT_EQ(q.value(1).toString(), l.lote.isEmpty() ? QStringLiteral("DEF") : l.lote);
    EXPECT_EQ(q.value(2).toDouble(), l.contado);
    EXPECT_EQ(q.value(3).toDouble(), l.anterior);
  }
  EXPECT_FALSE(q.next());
  // Every row ends at the count listed last for it.
  const struct {
    QString item, lote;
    double cantidad;
  } finales[] = {{QStringLiteral("A"), lote(0), 9},         {QStringLiteral("A"), lote(1), 2},
                 {QStringLiteral("A"), lote(200), 8},       {QStringLiteral("A"), lote(449), 5},
                 {QStringLiteral("A"), QStringLiteral("L0995"), 3}, {QStringLiteral("A"), QStringLiteral("L2005"), 2},
                 {articulo(0), QStringLiteral("DEF"), 2},  {articulo(199), QStringLiteral("DEF"), 7},
                 {articulo(200), QStringLiteral("DEF"), 6}, {articulo(449), QStringLiteral("DEF"), 4},
                 {QStringLiteral("R0995"), QStringLiteral("DEF"), 4}, {QStringLiteral("R2005"), QStringLiteral("DEF"), 1}};
  for (const auto& f : finales) {
    SCOPED_TRACE((f.item + QLatin1Char('/') + f.lote).toStdString());
    EXPECT_EQ(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idItem = '%1' AND ItemCapaCodigo = '%2'")
                        .arg(f.item, f.lote))
                  .toDouble(),
              f.cantidad);
  }
  EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM Cantidades")), 3 + 2 * kFilas + 6);
}

VELMORA_EN_CADA_MOTOR(EstablecerAjustePrueba);

}  // namespace
