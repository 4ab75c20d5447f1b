// The line serial collection with the real entry window, as a document's
// lines use it: what the user does in the window reaches the collection's
// entries only when OK accepted it; Cancel and the title bar's close leave
// them as they were, and a document with a line short of serials is not
// let through.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../seriales_modelo/PruebaModeloSeriales.h"
#include "AyudaModal.h"
#include "seriales/clsRenglonSeriales.h"
#include "seriales/ui/frmSerialesRenglones.h"

namespace {

class ColeccionConVentana : public PruebaModeloSeriales {
 protected:
  std::unique_ptr<clsRenglonSeriales> coleccion(qint32 origen) {
    // The program's own database: the window opens for editing.
    db_.EsPrimaria(true);
    auto c = std::make_unique<clsRenglonSeriales>(std::make_unique<frmSerialesRenglones>(e_));
    c->ClaseDB(&db_);
    c->OrigenFormulario(origen);
    return c;
  }
  // The user, in the shown window.
  static std::unique_ptr<BuscadorModal> usuario(std::function<void(frmSerialesRenglones*)> accion) {
    return alAbrir<frmSerialesRenglones>([accion](frmSerialesRenglones* d) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
      accion(d);
    });
  }
  static void teclear(frmSerialesRenglones* d, const QString& serial) {
    QLineEdit* e = d->cmbNuevoSerial()->lineEdit();
    QTest::keyClicks(e, serial);
    QTest::keyClick(e, Qt::Key_Return);
  }
};

TEST_P(ColeccionConVentana, SoloElAceptarLlegaALaColeccion) {
  auto c = coleccion(DocumentoSerial::kEntrada);
  c->AgregarRenglon(QStringLiteral("A"), 1, QStringLiteral("ITEM A"), 2, QStringLiteral("DEF"), QString(), false);
  // A serial typed, then the title bar's close: nothing reaches the entry.
  {
    auto u = usuario([](frmSerialesRenglones* d) {
      teclear(d, QStringLiteral("T-1"));
      d->close();
    });
    EXPECT_FALSE(c->MostrarFormSeriales(false));
  }
  EXPECT_EQ(c->Renglon(1).CantidadSeriales(), 0);
  // Esc alike.
  {
    auto u = usuario([](frmSerialesRenglones* d) {
      teclear(d, QStringLiteral("T-1"));
      QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(c->MostrarFormSeriales(false));
  }
  EXPECT_EQ(c->Renglon(1).CantidadSeriales(), 0);
  // Both serials and OK (the last one accepts by itself).
  {
    auto u = usuario([](frmSerialesRenglones* d) {
      teclear(d, QStringLiteral("T-1"));
      teclear(d, QStringLiteral("T-2"));
    });
    EXPECT_TRUE(c->MostrarFormSeriales(false));
  }
  ASSERT_EQ(c->Renglon(1).CantidadSeriales(), 2);
  EXPECT_EQ(c->Renglon(1).Slot(2).Serial, QStringLiteral("T-2"));
  EXPECT_TRUE(c->Renglon(1).Completo);
  // Shown again with a serial taken off, then closed: the two stay.
  {
    auto u = usuario([](frmSerialesRenglones* d) {
      QTest::mouseClick(d->bEliminarSerial(), Qt::LeftButton);
      d->close();
    });
    EXPECT_FALSE(c->MostrarFormSeriales(false));
  }
  EXPECT_EQ(c->Renglon(1).CantidadSeriales(), 2);
}

TEST_P(ColeccionConVentana, UnaLineaIncompletaNoPasa) {
  auto c = coleccion(DocumentoSerial::kEntrada);
  c->AgregarRenglon(QStringLiteral("A"), 1, QStringLiteral("ITEM A"), 2, QStringLiteral("DEF"), QString(), false);
  // Without correcting, no window: refused.
  EXPECT_FALSE(c->LoopSerialesValidados(true));
  // The window comes back while the line is short; the user closes it.
  int vistas = 0;
  {
    auto u = usuario([&](frmSerialesRenglones* d) {
      ++vistas;
      teclear(d, QStringLiteral("I-1"));
      d->close();
    });
    EXPECT_FALSE(c->LoopSerialesValidados(false));
  }
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(c->Renglon(1).CantidadSeriales(), 0);
}

VELMORA_EN_CADA_MOTOR(ColeccionConVentana);

}  // namespace
