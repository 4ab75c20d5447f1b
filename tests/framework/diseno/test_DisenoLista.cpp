// List layouts: widths, order and sort column kept per workstation, the
// touch layout, and what happens when a layout is incomplete.
#include <gtest/gtest.h>

#include <QDialog>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "EntornoTemporal.h"
#include "archivos/FileTool.h"
#include "diseno/ClavesDiseno.h"
#include "diseno/MemoriaDisenoLista.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {
using Z = ZelC_ConfiguracionesVentana;

// The default -99 doubles as the sign for a missing value, so a stored -99 would also count as
// missing.
bool existe(const QString& nombre) {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            ClavesDiseno::kSeccionListas, nombre, v, eNumerico, -99);
  return v.toInt() != -99;
}

// Nothing is deleted: the name stays in the store and its value is overwritten with text.
void borrar(const QString& nombre) {
  // A width that is not a number reads as missing.
  ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            ClavesDiseno::kSeccionListas, nombre, QStringLiteral("-1"), eCadena);
}

// A report list of three columns with a few rows, tagged 26144.
struct Lista {
  // The model is declared before the view so that it is destroyed after it; the view only points
  // to it.
  QStandardItemModel modelo{3, 3};
  QTreeView vista;
  explicit Lista(const QString& tag = QStringLiteral("26144")) {
    modelo.setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Monto")});
    for (int f = 0; f < 3; ++f)
      for (int c = 0; c < 3; ++c) modelo.setItem(f, c, new QStandardItem(QStringLiteral("x%1").arg(f * c)));
    vista.setModel(&modelo);
    vista.setProperty("Tag", tag);
    // With the last section stretched, its width would follow the view's and not the value set or
    // restored by a test.
    vista.header()->setStretchLastSection(false);
    vista.header()->setSectionsMovable(true);
  }
  QHeaderView* h() { return vista.header(); }
  // Widths go by logical index, so moving a column does not change their order here.
  QVector<int> anchos() {
    QVector<int> a;
    for (int i = 0; i < h()->count(); ++i) a << h()->sectionSize(i);
    return a;
  }
};

class DisenoListas : public PruebaConEntorno {};
}  // namespace

// The first list is destroyed before the second one loads, so what comes back can only have come
// from the store.
TEST_F(DisenoListas, AStoredLayoutComesBackWhole) {
  {
    Lista l;
    l.h()->resizeSection(0, 70);
    l.h()->resizeSection(1, 210);
    l.h()->resizeSection(2, 95);
    // The arguments are visual positions: the columns now show in the logical order 2, 0, 1.
    l.h()->moveSection(2, 0);  // the amount shown first
    l.h()->setSortIndicator(1, Qt::DescendingOrder);
    Z::GuardarListView(&l.vista);
  }
  // Each name is the module, the tag and the item run together. Column items count from 1, so _C1
  // holds the width of logical column 0.
  for (const char* item : {"_OA", "_V", "_C1", "_C2", "_C3", "_SK"})
    EXPECT_TRUE(existe(QStringLiteral("VELMORA26144") + QLatin1String(item))) << item;

  Lista otra;
  EXPECT_TRUE(Z::CargarListView(&otra.vista));
  // The widths still match their logical columns, 95 for the amount, although that column is now
  // shown first.
  EXPECT_EQ(otra.anchos(), (QVector<int>{70, 210, 95}));
  EXPECT_EQ(otra.h()->visualIndex(2), 0);
  EXPECT_EQ(otra.h()->sortIndicatorSection(), 1);
  EXPECT_EQ(otra.h()->sortIndicatorOrder(), Qt::DescendingOrder);
}

// Each case loads the same stored state in three ways: through the window's memory with defaults,
// through it without defaults, and directly, where the return value tells whether the layout was
// complete.
TEST_F(DisenoListas, IncompleteLayoutsAreFittedAndTheWindowsDefaultsApply) {
  struct Caso {
    const char* nombre;
    bool guardar;
    const char* quitar;  // a value taken away afterwards, or null
    bool completa;
  };
  const Caso casos[] = {
      {"nothing stored", false, nullptr, false},
      {"a column added since (third width missing)", true, "VELMORA26144_C3", false},
      {"the view marker missing", true, "VELMORA26144_V", false},
      {"everything there", true, nullptr, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Nested inside the fixture's own environment, so that values stored by one case do not reach
    // the next.
    EntornoTemporal propio;
    if (c.guardar) {
      Lista l;
      // Widths 150 to 152 differ from the defaults and from the window's own widths, so each
      // expectation below names its source.
      for (int i = 0; i < 3; ++i) l.h()->resizeSection(i, 150 + i);
      Z::GuardarListView(&l.vista);
    }
    if (c.quitar) borrar(QLatin1String(c.quitar));

    // Through the window's memory: the defaults only when the layout is incomplete.
    QDialog d;
    auto* lista = new Lista;
    // The view is a member of Lista, not a heap object of its own. The dialog would delete it as a
    // child, so it is detached and the list deleted before the dialog goes out of scope.
    lista->vista.setParent(&d);
    MemoriaVentana::Instalar(&d)->RecordarLista(&lista->vista, {40, 50, 60});
    d.show();
    // A single missing value drops the whole stored layout: with only the third width gone, the
    // columns get 40, 50, 60 and not 150, 151, 50 or the like.
    EXPECT_EQ(lista->anchos(), c.completa ? (QVector<int>{150, 151, 152}) : (QVector<int>{40, 50, 60}));
    lista->vista.setParent(nullptr);
    delete lista;

    // A window that laid out its columns itself and names the list without
    // defaults keeps its own widths, not widths fitted to the captions of a
    // list still empty.
    QDialog propia;
    auto* dispuesta = new Lista;
    dispuesta->modelo.setRowCount(0);
    dispuesta->vista.setParent(&propia);
    for (int i = 0; i < 3; ++i) dispuesta->h()->resizeSection(i, 120 + 10 * i);
    // With no defaults passed, an incomplete layout leaves 120, 130, 140 as they were, while a
    // complete one still replaces them.
    MemoriaVentana::Instalar(&propia)->RecordarLista(&dispuesta->vista);
    propia.show();
    EXPECT_EQ(dispuesta->anchos(), c.completa ? (QVector<int>{150, 151, 152}) : (QVector<int>{120, 130, 140}));
    dispuesta->vista.setParent(nullptr);
    delete dispuesta;

    Lista sola;
    EXPECT_EQ(Z::CargarListView(&sola.vista), c.completa);
  }
}

TEST_F(DisenoListas, AStoredSortColumnTheListNoLongerHasIsPassedOver) {
  {
    Lista l;
    l.h()->setSortIndicator(2, Qt::AscendingOrder);
    Z::GuardarListView(&l.vista);
  }
  // The list has three columns, so 7 points past the last one. Only the sort column is spoiled;
  // the widths and the order stay as saved.
  ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            ClavesDiseno::kSeccionListas, QStringLiteral("VELMORA26144_SK"), 7,
                                            eNumerico);
  Lista otra;
  // Set to a column other than the saved 2, so the check can tell an indicator left alone from one
  // restored.
  otra.h()->setSortIndicator(0, Qt::AscendingOrder);
  // A sort column out of range does not make the layout incomplete.
  EXPECT_TRUE(Z::CargarListView(&otra.vista));
  EXPECT_EQ(otra.h()->sortIndicatorSection(), 0);
}

// The touch names are used only when both the workstation and the list ask for them; otherwise the
// list shares the plain names.
TEST_F(DisenoListas, TheTouchLayoutIsKeptApartOnTouchWorkstations) {
  struct Caso {
    const char* nombre;
    bool estacionTouch;
    bool pedido;
    bool usaTouch;
  };
  const Caso casos[] = {
      {"touch workstation, touch list", true, true, true},
      {"touch workstation, list without touch layout", true, false, false},
      {"keyboard workstation, touch list", false, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Needed because all cases use tag 777: the _Touch_C1 written by the first would otherwise
    // still be found in the second.
    EntornoTemporal propio;
    const MemoriaDisenoLista memoria(ClavesDiseno::kModuloPrincipal, c.estacionTouch);
    DisenoLista d;
    d.anchos = {80, 90};
    memoria.Guardar(QStringLiteral("777"), QString(), c.pedido, d);
    // Exactly one of the two names may exist, so a save must not write both layouts.
    EXPECT_EQ(existe(QStringLiteral("VELMORA777_Touch_C1")), c.usaTouch);
    EXPECT_EQ(existe(QStringLiteral("VELMORA777_C1")), !c.usaTouch);

    DisenoLista actual;
    // The present widths differ from the saved 80 and 90, so a fallback to them would show.
    actual.anchos = {10, 10};
    const auto carga = memoria.Leer(QStringLiteral("777"), QString(), c.pedido, actual);
    EXPECT_TRUE(carga.completa);
    EXPECT_EQ(carga.touch, c.usaTouch);
    EXPECT_EQ(carga.diseno.anchos, (QVector<int>{80, 90}));
  }
  // Nothing stored: the touch list is still shown large.
  EntornoTemporal propio;
  // The touch flag is set even when completa is false, so a caller must read the two separately.
  const auto carga = MemoriaDisenoLista(ClavesDiseno::kModuloPrincipal, true)
                         .Leer(QStringLiteral("778"), QString(), true, DisenoLista{});
  EXPECT_FALSE(carga.completa);
  EXPECT_TRUE(carga.touch);
}

TEST_F(DisenoListas, AnIncompleteColumnOrderIsNotApplied) {
  {
    Lista l;
    // After the move the logical columns 0, 1, 2 stand at places 1, 2, 0.
    l.h()->moveSection(2, 0);
    Z::GuardarListView(&l.vista);
  }
  // Two columns claiming the same place.
  ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            ClavesDiseno::kSeccionListas, QStringLiteral("VELMORA26144_P1"), 0,
                                            eNumerico);
  // With _P1 changed from 1 to 0, the first and third columns both claim place 0. The order is
  // then dropped as a whole and all columns stay where they were, but the load still counts as
  // complete.
  Lista otra;
  EXPECT_TRUE(Z::CargarListView(&otra.vista));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(otra.h()->visualIndex(i), i);
}

// Lists without a Tag are kept under their window's name and their own:
// the untagged list of one window never takes another window's layout.
TEST_F(DisenoListas, UntaggedListsOfTwoWindowsKeepTheirOwnLayouts) {
  // Setting an invalid QVariant removes the Tag property, which leaves the object names of window
  // and list as the only way to tell layouts apart.
  const auto enVentana = [](QDialog& ventana, Lista& l, const char* nombreVentana, const char* nombreLista) {
    ventana.setObjectName(QString::fromLatin1(nombreVentana));
    l.vista.setProperty("Tag", QVariant());
    l.vista.setObjectName(QString::fromLatin1(nombreLista));
    l.vista.setParent(&ventana);
  };
  {
    QDialog ventana;
    Lista l;
    enVentana(ventana, l, "frmUna", "lvLista");
    l.h()->resizeSection(0, 140);
    Z::GuardarListView(&l.vista);
    l.vista.setParent(nullptr);
  }
  QDialog otraVentana;
  Lista otra;
  enVentana(otraVentana, otra, "frmOtra", "lvLista");
  // The list is called lvLista here too; the window's name alone keeps the 140 from being taken
  // over.
  EXPECT_FALSE(Z::CargarListView(&otra.vista));
  EXPECT_NE(otra.anchos().value(0), 140);
  otra.vista.setParent(nullptr);

  // A new dialog object with the same name finds the layout, since it is kept by name and not by
  // instance.
  QDialog misma;
  Lista deNuevo;
  enVentana(misma, deNuevo, "frmUna", "lvLista");
  EXPECT_TRUE(Z::CargarListView(&deNuevo.vista));
  EXPECT_EQ(deNuevo.anchos().value(0), 140);
  deNuevo.vista.setParent(nullptr);
}
