// The goods lines painted into the window's grid and into a plain list:
// rebuilds, appends and single-line refreshes touch only their rows; the
// discount percentage, import mode's foreign costs and the label choice
// texts.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "formato/FormatoValores.h"
#include "mercancia/clsRenglonESInventario.h"
#include "mercancia/ui/ColumnasRenglonesMercancia.h"
#include "mercancia/ui/PinturaRenglonesMercancia.h"

namespace {

// Fills a goods collection with lines made from literal amounts, paints it, and reads the cells
// back as text. The painting calls share two controls: a rebuild flag, and a line number counted
// from 1. True repaints from nothing, false with 0 adds the line that is not yet painted, and
// false with a number refreshes that line. Lines must therefore be in the collection before the
// call that paints them. Expected figures go through the same mask the fixture gives the
// collection. Literals are read in invariant form and dereferenced unchecked, so they must be
// valid numbers with a decimal point.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
// The text of a figure with the collection's money mask; empty stays empty.
QString F(const char* t) {
  // The check comes before M, so an empty literal is not parsed. This lets a case tell a blank
  // cell ("") from a formatted zero ("0").
  return *t ? FormatoValores::formatear(M(t), QStringLiteral("#,##0.00")) : QString();
}

LineaMovimientoInventario linea(const char* item, const char* cant, const char* costo, const char* descuento = "0") {
  LineaMovimientoInventario l;
  l.idItem = QString::fromLatin1(item);
  l.Descripcion = QStringLiteral("ARTICULO ") + l.idItem;
  l.idDeposito = QStringLiteral("PRINCIPAL");
  l.idUnidad = QStringLiteral("UND");
  l.Cant = M(cant);
  l.CostoUnitario = M(costo);
  // Totals are worked out here, not passed in: quantity 3, cost 80 and discount 8 give 240 and 24.
  l.CostoTotal = l.CostoUnitario * l.Cant;
  l.DescuentoUnitario = M(descuento);
  l.DescuentoTotal = l.DescuentoUnitario * l.Cant;
  return l;
}

class Pintura : public ::testing::Test {
 protected:
  void SetUp() override {
    r_.FormatoMoneda = QStringLiteral("#,##0.00");
    r_.FormatoMonedaExt = QStringLiteral("#,##0.0000");
    ColumnasRenglonesMercancia::preparar(rejilla_);
  }
  void agregar(int n) {
    for (int i = 1; i <= n; ++i) r_.AgregarT(linea(QByteArray::number(i).prepend('A').constData(), "2", "10"));
  }
  QString celda(int fila, int columna) const { return rejilla_.topLevelItem(fila)->text(columna); }

  clsRenglonESInventario r_;
  QTreeWidget rejilla_;
};

TEST_F(Pintura, UnDocumentoSinRenglonesDejaLaRejillaVacia) {
  // A row that belongs to no line: it shows whether the painter clears the grid or leaves it
  // alone.
  rejilla_.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("viejo")}));
  PinturaRenglonesMercancia::PintarReport(rejilla_, r_, false, 0);
  EXPECT_EQ(rejilla_.topLevelItemCount(), 1) << "without rebuild nothing changes";
  PinturaRenglonesMercancia::PintarReport(rejilla_, r_, true, 0);
  EXPECT_EQ(rejilla_.topLevelItemCount(), 0);
  EXPECT_EQ(rejilla_.currentItem(), nullptr);
}

TEST_F(Pintura, AgregarUnRenglonAnadeUnaSolaFilaYLaSelecciona) {
  agregar(2);
  // Both lines are painted first, so the later call without rebuild finds exactly one line
  // missing.
  PinturaRenglonesMercancia::PintarReport(rejilla_, r_, true, 0);
  r_.AgregarT(linea("NUEVO", "1", "5"));
  PinturaRenglonesMercancia::PintarReport(rejilla_, r_, false, 0);
  ASSERT_EQ(rejilla_.topLevelItemCount(), 3);
  EXPECT_EQ(celda(2, 0), QStringLiteral("NUEVO"));
  EXPECT_EQ(rejilla_.currentItem(), rejilla_.topLevelItem(2));
}

TEST_F(Pintura, RefrescarElTerceroDeCincoCambiaSoloSuFila) {
  agregar(5);
  PinturaRenglonesMercancia::PintarReport(rejilla_, r_, true, 0);
  // The pointer is kept because equal texts could not tell a refilled row from one removed and
  // created again.
  QTreeWidgetItem* antes = rejilla_.topLevelItem(2);
  DatosLineaMercancia d;
  ASSERT_TRUE(r_.DevolverLineaEntrada(3, d));
  d.Cant = M("7");
  ASSERT_TRUE(r_.Editar(3, d, false));
  PinturaRenglonesMercancia::PintarReport(rejilla_, r_, false, 3);
  ASSERT_EQ(rejilla_.topLevelItemCount(), 5);
  EXPECT_EQ(rejilla_.topLevelItem(2), antes) << "the row is refilled in place";
  EXPECT_EQ(celda(2, ColumnasRenglonesMercancia::kCantidad), F("7"));
  // The neighbouring row keeps its 2, so the refresh did not spill over.
  EXPECT_EQ(celda(1, ColumnasRenglonesMercancia::kCantidad), F("2"));
  EXPECT_EQ(rejilla_.currentItem(), antes);
}

// Expected figures are texts for F(); an empty porcentaje means the cell must be blank, not zero.
struct CasoCeldas {
  const char* costo;
  const char* descuento;
  bool importado;
  const char* fob;
  const char* costoMostrado;
  const char* importe;
  const char* porcentaje;
};

class CeldasPorModo : public Pintura, public ::testing::WithParamInterface<CasoCeldas> {};

TEST_P(CeldasPorModo, CostoImporteYPorcentaje) {
  const CasoCeldas& c = GetParam();
  LineaMovimientoInventario l = linea("X", "3", c.costo, c.descuento);
  // Filled in for every case, but shown only in import mode: with cost 80 and 12.5 here, the cell
  // shows 12.5.
  l.CostoImportacion.Ext_CostoUnitarioFOB = M(c.fob);
  l.ItemCapaCodigo = QStringLiteral("L1");
  r_.AgregarT(l);
  // The mode changes after the line was added, so the cells must follow the mode in force when
  // they are asked for.
  r_.SetModoImportado(c.importado);
  const QStringList celdas = PinturaRenglonesMercancia::CeldasReport(r_, 1);
  // Stops the test on a wrong size, since at(8) below needs nine cells.
  ASSERT_EQ(celdas.size(), 9);
  EXPECT_EQ(celdas.at(0), QStringLiteral("X"));
  EXPECT_EQ(celdas.at(2), QStringLiteral("PRINCIPAL"));
  EXPECT_EQ(celdas.at(3), QStringLiteral("UND"));
  EXPECT_EQ(celdas.at(4), QStringLiteral("L1"));
  EXPECT_EQ(celdas.at(5), F("3"));
  EXPECT_EQ(celdas.at(6), F(c.costoMostrado));
  EXPECT_EQ(celdas.at(7), F(c.importe));
  EXPECT_EQ(celdas.at(8), F(c.porcentaje));
}

// With quantity 3: cost 80 gives 240, and discount 8 of 80 is 10 %; 1 of 30 is 3.3333, shown
// through the two-decimal mask. In import mode 12.5 gives 37.5 and the percentage stays blank, as
// it does when the cost is zero.
INSTANTIATE_TEST_SUITE_P(Casos, CeldasPorModo,
                         ::testing::Values(CasoCeldas{"80", "8", false, "0", "80", "240", "10"},
                                           CasoCeldas{"0", "0", false, "0", "0", "0", ""},
                                           CasoCeldas{"30", "1", false, "0", "30", "90", "3.3333"},
                                           CasoCeldas{"80", "8", true, "12.5", "12.5", "37.5", ""},
                                           CasoCeldas{"80", "0", true, "0", "0", "0", ""}));

TEST_F(Pintura, LaEleccionDeEtiquetasSeLeeEnPalabras) {
  EXPECT_EQ(PinturaRenglonesMercancia::TextoImpresionEtiqueta(0), QStringLiteral("Ninguna"));
  EXPECT_EQ(PinturaRenglonesMercancia::TextoImpresionEtiqueta(1), QStringLiteral("Todas"));
  EXPECT_EQ(PinturaRenglonesMercancia::TextoImpresionEtiqueta(2), QStringLiteral("Sólo una"));
  // A value outside 0 to 2 reads like 1.
  EXPECT_EQ(PinturaRenglonesMercancia::TextoImpresionEtiqueta(5), QStringLiteral("Todas"));
}

TEST_F(Pintura, LaListaMuestraSoloLasColumnasPedidasYRefrescaPorClave) {
  // The zero cost leaves nothing to divide the discount by, which is what the percentage check
  // below relies on.
  LineaMovimientoInventario a = linea("A", "2.5", "0");
  a.ImprimirEtiqueta = LineaMovimientoInventario::kEtiquetaSoloUna;
  r_.AgregarT(a);
  r_.AgregarT(linea("B", "1", "80", "8"));
  QTreeWidget lista;
  // The highest column asked for is 5, so six are needed. Column 0 takes the item code without
  // being asked for.
  lista.setColumnCount(6);
  PinturaRenglonesMercancia::ColumnasLista c;
  c.Descripcion = 1;
  c.Cantidad = 2;
  c.Descuento = 3;
  c.Etiqueta = 4;
  c.CostoUnitario = 5;
  PinturaRenglonesMercancia::PintarLV(lista, r_, c, true, 0);
  ASSERT_EQ(lista.topLevelItemCount(), 2);
  const QTreeWidgetItem* primero = lista.topLevelItem(0);
  EXPECT_EQ(primero->text(0), QStringLiteral("A"));
  EXPECT_EQ(primero->text(1), QStringLiteral("ARTICULO A ")) << "description, a blank and the pattern's text";
  EXPECT_EQ(primero->text(2), QStringLiteral("2.5"));
  EXPECT_EQ(primero->text(3), QStringLiteral(" ")) << "no percentage without a unit cost";
  EXPECT_EQ(primero->text(4), QStringLiteral("Sólo una"));
  // 8 of 80 is 10, written plainly like the quantity, while the cost in column 5 follows the money
  // mask.
  EXPECT_EQ(lista.topLevelItem(1)->text(3), QStringLiteral("10"));
  EXPECT_EQ(lista.topLevelItem(1)->text(5), F("80"));
  EXPECT_EQ(lista.currentItem(), lista.topLevelItem(1));

  r_.CambiarImpresionEtiq(1, LineaMovimientoInventario::kEtiquetaNinguna);
  PinturaRenglonesMercancia::PintarLV(lista, r_, c, false, 1);
  EXPECT_EQ(lista.topLevelItemCount(), 2);
  EXPECT_EQ(lista.topLevelItem(0)->text(4), QStringLiteral("Ninguna"));
  EXPECT_EQ(lista.currentItem(), lista.topLevelItem(0));
}

}  // namespace
