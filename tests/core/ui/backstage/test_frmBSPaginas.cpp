/*
 * Checks the backstage pages as real widgets: that their buttons mirror the page logic, that mouse
 * clicks reach it, and that the pages are replaced or removed as users come and go. A page takes
 * its button states from the rights in force when it is created, so the order is to grant rights,
 * create the page and then hand it to the backstage view. Two tests host pages inside a whole
 * ribbon bar, since the permission switch acts on that bar and the view owns the change of pages.
 * The last test covers the start page's view with its text, header colour and logo.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "FalsosBackstage.h"
#include "MensajesGuionados.h"
#include "ui/backstage/BotonBackstage.h"
#include "ui/backstage/CanvasVelmora.h"
#include "comandos/EstadoComandos.h"
#include "ui/backstage/PaginasBackstage.h"
#include "ui/backstage/VistaPaginaInicio.h"
#include "ui/backstage/clsCanvasXAML.h"
#include "ui/backstage/frmBSBaseDeDatos.h"
#include "ui/backstage/frmBSSeguridad.h"
#include "ui/cinta/BarraCinta.h"
#include "cinta/ReglasCinta.h"
#include "ui/cinta/VistaBackstage.h"

namespace {

const QString kSeg = QStringLiteral("SEGURIDAD");

class PruebaPaginasBackstage : public ::testing::Test {
 protected:
  // A ribbon whose buttons follow the same fake rights, with 20003 refused.
  CintaCompleta cinta() {
    EntornoCinta e;
    // The answer depends on the number alone and does not look at what seguridad was granted.
    // 20003 and 20001 get a no, other numbers a yes, which gives the tests buttons known to start
    // disabled.
    e.permiso = [](qint32 c) { return c != 20003 && c != 20001; };
    return ReglasCinta::construir(e);
  }

  falsos::Sesion sesion{QStringLiteral("MARIA")};
  MensajesGuionados mensajes;
  falsos::Seguridad seguridad;
  falsos::Fichas fichas;
};

// Compares each widget with the logic's own element instead of repeating the texts here, so a
// change to the rules does not need a change to this test.
TEST_F(PruebaPaginasBackstage, LaPaginaDeSeguridadMuestraLoQueDicenSusReglas) {
  seguridad.conceder(20029, kSeg);
  frmBSSeguridad pagina{ContextoBackstage{}};
  EXPECT_EQ(pagina.Label31()->text(), QStringLiteral("Seguridad"));
  for (const ElementoPaginaBackstage& e : pagina.logica().elementos()) {
    SCOPED_TRACE(e.nombre.toStdString());
    BotonBackstage* b = pagina.boton(e.nombre);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->isEnabled(), e.habilitado);
    EXPECT_EQ(b->etiquetaTitulo()->text(), e.titulo);
    EXPECT_EQ(b->etiquetaDescripcion()->text(), e.descripcion);
    // Plain text keeps Qt from guessing that a title containing tags is rich text and rendering
    // it.
    EXPECT_EQ(b->etiquetaTitulo()->textFormat(), Qt::PlainText);
    EXPECT_EQ(b->geometry().topLeft(),
              QPoint(frmPaginaBackstage::px(e.izquierda), frmPaginaBackstage::px(e.arriba)));
    EXPECT_EQ(b->width(), frmPaginaBackstage::px(e.ancho));
    // Height is a lower limit, unlike position and width, because a button may grow to fit its
    // description.
    EXPECT_GE(b->height(), frmPaginaBackstage::px(e.alto));
    // Grown to show its description, but never over the button below.
    for (const ElementoPaginaBackstage& otro : pagina.logica().elementos()) {
      if (otro.nombre == e.nombre) continue;
      EXPECT_FALSE(b->geometry().intersects(pagina.boton(otro.nombre)->geometry())) << otro.nombre.toStdString();
    }
  }
  // Fixed expectations on top of the loop: if the logic and the widgets were wrong in the same
  // way, the comparison above would still pass.
  EXPECT_FALSE(pagina.boton(QStringLiteral("bUsuario"))->isEnabled());
  EXPECT_TRUE(pagina.boton(QStringLiteral("bGrupos"))->isEnabled());
}

TEST_F(PruebaPaginasBackstage, UnClicAbreLaFichaYUnBotonApagadoNoHaceNada) {
  seguridad.conceder(20029, kSeg);
  frmBSSeguridad pagina{ContextoBackstage{}};
  pagina.resize(800, 400);
  pagina.show();
  QTest::mouseClick(pagina.boton(QStringLiteral("bGrupos")), Qt::LeftButton);
  QTest::mouseClick(pagina.boton(QStringLiteral("bUsuario")), Qt::LeftButton);
  // Holds exactly the form of bGrupos, which proves at once that the enabled button worked and
  // that the click on the disabled one did nothing.
  EXPECT_EQ(fichas.abiertas, std::vector<qint32>{14});
  QTest::mouseClick(pagina.boton(QStringLiteral("bCambiarContrasena")), Qt::LeftButton);
  EXPECT_EQ(seguridad.cambiosDeClave, 1);
}

// The separator is the page's width less 24: 776 at 800 and 576 at 600. At 20 the sum would be -4,
// so the separator keeps its previous 576.
TEST_F(PruebaPaginasBackstage, ElSeparadorSigueElAnchoSalvoEnUnaPaginaMuyEstrecha) {
  frmBSBaseDeDatos pagina{ContextoBackstage{}};
  EXPECT_EQ(pagina.Label31()->text(), QStringLiteral("Datos"));
  pagina.resize(800, 400);
  pagina.show();
  QFrame* s = pagina.BackstageSeparator1();
  EXPECT_EQ(s->width(), 800 - 24);
  pagina.resize(600, 400);
  EXPECT_EQ(s->width(), 600 - 24);
  pagina.resize(20, 400);
  EXPECT_EQ(s->width(), 600 - 24);
  // Taken while the page is at its narrowest; the buttons keep their place and size whatever the
  // page's width.
  const QRect antes = pagina.boton(QStringLiteral("bRespaldo"))->geometry();
  pagina.resize(1200, 700);
  EXPECT_EQ(pagina.boton(QStringLiteral("bRespaldo"))->geometry(), antes);
}

TEST_F(PruebaPaginasBackstage, LasPaginasSiguenLosPermisosDelUsuarioAlHacerse) {
  BarraCinta barra;
  barra.construir(cinta());
  VistaBackstage* v = barra.backstage();
  // Makes and hosts both pages anew on each call. It is called again after the ribbon is rebuilt,
  // just as a new login would.
  const auto hospedar = [&] {
    for (qint32 p : {kPaginaSeguridad, kPaginaBaseDeDatos})
      v->establecerPagina(p, PaginasBackstage::crear(p, &barra, ContextoBackstage{}));
  };
  hospedar();
  auto* seg = qobject_cast<frmBSSeguridad*>(v->ventanaPagina(kPaginaSeguridad));
  ASSERT_NE(seg, nullptr);
  ASSERT_NE(qobject_cast<frmBSBaseDeDatos*>(v->ventanaPagina(kPaginaBaseDeDatos)), nullptr);
  // crear returns null for the options page, so a caller has to be ready for a page number without
  // a widget.
  EXPECT_EQ(PaginasBackstage::crear(kPaginaOpciones, &barra, ContextoBackstage{}), nullptr);
  EXPECT_FALSE(seg->boton(QStringLiteral("bUsuario"))->isEnabled());

  // The next login brings other rights and a new page; the old one goes
  // once control is back in the event loop.
  seguridad.conceder(20027, kSeg);
  // A QPointer turns null when its widget is destroyed, so it can follow the old page safely where
  // a raw pointer would dangle.
  QPointer<QWidget> vieja(seg);
  barra.construir(cinta());
  hospedar();
  auto* nueva = qobject_cast<frmBSSeguridad*>(v->ventanaPagina(kPaginaSeguridad));
  ASSERT_NE(nueva, nullptr);
  EXPECT_NE(nueva, vieja.data());
  EXPECT_TRUE(nueva->boton(QStringLiteral("bUsuario"))->isEnabled());
  // Deferred deletions normally wait for an event loop, and the test runs none, so they are
  // delivered by hand here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(vieja.isNull());

  // Logout unloads them.
  v->cerrarPaginas();
  EXPECT_EQ(v->ventanaPagina(kPaginaSeguridad), nullptr);
  EXPECT_EQ(v->ventanaPagina(kPaginaBaseDeDatos), nullptr);
}

// Starts from a ribbon with a refused button and an open backstage, so that one click on the
// switch has to change both.
TEST_F(PruebaPaginasBackstage, ActivarPermisosHabilitaTodaLaCintaYCierraElBackstage) {
  BarraCinta barra;
  barra.construir(cinta());
  barra.backstage()->establecerPagina(kPaginaSeguridad,
                                      PaginasBackstage::crear(kPaginaSeguridad, &barra, ContextoBackstage{}));
  barra.show();
  ASSERT_FALSE(barra.botones(20003).isEmpty());
  // Proves the starting state: without a disabled button, the check that everything is enabled
  // afterwards would mean nothing.
  EXPECT_FALSE(barra.botones(20003).first()->isEnabled());
  barra.abrirBackstage(true);
  ASSERT_TRUE(barra.backstageAbierto());
  auto* seg = qobject_cast<frmBSSeguridad*>(barra.backstage()->ventanaPagina(kPaginaSeguridad));
  ASSERT_NE(seg, nullptr);
  QTest::mouseClick(seg->boton(QStringLiteral("BSActivarPermiso")), Qt::LeftButton);
  EXPECT_TRUE(EstadoComandos::ModoActivacionPermisos());
  EXPECT_FALSE(barra.backstageAbierto());
  for (QToolButton* b : barra.pestanas()->findChildren<QToolButton*>()) {
    // QTabWidget has tool buttons of its own for scrolling the tabs. They carry no command and may
    // well be disabled, so they are left out.
    if (!b->property("comando").isValid()) continue;
    EXPECT_TRUE(b->isEnabled()) << b->property("comando").toInt();
  }
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Conceder permisos"));
}

TEST(VistaPaginaInicio, MuestraElTextoElEncabezadoYElLogo) {
  MensajesGuionados mensajes;
  falsos::ServidorWeb web;
  web.lote = QStringLiteral("<script>Lote 9</script>");
  VistaPaginaInicio vista;
  vista.resize(900, 600);
  vista.show();
  clsCanvasXAML contenido(nullptr);
  // The test does not refresh contenido itself, and the batch text is nevertheless expected in the
  // label below.
  vista.refrescar(contenido, 0);
  EXPECT_EQ(vista.colorEncabezado(), QStringLiteral("#c9d9ef"));
  EXPECT_EQ(vista.etiquetaTexto()->text(), contenido.CanvasCompleto());
  EXPECT_TRUE(vista.etiquetaTexto()->text().contains(QStringLiteral("&lt;script&gt;Lote 9")));
  EXPECT_LE(vista.etiquetaTexto()->width(), 500);
  // SVG support is a Qt plugin that may not be installed, and without it there is no picture to
  // measure.
  if (QImageReader::supportedImageFormats().contains("svg")) {
    EXPECT_FALSE(vista.etiquetaLogo()->pixmap().isNull());
    // In the lower right corner, 20 pixels in.
    EXPECT_EQ(vista.etiquetaLogo()->geometry().right(), 900 - 20 - 1);
    EXPECT_EQ(vista.etiquetaLogo()->geometry().bottom(), 600 - 20 - 1);
  }
  vista.refrescar(contenido, 2);
  EXPECT_EQ(vista.colorEncabezado(), QStringLiteral("#e5e9ee"));
  // A drawing that cannot be rendered leaves the product's name.
  vista.mostrar(QStringLiteral("x"), QStringLiteral("#ffffff"), QStringLiteral("<svg"));
  EXPECT_EQ(vista.etiquetaLogo()->text(), QStringLiteral("Velmora"));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

}  // namespace
