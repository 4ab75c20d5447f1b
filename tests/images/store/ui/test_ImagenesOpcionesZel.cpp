// The image store behind a window's picture box, as the windows reach it
// through the installed factory.
#include <QLabel>
#include <QPushButton>

#include "../PruebaImagenes.h"
#include "FabricaImagenesOpciones.h"
#include "RegistroServicios.h"
#include "nucleo/Core.h"
#include "ui/ImagenesOpcionesZel.h"
#include "ui/RegistroImagenes.h"

class ImagenesEnVentana : public PruebaImagenes {
 protected:
  void SetUp() override {
    PruebaImagenes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
    RegistrarImagenes();
  }
  void TearDown() override {
    RetirarImagenes();
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaImagenes::TearDown();
  }
};

TEST_P(ImagenesEnVentana, ElLogoSeMuestraSeGuardaYSeBorraConLaVentana) {
  QWidget ventana;
  QLabel cuadro(&ventana);
  cuadro.resize(120, 90);
  auto logo = Servicio<FabricaImagenesOpciones>()->Crear();
  ASSERT_NE(dynamic_cast<ImagenesOpcionesZel*>(logo.get()), nullptr);
  ASSERT_TRUE(logo->Preparar(&ventana, &cuadro, IImagenesOpciones::kModuloLogo, IImagenesOpciones::kOrigenLogoCompania,
                             IImagenesOpciones::kModoLogoReporte));
  // Nothing chosen: the save stores nothing.
  EXPECT_TRUE(logo->ActualizarImagen(QStringLiteral("DEF"), 0, 0, true));
  EXPECT_EQ(contar(), 0);
  dynamic_cast<ImagenesOpcionesZel*>(logo.get())->Tienda().EstablecerImagen(imagenLisa(900, 300));
  ASSERT_FALSE(cuadro.pixmap().isNull());
  EXPECT_TRUE(logo->ActualizarImagen(QStringLiteral("DEF"), 0, 0, true));
  EXPECT_EQ(contar(QStringLiteral("Origen = 400 AND idOrigen = 'DEF'")), 1);

  // Another window of the company shows it, a button as its icon.
  QPushButton boton;
  boton.resize(100, 100);
  auto otra = Servicio<FabricaImagenesOpciones>()->Crear();
  otra->Preparar(nullptr, &boton, QStringLiteral("Velmora"), IImagenesOpciones::kOrigenLogoCompania,
                 IImagenesOpciones::kModoLogoReporte);
  otra->CargarImagenEnFicha(QStringLiteral("DEF"), 0);
  EXPECT_FALSE(boton.icon().isNull());
  EXPECT_EQ(boton.iconSize(), QSize(100, 100));

  // No key removes nothing; the company's key removes its logo.
  EXPECT_TRUE(otra->EliminarImagen(QString(), 0));
  EXPECT_EQ(contar(), 1);
  EXPECT_TRUE(otra->EliminarImagen(QStringLiteral("DEF"), 0));
  EXPECT_EQ(contar(), 0);
  // A box that went away is left alone.
  {
    auto efimera = std::make_unique<QLabel>();
    logo->Preparar(&ventana, efimera.get(), IImagenesOpciones::kModuloLogo, IImagenesOpciones::kOrigenLogoCompania,
                   IImagenesOpciones::kModoLogoReporte);
  }
  logo->CargarImagenEnFicha(QStringLiteral("DEF"), 0);
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

VELMORA_EN_CADA_MOTOR(ImagenesEnVentana);
