// The numbered icons: the scale's rules, the picture files each gallery
// writes once into its own folder, and a picture for every listed number.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <memory>

#include "clsDrawableGaleria.h"
#include "recursos/TemaIconos.h"

namespace {

using G = clsDrawableGaleria;

TEST(EscalaGaleria, DeTwipsPorPixelAlFactorYLosAnchos) {
  struct Caso {
    double twips;
    int factor;
    int ancho16;
    int ancho32;
  };
  const Caso casos[] = {
      {15, 100, 16, 32},   // 96 dpi
      {12, 125, 20, 40},   // 120 dpi
      {10, 150, 24, 48},   // 144 dpi
      {7.5, 200, 32, 64},  // 192 dpi
      {120, 12, 2, 4},     // 12 dpi: 12.5 % goes down to the even 12
      {40, 38, 6, 12},     // 36 dpi: 37.5 % goes up to the even 38
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(G::FactorDesdeTwips(c.twips), c.factor) << c.twips;
    EXPECT_EQ(G::AnchoPara(c.factor, G::TamanoBaseIcono16), c.ancho16) << c.twips;
    EXPECT_EQ(G::AnchoPara(c.factor, G::TamanoBaseIcono32), c.ancho32) << c.twips;
  }
}

TEST(EscalaGaleria, SinMedidaElFactorEsCeroYElAnchoElDeBase) {
  for (double t : {0.0, -15.0}) EXPECT_EQ(G::FactorDesdeTwips(t), 0) << t;
  // A zero width would leave the command bars without icons.
  EXPECT_EQ(G::AnchoPara(0, G::TamanoBaseIcono16), 16);
  EXPECT_EQ(G::AnchoPara(0, G::TamanoBaseIcono32), 32);
}

TEST(EscalaGaleria, ElIconoSinTamanoTomaLaBaseDe32) {
  G g;
  ASSERT_GT(g.FactorDPIActual(), 0);
  const int ancho = g.AnchoImagen(G::TamanoBaseIcono32);
  EXPECT_EQ(ancho, G::AnchoPara(g.FactorDPIActual(), G::TamanoBaseIcono32));
  const QIcon icono = g.ObtenerIcono(20001);
  ASSERT_FALSE(icono.isNull());
  EXPECT_TRUE(icono.availableSizes().contains(QSize(ancho, ancho)));
  const QIcon chico = g.ObtenerIcono(20001, G::TamanoBaseIcono16);
  const int ancho16 = g.AnchoImagen(G::TamanoBaseIcono16);
  EXPECT_TRUE(chico.availableSizes().contains(QSize(ancho16, ancho16)));
  EXPECT_TRUE(g.ObtenerIcono(987654).isNull());
}

// The files of one gallery.
class ArchivosGaleria : public ::testing::Test {
 protected:
  std::unique_ptr<G> g = std::make_unique<G>();
};

TEST_F(ArchivosGaleria, UnArchivoSeEscribeUnaVezEnLaCarpetaPropia) {
  ASSERT_FALSE(g->Carpeta().isEmpty());
  const QString ruta = g->RutaArchivoPNG(26151);
  ASSERT_FALSE(ruta.isEmpty());
  EXPECT_EQ(QFileInfo(ruta).absolutePath(), QFileInfo(g->Carpeta()).absoluteFilePath());
  EXPECT_EQ(QFileInfo(ruta).fileName(), QStringLiteral("26151.png"));
  const QImage img(ruta, "PNG");
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), QSize(32, 32));

  // Marks the file: a second request must hand back the same file untouched.
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("marca");
  }
  EXPECT_EQ(g->RutaArchivoPNG(26151), ruta);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("marca"));
}

TEST_F(ArchivosGaleria, UnNumeroQueNoEsArchivoDaVacioYNoSeRecuerda) {
  EXPECT_TRUE(g->RutaArchivoPNG(987654).isEmpty());
  EXPECT_TRUE(g->CargarRecursoDrawable(987654).isEmpty());
  // In the icon set but not among the files.
  EXPECT_TRUE(g->RutaArchivoPNG(50).isEmpty());
  EXPECT_TRUE(QDir(g->Carpeta()).entryList(QDir::Files).isEmpty());
}

TEST_F(ArchivosGaleria, UnaEscrituraFallidaSeReintentaDespues) {
  // A folder where the file should go makes the write fail.
  const QString estorbo = QDir(g->Carpeta()).filePath(QStringLiteral("20001.png"));
  ASSERT_TRUE(QDir().mkdir(estorbo));
  EXPECT_TRUE(g->RutaArchivoPNG(20001).isEmpty());
  ASSERT_TRUE(QDir().rmdir(estorbo));
  const QString ruta = g->RutaArchivoPNG(20001);
  ASSERT_EQ(ruta, estorbo);
  EXPECT_FALSE(QImage(ruta, "PNG").isNull());
}

TEST_F(ArchivosGaleria, AlDestruirseNoQuedaNada) {
  G otra;
  const QString carpeta = g->Carpeta();
  ASSERT_NE(carpeta, otra.Carpeta());
  QStringList rutas;
  for (int id : {10, 101, 400, 415, 26151}) rutas << g->RutaArchivoPNG(id);
  for (const QString& r : rutas) ASSERT_TRUE(QFileInfo::exists(r)) << r.toStdString();
  const QString deLaOtra = otra.RutaArchivoPNG(10);
  ASSERT_NE(deLaOtra, rutas.first());
  g.reset();
  EXPECT_FALSE(QFileInfo::exists(carpeta));
  for (const QString& r : rutas) EXPECT_FALSE(QFileInfo::exists(r)) << r.toStdString();
  // The other gallery keeps its own.
  EXPECT_TRUE(QFileInfo::exists(deLaOtra));
}

int ladoListado(int id) {
  if (id == 101 || id == 102 || (id >= 403 && id <= 407)) return 48;
  if (id >= 410 && id <= 414) return 64;
  if (id >= 415 && id <= 419) return 96;
  return 32;
}

TEST(TablaGaleria, CadaArchivoTieneSuDibujoDelTamanoListado) {
  G g;
  for (int id : G::IdsArchivos()) {
    ASSERT_TRUE(G::Tabla().contiene(id)) << id;
    QImage img;
    ASSERT_TRUE(img.loadFromData(g.CargarRecursoDrawable(id), "PNG")) << id;
    EXPECT_EQ(img.size(), QSize(ladoListado(id), ladoListado(id))) << id;
    EXPECT_TRUE(img.hasAlphaChannel()) << id;
  }
}

// Every number is Breeze's, so a misspelt name shows as a drawn stand-in.
TEST(TablaGaleria, CadaNumeroListadoEsUnIconoDelTema) {
  const QString tema = QIcon::themeName(), respaldo = QIcon::fallbackThemeName();
  ASSERT_TRUE(TemaIconos::Instalar()) << "falta el tema de iconos Breeze (breeze-icon-theme)";
  QSet<int> todos(G::IdsIconos().begin(), G::IdsIconos().end());
  for (int id : G::IdsArchivos()) todos.insert(id);
  for (int id : todos) {
    ASSERT_TRUE(G::Tabla().contiene(id)) << id;
    EXPECT_TRUE(TemaIconos::Resuelve(G::Tabla().entrada(id).icono))
        << id << " " << G::Tabla().entrada(id).icono.toStdString();
  }
  QIcon::setThemeName(tema);
  QIcon::setFallbackThemeName(respaldo);
}

TEST(TablaGaleria, SinTemaElDibujoSustitutoConservaElTamano) {
  const QString tema = QIcon::themeName(), respaldo = QIcon::fallbackThemeName();
  QIcon::setThemeName(QStringLiteral("no-existe-este-tema"));
  QIcon::setFallbackThemeName(QStringLiteral("no-existe-este-tema"));
  G g;
  for (int id : {10, 101, 410, 415}) {
    QImage img;
    ASSERT_TRUE(img.loadFromData(g.CargarRecursoDrawable(id), "PNG")) << id;
    EXPECT_EQ(img.width(), ladoListado(id)) << id;
    // The drawing is not empty: some pixel is painted.
    bool pintado = false;
    for (int y = 0; y < img.height() && !pintado; ++y)
      for (int x = 0; x < img.width() && !pintado; ++x) pintado = qAlpha(img.pixel(x, y)) != 0;
    EXPECT_TRUE(pintado) << id;
  }
  EXPECT_FALSE(g.ObtenerIcono(50).isNull());
  QIcon::setThemeName(tema);
  QIcon::setFallbackThemeName(respaldo);
}

TEST(TablaGaleria, ElJuegoDeIconosVaEnteroConTodosSusTamanos) {
  G g;
  QHash<int, QIcon> iconos;
  iconos.insert(-1, QIcon());  // what the collection held stays
  g.AgregarIconos(iconos);
  EXPECT_TRUE(iconos.contains(-1));
  for (int id : G::IdsIconos()) {
    ASSERT_TRUE(iconos.contains(id)) << id;
    for (int lado : G::TamanosIcono()) EXPECT_TRUE(iconos.value(id).availableSizes().contains(QSize(lado, lado))) << id;
  }
}

// A number written twice in the table would silently lose one of its rows.
TEST(TablaGaleria, CadaNumeroApareceUnaSolaVez) {
  QFile f(QStringLiteral(":/zel_drawable/iconos.tsv"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QSet<int> vistos;
  for (const QByteArray& linea : f.readAll().split('\n')) {
    if (linea.isEmpty() || linea.startsWith('#')) continue;
    bool ok = false;
    const int n = linea.left(linea.indexOf('\t')).toInt(&ok);
    ASSERT_TRUE(ok) << linea.toStdString();
    EXPECT_FALSE(vistos.contains(n)) << n;
    vistos.insert(n);
  }
}

}  // namespace
