// A record window's picture box clicked: the store opens the acquisition
// window through the windows' layer, and what the user pastes there is the
// store's picture, stored with the record.
#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>

#include "../store/PruebaImagenes.h"
#include "AyudaModal.h"
#include "IVentanasImagenes.h"
#include "RegistroServicios.h"
#include "ui/VentanasImagenesZel.h"
#include "ui/cinta/BarraCinta.h"
#include "ui/frmImagenes.h"

// Drives the image store and the real acquisition window together, on a database. SetUp registers
// the windows' layer through which the store reaches frmImagenes, and TearDown withdraws it before
// the base fixture is taken down. A test gives the store a record window, prepares what the dialog
// will do, clicks the picture box and then checks both the store's state and the stored rows.
class TiendaYVentanaImagenes : public PruebaImagenes {
 protected:
  void SetUp() override {
    PruebaImagenes::SetUp();
    // A skip or fatal failure raised in the base SetUp returns only from that function, so it has
    // to be tested here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<IVentanasImagenes>(std::make_shared<VentanasImagenesZel>());
  }
  void TearDown() override {
    RegistroServicios::Retirar<IVentanasImagenes>();
    QGuiApplication::clipboard()->clear();
    PruebaImagenes::TearDown();
  }
};

TEST_P(TiendaYVentanaImagenes, LaImagenPegadaLlegaALaTiendaYSeGuarda) {
  CuadroDePrueba cuadro;
  VentanaDePrueba ventana;
  auto t = tienda(db_, kOrigenImagenItem, eModoImagenFotografia, &cuadro);
  t->SetFormOrigen(&ventana);
  QGuiApplication::clipboard()->setImage(imagenLisa(640, 480, Qt::magenta));

  auto modal = alAbrir<frmImagenes>([](frmImagenes* f) {
    f->EjecutarComando(frmImagenes::kComandoPegar);
    f->Cinta()->botones(frmImagenes::kComandoGuardar).first()->click();
  });
  t->EventoPBFicha_Click();

  EXPECT_EQ(ventana.focos, 1);
  EXPECT_TRUE(t->Modificada());
  EXPECT_EQ(t->ResultadoImagenDisp().size(), QSize(640, 480));
  EXPECT_FALSE(cuadro.mostrada.isNull());
  int id = 0;
  ASSERT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  EXPECT_EQ(contar(QStringLiteral("Origen = 1 AND idOrigen = 'ITEM1'")), 1);
  // The stored picture is reduced with its proportions kept: 640 to 300 is a factor of 0.46875,
  // and 480 by that factor gives 225.
  EXPECT_EQ(tamanoGuardado(id), QSize(300, 225));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(TiendaYVentanaImagenes, CerrarSinCambiosNoMarcaNada) {
  VentanaDePrueba ventana;
  auto t = tienda(db_);
  t->SetFormOrigen(&ventana);
  auto modal = alAbrir<frmImagenes>([](frmImagenes* f) { f->close(); });
  t->EventoPBFicha_Click();
  EXPECT_FALSE(t->Modificada());
  int id = 0;
  // Saving an untouched picture still returns true; it is the row count of 0 below that shows
  // nothing was written.
  ASSERT_EQ(t->ActualizarImagen(QStringLiteral("ITEM1"), 0, id), QVariant(true));
  EXPECT_EQ(contar(), 0);
}

VELMORA_EN_CADA_MOTOR(TiendaYVentanaImagenes);
