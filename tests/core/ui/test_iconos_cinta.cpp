// Every picture of the ribbon and of the cards comes from the icon theme the
// install script brings (Breeze), not from the drawn stand-in.
#include <gtest/gtest.h>

#include <QIcon>
#include <QSet>

#include "cinta/ReglasCinta.h"
#include "cinta/TablaCinta.h"
#include "recursos/TablaImagenes.h"
#include "recursos/TemaIconos.h"
#include "ui/cinta/ImagenesCinta.h"

namespace {

class IconosCinta : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(TemaIconos::Instalar()) << "falta el tema de iconos Breeze (breeze-icon-theme)"; }
  void TearDown() override {
    QIcon::setThemeName(tema_);
    QIcon::setFallbackThemeName(respaldo_);
  }

 private:
  const QString tema_ = QIcon::themeName();
  const QString respaldo_ = QIcon::fallbackThemeName();
};

// The whole ribbon, every condition met, with the sales-area button of each
// kind of area (restaurant, surgery).
QSet<qint32> imagenesDeLaCinta() {
  QSet<qint32> out;
  for (qint32 area : {26120, 26166}) {
    EntornoCinta e;
    e.servidorVWeb = true;
    e.venezuela = true;
    e.mexico = true;
    e.entornoDesarrollo = true;
    e.opcionesPermitidas = true;
    e.area.icono = area;
    e.permiso = [](qint32) { return true; };
    const CintaCompleta c = ReglasCinta::construir(e);
    out.insert(c.imagenSistema);
    for (const PestanaCinta& p : c.pestanas)
      for (const GrupoCinta& g : p.grupos)
        for (const BotonCinta& b : g.botones) out.insert(b.imagen);
  }
  return out;
}

TEST_F(IconosCinta, CadaBotonDeLaCintaTieneSuIconoDelTema) {
  const QSet<qint32> numeros = imagenesDeLaCinta();
  ASSERT_TRUE(numeros.contains(26120) && numeros.contains(26166) && numeros.contains(TablaCinta::kImagenReportes));
  for (qint32 n : numeros)
    EXPECT_TRUE(ImagenesCinta::delTema(n)) << n << " \"" << ImagenesCinta::nombreIcono(n).toStdString() << "\"";
}

TEST_F(IconosCinta, LosIconosDeLasFichasSonDelTema) {
  // The numbered pictures of the card buttons and dialogs; the wizard's tall
  // side picture is a drawing by design and names no icon.
  const auto& tabla = TablaImagenes::zelVuzazir();
  for (int n : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 501, 502, 503, 504, 25001, 25003}) {
    ASSERT_TRUE(tabla.contiene(n)) << n;
    EXPECT_TRUE(TemaIconos::Resuelve(tabla.entrada(n).icono)) << n << " " << tabla.entrada(n).icono.toStdString();
  }
  EXPECT_TRUE(tabla.entrada(25002).icono.isEmpty());
  // The numbers the cards give the ribbon's picture table (delete, open card).
  for (qint32 n : {54, 101}) EXPECT_TRUE(ImagenesCinta::delTema(n)) << n;
  // The icons the cards ask the theme for by name.
  for (const char* nombre : {"document-open", "list-add", "list-remove", "go-previous", "go-next", "go-home",
                             "document-print", "edit-clear"})
    EXPECT_TRUE(TemaIconos::Resuelve(QString::fromLatin1(nombre))) << nombre;
}

TEST_F(IconosCinta, UnNumeroSinIconoSeDibujaYNoCuentaComoDelTema) {
  EXPECT_FALSE(ImagenesCinta::delTema(987654));
  EXPECT_FALSE(ImagenesCinta::icono(987654, true, QStringLiteral("x")).isNull());
}

}  // namespace
