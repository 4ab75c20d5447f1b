// The goods and physical count windows read a collector's count file
// through the count reader window: the rows come back in file order, and
// the file counts as applied only once the caller has kept them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../PruebaTransporteArchivos.h"
#include "sincronizacion/ui/LecturaConteoVentana.h"
#include "sincronizacion/ui/frmTransporteConteo.h"

namespace {

class LecturaConteo : public PruebaTransporteArchivos {
 protected:
  // A reader window left open after a refusal is closed as the user would.
  void cerrarSiQuedaAbierta() {
    QTimer::singleShot(50, [this] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmTransporteConteo*>(w); f && f->isVisible() && f->bCerrar->isEnabled()) {
          f->bCerrar->click();
          return;
        }
      cerrarSiQuedaAbierta();
    });
  }
};

TEST_P(LecturaConteo, LasFilasVuelvenEnOrdenYElArchivoSeRegistraAlAplicarlas) {
  LecturaConteoVentana lector(&local_);
  lector.RutaPaquete = paquete(conteo({renglon(QStringLiteral("A1"), QStringLiteral("12")),
                                       renglon(QStringLiteral("A2"), QStringLiteral("3"), QStringLiteral("DEP2"))}));
  QList<FilaConteo> filas;
  QString referencia, error;
  ASSERT_TRUE(lector.LeerArchivo(nullptr, filas, referencia, error)) << error.toStdString();
  ASSERT_EQ(filas.size(), 2);
  EXPECT_EQ(filas[0].Item, QStringLiteral("A1"));
  EXPECT_EQ(filas[0].Cuenta, Monto(12));
  EXPECT_EQ(filas[1].Deposito, QStringLiteral("DEP2"));
  EXPECT_FALSE(referencia.isEmpty());
  // Read but not kept yet: not registered, so a refused document can read
  // it again.
  EXPECT_TRUE(registro().isEmpty());
  lector.RegistrarAplicado(referencia);
  EXPECT_EQ(registro().size(), 1);
  // Applied once: the window refuses it and nothing comes back.
  cerrarSiQuedaAbierta();
  EXPECT_FALSE(lector.LeerArchivo(nullptr, filas, referencia, error));
  EXPECT_TRUE(filas.isEmpty());
  EXPECT_EQ(registro().size(), 1);
  // A reference that was never read registers nothing.
  lector.RegistrarAplicado(QStringLiteral("otra"));
  EXPECT_EQ(registro().size(), 1);
}

VELMORA_EN_CADA_MOTOR(LecturaConteo);

}  // namespace
