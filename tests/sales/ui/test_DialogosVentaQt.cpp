// The sale's option windows as the cashier uses them (offscreen): the
// pick-one list comes back until an alternative is taken and answers its
// item, and the shared choice answers the counts only when accepted.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QPushButton>

#include "AyudaModal.h"
#include "compuestos/ui/frmOpcionMultipleCompuesto.h"
#include "pos/ui/DialogosVentaQt.h"

namespace {

QList<OpcionGrupo> bebidas() {
  return {{QStringLiteral("COLA"), QStringLiteral("Cola negra"), QStringLiteral("Cola")},
          {QStringLiteral("TE"), QStringLiteral("Té frío"), QString()}};
}

TEST(DialogosVentaQt, UnaOpcionEsObligatoria) {
  std::unique_ptr<BuscadorModal> segunda;
  QString caption;
  auto primera = alAbrir<QInputDialog>([&](QInputDialog* d) {
    caption = d->labelText();
    d->reject();
    // Cancelled: the list is shown again, and this time a drink is taken
    // (one without caption shows its description).
    segunda = alAbrir<QInputDialog>([](QInputDialog* d2) {
      d2->setTextValue(QStringLiteral("Té frío"));
      d2->accept();
    });
  });
  DialogosVentaQt dialogos;
  QString item;
  EXPECT_TRUE(dialogos.ElegirOpcionCompuesto(QStringLiteral("Bebidas"), bebidas(), item));
  EXPECT_EQ(item, "TE");
  EXPECT_EQ(caption, "Seleccione Bebidas");
}

TEST(DialogosVentaQt, VariasOpcionesSoloAlAceptar) {
  const struct {
    const char* caso;
    bool aceptar;
  } casos[] = {{"accepted", true}, {"cancelled", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto modal = alAbrir<frmOpcionMultipleCompuesto>([&](frmOpcionMultipleCompuesto* f) {
      f->bUno(1)->click();
      f->bUno(2)->click();
      (c.aceptar ? f->Command1() : f->Command2())->click();
    });
    SeleccionMultiple s;
    s.Establecer(QStringLiteral("Salsas"), 2,
                 {{QStringLiteral("Ketchup"), QStringLiteral("KETCHUP"), 0},
                  {QStringLiteral("Mostaza"), QStringLiteral("MOSTAZA"), 0}});
    DialogosVentaQt dialogos;
    EXPECT_EQ(dialogos.ElegirOpcionesMultiplesCompuesto(s), c.aceptar);
    if (c.aceptar) {
      EXPECT_EQ(s.renglon(1).Cantidad, 1);
      EXPECT_EQ(s.renglon(2).Cantidad, 1);
    }
  }
}

}  // namespace
