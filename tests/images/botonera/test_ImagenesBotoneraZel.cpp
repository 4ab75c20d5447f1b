// The touch panel's pictures: the local cache of the stored ones, the clip
// arts by number and size step, and the store's browser in the three
// picture modes of the button editor.
#include <QFile>

#include "IVentanasImagenes.h"
#include "PruebaBotoneraImagenes.h"
#include "RegistroServicios.h"
#include "clsClipArtBotones.h"

namespace {

class CacheBotonera : public PruebaBotoneraImagenes {};

TEST_P(CacheBotonera, CadaImagenDelPanelEnSuArchivo) {
  imagenPanel(1, imagenLisa(20, 10));
  imagenPanel(2, imagenLisa(30, 15));
  // Another writer's module is still a panel picture: the cache reads the
  // record, not the module.
  imagenPanel(3, imagenLisa(40, 20), QStringLiteral("Otro"));
  fila(4, 300, QStringLiteral("301"), 301, imagenLisa(50, 25));   // another record
  fila(5, kOrigenImagenItem, QStringLiteral("300"), 300, imagenLisa(60, 30));  // an item's photo
  ImagenesBotoneraZel& s = servicio();
  // No panel asked for the cache yet: the first name makes it.
  const struct {
    qint32 id;
    QSize tamano;
  } casos[] = {{1, {20, 10}}, {2, {30, 15}}, {3, {40, 20}}, {4, {}}, {5, {}}, {99, {}}, {0, {}}, {-1, {}}};
  for (const auto& c : casos) {
    const QString ruta = s.NombreArchivoCache(c.id);
    EXPECT_EQ(tamanoArchivo(ruta), c.tamano) << c.id;
    if (!ruta.isEmpty()) {
      EXPECT_EQ(QFileInfo(ruta).absolutePath() + u'/', s.RutaCache()) << c.id;
    }
  }
  EXPECT_EQ(QDir(s.RutaCache()).entryList(QDir::Files).size(), 3);
}

TEST_P(CacheBotonera, SeRehaceTrasUnaEdicion) {
  imagenPanel(1, imagenLisa(20, 10));
  imagenPanel(2, imagenLisa(30, 15));
  ImagenesBotoneraZel& s = servicio();
  s.PrepararImagenCache();
  const QString antes = s.RutaCache();
  ASSERT_FALSE(antes.isEmpty());
  const QString viejo = s.NombreArchivoCache(1);
  ASSERT_TRUE(QFile::exists(viejo));
  // An unknown id is not looked for again: a picture stored meanwhile
  // shows after the next edit's rebuild.
  imagenPanel(7, imagenLisa(70, 35));
  EXPECT_TRUE(s.NombreArchivoCache(7).isEmpty());
  sql(QStringLiteral("DELETE FROM Imagenes WHERE idImagen = 1"));
  {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("UPDATE Imagenes SET Imagen = ? WHERE idImagen = 2"));
    q.addBindValue(columna(7, QStringLiteral("Imagen")));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  s.PrepararImagenCache();
  EXPECT_NE(s.RutaCache(), antes);
  EXPECT_FALSE(QDir(antes).exists()) << "the previous cache is gone";
  EXPECT_FALSE(QFile::exists(viejo));
  EXPECT_TRUE(s.NombreArchivoCache(1).isEmpty());
  EXPECT_EQ(tamanoArchivo(s.NombreArchivoCache(2)), QSize(70, 35)) << "a replaced picture is the new one";
  EXPECT_EQ(tamanoArchivo(s.NombreArchivoCache(7)), QSize(70, 35));
}

TEST_P(CacheBotonera, OtraBaseDeDatosTieneSuPropiaCache) {
  imagenPanel(1, imagenLisa(20, 10));
  clsDB* actual = &db_;
  ImagenesBotoneraZel s([&actual] { return actual; });
  s.PrepararImagenCache();
  const QString primera = s.RutaCache();
  ASSERT_FALSE(s.NombreArchivoCache(1).isEmpty());
  actual = &otra_;
  EXPECT_FALSE(s.NombreArchivoCache(1).isEmpty());
  EXPECT_NE(s.RutaCache(), primera);
  EXPECT_FALSE(QDir(primera).exists()) << "nothing of the other database is kept";
  // Logged out: nothing is shown, nothing is kept and the browser tells
  // the user it is not there.
  actual = nullptr;
  EXPECT_TRUE(s.NombreArchivoCache(1).isEmpty());
  s.PrepararImagenCache();
  EXPECT_TRUE(s.RutaCache().isEmpty());
  EXPECT_EQ(s.ExaminarImagen(8, nullptr), 0);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, IImagenesBotonera::TextoNoDisponible());
}

// The browser as a fake: it records how the store reached it, and stores a
// picture through it as the real browser's "add" does.
class VentanasDePrueba : public IVentanasImagenes {
 public:
  QImage agregar;
  int devolver = -2;  // -2: the id of the picture added
  struct Visto {
    int maxX = 0, maxY = 0;
    bool cuadrarImagen = false, cuadrarTHN = false, edicion = false;
    int origen = 0, idOrigenN = 0;
    QString idOrigen, modulo;
  } visto;
  int veces = 0;
  int FormExaminarImagen(clsZelImagenes& t, const QString& idOrigen, int idOrigenN, bool permitirEdicion) override {
    ++veces;
    visto = {t.MaxFotoX(), t.MaxFotoY(), t.CuadrarLaImagen(), t.CuadrarLaTHN(), permitirEdicion,
             t.OrigenImagen(), idOrigenN, idOrigen, t.Modulo()};
    int id = -1;
    if (!agregar.isNull()) {
      t.EstablecerImagen(agregar);
      if (t.ActualizarImagen(idOrigen, idOrigenN, id) != QVariant(true)) return 0;
    }
    return devolver == -2 ? id : devolver;
  }
};

class ExaminarBotonera : public PruebaBotoneraImagenes {
 protected:
  void SetUp() override {
    PruebaBotoneraImagenes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ventanas_ = std::make_shared<VentanasDePrueba>();
    RegistroServicios::Instalar<IVentanasImagenes>(ventanas_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IVentanasImagenes>();
    PruebaBotoneraImagenes::TearDown();
  }
  std::shared_ptr<VentanasDePrueba> ventanas_;
};

TEST_P(ExaminarBotonera, CadaModoFijaLosLimitesDelAlmacen) {
  // The web's square picture first: the small one after it in the same
  // panel is not squared.
  const struct {
    int modo;
    QSize limites;
    bool cuadrar;
    QSize guardada;
  } casos[] = {
      {12, {160, 160}, true, {160, 160}},
      {8, {78, 48}, false, {78, 39}},
      {9, {104, 64}, false, {104, 52}},
  };
  ImagenesBotoneraZel& s = servicio();
  s.PrepararImagenCache();
  ventanas_->agregar = imagenLisa(400, 200);
  for (const auto& c : casos) {
    const qint32 id = s.ExaminarImagen(c.modo, nullptr);
    ASSERT_GT(id, 0) << c.modo;
    const auto& v = ventanas_->visto;
    EXPECT_EQ(QSize(v.maxX, v.maxY), c.limites) << c.modo;
    EXPECT_EQ(v.cuadrarImagen, c.cuadrar) << c.modo;
    EXPECT_EQ(v.cuadrarTHN, c.cuadrar) << c.modo;
    EXPECT_TRUE(v.edicion) << "the button editor may change the panel's pictures";
    EXPECT_EQ(v.origen, 300);
    EXPECT_EQ(v.idOrigenN, 300);
    EXPECT_TRUE(v.idOrigen.isEmpty());
    EXPECT_EQ(v.modulo, QStringLiteral("VELMORA"));
    EXPECT_EQ(tamanoGuardado(id), c.guardada) << c.modo;
    EXPECT_EQ(columna(id, QStringLiteral("Origen")).toInt(), 300);
    EXPECT_EQ(columna(id, QStringLiteral("idOrigenN")).toInt(), 300);
    // The picture just added is in the cache for the editor to draw.
    EXPECT_EQ(tamanoArchivo(s.NombreArchivoCache(id)), c.guardada) << c.modo;
  }
  EXPECT_EQ(contar(QStringLiteral("Origen = 300")), 3);
}

TEST_P(ExaminarBotonera, NadaElegidoEsCero) {
  imagenPanel(4, imagenLisa(20, 10));
  const struct {
    int devolver;
    qint32 esperado;
  } casos[] = {{0, 0}, {-1, 0}, {-7, 0}, {4, 4}};
  for (const auto& c : casos) {
    ventanas_->devolver = c.devolver;
    EXPECT_EQ(servicio().ExaminarImagen(8, nullptr), c.esperado) << c.devolver;
  }
  EXPECT_EQ(ventanas_->veces, 4);
  EXPECT_EQ(contar(), 1) << "browsing without adding stores nothing";
}

VELMORA_EN_CADA_MOTOR(CacheBotonera);
VELMORA_EN_CADA_MOTOR(ExaminarBotonera);

// The clip arts by base number and size step, as the panel asks for them
// (0 normal, 1 a size larger on a button without caption).
TEST(GaleriaBotonera, NumeroYPaso) {
  ImagenesBotoneraZel s([] { return static_cast<clsDB*>(nullptr); });
  const struct {
    qint32 numero;
    int paso;
    int lado;  // 0: no picture
    int id;    // the gallery's picture it is
  } casos[] = {
      {1, 0, 48, 1},     {1, 1, 64, 2},   {6, 2, 96, 8},      {266, 0, 48, 266}, {271, 0, 48, 271},
      {2, 1, 96, 3},  // not a base number: whatever picture the sum names
      {1, 3, 0, 0},      {1, -1, 0, 0},   {0, 0, 0, 0},       {-4, 1, 0, 0},     {276, 0, 0, 0},
      {4, 0, 0, 0},   // base + 3 holds none
      {1, 5, 0, 0},   // a step past the sizes is not the next clip art
      {11, -4, 0, 0}, // nor one below them the previous one
  };
  for (const auto& c : casos) {
    const QImage i = s.ImagenGaleria(c.numero, c.paso);
    if (c.lado == 0)
      EXPECT_TRUE(i.isNull()) << c.numero << "+" << c.paso;
    else
      EXPECT_EQ(i.size(), QSize(c.lado, c.lado)) << c.numero << "+" << c.paso;
    if (c.id) {
      EXPECT_EQ(i, clsClipArtBotones::Imagen(c.id)) << c.numero << "+" << c.paso;
    }
  }
}

}  // namespace
