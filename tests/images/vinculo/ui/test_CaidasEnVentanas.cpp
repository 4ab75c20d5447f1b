// Clicks and drops on a window's picture box, with the image store bound
// through the windows' layer: a window that offers the store's interface
// gets both from the box itself, once, and only while it shows a record it
// may edit; a box whose window takes its own drops is left alone; a window
// that only shows the picture gets neither. Then the same on the purchase
// window, new, stored with the edit right and stored read-only, and on the
// options window's company logo with and without its saving right.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QVBoxLayout>

#include "../../../core/opciones/ui/AyudaVentanaOpciones.h"
#include "../../store/PruebaImagenes.h"
#include "../PruebaVinculo.h"
#include "FabricaImagenesOpciones.h"
#include "nucleo/Core.h"
#include "opciones/ui/PaginaImagenEmpresa.h"
#include "ui/EntornoCompras.h"
#include "ui/ImagenesOpcionesZel.h"
#include "ui/frmCompras.h"

namespace {

// What a drag over the box answered, and whether it was taken; a drop is
// sent after its drag entry, and only when that was taken.
struct Respuesta {
  bool aceptada = false;
  Qt::DropAction accion = Qt::IgnoreAction;
};

Respuesta arrastrar(QWidget* cuadro, const QMimeData& datos, QEvent::Type tipo = QEvent::DragEnter) {
  const QPointF centro = QPointF(cuadro->rect().center());
  const Qt::DropActions acciones = Qt::CopyAction | Qt::MoveAction;
  Respuesta r;
  if (tipo == QEvent::Drop) {
    // As a real drag: the drop comes only after an entry that was taken.
    if (!arrastrar(cuadro, datos).aceptada) return r;
    QDropEvent e(centro, acciones, &datos, Qt::LeftButton, Qt::NoModifier);
    e.ignore();
    QApplication::sendEvent(cuadro, &e);
    r.aceptada = e.isAccepted();
    r.accion = e.dropAction();
  } else {
    QDragEnterEvent e(centro.toPoint(), acciones, &datos, Qt::LeftButton, Qt::NoModifier);
    e.ignore();
    QApplication::sendEvent(cuadro, &e);
    r.aceptada = e.isAccepted();
    r.accion = e.dropAction();
  }
  return r;
}

// A record window with its picture box, as a record card is to the store.
class VentanaConCuadro : public QWidget, public VentanaDePrueba {
 public:
  QLabel* cuadro = new QLabel(this);
  VentanaConCuadro() {
    auto* l = new QVBoxLayout(this);
    cuadro->setObjectName(QStringLiteral("pbpbFoto"));
    cuadro->setMinimumSize(120, 90);
    l->addWidget(cuadro);
  }
};

class CaidasEnVentana : public ::testing::Test {
 protected:
  void SetUp() override { ventana_.show(); }
  clsDB db_;
  ArchivosDePrueba archivos_;
  MensajesGuionados mensajes_;
  AdquisicionInstalada adquisicion_;
  VentanaConCuadro ventana_;
};

TEST_F(CaidasEnVentana, ElCuadroTomaClicYArchivosSegunLaVentana) {
  ImagenesOpcionesZel imagen(db_);
  ASSERT_TRUE(imagen.Preparar(&ventana_, ventana_.cuadro, QStringLiteral("VELMORA"), 1, 0));
  EXPECT_TRUE(ventana_.cuadro->acceptDrops());
  const auto foto = archivosArrastrados({archivos_.foto()});
  const auto texto = textoArrastrado(QStringLiteral("hola"));
  const struct {
    const char* nombre;
    bool permiso, campos, edicion;
    bool aceptaFoto, aceptaTexto;
  } casos[] = {
      {"editable", true, true, true, true, true},
      {"sin edicion", true, true, false, false, false},
      {"sin campos", true, false, true, false, false},
      {"sin permiso", false, true, true, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana_.permiso = c.permiso;
    ventana_.campos = c.campos;
    ventana_.edicion = c.edicion;
    const Respuesta sobreFoto = arrastrar(ventana_.cuadro, *foto);
    EXPECT_EQ(sobreFoto.aceptada, c.aceptaFoto);
    if (c.aceptaFoto) {
      EXPECT_EQ(sobreFoto.accion, Qt::CopyAction);
    }
    EXPECT_EQ(arrastrar(ventana_.cuadro, *texto, QEvent::DragMove).aceptada, c.aceptaTexto);
    // Text dropped changes nothing, whatever the window allows.
    arrastrar(ventana_.cuadro, *texto, QEvent::Drop);
    EXPECT_FALSE(imagen.Tienda().Modificada());
    const int antes = adquisicion_->abiertas;
    QTest::mouseClick(ventana_.cuadro, Qt::LeftButton);
    EXPECT_EQ(adquisicion_->abiertas, antes + (c.edicion ? 1 : 0));
  }

  // Dropped on a window that may be edited: the picture is shown and kept
  // for the record's next save.
  ventana_.permiso = ventana_.campos = ventana_.edicion = true;
  const Respuesta caida = arrastrar(ventana_.cuadro, *foto, QEvent::Drop);
  EXPECT_TRUE(caida.aceptada);
  EXPECT_EQ(caida.accion, Qt::CopyAction);
  EXPECT_TRUE(imagen.Tienda().Modificada());
  EXPECT_FALSE(ventana_.cuadro->pixmap().isNull());
  // A right click acquires nothing.
  const int antes = adquisicion_->abiertas;
  QTest::mouseClick(ventana_.cuadro, Qt::RightButton);
  EXPECT_EQ(adquisicion_->abiertas, antes);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_F(CaidasEnVentana, UnClicQueLaVentanaTambienAtiendeSeAtiendeUnaVez) {
  // The sales document forwards its box's click itself, as it did before
  // the box took it: the store's own filter comes after and takes it.
  int reenviados = 0;
  struct Reenvio : QObject {
    int& n;
    explicit Reenvio(int& c) : n(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::MouseButtonRelease) ++n;
      return false;
    }
  } reenvio(reenviados);
  ventana_.cuadro->installEventFilter(&reenvio);
  ImagenesOpcionesZel imagen(db_);
  imagen.Preparar(&ventana_, ventana_.cuadro, QStringLiteral("VELMORA"), 105, 1);
  QTest::mouseClick(ventana_.cuadro, Qt::LeftButton);
  EXPECT_EQ(adquisicion_->abiertas, 1);
  EXPECT_EQ(reenviados, 0);
}

TEST_F(CaidasEnVentana, UnCuadroQueYaAceptaCaidasEsDeSuVentana) {
  ventana_.cuadro->setAcceptDrops(true);
  ImagenesOpcionesZel imagen(db_);
  imagen.Preparar(&ventana_, ventana_.cuadro, QStringLiteral("VELMORA"), 400, 10);
  QTest::mouseClick(ventana_.cuadro, Qt::LeftButton);
  EXPECT_EQ(adquisicion_->abiertas, 0);
  const auto foto = archivosArrastrados({archivos_.foto()});
  EXPECT_FALSE(arrastrar(ventana_.cuadro, *foto, QEvent::Drop).aceptada);
  EXPECT_FALSE(imagen.Tienda().Modificada());
  // Through the window, which forwards its events, the same drop is taken.
  EXPECT_TRUE(imagen.EventoPBFicha_DragOverImagen(foto.get()));
  EXPECT_FALSE(imagen.EventoPBFicha_DragOverImagen(textoArrastrado(QStringLiteral("x")).get()));
  imagen.EventoPBFicha_DragDropImagen(foto.get());
  EXPECT_TRUE(imagen.Tienda().Modificada());
  imagen.EventoPBFicha_Click();
  EXPECT_EQ(adquisicion_->abiertas, 1);
}

TEST_F(CaidasEnVentana, UnaVentanaQueSoloMuestraLaFotoNoTomaNada) {
  // The price display binds no window.
  ImagenesOpcionesZel imagen(db_);
  imagen.Preparar(nullptr, ventana_.cuadro, QStringLiteral("VELMORA"), 1, 0);
  EXPECT_FALSE(ventana_.cuadro->acceptDrops());
  QTest::mouseClick(ventana_.cuadro, Qt::LeftButton);
  EXPECT_EQ(adquisicion_->abiertas, 0);
  const auto foto = archivosArrastrados({archivos_.foto()});
  EXPECT_FALSE(arrastrar(ventana_.cuadro, *foto, QEvent::Drop).aceptada);
  EXPECT_FALSE(imagen.EventoPBFicha_DragOverImagen(foto.get()));
  EXPECT_FALSE(imagen.Tienda().Modificada());
  // Bound again to a window, then gone: the box is left as it was found.
  {
    ImagenesOpcionesZel otra(db_);
    otra.Preparar(&ventana_, ventana_.cuadro, QStringLiteral("VELMORA"), 1, 0);
    EXPECT_TRUE(ventana_.cuadro->acceptDrops());
  }
  EXPECT_FALSE(ventana_.cuadro->acceptDrops());
  QTest::mouseClick(ventana_.cuadro, Qt::LeftButton);
  EXPECT_EQ(adquisicion_->abiertas, 0);
}

// ---------------------------------------------------------------- purchases

class CaidasEnCompras : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'UNO')")));
    ASSERT_TRUE(q.exec(QStringLiteral(
        "INSERT INTO Compras (Fiscal, idCompania, idSedeCompania, idProveedor, FechaCreacion, FechaFactura, "
        "Vencimiento, Descripcion, TipoDocumento, Documento, SubTotal, Impuesto, Total) VALUES (0, 'C1', 'S1', "
        "'P01', '2026-02-01 08:00:00', '2026-02-01 08:00:00', '2026-02-11 08:00:00', 'GASTO', 0, 'D-1', 75, 0, 75)")));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MAX(idCompra) FROM Compras")) && q.next());
    guardada_ = q.value(0).toInt();
    e_.db = &db_;
    e_.sesion.idCompania = QStringLiteral("C1");
    e_.sesion.idSedeCompania = QStringLiteral("S1");
    e_.sesion.usuario = QStringLiteral("compras");
    e_.sesion.ahora = [] { return QDateTime(QDate(2026, 3, 1), QTime(10, 0)); };
    e_.sesion.loteAbierto = [](clsDB&) { return 0; };
    e_.permiso = [](qint32) { return true; };
    e_.esAdministrador = [] { return false; };
    e_.imagenes = [this] { return std::make_unique<ImagenesOpcionesZel>(db_); };
  }
  std::unique_ptr<frmCompras> abrir() {
    auto f = std::make_unique<frmCompras>(e_);
    f->show();
    EXPECT_TRUE(f->LlenarCodigo());
    return f;
  }
  static QLabel* cuadro(frmCompras& f) { return f.findChild<QLabel*>(QStringLiteral("pbpbFoto")); }
  qint64 fotosDe(qint32 id) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM Imagenes WHERE Origen = 104 AND idOrigen = ?"));
    q.addBindValue(QString::number(id));
    return q.exec() && q.next() ? q.value(0).toLongLong() : -1;
  }

  EntornoCompras e_;
  qint32 guardada_ = 0;
  ArchivosDePrueba archivos_;
  MensajesGuionados mensajes_;
  AdquisicionInstalada adquisicion_;
};

TEST_P(CaidasEnCompras, UnaCompraNuevaTomaLaFotoSoltadaYUnClicAdquiereUnaVez) {
  auto f = abrir();
  f->cmbCodigo()->setFocus();
  QTest::keyClicks(f->cmbCodigo(), QStringLiteral("P01"));
  QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_TRUE(f->Agregar());
  QLabel* c = cuadro(*f);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->isVisible());
  const auto foto = archivosArrastrados({archivos_.foto()});
  EXPECT_TRUE(arrastrar(c, *foto).aceptada);
  EXPECT_TRUE(arrastrar(c, *foto, QEvent::Drop).aceptada);
  EXPECT_FALSE(c->pixmap().isNull());
  QTest::mouseClick(c, Qt::LeftButton);
  EXPECT_EQ(adquisicion_->abiertas, 1);
}

TEST_P(CaidasEnCompras, UnaCompraGuardadaSoloCambiaSuFotoConElDerechoDeEdicion) {
  const auto foto = archivosArrastrados({archivos_.foto()});
  {
    // Read-only, as a card opened without the edit right: nothing is taken.
    auto f = abrir();
    f->PermitirEdicion(false);
    ASSERT_TRUE(f->AbrirCompra(guardada_));
    QLabel* c = cuadro(*f);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(arrastrar(c, *foto).aceptada);
    EXPECT_FALSE(arrastrar(c, *foto, QEvent::Drop).aceptada);
    EXPECT_TRUE(c->pixmap().isNull());
    QTest::mouseClick(c, Qt::LeftButton);
    EXPECT_EQ(adquisicion_->abiertas, 0);
    EXPECT_EQ(fotosDe(guardada_), 0);
  }
  // With the right the stored purchase's papers are attached: the dropped
  // picture is shown, and the window's picture button keeps it.
  auto f = abrir();
  ASSERT_TRUE(f->AbrirCompra(guardada_));
  ASSERT_FALSE(f->Agregar());
  QLabel* c = cuadro(*f);
  EXPECT_TRUE(arrastrar(c, *foto, QEvent::Drop).aceptada);
  EXPECT_FALSE(c->pixmap().isNull());
  EXPECT_EQ(fotosDe(guardada_), 0);
  QPushButton* boton = f->findChild<QPushButton*>(QStringLiteral("bFoto"));
  ASSERT_NE(boton, nullptr);
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(adquisicion_->abiertas, 1);
  EXPECT_EQ(fotosDe(guardada_), 1);
  EXPECT_EQ(mensajes_.sinGuion(), 0);
}

VELMORA_EN_CADA_MOTOR(CaidasEnCompras);

// ----------------------------------------------------------- company logo

class CaidasEnLogo : public PruebaVentanaOpciones {
 protected:
  void SetUp() override {
    PruebaVentanaOpciones::SetUp();
    if (HasFatalFailure()) return;
    Core::EstablecerAplicacion(&dbo, nullptr);
    // The store as the program installs it; the acquisition window stays
    // the test's.
    RegistroServicios::Instalar<FabricaImagenesOpciones>(std::make_shared<FabricaImagenesOpciones>(
        [this]() -> std::unique_ptr<IImagenesOpciones> { return std::make_unique<ImagenesOpcionesZel>(dbo); }));
  }
  void TearDown() override {
    RegistroServicios::Retirar<FabricaImagenesOpciones>();
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaVentanaOpciones::TearDown();
  }
  ArchivosDePrueba archivos_;
  AdquisicionInstalada adquisicion_;
};

TEST_F(CaidasEnLogo, LaVentanaDeOpcionesDejaCambiarElLogoSoloConSuDerecho) {
  const auto foto = archivosArrastrados({archivos_.foto()});
  const struct {
    const char* nombre;
    std::set<qint32> concedidos;
    bool enOtra;  // inside another window, as in the backstage
    bool edicion;
  } casos[] = {
      {"con derecho", {frmOpciones::kPermisoVentana, frmOpciones::kPermisoEdicion}, false, true},
      {"con derecho, dentro de otra", {frmOpciones::kPermisoVentana, frmOpciones::kPermisoEdicion}, true, true},
      {"sin derecho", {frmOpciones::kPermisoVentana}, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    permisos.concedidos = c.concedidos;
    QWidget contenedor;
    auto v = abrir();
    const IVentanaConImagen* conImagen = v.get();
    EXPECT_FALSE(conImagen->Agregar());
    EXPECT_TRUE(conImagen->PermisoOK());
    EXPECT_EQ(conImagen->PermitirEdicion(), c.edicion);
    EXPECT_FALSE(conImagen->CampoMostrar());
    if (c.enOtra) {
      v->setParent(&contenedor, Qt::Widget);
      (new QVBoxLayout(&contenedor))->addWidget(v.get());
      contenedor.show();
    } else {
      v->show();
    }
    EXPECT_TRUE(conImagen->CampoMostrar());
    ASSERT_TRUE(v->CargarPagina(PaginaImagenEmpresa::kPagina));
    auto* pagina = dynamic_cast<PaginaImagenEmpresa*>(v->pagina(PaginaImagenEmpresa::kPagina));
    ASSERT_NE(pagina, nullptr);
    // The store, bound to this window, answers the page's own forwarding.
    auto imagen = Servicio<FabricaImagenesOpciones>()->Crear();
    imagen->Preparar(v.get(), pagina->pbpbFoto, IImagenesOpciones::kModuloLogo, 400, 10);
    EXPECT_EQ(imagen->EventoPBFicha_DragOverImagen(foto.get()), c.edicion);
    imagen->EventoPBFicha_Click();
    EXPECT_EQ(adquisicion_->abiertas, c.edicion ? 1 : 0);
    // The page's own drop reaches the store of the window it sits in.
    if (c.edicion) {
      const Respuesta sobre = arrastrar(pagina->pbpbFoto, *foto);
      EXPECT_TRUE(sobre.aceptada);
      arrastrar(pagina->pbpbFoto, *foto, QEvent::Drop);
      EXPECT_FALSE(pagina->pbpbFoto->pixmap().isNull());
    }
    adquisicion_->abiertas = 0;
  }
}

}  // namespace
