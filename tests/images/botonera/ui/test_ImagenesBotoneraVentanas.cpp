// The touch panel's pictures on screen: the clip-art picker through the
// installed service and the gallery, the button editor's picture choice,
// and the panel showing a stored and a clip-art picture.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <QToolButton>

#include "../PruebaBotoneraImagenes.h"
#include "AyudaModal.h"
#include "IVentanasImagenes.h"
#include "RegistroServicios.h"
#include "clsClipArtBotones.h"
#include "touch/ui/PanelBotonesTouch.h"
#include "touch/ui/frmPos03Editar.h"
#include "ui/RegistroImagenes.h"
#include "ui/frmDLGOpciones.h"
#include "ui/frmSeleccionar.h"

namespace {

QImage comparable(const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32); }

// What the picker did while it was up.
struct Eleccion {
  int fila = -1;  // -1: nothing selected
  enum { Aceptar, Cancelar, Cerrar } como = Aceptar;
};

struct Visto {
  QWidget* padre = nullptr;
  bool abierto = false;
};

// Acts on the picker once it is up; the picker's parent goes to visto.
std::unique_ptr<BuscadorModal> enElSelector(Eleccion e, Visto& visto) {
  return alAbrir<frmSeleccionar>([e, &visto](frmSeleccionar* f) {
    visto.abierto = true;
    visto.padre = f->parentWidget();
    if (e.fila >= 0) QTest::mouseClick(f->lv()->viewport(), Qt::LeftButton, {},
                                       f->lv()->visualItemRect(f->lv()->item(e.fila)).center());
    switch (e.como) {
      case Eleccion::Aceptar: QTest::mouseClick(f->bAceptar(), Qt::LeftButton); break;
      case Eleccion::Cancelar: QTest::mouseClick(f->bCancelar(), Qt::LeftButton); break;
      case Eleccion::Cerrar: f->close(); break;
    }
  });
}

TEST(SelectorBotonera, ElServicioDevuelveLaBaseElegidaOCero) {
  MensajesGuionados mensajes;
  ImagenesBotoneraZel s([] { return static_cast<clsDB*>(nullptr); });
  QWidget dueno;
  dueno.show();
  const struct {
    Eleccion e;
    qint32 esperado;
  } casos[] = {
      {{2, Eleccion::Aceptar}, 11},     // the third clip art
      {{0, Eleccion::Aceptar}, 1},
      {{53, Eleccion::Aceptar}, 266},   // the last one offered
      {{4, Eleccion::Cancelar}, 0},
      {{4, Eleccion::Cerrar}, 0},
  };
  for (const auto& c : casos) {
    Visto visto;
    auto modal = enElSelector(c.e, visto);
    EXPECT_EQ(s.SeleccionarGaleria(&dueno), c.esperado) << c.e.fila;
    EXPECT_TRUE(visto.abierto);
    EXPECT_EQ(visto.padre, &dueno) << "the picker opens over the editor";
  }
  EXPECT_EQ(mensajes.preguntas().size(), 0u);
}

// The program's wiring: the service behind the touch panels and the
// gallery's own picker, over the window that asks.
TEST(SelectorBotonera, ElRegistroInstalaServicioYSelector) {
  MensajesGuionados mensajes;
  RegistrarImagenes();
  EXPECT_NE(dynamic_cast<ImagenesBotoneraZel*>(Servicio<IImagenesBotonera>().get()), nullptr);
  QWidget activa;
  activa.show();
  activa.activateWindow();
  QApplication::setActiveWindow(&activa);
  Visto visto;
  {
    auto modal = enElSelector({5, Eleccion::Aceptar}, visto);
    EXPECT_EQ(clsClipArtBotones().SeleccionarImagen(), 26);
  }
  EXPECT_EQ(visto.padre, &activa);
  RetirarImagenes();
  EXPECT_EQ(dynamic_cast<ImagenesBotoneraZel*>(Servicio<IImagenesBotonera>().get()), nullptr);
}

// The browser as a fake that stores one picture through the store it is
// given and hands its id back.
class VentanasQueAgregan : public IVentanasImagenes {
 public:
  QImage agregar;
  int modoX = 0;
  int FormExaminarImagen(clsZelImagenes& t, const QString& idOrigen, int idOrigenN, bool) override {
    modoX = t.MaxFotoX();
    int id = -1;
    t.EstablecerImagen(agregar);
    return t.ActualizarImagen(idOrigen, idOrigenN, id) == QVariant(true) ? id : 0;
  }
};

class VentanasBotonera : public PruebaBotoneraImagenes {
 protected:
  void SetUp() override {
    PruebaBotoneraImagenes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    instalado_ = std::make_shared<ImagenesBotoneraZel>([this] { return &db_; });
    RegistroServicios::Instalar<IImagenesBotonera>(instalado_);
  }
  void TearDown() override {
    panel_.reset();
    RegistroServicios::Retirar<IImagenesBotonera>();
    instalado_.reset();
    PruebaBotoneraImagenes::TearDown();
  }
  // A panel row of ambient BAR with its picture: a clip art, or a stored
  // one when almacen.
  void boton(int id, const QString& nombre, qint32 puntero, bool almacen) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO Pos03Botones (idCategoria, idAmbiente, Padre, Nombre, Descripcion, Activo, "
                             "idItem, Cant, Orden, idRama, PunteroImagen, OrigenImagenDB, idOrigenNImagenDB) VALUES "
                             "(?, 'BAR', 0, ?, ?, 1, 'CAFE', 1, ?, 1, ?, ?, ?)"));
    const QVariant nulo{QMetaType(QMetaType::Int)};
    for (const QVariant& v : QVariantList{id, nombre, nombre, QStringLiteral("%1.").arg(id, 6, 10, QLatin1Char('0')),
                                          puntero, almacen ? QVariant(300) : nulo, almacen ? QVariant(300) : nulo})
      q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  PanelBotonesTouch& panel() {
    panel_ = std::make_unique<PanelBotonesTouch>(db_, PanelBotonesTouch::Uso::Venta);
    panel_->EstablecerMedidas(100, 100, 9, 0);
    panel_->resize(3 * 100 + 8, 36 + 2 * 100 + 4);
    panel_->show();
    panel_->EstablecerAmbiente(QStringLiteral("BAR"));
    return *panel_;
  }
  QToolButton* botonDe(const QString& texto) {
    for (int i = 0; i < panel_->Lugares(); ++i)
      if (!panel_->Boton(i)->isHidden() && panel_->Boton(i)->text() == texto) return panel_->Boton(i);
    return nullptr;
  }

  std::shared_ptr<ImagenesBotoneraZel> instalado_;
  std::unique_ptr<PanelBotonesTouch> panel_;
};

TEST_P(VentanasBotonera, ElPanelMuestraImagenesGuardadasYDeGaleria) {
  imagenPanel(40, imagenLisa(48, 48, Qt::red));
  boton(1, QStringLiteral("Almacen"), 40, true);
  boton(2, QStringLiteral("Galeria"), 6, false);
  boton(3, QStringLiteral(""), 6, false);           // without caption: a size larger
  boton(4, QStringLiteral("Perdida"), 41, true);    // a stored picture that is gone
  boton(5, QStringLiteral("Sin"), 0, false);
  panel();
  const QSize lado(48, 48);
  QToolButton* almacen = botonDe(QStringLiteral("Almacen"));
  ASSERT_NE(almacen, nullptr);
  ASSERT_FALSE(almacen->icon().isNull());
  // Another window's edit rebuilds the cache: the icon has its picture
  // already and does not lose it.
  instalado_->PrepararImagenCache();
  const QImage guardada = almacen->icon().pixmap(lado).toImage();
  const QColor centro(guardada.pixel(24, 24));
  EXPECT_GT(centro.red(), 200) << "the stored red picture";
  EXPECT_LT(centro.green(), 40);
  QToolButton* galeria = botonDe(QStringLiteral("Galeria"));
  ASSERT_NE(galeria, nullptr);
  EXPECT_EQ(comparable(galeria->icon().pixmap(lado).toImage()), comparable(clsClipArtBotones::Imagen(6)));
  QToolButton* sinTexto = botonDe(QString());
  ASSERT_NE(sinTexto, nullptr);
  EXPECT_EQ(sinTexto->icon().availableSizes().value(0), QSize(64, 64));
  EXPECT_TRUE(botonDe(QStringLiteral("Perdida"))->icon().isNull());
  EXPECT_TRUE(botonDe(QStringLiteral("Sin"))->icon().isNull());
}

// The editor's "Establecer Imagen": the first choice opens the picker, the
// second the browser in the small mode; the picture chosen is drawn.
TEST_P(VentanasBotonera, ElEditorEligeDesdeLaGaleriaYDesdeElAlmacen) {
  auto ventanas = std::make_shared<VentanasQueAgregan>();
  ventanas->agregar = imagenLisa(200, 100, Qt::blue);
  RegistroServicios::Instalar<IVentanasImagenes>(ventanas);
  frmPos03Editar editor(db_);
  editor.Ambiente(QStringLiteral("BAR"));
  editor.ModoCarpeta(false);
  editor.show();
  QPushButton* establecer = nullptr;
  for (QPushButton* b : editor.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("Establecer Imagen")) establecer = b;
  ASSERT_NE(establecer, nullptr);
  auto* pb = editor.findChild<QLabel*>(QStringLiteral("pbImagen"));
  ASSERT_NE(pb, nullptr);

  auto elegirOpcion = [](int indice) {
    return alAbrir<frmDLGOpciones>([indice](frmDLGOpciones* d) {
      EXPECT_EQ(d->opt(0)->text(), QStringLiteral("Seleccionar desde galería interna"));
      d->opt(indice)->setChecked(true);
      QTest::mouseClick(d->bAceptar(), Qt::LeftButton);
    });
  };
  {
    Visto visto;
    auto opcion = elegirOpcion(0);
    auto selector = enElSelector({2, Eleccion::Aceptar}, visto);
    QTest::mouseClick(establecer, Qt::LeftButton);
    EXPECT_TRUE(visto.abierto);
    EXPECT_EQ(visto.padre, &editor);
  }
  ASSERT_FALSE(pb->pixmap().isNull());
  EXPECT_EQ(comparable(pb->pixmap().toImage()), comparable(clsClipArtBotones::Imagen(11)));

  {
    auto opcion = elegirOpcion(1);  // "Definir imagen personalizada Pequeña"
    QTest::mouseClick(establecer, Qt::LeftButton);
  }
  EXPECT_EQ(ventanas->modoX, 78);
  ASSERT_FALSE(pb->pixmap().isNull()) << "the picture just stored is drawn from the cache";
  const QImage dibujada = pb->pixmap().toImage();
  const QColor centro(dibujada.pixel(dibujada.width() / 2, dibujada.height() / 2));
  EXPECT_GT(centro.blue(), 200);
  EXPECT_LT(centro.red(), 40);

  // A picker cancelled keeps the stored picture.
  {
    Visto visto;
    auto opcion = elegirOpcion(0);
    auto selector = enElSelector({3, Eleccion::Cancelar}, visto);
    QTest::mouseClick(establecer, Qt::LeftButton);
  }
  EXPECT_EQ(pb->pixmap().toImage(), dibujada);
  RegistroServicios::Retirar<IVentanasImagenes>();
}

// Not part of the run: the editor's picture choice on a real display with
// a window manager. Run with --gtest_also_run_disabled_tests; each screen
// goes to the file named by VELMORA_CAPTURA with the step's number before
// the extension.
void capturar(int paso) {
  const QByteArray destino = qgetenv("VELMORA_CAPTURA");
  if (destino.isEmpty()) return;
  QString ruta = QString::fromLocal8Bit(destino);
  ruta.insert(ruta.lastIndexOf(u'.'), QString::number(paso));
  for (int i = 0; i < 30; ++i) {
    QApplication::processEvents();
    QTest::qWait(10);
  }
  const QByteArray orden = QByteArrayLiteral("import -window root ") + ruta.toLocal8Bit();
  EXPECT_EQ(std::system(orden.constData()), 0);
}

TEST_P(VentanasBotonera, DISABLED_CapturaEleccionDeImagen) {
  frmPos03Editar editor(db_);
  editor.Ambiente(QStringLiteral("BAR"));
  editor.ModoCarpeta(false);
  editor.show();
  QPushButton* establecer = nullptr;
  for (QPushButton* b : editor.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("Establecer Imagen")) establecer = b;
  ASSERT_NE(establecer, nullptr);
  capturar(1);
  auto opcion = alAbrir<frmDLGOpciones>([](frmDLGOpciones* d) {
    capturar(2);
    d->opt(0)->setChecked(true);
    QTest::mouseClick(d->bAceptar(), Qt::LeftButton);
  });
  auto selector = alAbrir<frmSeleccionar>([](frmSeleccionar* f) {
    f->lv()->setCurrentRow(7);
    capturar(3);
    QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  });
  QTest::mouseClick(establecer, Qt::LeftButton);
  capturar(4);
}

VELMORA_EN_CADA_MOTOR(VentanasBotonera);

}  // namespace
