// The touch panel widget offscreen on each engine: what a page shows with
// its up, previous and next places, edit mode, what a press hands over and
// how it is guarded, and the menu-board right of F3.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "../touch/PruebaBotonera.h"
#include "AyudaModal.h"
#include "MensajesGuionados.h"
#include "touch/ui/frmPos03Editar.h"
#include "RegistroServicios.h"
#include "ServiciosAplicacion.h"
#include "ServiciosSeguridad.h"
#include "touch/IImagenesBotonera.h"
#include "precios/PublicacionMenuboard.h"
#include "touch/ui/PanelBotonesTouch.h"

namespace {

class SeguridadDePanel : public ServiciosSeguridad {
 public:
  bool permitir = true;
  QVector<qint32> pedidos;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    pedidos << permiso;
    return permitir;
  }
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2026, 12, 28), QTime(9, 5)); }
};

class AplicacionDePanel : public ServiciosAplicacion {
 public:
  bool def = false;
  bool EsUsuarioDEF(bool) override { return def; }
};

// Pictures by number: a clip-art picture drawn for each request, a stored
// picture from a cache file that exists.
class ImagenesDePanel : public IImagenesBotonera {
 public:
  QVector<QPair<qint32, int>> galeria;
  int caches = 0;
  QString archivo;
  void PrepararImagenCache() override { ++caches; }
  QString NombreArchivoCache(qint32) override { return archivo; }
  QImage ImagenGaleria(qint32 numero, int tamano) override {
    galeria << qMakePair(numero, tamano);
    QImage i(8, 8, QImage::Format_RGB32);
    i.fill(Qt::red);
    return i;
  }
};

// 3 columns by 2 rows of 100 x 100, edge to edge, with a few pixels to
// spare: six places.
constexpr int kAncho = 3 * 100 + 8;
constexpr int kAlto = 36 + 2 * 100 + 4;

class PanelPrueba : public PruebaBotonera {
 protected:
  void SetUp() override {
    PruebaBotonera::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_ = std::make_shared<SeguridadDePanel>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
  }
  void TearDown() override {
    panel_.reset();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaBotonera::TearDown();
  }
  PanelBotonesTouch& panel(PanelBotonesTouch::Uso uso = PanelBotonesTouch::Uso::Venta) {
    panel_ = std::make_unique<PanelBotonesTouch>(db_, uso);
    panel_->EstablecerMedidas(100, 100, 9, 0);
    panel_->resize(kAncho, kAlto);
    panel_->show();
    panel_->EstablecerAmbiente(QStringLiteral("BAR"));
    return *panel_;
  }
  void filas(int cuantas, int padre = 0, const QString& prefijo = {}) {
    for (int i = 1; i <= cuantas; ++i) fila(padre * 100 + i, "BAR", padre, prefijo + pos(i), "CAFE");
  }
  // The visible places, as caption or tag kind.
  QStringList vista() {
    QStringList r;
    for (int i = 0; i < panel_->Lugares(); ++i) {
      QToolButton* b = panel_->Boton(i);
      if (b->isHidden()) continue;
      r << b->text();
    }
    return r;
  }
  int indice(const QString& texto) {
    for (int i = 0; i < panel_->Lugares(); ++i)
      if (!panel_->Boton(i)->isHidden() && panel_->Boton(i)->text() == texto) return i;
    return -1;
  }
  std::shared_ptr<SeguridadDePanel> seguridad_;
  std::unique_ptr<PanelBotonesTouch> panel_;
  MensajesGuionados mensajes_;
};

TEST_P(PanelPrueba, PaginasDelNivelSuperior) {
  struct Caso {
    int filas;
    QStringList primera;
  } casos[] = {
      {6, {"B1", "B2", "B3", "B4", "B5", "B6"}},  // P rows: no next
      {0, {}},
      {7, {"B1", "B2", "B3", "B4", "B5", "Siguiente"}},  // P + 1 rows (the pages below)
  };
  // Without the menu-board right an empty panel shows nothing at all.
  seguridad_->permitir = false;
  for (const auto& c : casos) {
    sql(QStringLiteral("DELETE FROM Pos03Botones"));
    filas(c.filas);
    panel();
    EXPECT_EQ(vista(), c.primera) << c.filas;
  }
  // The second page of seven rows: its previous place and the two rows
  // left; back from it gives the first page again.
  panel_->Presionar(indice(QStringLiteral("Siguiente")));
  EXPECT_EQ(vista(), (QStringList{"Anterior", "B6", "B7"}));
  panel_->Presionar(indice(QStringLiteral("Anterior")));
  EXPECT_EQ(vista(), (QStringList{"B1", "B2", "B3", "B4", "B5", "Siguiente"}));
}

TEST_P(PanelPrueba, ButtonsStandEdgeToEdgeAndAResizeWithinTheGridMovesNone) {
  filas(9);
  PanelBotonesTouch& p = panel();
  const auto& g = p.CuadriculaBotones();
  ASSERT_EQ(g.Columnas, 3);
  ASSERT_EQ(g.Filas, 2);
  for (int i = 0; i < p.Lugares(); ++i)
    EXPECT_EQ(p.Boton(i)->geometry(), QRect((i % 3) * 100, (i / 3) * 100, 100, 100)) << "button " << i;
  const int antes = p.Disposiciones();
  p.resize(kAncho + 80, kAlto + 50);  // still 3 by 2
  QApplication::processEvents();
  EXPECT_EQ(p.Disposiciones(), antes);
  p.resize(kAncho + 100, kAlto);  // a fourth column
  QApplication::processEvents();
  EXPECT_GT(p.Disposiciones(), antes);
  EXPECT_EQ(p.CuadriculaBotones().Columnas, 4);
  EXPECT_EQ(p.Lugares(), 8);
  // Smaller than one button: one place is kept.
  p.resize(50, 50);
  QApplication::processEvents();
  EXPECT_EQ(p.Lugares(), 1);
}

TEST_P(PanelPrueba, PaginasDeUnaCarpeta) {
  fila(9, "BAR", 0, pos(1));
  struct Caso {
    int filas;
    QStringList primera;
  } casos[] = {
      {5, {"Arriba", "B901", "B902", "B903", "B904", "B905"}},
      {6, {"Arriba", "B901", "B902", "B903", "B904", "Siguiente"}},
      {0, {"Arriba"}},
  };
  for (const auto& c : casos) {
    sql(QStringLiteral("DELETE FROM Pos03Botones WHERE Padre = 9"));
    filas(c.filas, 9, pos(1));
    panel();
    panel_->Presionar(indice(QStringLiteral("B9")));
    EXPECT_EQ(panel_->CarpetaActual(), 9);
    EXPECT_EQ(vista(), c.primera) << c.filas;
  }
  // Up returns to the top level.
  panel_->Presionar(0);
  EXPECT_EQ(panel_->CarpetaActual(), 0);
  EXPECT_EQ(vista(), QStringList{"B9"});
}

// The table put in front of the path (as an account's save puts it again)
// leaves the label as the page shows it: "Principal" at the top level, the
// folder's name inside it.
TEST_P(PanelPrueba, TheTablesPrefixKeepsTheLabelOfThePageShown) {
  fila(9, "BAR", 0, pos(1));
  filas(1, 9, pos(1));
  PanelBotonesTouch& p = panel();
  auto* etiqueta = p.findChild<QLabel*>(QStringLiteral("lblCategoria"));
  ASSERT_NE(etiqueta, nullptr);
  const QString mesa = QStringLiteral("Mesa M1 \\ ");
  EXPECT_EQ(etiqueta->text(), QStringLiteral("Principal"));
  for (int vez = 0; vez < 2; ++vez) {
    p.EstablecerPrefijoCategoria(mesa);
    EXPECT_EQ(etiqueta->text(), mesa + QStringLiteral("Principal"));
  }
  p.Presionar(indice(QStringLiteral("B9")));
  ASSERT_EQ(p.CarpetaActual(), 9);
  p.EstablecerPrefijoCategoria(mesa);
  EXPECT_EQ(etiqueta->text(), mesa + QStringLiteral("B9"));
}

TEST_P(PanelPrueba, MarcasYModoEdicion) {
  fila(1, "BAR", 0, pos(1), "CAFE", false, "Inactivo");
  fila(2, "BAR", 0, pos(2), "CAFE", true, "Etiquetado");
  sql(QStringLiteral("UPDATE Pos03Botones SET vCustom = 1 WHERE idCategoria = 2"));
  panel();
  EXPECT_EQ(vista(), (QStringList{"Inactivo", "Etiquetado (C)"}));
  EXPECT_FALSE(panel_->Boton(0)->isEnabled());
  panel_->EstablecerModoEdicion(true);
  EXPECT_EQ(vista(), (QStringList{"Inactivo (*)", "Etiquetado (C)"}));
  EXPECT_TRUE(panel_->Boton(0)->isEnabled());

  // An empty top level in edit mode offers the place to create the first
  // button from.
  sql(QStringLiteral("DELETE FROM Pos03Botones"));
  panel_->MostrarPaginaBotones();
  EXPECT_EQ(vista(), QStringList{QStringLiteral("Haga clic secundario aquí")});
  EXPECT_TRUE(panel_->TagBoton(0).isEmpty());
}

TEST_P(PanelPrueba, UnaPulsacionEntregaElBotonYSeProtege) {
  sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda) VALUES ('COCINA')"));
  fila(1, "BAR", 0, pos(1), "CAFE");
  fila(2, "BAR", 0, pos(2), "TE");
  sql(QStringLiteral("UPDATE Pos03Botones SET Cant = 3 WHERE idCategoria = 1"));
  sql(QStringLiteral(
      "INSERT INTO Pos03BotonesComanderas (idCategoria, idAreaComanda, idAmbiente) VALUES (1, 'COCINA', 'BAR')"));
  PanelBotonesTouch& p = panel();
  QVector<SolicitudBoton> recibidas;
  bool deshabilitadoDurante = true;
  QObject::connect(&p, &PanelBotonesTouch::itemPresionado, [&](const SolicitudBoton& s) {
    recibidas << s;
    deshabilitadoDurante =
        deshabilitadoDurante && p.EnPulsacion() &&
        p.findChild<QWidget*>(QStringLiteral("pbBotonesProductos"))->testAttribute(Qt::WA_TransparentForMouseEvents);
    // A second press while the first one waits (a dialog of the line
    // entry) does nothing.
    p.Presionar(1);
  });
  p.Presionar(0);
  ASSERT_EQ(recibidas.size(), 1);
  EXPECT_TRUE(deshabilitadoDurante);
  EXPECT_EQ(recibidas[0].Cant, 3);
  EXPECT_EQ(recibidas[0].Comanderas.Lista, QStringList{QStringLiteral("COCINA")});
  EXPECT_FALSE(p.EnPulsacion());
  EXPECT_FALSE(
      p.findChild<QWidget*>(QStringLiteral("pbBotonesProductos"))->testAttribute(Qt::WA_TransparentForMouseEvents));

  // A handler that throws still leaves the panel enabled.
  QObject::disconnect(&p, &PanelBotonesTouch::itemPresionado, nullptr, nullptr);
  QObject::connect(&p, &PanelBotonesTouch::itemPresionado,
                   [](const SolicitudBoton&) { throw std::runtime_error("x"); });
  EXPECT_THROW(p.Presionar(1), std::runtime_error);
  EXPECT_FALSE(p.EnPulsacion());
  EXPECT_FALSE(
      p.findChild<QWidget*>(QStringLiteral("pbBotonesProductos"))->testAttribute(Qt::WA_TransparentForMouseEvents));

  // A button deleted meanwhile by another station does nothing.
  QObject::disconnect(&p, &PanelBotonesTouch::itemPresionado, nullptr, nullptr);
  int mas = 0;
  QObject::connect(&p, &PanelBotonesTouch::itemPresionado, [&](const SolicitudBoton&) { ++mas; });
  sql(QStringLiteral("DELETE FROM Pos03Botones WHERE idCategoria = 2"));
  p.Presionar(1);
  EXPECT_EQ(mas, 0);
}

// A press during a point preview hands over the lists to look in, as
// codes, and tells the user which.
TEST_P(PanelPrueba, PulsacionEnVistaPrevia) {
  sql(QStringLiteral("INSERT INTO Puntos (idPunto) VALUES ('P1')"));
  fila(1, "BAR", 0, pos(1), "CAFE");
  sql(QStringLiteral("UPDATE Pos03Botones SET idLista = 'X' WHERE idCategoria = 1"));
  PanelBotonesTouch& p = panel();
  p.EstablecerVistaPrevia(true, QStringLiteral("P1"));
  p.EstablecerListasVistaPrevia({QString(), {QStringLiteral("A")}, QStringLiteral("DEF")});
  QVector<SolicitudBoton> r;
  QObject::connect(&p, &PanelBotonesTouch::itemPresionado, [&r](const SolicitudBoton& s) { r << s; });
  mensajes_.responder(vb::OK);
  p.Presionar(0);
  ASSERT_EQ(r.size(), 1);
  EXPECT_TRUE(r[0].ListasSimuladas);
  EXPECT_TRUE(r[0].ListasPermitidas.isEmpty()) << "the button's list is not the point's";
  EXPECT_TRUE(r[0].idLista.isEmpty());
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Simulación de botón"));
}

// While the panel adds no lines every press only warns, navigation too.
TEST_P(PanelPrueba, BotoneraDeshabilitadaSoloAvisa) {
  filas(7);
  PanelBotonesTouch& p = panel();
  p.EstablecerBotoneraHabilitada(false);
  QSignalSpy items(&p, &PanelBotonesTouch::itemPresionado);
  for (int i : {0, 5}) p.Presionar(i);
  EXPECT_EQ(items.count(), 0);
  EXPECT_EQ(vista().last(), QStringLiteral("Siguiente")) << "the page did not change";
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se pueden agregar o quitar renglones en esta modalidad."));
}

// F3 asks for the menu-board right in every mode, the web-shop edit mode
// included; switching off asks to publish, and only Yes stamps.
TEST_P(PanelPrueba, F3PideElDerechoDelMenuboard) {
  filas(1);
  PanelBotonesTouch& p = panel();
  // The panel's own menu asked the right once, silently, when it was made.
  seguridad_->pedidos.clear();
  p.EstablecerModoVWEB(true);
  seguridad_->permitir = false;
  EXPECT_TRUE(p.TeclaPanel(Qt::Key_F3));
  EXPECT_FALSE(p.ModoEdicionBotones());
  EXPECT_EQ(seguridad_->pedidos, QVector<qint32>{333});

  seguridad_->permitir = true;
  mensajes_.responder(vb::OK);
  p.TeclaPanel(Qt::Key_F3);
  EXPECT_TRUE(p.ModoEdicionBotones());
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("Modo de edición de botones activado.")));

  mensajes_.responder(vb::No).responder(vb::OK);
  p.TeclaPanel(Qt::Key_F3);
  EXPECT_FALSE(p.ModoEdicionBotones());
  EXPECT_FALSE(PublicacionMenuboard::Leer(db_).isValid());

  mensajes_.responder(vb::OK).responder(vb::Yes).responder(vb::OK);
  p.TeclaPanel(Qt::Key_F3);
  p.TeclaPanel(Qt::Key_F3);
  EXPECT_EQ(PublicacionMenuboard::Leer(db_), QDateTime(QDate(2026, 12, 28), QTime(9, 5)));

  // Keys of the edit mode do nothing in sale mode.
  EXPECT_FALSE(p.ModoEdicionBotones());
  EXPECT_TRUE(p.TeclaPanel(Qt::Key_F4));
  EXPECT_FALSE(p.TeclaPanel(Qt::Key_F2)) << "the sale's own keys are the window's";
}

// F8 rebuilds an empty ambient's panel for the built-in user only, after
// a Yes.
TEST_P(PanelPrueba, F8SoloParaElUsuarioDEF) {
  sql(QStringLiteral("UPDATE Items SET Oculto = 1"));
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('CAFE', 'CAFE')"));
  auto app = std::make_shared<AplicacionDePanel>();
  RegistroServicios::Instalar<ServiciosAplicacion>(app);
  PanelBotonesTouch& p = panel();
  struct Caso {
    bool def;
    int respuesta;
    int filas;
  } casos[] = {{false, 0, 0}, {true, vb::No, 0}, {true, vb::Yes, 2}};
  for (const auto& c : casos) {
    app->def = c.def;
    if (c.respuesta) mensajes_.responder(c.respuesta);
    EXPECT_TRUE(p.TeclaPanel(Qt::Key_F8));
    EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones WHERE idAmbiente = 'BAR'")), c.filas) << c.def << c.respuesta;
  }
  EXPECT_EQ(vista(), QStringList{QStringLiteral("Departamento Predeterminado")});
  RegistroServicios::Retirar<ServiciosAplicacion>();
}

// A touch-only till reaches the panel's edit mode and its building from
// the departments through a button of the panel itself, and an empty panel
// offers the building with one press; a user without the menu-board right
// sees neither.
TEST_P(PanelPrueba, UnaBotoneraVaciaSeCreaDesdeElPanelSinTeclado) {
  sql(QStringLiteral("UPDATE Items SET Oculto = 1"));
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('CAFE', 'CAFE')"));
  auto app = std::make_shared<AplicacionDePanel>();
  app->def = true;
  RegistroServicios::Instalar<ServiciosAplicacion>(app);
  {
    seguridad_->permitir = false;
    PanelBotonesTouch& p = panel();
    EXPECT_EQ(p.BotonMenuBotonera(), nullptr);
    EXPECT_TRUE(vista().isEmpty());
  }
  seguridad_->permitir = true;
  PanelBotonesTouch& p = panel();
  ASSERT_NE(p.BotonMenuBotonera(), nullptr);
  EXPECT_TRUE(p.BotonMenuBotonera()->isVisible());
  QStringList acciones;
  for (QAction* a : p.BotonMenuBotonera()->menu()->actions()) acciones << a->text();
  EXPECT_EQ(acciones, (QStringList{"Modo de edición de botones (F3)", "Mostrar todos los botones (F6)",
                                   "Crear botones desde los departamentos (F8)"}));
  ASSERT_EQ(vista(), QStringList{PanelBotonesTouch::TextoBotoneraVacia()});
  mensajes_.responder(vb::Yes);
  p.Presionar(indice(PanelBotonesTouch::TextoBotoneraVacia()));
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones WHERE idAmbiente = 'BAR'")), 2);
  EXPECT_EQ(vista(), QStringList{QStringLiteral("Departamento Predeterminado")});
  // The menu's edit mode is F3's.
  mensajes_.responder(vb::OK);
  p.BotonMenuBotonera()->menu()->actions().at(0)->trigger();
  EXPECT_TRUE(p.ModoEdicionBotones());
  RegistroServicios::Retirar<ServiciosAplicacion>();
}

// A clip-art button without a caption takes the next larger size; a folder
// with a picture of its own shows it, not the folder icon.
TEST_P(PanelPrueba, ImagenesDeLosBotones) {
  auto im = std::make_shared<ImagenesDePanel>();
  RegistroServicios::Instalar<IImagenesBotonera>(im);
  fila(1, "BAR", 0, pos(1), "CAFE", true, "");
  fila(2, "BAR", 0, pos(2), "CAFE", true, "Con texto");
  fila(3, "BAR", 0, pos(3), "", true, "Carpeta");
  fila(4, "BAR", 0, pos(4), "", true, "Sin imagen");
  sql(QStringLiteral("UPDATE Pos03Botones SET PunteroImagen = idCategoria + 10 WHERE idCategoria < 4"));
  panel();
  EXPECT_EQ(im->galeria, (QVector<QPair<qint32, int>>{{11, 1}, {12, 0}, {13, 0}}));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(panel_->Boton(i)->icon().isNull()) << i;
  RegistroServicios::Retirar<IImagenesBotonera>();
}

// "Nuevo Botón" chosen on a button of a folder's second page makes the row
// in that folder and shows the folder's first page, the new row numbered
// in it; on the previous-page place "Modificar" does nothing.
TEST_P(PanelPrueba, NuevoBotonDesdeLaSegundaPagina) {
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('CAFE', 'CAFE')"));
  fila(9, "BAR", 0, pos(1));
  filas(7, 9, pos(1));
  PanelBotonesTouch& p = panel();
  p.EstablecerModoEdicion(true);
  p.Presionar(indice(QStringLiteral("B9")));
  p.Presionar(indice(QStringLiteral("Siguiente")));
  ASSERT_EQ(vista().value(1), QStringLiteral("Anterior"));
  p.EjecutarComando(1, PanelBotonesTouch::Comando::Modificar);  // no dialog comes up
  auto modal = alAbrir<frmPos03Editar>([this](frmPos03Editar* e) {
    e->CampoItem()->setText(QStringLiteral("CAFE"));
    emit e->CampoItem()->editingFinished();
    e->TextoBoton()->setText(QStringLiteral("Nuevo"));
    mensajes_.responder(vb::No);
    e->Aceptar();
  });
  p.EjecutarComando(2, PanelBotonesTouch::Comando::NuevoBoton);
  EXPECT_EQ(valor(QStringLiteral("SELECT Padre FROM Pos03Botones WHERE Nombre = 'Nuevo'")).toInt(), 9);
  EXPECT_EQ(p.CarpetaActual(), 9);
  EXPECT_EQ(vista().value(1), QStringLiteral("Nuevo")) << "the new row comes first in its folder";
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones WHERE Padre = 9 AND Orden IS NULL")), 0);
}

VELMORA_EN_CADA_MOTOR(PanelPrueba);

}  // namespace
