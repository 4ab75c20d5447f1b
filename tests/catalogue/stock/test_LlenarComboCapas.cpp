// A window's lot list filled from an item unit's lots on both engines:
// newest first, cleared before, the first one selected only when asked; an
// item unit with no lot in the inventory gets the default lot and lists it;
// an empty inventory is the current one, handed back; a failed read leaves
// the list empty.
#include <gtest/gtest.h>

#include <QComboBox>

#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "stock/CapasInventario.h"
#include "fichas/ui/ListaSeleccionCombo.h"

namespace {

class CompaniaINV2 : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.Inv = QStringLiteral("INV2");
    return d;
  }
};

QStringList textos(const QComboBox& c) {
  QStringList r;
  for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
  return r;
}

class LlenarComboCapasPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosCompania>(&compania_);
    item(QStringLiteral("A"));
    unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    unidad(QStringLiteral("A"), QStringLiteral("CAJA"), false, QStringLiteral("DEF"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CapaFecha) VALUES "
                       "('DEF', 'A', 'CAJA', 'L1', '2026-01-05 00:00:00'), ('DEF', 'A', 'CAJA', 'L2', NULL), "
                       "('DEF', 'A', 'CAJA', 'L3', '2026-02-01 00:00:00'), ('DEF', 'A', 'UND', 'OTRA', NULL)"));
    combo_.addItem(QStringLiteral("lo de antes"));
  }
  void TearDown() override {
    PrestarServicio<ServiciosCompania>(nullptr);
    PruebaItems::TearDown();
  }

  CompaniaINV2 compania_;
  QComboBox combo_;
};

TEST_P(LlenarComboCapasPrueba, LotesDelItemUnidadMasRecienteArriba) {
  const struct {
    const char* caso;
    bool primero;
    int seleccionado;
  } casos[] = {{"first selected", true, 0}, {"nothing selected", false, -1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    combo_.setCurrentIndex(-1);
    ListaSeleccionCombo lista(combo_);
    QString inv = QStringLiteral("DEF");
    ASSERT_TRUE(CapasInventario(db_).LlenarComboCapas(lista, QStringLiteral("A"), QStringLiteral("CAJA"), c.primero,
                                                      inv));
    // Cleared first; an undated lot last; another unit's lot apart.
    EXPECT_EQ(textos(combo_), (QStringList{"L3", "L1", "L2"}));
    EXPECT_EQ(combo_.currentIndex(), c.seleccionado);
    EXPECT_EQ(inv, "DEF");
  }
}

TEST_P(LlenarComboCapasPrueba, SinLotesSeCreaElPredeterminadoEnElInventarioActual) {
  ListaSeleccionCombo lista(combo_);
  QString inv;
  ASSERT_TRUE(CapasInventario(db_).LlenarComboCapas(lista, QStringLiteral("A"), QStringLiteral("UND"), true, inv));
  EXPECT_EQ(inv, "INV2");
  EXPECT_EQ(textos(combo_), QStringList{"DEF"});
  EXPECT_EQ(combo_.currentIndex(), 0);
  // The lot came with its barcode and the item's unit rows of INV2.
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE Inv = 'INV2' AND idItem = 'A' AND idUnidad = 'UND' "
                                   "AND ItemCapaCodigo = 'DEF' AND CapaBarcode IS NOT NULL")),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInv WHERE Inv = 'INV2' AND idItem = 'A'")), 2);
}

TEST_P(LlenarComboCapasPrueba, SinUnidadNoHayLoteNiLista) {
  // An item without that unit gets no lot: the fill ran and the list is
  // empty.
  ListaSeleccionCombo lista(combo_);
  QString inv = QStringLiteral("DEF");
  EXPECT_TRUE(CapasInventario(db_).LlenarComboCapas(lista, QStringLiteral("A"), QStringLiteral("KG"), true, inv));
  EXPECT_TRUE(textos(combo_).isEmpty());
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE idUnidad = 'KG'")), 0);
}

TEST_P(LlenarComboCapasPrueba, UnaLecturaFallidaDejaLaListaVacia) {
  sql(QStringLiteral("DROP TABLE ItemsUnidadesInvCapas"));
  ListaSeleccionCombo lista(combo_);
  QString inv = QStringLiteral("DEF");
  EXPECT_FALSE(CapasInventario(db_).LlenarComboCapas(lista, QStringLiteral("A"), QStringLiteral("CAJA"), true, inv));
  EXPECT_EQ(combo_.count(), 0);
}

TEST(ListaSeleccionCombo, SoloPosicionesQueExisten) {
  QComboBox c;
  ListaSeleccionCombo l(c);
  l.Agregar(QStringLiteral("A"));
  l.Agregar(QStringLiteral("B"));
  EXPECT_EQ(l.Cantidad(), 2);
  // Adding selects nothing by itself.
  EXPECT_EQ(l.Seleccionado(), -1);
  ASSERT_TRUE(l.Seleccionar(0));
  for (int p : {-1, 2}) {
    EXPECT_FALSE(l.Seleccionar(p)) << p;
    EXPECT_EQ(l.Seleccionado(), 0) << p;
  }
  EXPECT_TRUE(l.Seleccionar(1));
  EXPECT_EQ(c.currentText(), "B");
  l.Limpiar();
  EXPECT_EQ(l.Cantidad(), 0);
  EXPECT_EQ(l.Seleccionado(), -1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(LlenarComboCapasPrueba);
