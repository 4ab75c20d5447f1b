// The touch buttons' clip arts: the numbering, loading onto buttons and
// labels, and the picker window (choose, cancel, close box, nothing chosen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "MensajesGuionados.h"
#include "clsClipArtBotones.h"
#include "ui/frmSeleccionar.h"

namespace {

using C = clsClipArtBotones;

// Ids run in blocks of five that start at 1, 6, 11 and so on: the base is the 48 pixel picture,
// base + 1 the 64, base + 2 the 96, and the other two name nothing. So 8 is 6 + 2 and gives 96,
// while 4 and 5 give 0. The block at 271 still has its three sizes; 276, zero and negative ids
// give 0.
TEST(NumeracionClipArt, CadaNumeroDaSuLadoONinguno) {
  struct Caso {
    int id;
    int lado;
  };
  const Caso casos[] = {
      {1, 48},   {2, 64},   {3, 96},   {4, 0},    {5, 0},    {6, 48},   {8, 96},  {11, 48},
      {266, 48}, {268, 96}, {271, 48}, {272, 64}, {273, 96}, {274, 0},  {276, 0}, {0, 0},
      {-4, 0},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(C::Lado(c.id), c.lado) << c.id;
    const QImage img = C::Imagen(c.id);
    // Side and picture must agree: an id with side 0 gives a null image, and an id with a side
    // gives a real one.
    EXPECT_EQ(img.isNull(), c.lado == 0) << c.id;
    if (c.lado) {
      EXPECT_EQ(img.size(), QSize(c.lado, c.lado)) << c.id;
    }
  }
  // Base turns a position counted from 1 into an id as 5 * (k - 1) + 1: position 3 gives 11 and
  // position 54 gives 266.
  EXPECT_EQ(C::Base(1), 1);
  EXPECT_EQ(C::Base(3), 11);
  EXPECT_EQ(C::Base(54), 266);
  EXPECT_EQ(C().TotalImagenes(), 54);
  // Every clip art kept has its own picture in the table.
  for (int k = 1; k <= C::kGuardadas; ++k) EXPECT_TRUE(C::Tabla().contiene(C::Base(k))) << k;
}

TEST(CargaClipArt, EnUnaEtiquetaVaComoSuDibujo) {
  QLabel l;
  C c;
  // The size is added to the id: 6 + 2 = 8, the 96 pixel picture of the second clip art.
  ASSERT_TRUE(c.CargarImagenSimple(6, &l, C::eTClp96x96));
  EXPECT_EQ(l.pixmap().size(), QSize(96, 96));
  // Not a base: whatever picture the sum names (3, the first one's 96).
  ASSERT_TRUE(c.CargarImagenSimple(2, &l, C::eTClp64x64));
  EXPECT_EQ(l.pixmap().size(), QSize(96, 96));
  // The 55th is not offered but still loads.
  EXPECT_TRUE(c.CargarImagenSimple(271, &l));
  // With no size given nothing is added, so 271 loads as the 48 pixel picture.
  EXPECT_EQ(l.pixmap().size(), QSize(48, 48));
}

TEST(CargaClipArt, SinDibujoLaEtiquetaQuedaVaciaYDaFalso) {
  QLabel l;
  C c;
  // Gives the label a picture to lose; the failed load that follows has to clear it, not leave the
  // old one showing.
  ASSERT_TRUE(c.CargarImagenSimple(1, &l));
  EXPECT_FALSE(c.CargarImagenSimple(4, &l));
  EXPECT_TRUE(l.pixmap().isNull());
  EXPECT_FALSE(c.CargarImagenSimple(276, &l));
  // A bare QObject is neither a label nor a button, so even a valid id has nowhere to go and the
  // answer is false.
  QObject sinDibujo;
  EXPECT_FALSE(c.CargarImagenSimple(1, &sinDibujo));
  EXPECT_FALSE(c.CargarImagenSimple(1, nullptr));
}

TEST(CargaClipArt, EnUnBotonVaComoIconoDeSuTamano) {
  QPushButton b;
  C c;
  ASSERT_TRUE(c.CargarImagenSimple(6, &b, C::eTClp64x64));
  EXPECT_FALSE(b.icon().isNull());
  EXPECT_EQ(b.iconSize(), QSize(64, 64));
  // Id 9 is the fourth of the block 6 to 10 and has no picture, so the icon set above must be
  // cleared.
  EXPECT_FALSE(c.CargarImagenSimple(9, &b));
  EXPECT_TRUE(b.icon().isNull());
}

TEST(CargaClipArt, ComoIconoVaAlIconoNoAlDibujo) {
  QLabel l;
  C c;
  // The last argument sends the picture to the label's window icon and leaves its pixmap empty. A
  // button has just its one icon, which takes the picture either way; there 11 + 2 = 13 gives the
  // 96 pixel one.
  ASSERT_TRUE(c.CargarImagenSimple(11, &l, C::eTClp48x48, true));
  EXPECT_TRUE(l.pixmap().isNull());
  EXPECT_FALSE(l.windowIcon().availableSizes().isEmpty());
  QPushButton b;
  ASSERT_TRUE(c.CargarImagenSimple(11, &b, C::eTClp96x96, true));
  EXPECT_TRUE(b.icon().availableSizes().contains(QSize(96, 96)));
}

TEST(CargaClipArt, LaCargaTransparenteNoCambiaNada) {
  QLabel l;
  C c;
  ASSERT_TRUE(c.CargarImagenSimple(1, &l));
  // A pixmap's cache key changes when its contents are replaced, so an equal key afterwards proves
  // the label still holds the very same pixmap, which comparing sizes would not.
  const qint64 antes = l.pixmap().cacheKey();
  EXPECT_FALSE(c.CargarImagenTransparente(6, &l));
  EXPECT_EQ(l.pixmap().cacheKey(), antes);
}

class Selector : public ::testing::Test {
 protected:
  // GoogleTest builds the fixture anew for each test, so this exists before the test body makes
  // its window and outlives it.
  MensajesGuionados mensajes;
};

TEST_F(Selector, OfreceLos54EnOrdenSinTexto) {
  frmSeleccionar f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Seleccionar"));
  ASSERT_EQ(f.lv()->count(), 54);
  for (int i = 0; i < f.lv()->count(); ++i) {
    EXPECT_TRUE(f.lv()->item(i)->text().isEmpty()) << i;
    EXPECT_FALSE(f.lv()->item(i)->icon().isNull()) << i;
    // Rows count from 0 and positions from 1, hence i + 1: row 2 carries "_11".
    EXPECT_EQ(f.lv()->item(i)->data(Qt::UserRole).toString(), QStringLiteral("_%1").arg(C::Base(i + 1))) << i;
  }
  EXPECT_EQ(f.bAceptar()->text(), QStringLiteral("&Seleccionar"));
  EXPECT_EQ(f.bCancelar()->text(), QStringLiteral("&Cancelar"));
}

TEST_F(Selector, ElegirElTerceroDa11) {
  frmSeleccionar f;
  f.show();
  // Row 2 is position 3, whose base is 5 * 2 + 1 = 11.
  f.lv()->setCurrentRow(2);
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.PunteroImagen(), 11);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Selector, DobleClicEnUnaImagenLaElige) {
  frmSeleccionar f;
  f.show();
  // The item's rectangle depends on the laid-out window, so the click position is taken only once
  // it is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // Scrolling comes before the rectangle is read, because that is in viewport coordinates and
  // moves with the list.
  f.lv()->scrollToItem(f.lv()->item(4));
  const QRect r = f.lv()->visualItemRect(f.lv()->item(4));
  // A user's double click starts with a plain click, so both are sent, and to the viewport, which
  // is the widget that receives the list's mouse events.
  QTest::mouseClick(f.lv()->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(f.lv()->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(f.result(), QDialog::Accepted);
  // Row 4 is position 5, and 5 * 4 + 1 = 21.
  EXPECT_EQ(f.PunteroImagen(), 21);
}

TEST_F(Selector, SinElegirAvisaYSigueAbierto) {
  frmSeleccionar f;
  f.show();
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Favor seleccione una imagen de la lista o haga click en Cancelar si no desea elegir"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Seleccionar"));
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.PunteroImagen(), 0);
}

TEST_F(Selector, CancelarDaCeroAunqueHayaUnaElegida) {
  frmSeleccionar f;
  f.show();
  f.lv()->setCurrentRow(0);
  QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_FALSE(f.isVisible());
  // Row 0 would have given 1; cancelling must discard it, since 0 is how callers learn that
  // nothing was chosen.
  EXPECT_EQ(f.PunteroImagen(), 0);
}

// The gallery's call through the modal picker, answered by a timer.
int seleccionarCon(const std::function<void(frmSeleccionar*)>& accion) {
  // Queued before the picker opens, because SeleccionarImagen blocks until it closes. The timer
  // fires inside the picker's own event loop, when it is the active modal widget.
  QTimer::singleShot(0, [accion] {
    auto* f = qobject_cast<frmSeleccionar*>(QApplication::activeModalWidget());
    if (f) accion(f);
  });
  return C().SeleccionarImagen();
}

TEST_F(Selector, LaGaleriaDevuelveLaBaseElegidaOCero) {
  EXPECT_EQ(seleccionarCon([](frmSeleccionar* f) {
              f->lv()->setCurrentRow(2);
              f->bAceptar()->click();
            }),
            11);
  EXPECT_EQ(seleccionarCon([](frmSeleccionar* f) {
              // The last row: position 54, so 5 * 53 + 1 = 266.
              f->lv()->setCurrentRow(53);
              f->bAceptar()->click();
            }),
            266);
  EXPECT_EQ(seleccionarCon([](frmSeleccionar* f) {
              f->lv()->setCurrentRow(1);
              f->bCancelar()->click();
            }),
            0);
  // The close box, with a clip art selected.
  EXPECT_EQ(seleccionarCon([](frmSeleccionar* f) {
              f->lv()->setCurrentRow(1);
              f->close();
            }),
            0);
}

}  // namespace
