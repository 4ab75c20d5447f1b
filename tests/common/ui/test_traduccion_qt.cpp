// Qt's standard buttons speak Spanish once the program installs Qt's own
// translation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include "entorno/TraduccionQt.h"

namespace {
// The translation is removed again so that no other test of this program
// sees Spanish where it expects Qt's own texts.
struct ConTraduccion {
  QTranslator* t = TraduccionQt::Instalar(*QCoreApplication::instance());
  ~ConTraduccion() {
    if (!t) return;
    QCoreApplication::removeTranslator(t);
    delete t;
  }
};

TEST(TraduccionQt, LosBotonesEstandarDicenSusTextosEnEspanol) {
  const ConTraduccion c;
  ASSERT_NE(c.t, nullptr) << "falta la traducción qtbase_es (paquete qt6-translations-l10n)";
  struct Caso {
    QDialogButtonBox::StandardButton boton;
    const char* texto;
  };
  for (const Caso& caso : {Caso{QDialogButtonBox::Ok, "Aceptar"}, Caso{QDialogButtonBox::Cancel, "Cancelar"},
                           Caso{QDialogButtonBox::Yes, "Sí"}, Caso{QDialogButtonBox::No, "No"}}) {
    QDialogButtonBox caja(caso.boton);
    EXPECT_EQ(caja.button(caso.boton)->text().remove(QLatin1Char('&')), QString::fromUtf8(caso.texto)) << caso.texto;
  }
}
}  // namespace
