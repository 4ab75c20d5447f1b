// The combo and list utilities on small fixtures: finding, selecting and
// adding entries, copying combos with their item data, Enter as Tab, the
// application-wide input block, the validation warning and the key of a
// list's selected item.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <stdexcept>

#include "MensajesGuionados.h"
#include "listas/ui/GuardiaBloqueoEntrada.h"
#include "listas/ui/UtilidadesListView.h"
#include "listas/ui/ZelC_FuncionesControles.h"

namespace {

using F = ZelC_FuncionesControles;

// Exercises the combo and list helpers on widgets built inside each test, with no fixture class or
// database. llenar gives NORTE, SUR and ESTE at indexes 0 to 2 with data 10, 20 and 30, and the
// expected positions rely on that order. Where a test covers both a QComboBox and a QListWidget,
// the same calls run on each and must agree. Focus and the input block are application-wide, so
// those tests depend on the state of the whole program and the block has to end released.
void llenar(QComboBox& c) {
  c.addItem(QStringLiteral("NORTE"), 10);
  c.addItem(QStringLiteral("SUR"), 20);
  c.addItem(QStringLiteral("ESTE"), 30);
}

TEST(SeleccionarTextoCombo, BuscaSinMayusculasYAgregaSoloCuandoSePide) {
  struct Caso {
    const char* nombre;
    bool vacio;
    const char* texto;
    bool seleccionar, agregar;
    // Tells whether the text was already there, not whether it was added: OESTE gives false even
    // when it goes in.
    bool resultado;
    int entradas;
    int seleccion;  // -1: nothing selected
  };
  // Adding without selecting works on a filled list (3 entries become 4) but does nothing on an
  // empty one (0 stays 0), where the entry goes in only if it is also to be selected.
  const Caso casos[] = {
      {"found ignoring case", false, "sur", true, false, true, 3, 1},
      {"found, not selected", false, "Este", false, false, true, 3, -1},
      {"missing, not added", false, "OESTE", true, false, false, 3, -1},
      {"missing, added and selected", false, "OESTE", true, true, false, 4, 3},
      {"missing, added only", false, "OESTE", false, true, false, 4, -1},
      {"empty, add without selecting", true, "OESTE", false, true, false, 0, -1},
      {"empty, add and select", true, "OESTE", true, true, false, 1, 0},
      {"empty, select only", true, "OESTE", true, false, false, 0, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QComboBox combo;
    QListWidget lista;
    if (!c.vacio) {
      llenar(combo);
      lista.addItems({QStringLiteral("NORTE"), QStringLiteral("SUR"), QStringLiteral("ESTE")});
    }
    // QComboBox selects the first entry added to it by itself, so the selection is cleared for -1
    // to mean untouched.
    combo.setCurrentIndex(-1);
    lista.setCurrentRow(-1);
    const QString texto = QString::fromLatin1(c.texto);
    EXPECT_EQ(F::SeleccionarTextoCombo(&combo, texto, c.seleccionar, c.agregar), c.resultado);
    EXPECT_EQ(combo.count(), c.entradas);
    EXPECT_EQ(combo.currentIndex(), c.seleccion);
    EXPECT_EQ(F::SeleccionarTextoCombo(&lista, texto, c.seleccionar, c.agregar), c.resultado);
    EXPECT_EQ(lista.count(), c.entradas);
    EXPECT_EQ(lista.currentRow(), c.seleccion);
  }
  EXPECT_FALSE(F::SeleccionarTextoCombo(nullptr, QStringLiteral("X"), true, true));
}

TEST(CopiarCombo, ConservaODejaElDestinoConSusDatos) {
  QComboBox origen;
  llenar(origen);
  for (bool agregar : {true, false}) {
    SCOPED_TRACE(agregar);
    QComboBox destino;
    destino.addItem(QStringLiteral("CENTRO"), 5);
    F::CopiarCombo(&origen, &destino, agregar);
    // The kept CENTRO moves the copied entries one place: ESTE is at index 3 when adding and at 2
    // when replacing.
    const int base = agregar ? 1 : 0;
    ASSERT_EQ(destino.count(), 3 + base);
    if (agregar) {
      EXPECT_EQ(destino.itemData(0).toInt(), 5);
    }
    EXPECT_EQ(destino.itemText(base), QStringLiteral("NORTE"));
    EXPECT_EQ(destino.itemData(base + 2).toInt(), 30);
  }
}

TEST(SeleccionarPorItemData, NumerosYTextosDeNumeros) {
  QComboBox combo;
  llenar(combo);
  // Without data, itemData() is an invalid QVariant whose toInt() is 0; the search for 0 below
  // must not take it for a match.
  combo.addItem(QStringLiteral("SIN DATO"));
  QListWidget lista;
  for (int i = 0; i < combo.count(); ++i) {
    auto* item = new QListWidgetItem(combo.itemText(i), &lista);
    item->setData(Qt::UserRole, combo.itemData(i));
  }
  for (QWidget* c : {static_cast<QWidget*>(&combo), static_cast<QWidget*>(&lista)}) {
    EXPECT_TRUE(F::SeleccionarPorItemData(c, 20, false));
    EXPECT_FALSE(F::SeleccionarPorItemData(c, 0, true));
    EXPECT_TRUE(F::SeleccionarPorItemData2(c, QStringLiteral(" 30 "), true));
    // A text that is not a number finds nothing, not the entry without data.
    EXPECT_FALSE(F::SeleccionarPorItemData2(c, QStringLiteral("abc"), true));
  }
  // The search for "abc" comes after the one for 30, so index 2 also shows that a miss leaves the
  // selection alone.
  EXPECT_EQ(combo.currentIndex(), 2);
  EXPECT_EQ(lista.currentRow(), 2);
}

TEST(IndiceSeleccionado, UnTextoEscritoEncimaNoEsUnaSeleccion) {
  QComboBox combo;
  combo.setEditable(true);
  llenar(combo);
  combo.setCurrentIndex(1);
  EXPECT_EQ(F::IndiceSeleccionado(&combo), 1);
  combo.setEditText(QStringLiteral("sur"));
  EXPECT_EQ(F::IndiceSeleccionado(&combo), 1);
  // setEditText() leaves currentIndex() at 1, so the helper has to look at the text: "sur" still
  // matches SUR ignoring case, SURESTE does not.
  combo.setEditText(QStringLiteral("SURESTE"));
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_EQ(F::IndiceSeleccionado(&combo), -1);
}

TEST(EnterComoTab, PasaAlSiguienteControl) {
  QWidget ventana;
  auto* a = new QLineEdit(&ventana);
  auto* b = new QLineEdit(&ventana);
  auto* capa = new QVBoxLayout(&ventana);
  capa->addWidget(a);
  capa->addWidget(b);
  ventana.show();
  QApplication::setActiveWindow(&ventana);
  a->setFocus();
  // hasFocus() is true only in the active window, so the test stops here if activation fails.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
  int tecla = 65;
  F::EnterComoTab(tecla, a);
  EXPECT_EQ(tecla, 65);
  EXPECT_TRUE(a->hasFocus());
  tecla = 13;
  // The key is passed by reference: 13 is set to 0 once used, while 65 above comes back unchanged.
  F::EnterComoTab(tecla, a);
  EXPECT_EQ(tecla, 0);
  EXPECT_TRUE(b->hasFocus());
}

TEST(BloqueoEntrada, SeLiberaSiempre) {
  QPushButton boton;
  int clics = 0;
  QObject::connect(&boton, &QPushButton::clicked, [&] { ++clics; });
  boton.show();
  F::BloquearEntrada(true);
  F::BloquearEntrada(true);
  EXPECT_TRUE(GuardiaBloqueoEntrada::EntradaBloqueada());
  QTest::mouseClick(&boton, Qt::LeftButton);
  EXPECT_EQ(clics, 0);
  // One release undoes any number of holds, as the system's own does.
  F::BloquearEntrada(false);
  EXPECT_FALSE(GuardiaBloqueoEntrada::EntradaBloqueada());
  QTest::mouseClick(&boton, Qt::LeftButton);
  EXPECT_EQ(clics, 1);

  // A guard gives the input back also when the work fails half-way.
  try {
    GuardiaBloqueoEntrada g;
    {
      // Guards nest, unlike BloquearEntrada: the end of the inner one must not release the input
      // while g lives.
      GuardiaBloqueoEntrada interior;
    }
    EXPECT_TRUE(GuardiaBloqueoEntrada::EntradaBloqueada());
    throw std::runtime_error("fallo");
  } catch (const std::runtime_error&) {
  }
  // Unwinding destroys g before the handler is entered, so the block is already gone here.
  EXPECT_FALSE(GuardiaBloqueoEntrada::EntradaBloqueada());
}

TEST(ErrorValidacion, AvisaConSuTitulo) {
  MensajesGuionados mensajes;
  QLineEdit caja;
  F::ErrorValidacion(&caja, QStringLiteral("Monto no válido"));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Monto no válido"));
  EXPECT_EQ(mensajes.ultima().titulo, QString::fromUtf8("Error de validación"));
  // The mask keeps bits 4 to 6, so other flags in the style do not affect the comparison.
  EXPECT_EQ(mensajes.ultima().estilo & 0x70, static_cast<int>(vb::Exclamation));
}

TEST(ClaveElementoSeleccionado, DesdeLaPosicionYAvisoSinSeleccion) {
  MensajesGuionados mensajes;
  QTreeWidget lista;
  auto* item = new QTreeWidgetItem(&lista, {QStringLiteral("Tornillo")});
  item->setData(0, Qt::UserRole, QStringLiteral("I0042"));
  QString clave = QStringLiteral("sin tocar");
  EXPECT_FALSE(UtilidadesListView::ClaveElementoSeleccionado(&lista, clave, 2));
  EXPECT_EQ(clave, QStringLiteral("sin tocar"));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Seleccione primero un elemento de la lista"));
  lista.setCurrentItem(item);
  // Positions count from 1: from 2, I0042 loses its first character and gives 0042; from 1 it
  // comes whole.
  EXPECT_TRUE(UtilidadesListView::ClaveElementoSeleccionado(&lista, clave, 2));
  EXPECT_EQ(clave, QStringLiteral("0042"));
  EXPECT_TRUE(UtilidadesListView::ClaveElementoSeleccionado(&lista, clave, 1));
  EXPECT_EQ(clave, QStringLiteral("I0042"));
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}

}  // namespace
