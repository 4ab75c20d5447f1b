// The adaptors through which the tax-id routines reach a window's controls:
// a position a list lacks changes nothing and says so, a cleared list
// selects nothing, and a combo's text is its typed text when editable, one
// of its items when not.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "fichas/ui/CajaTextoLinea.h"
#include "fichas/ui/ListaSeleccionCombo.h"
#include "fichas/ui/ListaSeleccionLista.h"

namespace {

// The same list behaviour from a combo box and from a list box.
template <typename Control, typename Adaptador>
void comprobarLista() {
  Control control;
  Adaptador a(control);
  EXPECT_EQ(a.Seleccionado(), -1);
  EXPECT_FALSE(a.Seleccionar(0));
  a.Agregar(QStringLiteral("uno"));
  a.Agregar(QStringLiteral("dos"));
  EXPECT_EQ(a.Cantidad(), 2);
  EXPECT_TRUE(a.Seleccionar(1));
  EXPECT_EQ(a.Seleccionado(), 1);
  for (int fuera : {2, -1, 99}) {
    SCOPED_TRACE(fuera);
    EXPECT_FALSE(a.Seleccionar(fuera));
    EXPECT_EQ(a.Seleccionado(), 1);
  }
  a.Limpiar();
  EXPECT_EQ(a.Cantidad(), 0);
  EXPECT_EQ(a.Seleccionado(), -1);
}

TEST(AdaptadoresControles, ListaDeCombo) { comprobarLista<QComboBox, ListaSeleccionCombo>(); }
TEST(AdaptadoresControles, ListaDeListBox) { comprobarLista<QListWidget, ListaSeleccionLista>(); }

TEST(AdaptadoresControles, TextoDeCajaYDeCombo) {
  QLineEdit linea;
  CajaTextoLinea caja(linea);
  caja.PonerTexto(QStringLiteral("J12345678-4"));
  EXPECT_EQ(linea.text(), QStringLiteral("J12345678-4"));
  linea.setText(QStringLiteral("tecleado"));
  EXPECT_EQ(caja.Texto(), QStringLiteral("tecleado"));

  QComboBox editable;
  editable.setEditable(true);
  editable.addItem(QStringLiteral("DEF"));
  ListaSeleccionCombo e(editable);
  e.PonerTexto(QStringLiteral("V012345670"));
  EXPECT_EQ(e.Texto(), QStringLiteral("V012345670"));
  EXPECT_EQ(editable.count(), 1);

  // A fixed combo only shows its own items.
  QComboBox fijo;
  fijo.addItems({QStringLiteral("A"), QStringLiteral("B")});
  ListaSeleccionCombo f(fijo);
  f.PonerTexto(QStringLiteral("B"));
  EXPECT_EQ(f.Texto(), QStringLiteral("B"));
  f.PonerTexto(QStringLiteral("Z"));
  EXPECT_EQ(f.Texto(), QStringLiteral("B"));
  EXPECT_EQ(fijo.count(), 2);
}

}  // namespace
