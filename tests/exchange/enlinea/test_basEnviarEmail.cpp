// Whether a list has an entry checked, as the staff and card windows ask
// before they store the entries checked.
#include <gtest/gtest.h>

#include <QListWidget>

#include "enlinea/ui/basEnviarEmail.h"

namespace {

TEST(basEnviarEmail, HayElementosSeleccionados) {
  struct Caso {
    const char* nombre;
    int entradas;
    int marcada;  // -1: none
    bool casillas;
    bool esperado;
  };
  const Caso casos[] = {
      {"vacia", 0, -1, true, false},
      {"ninguna marcada", 3, -1, true, false},
      {"solo la ultima", 3, 2, true, true},
      {"la primera", 3, 0, true, true},
      {"sin casillas, seleccionada", 3, 1, false, true},
      {"sin casillas, ninguna", 3, -1, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QListWidget l;
    l.setSelectionMode(QAbstractItemView::MultiSelection);
    for (int i = 0; i < c.entradas; ++i) {
      // Building the item with the list as its parent appends it and hands it over, so the list
      // deletes it.
      auto* e = new QListWidgetItem(QStringLiteral("e%1").arg(i), &l);
      if (c.casillas) {
        e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
        // Each entry gets a state, the unchecked ones too, since an item without one shows no box.
        // The last two cases set none, so their answer has to come from the selection: true with
        // entry 1 selected, false with no entry selected.
        e->setCheckState(i == c.marcada ? Qt::Checked : Qt::Unchecked);
      } else {
        e->setSelected(i == c.marcada);
      }
    }
    EXPECT_EQ(basEnviarEmail::HayElementosSeleccionados(&l), c.esperado);
  }
}

}  // namespace
