// Dragging files onto a record window's picture box: what the store tells
// the drag source, and what a drop changes, for each state of the window.
#include <gtest/gtest.h>

#include <QFile>

#include <functional>

#include "../store/PruebaImagenes.h"
#include "PruebaVinculo.h"
#include "clsDB.h"

namespace {

constexpr int kCopiar = Qt::CopyAction;
constexpr int kTodas = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

struct Caso {
  const char* nombre;
  bool permiso, campos, edicion;
  bool archivos;
  int efectoSobre;   // after the drag over, from kTodas
  bool cambia;       // the drop replaces the picture
};

class ArrastreImagenes : public ::testing::Test {
 protected:
  void SetUp() override { tienda_.Preparar(&ventana_, &cuadro_, QStringLiteral("Velmora"), kOrigenImagenItem); }
  clsDB db_;
  clsZelImagenes tienda_{db_};
  VentanaDePrueba ventana_;
  CuadroDePrueba cuadro_;
  ArchivosDePrueba archivos_;
  MensajesGuionados mensajes_;
};

TEST_F(ArrastreImagenes, ElEfectoYLaCaidaSegunLaVentana) {
  const Caso casos[] = {
      {"todo permitido, archivos", true, true, true, true, kCopiar, true},
      {"todo permitido, texto", true, true, true, false, kTodas, false},
      {"sin permiso, archivos", false, true, true, true, 0, false},
      {"sin permiso, texto", false, true, true, false, 0, false},
      {"sin campos, archivos", true, false, true, true, 0, false},
      {"sin campos, texto", true, false, true, false, 0, false},
      {"sin edicion, archivos", true, true, false, true, 0, false},
      {"sin edicion, texto", true, true, false, false, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsZelImagenes tienda(db_);
    VentanaDePrueba ventana;
    CuadroDePrueba cuadro;
    tienda.Preparar(&ventana, &cuadro, QStringLiteral("Velmora"), kOrigenImagenItem);
    ventana.permiso = c.permiso;
    ventana.campos = c.campos;
    ventana.edicion = c.edicion;
    const auto datos = c.archivos ? archivosArrastrados({archivos_.foto()}) : textoArrastrado(QStringLiteral("hola"));

    int efecto = kTodas;
    tienda.EventoPBFicha_DragOverImagen(datos.get(), efecto);
    EXPECT_EQ(efecto, c.efectoSobre);

    efecto = kTodas;
    tienda.EventoPBFicha_DragDropImagen(datos.get(), efecto);
    EXPECT_EQ(tienda.Modificada(), c.cambia);
    EXPECT_EQ(tienda.ResultadoImagenDisp().isNull(), !c.cambia);
    EXPECT_EQ(cuadro.veces, c.cambia ? 1 : 0);
    if (c.cambia) {
      EXPECT_EQ(tienda.ResultadoImagenDisp().size(), QSize(40, 30));
      EXPECT_EQ(efecto, kCopiar);
    }
    if (!c.permiso || !c.campos || !c.edicion) {
      EXPECT_EQ(efecto, 0);
    }
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_F(ArrastreImagenes, SinVentanaNadaSeAdmite) {
  tienda_.SetFormOrigen(nullptr);
  const auto datos = archivosArrastrados({archivos_.foto()});
  int efecto = kTodas;
  tienda_.EventoPBFicha_DragOverImagen(datos.get(), efecto);
  EXPECT_EQ(efecto, 0);
  efecto = kTodas;
  tienda_.EventoPBFicha_DragDropImagen(datos.get(), efecto);
  EXPECT_EQ(efecto, 0);
  EXPECT_FALSE(tienda_.Modificada());
  EXPECT_TRUE(tienda_.ResultadoImagenDisp().isNull());
}

TEST_F(ArrastreImagenes, SoloSeTomaElPrimerArchivoLocal) {
  // A web address dragged from a browser comes before the files: it is no
  // file, and the first local one is the picture.
  auto datos = std::make_unique<QMimeData>();
  datos->setUrls({QUrl(QStringLiteral("https://example.com/otra.png")), QUrl::fromLocalFile(archivos_.foto()),
                  QUrl::fromLocalFile(archivos_.texto())});
  int efecto = kTodas;
  tienda_.EventoPBFicha_DragDropImagen(datos.get(), efecto);
  EXPECT_TRUE(tienda_.Modificada());
  EXPECT_EQ(tienda_.ResultadoImagenDisp().size(), QSize(40, 30));
  // Only web addresses: no files at all.
  datos->setUrls({QUrl(QStringLiteral("https://example.com/otra.png"))});
  efecto = kTodas;
  tienda_.EventoPBFicha_DragOverImagen(datos.get(), efecto);
  EXPECT_EQ(efecto, kTodas);
}

TEST_F(ArrastreImagenes, UnArchivoQueNoEsImagenSeAvisaYNoCambiaNada) {
  // A picture already chosen and not yet stored stays as it was.
  tienda_.EstablecerImagen(imagenLisa(10, 10));
  const QImage antes = tienda_.ResultadoImagenDisp();
  const int dibujos = cuadro_.veces;
  struct {
    const char* nombre;
    QString ruta;
  } casos[] = {{"texto", archivos_.texto()},
               {"imagen cortada", archivos_.cortada()},
               {"carpeta", archivos_.carpeta()},
               {"no existe", archivos_.carpeta() + QStringLiteral("/no-existe.png")}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_.limpiar();
    const auto datos = archivosArrastrados({c.ruta});
    int efecto = kTodas;
    tienda_.EventoPBFicha_DragDropImagen(datos.get(), efecto);
    EXPECT_EQ(efecto, 0);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Imagen no válida"));
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Error"));
    EXPECT_TRUE(mensajes_.ultima().estilo & vb::Exclamation);
    EXPECT_EQ(tienda_.ResultadoImagenDisp(), antes);
    EXPECT_TRUE(tienda_.Modificada());
    EXPECT_EQ(cuadro_.veces, dibujos);
  }
  // A store whose picture nobody changed keeps its flag off.
  clsZelImagenes limpia(db_);
  limpia.Preparar(&ventana_, &cuadro_, QStringLiteral("Velmora"), kOrigenImagenItem);
  mensajes_.limpiar();
  const auto datos = archivosArrastrados({archivos_.texto()});
  int efecto = kTodas;
  limpia.EventoPBFicha_DragDropImagen(datos.get(), efecto);
  EXPECT_FALSE(limpia.Modificada());
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
}

TEST_F(ArrastreImagenes, MientrasLaAdquisicionEstaAbiertaNoSeAdmitenCaidas) {
  struct Retirar {
    ~Retirar() { RegistroServicios::Retirar<IVentanasImagenes>(); }
  } retirar;
  int efectoDurante = -1;
  bool cambioDurante = true;
  // The acquisition window is modal; a drop that still reached the store
  // meanwhile is refused.
  struct Espia : AdquisicionContada {
    std::function<void()> durante;
    bool FormularioImagen(IVentanaConImagen* v, QImage& i) override {
      durante();
      return AdquisicionContada::FormularioImagen(v, i);
    }
  };
  auto espia = std::make_shared<Espia>();
  const auto datos = archivosArrastrados({archivos_.foto()});
  espia->durante = [&] {
    int e = kTodas;
    tienda_.EventoPBFicha_DragOverImagen(datos.get(), e);
    efectoDurante = e;
    e = kTodas;
    tienda_.EventoPBFicha_DragDropImagen(datos.get(), e);
    cambioDurante = tienda_.Modificada();
  };
  RegistroServicios::Instalar<IVentanasImagenes>(espia);
  tienda_.EventoPBFicha_Click();
  EXPECT_EQ(espia->abiertas, 1);
  EXPECT_EQ(efectoDurante, 0);
  EXPECT_FALSE(cambioDurante);
  // Closed again: drops are taken.
  int e = kTodas;
  tienda_.EventoPBFicha_DragOverImagen(datos.get(), e);
  EXPECT_EQ(e, kCopiar);
}

}  // namespace
