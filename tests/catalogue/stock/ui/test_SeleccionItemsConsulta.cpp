// The items a user narrows down in the item query window come back as their
// codes; a cancelled window or an empty selection gives none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

#include <functional>

#include "PruebaItems.h"
#include "items/ui/frmQueryItems.h"
#include "stock/ConsultasInventario.h"
#include "stock/ui/SeleccionItemsConsulta.h"

namespace {

class SeleccionItemsPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* c : {"A", "B", "C"}) {
      item(QString::fromLatin1(c), 0, *c != 'A');
      unidad(QString::fromLatin1(c), QStringLiteral("DEF"), true);
    }
  }
  // Acts on the query window once it is shown, as the user would.
  static void alAbrir(std::function<void(frmQueryItems&)> accion) {
    QTimer::singleShot(0, [accion] {
      auto* v = qobject_cast<frmQueryItems*>(QApplication::activeModalWidget());
      if (!v) {
        alAbrir(accion);
        return;
      }
      accion(*v);
    });
  }
};

TEST_P(SeleccionItemsPrueba, LosCodigosDeLaSeleccionAceptada) {
  const struct {
    const char* nombre;
    bool serializados;  // only items with serials
    bool aceptar;
    bool esperado;
    const char* codigos;
  } casos[] = {
      {"los serializados", true, true, true, "B,C"},
      {"cancelada", true, false, false, "previo"},
      // Last: nobody needs serials any more, so the selection is empty.
      {"seleccion sin items", true, true, false, "previo"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (!c.esperado && c.aceptar) sql(QStringLiteral("UPDATE Items SET RequiereSeriales = 0"));
    alAbrir([&c](frmQueryItems& v) {
      v.chk(0)->setChecked(c.serializados);
      if (c.aceptar)
        v.bAceptar_Click();
      else
        v.bCancelar_Click();
    });
    QStringList codigos{QStringLiteral("previo")};
    EXPECT_EQ(SeleccionItemsConsulta::SeleccionarItemsPorConsulta(db_, codigos), c.esperado);
    codigos.sort();
    EXPECT_EQ(codigos.join(QLatin1Char(',')), QString::fromLatin1(c.codigos));
  }
}

VELMORA_EN_CADA_MOTOR(SeleccionItemsPrueba);

}  // namespace
