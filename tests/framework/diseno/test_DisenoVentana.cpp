// Window layouts: value names, what is saved, and where a window opens.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QLabel>
#include <QTest>

#include "EntornoTemporal.h"
#include "archivos/FileTool.h"
#include "diseno/ClavesDiseno.h"
#include "diseno/MemoriaDisenoVentana.h"
#include "diseno/ReglasDisenoVentana.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {
using Lectura = MemoriaDisenoVentana::Lectura;

// The stored value, or -99 when there is none.
int guardado(const QString& nombre) {
  QVariant v;
  // The marker is -99 and not -1 because -1 can itself be a stored value, and is also what Leer
  // returns for a missing place or state.
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            ClavesDiseno::kSeccionVentanas, nombre, v, eNumerico, -99);
  return v.toInt();
}

// An ASSERT inside a helper leaves only the helper, so a failed write is reported but the calling
// test goes on.
void guardar(const QString& nombre, int valor) {
  ASSERT_TRUE(ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada,
                                                        FileTool::kProductoPredeterminado,
                                                        ClavesDiseno::kSeccionVentanas, nombre, valor, eNumerico));
}

// The state is left at the default of DisenoVentana; tests that need another one set it
// afterwards.
DisenoVentana ventana(const QRect& g, bool redimensionable = true) {
  DisenoVentana d;
  d.geometria = g;
  d.redimensionable = redimensionable;
  return d;
}

class DisenoVentanas : public PruebaConEntorno {};
}  // namespace

TEST(ClavesDiseno, NamesRunTogetherModuleTagSuffixAndItem) {
  EXPECT_EQ(ClavesDiseno::Ventana(QStringLiteral("VELMORA"), QStringLiteral("35011"), ClavesDiseno::kEstado),
            QStringLiteral("VELMORA35011_WS"));
  EXPECT_EQ(ClavesDiseno::Ventana(QStringLiteral("VELMORA"), QStringLiteral("35011"), ClavesDiseno::kIzquierda),
            QStringLiteral("VELMORA35011_L"));
  // An empty tag adds nothing, so the item follows the module directly.
  EXPECT_EQ(ClavesDiseno::Ventana(QStringLiteral("REPORTES"), QString(), ClavesDiseno::kAncho),
            QStringLiteral("REPORTES_W"));
  EXPECT_EQ(ClavesDiseno::Lista(QStringLiteral("VELMORA"), QStringLiteral("26144"), QString(), false,
                                ClavesDiseno::Columna(12)),
            QStringLiteral("VELMORA26144_C12"));
  // With everything present the order is module, tag, suffix, touch mark, item: VELMORA, 26144, X,
  // _Touch, _SK.
  EXPECT_EQ(ClavesDiseno::Lista(QStringLiteral("VELMORA"), QStringLiteral("26144"), QStringLiteral("X"), true,
                                ClavesDiseno::kColumnaOrden),
            QStringLiteral("VELMORA26144X_Touch_SK"));
}

// The state is written in every case. The place is written only for a window in normal state, and
// the size only if that window can also be resized.
TEST_F(DisenoVentanas, WhatIsSavedDependsOnStateAndBorder) {
  struct Caso {
    const char* nombre;
    int estado;
    bool redimensionable;
    bool escribeTamano;
    bool escribeLugar;
  };
  const Caso casos[] = {
      {"normal sizable", DisenoVentana::Normal, true, true, true},
      {"normal fixed", DisenoVentana::Normal, false, false, true},
      {"maximised", DisenoVentana::Maximizada, true, false, false},
      {"minimised", DisenoVentana::Minimizada, true, false, false},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A tag for each case, 900 to 903, so a value expected to be missing is not found left over
    // from an earlier case.
    const QString tag = QString::number(900 + n++);
    auto nombre = [&](const QString& item) { return ClavesDiseno::Ventana(ClavesDiseno::kModuloPrincipal, tag, item); };
    DisenoVentana d = ventana(QRect(30, 40, 500, 300), c.redimensionable);
    d.estado = c.estado;
    MemoriaDisenoVentana().Guardar(tag, d);
    EXPECT_EQ(guardado(nombre(ClavesDiseno::kEstado)), c.estado);
    // When the size is not to be written, the name must be absent altogether, not stored as 0 or
    // -1.
    EXPECT_EQ(guardado(nombre(ClavesDiseno::kAncho)), c.escribeTamano ? 500 : -99);
    EXPECT_EQ(guardado(nombre(ClavesDiseno::kAlto)), c.escribeTamano ? 300 : -99);
    EXPECT_EQ(guardado(nombre(ClavesDiseno::kIzquierda)), c.escribeLugar ? 30 : -99);
    EXPECT_EQ(guardado(nombre(ClavesDiseno::kArriba)), c.escribeLugar ? 40 : -99);
  }
}

// The second save writes the state and leaves the four geometry values alone. Its 0, 0, 1920, 1040
// therefore leaves no trace, and the window can go back to 30, 40, 500, 300 when it is no longer
// maximised.
TEST_F(DisenoVentanas, AMaximisedWindowKeepsItsLastNormalPlacement) {
  const QString tag = QStringLiteral("35011");
  MemoriaDisenoVentana().Guardar(tag, ventana(QRect(30, 40, 500, 300)));
  DisenoVentana max = ventana(QRect(0, 0, 1920, 1040));
  max.estado = DisenoVentana::Maximizada;
  MemoriaDisenoVentana().Guardar(tag, max);
  // The 100 by 100 passed here would come back as width and height if the first save had been
  // lost.
  const Lectura l = MemoriaDisenoVentana().Leer(tag, ventana(QRect(0, 0, 100, 100)));
  EXPECT_EQ(l, (Lectura{30, 40, 500, 300, DisenoVentana::Maximizada}));
}

// A missing place or state reads as -1, but a missing size reads as the window's present one. Here
// the left edge is text and the top is missing, so both give -1; the height is missing and gives
// 480.
TEST_F(DisenoVentanas, MissingAndNonNumericValuesReadAsTheirDefaults) {
  const QString tag = QStringLiteral("4711");
  ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            ClavesDiseno::kSeccionVentanas, QStringLiteral("VELMORA4711_L"),
                                            QStringLiteral("izquierda"), eCadena);
  // A stored -1 is a number and is returned as it is, so the width reads -1 and not the present
  // 640.
  guardar(QStringLiteral("VELMORA4711_W"), -1);
  const Lectura l = MemoriaDisenoVentana().Leer(tag, ventana(QRect(5, 5, 640, 480)));
  EXPECT_EQ(l, (Lectura{-1, -1, -1, 480, -1}));
}

// The rules work on plain rectangles and a list of screens passed in, so these cases need no
// window, no store and no real monitor.
TEST(ReglasDisenoVentana, WhereAWindowOpens) {
  const QRect pantalla(0, 0, 1920, 1040);
  const QRect segunda(1920, 0, 1280, 1024);
  const QRect util = ReglasDisenoVentana::AreaUtil(pantalla);
  // The usable area is the screen less 12 on every side: 1920-24 = 1896 and 1040-24 = 1016. The
  // check is fatal because the centred positions below are built on it.
  ASSERT_EQ(util, QRect(12, 12, 1896, 1016));
  const QRect disenada(0, 0, 800, 600);
  // This comes to 12+548 = 560 and 12+208 = 220.
  const QPoint centrada(12 + (1896 - 800) / 2, 12 + (1016 - 600) / 2);

  struct Caso {
    const char* nombre;
    // In the order left, top, width, height, state. A state of 0 is normal, 1 minimised, 2
    // maximised and -1 never stored.
    Lectura lectura;
    bool redimensionable;
    // The geometry before restoring; its size is used when no size was stored or the border is
    // fixed.
    QRect actual;
    QList<QRect> pantallas;
    QRect esperada;
    int estado;
  };
  // A stored place holds only if the window fits on one of the screens. With 1500+800 = 2300 the
  // right edge passes 1920 and the window is centred, while 2100+800 = 2900 lies within the second
  // screen, which runs from 1920 to 3200. Sizes are cut to the screen only for windows that can be
  // resized: the fixed 2000 by 1200 keeps its size and is put at 12, 12.
  const Caso casos[] = {
      {"never stored: centred at its designed size", {-1, -1, 800, 600, -1}, true, disenada, {pantalla},
       QRect(centrada, QSize(800, 600)), DisenoVentana::Normal},
      {"normal", {100, 80, 900, 700, 0}, true, disenada, {pantalla}, QRect(100, 80, 900, 700), DisenoVentana::Normal},
      {"maximised keeps its normal placement", {100, 80, 900, 700, 2}, true, disenada, {pantalla},
       QRect(100, 80, 900, 700), DisenoVentana::Maximizada},
      {"minimised opens normal", {100, 80, 900, 700, 1}, true, disenada, {pantalla}, QRect(100, 80, 900, 700),
       DisenoVentana::Normal},
      {"negative left edge is centred", {-300, 80, 800, 600, 0}, true, disenada, {pantalla},
       QRect(centrada, QSize(800, 600)), DisenoVentana::Normal},
      {"on a monitor that is gone", {2100, 80, 800, 600, 0}, true, disenada, {pantalla},
       QRect(centrada, QSize(800, 600)), DisenoVentana::Normal},
      {"on the second monitor", {2100, 80, 800, 600, 0}, true, disenada, {pantalla, segunda},
       QRect(2100, 80, 800, 600), DisenoVentana::Normal},
      {"hanging over the edge is centred", {1500, 80, 800, 600, 0}, true, disenada, {pantalla},
       QRect(centrada, QSize(800, 600)), DisenoVentana::Normal},
      {"larger than the screen at its corner shrinks to the work area", {0, 0, 2500, 1500, 0}, true, disenada,
       {pantalla}, QRect(0, 0, 1920, 1040), DisenoVentana::Normal},
      {"larger than the screen elsewhere fills the usable area", {100, 100, 2500, 1500, 0}, true, disenada,
       {pantalla}, util, DisenoVentana::Normal},
      {"stored size -1 keeps the current size", {100, 80, -1, -1, 0}, true, disenada, {pantalla},
       QRect(100, 80, 800, 600), DisenoVentana::Normal},
      {"fixed border: place only, never size or state", {100, 80, 900, 700, 2}, false, disenada, {pantalla},
       QRect(100, 80, 800, 600), DisenoVentana::Normal},
      {"fixed and larger than the screen starts at the usable corner", {-1, -1, 0, 0, -1}, false,
       QRect(0, 0, 2000, 1200), {pantalla}, QRect(12, 12, 2000, 1200), DisenoVentana::Normal},
      {"no screen: the stored place as it is", {-50, 30, 800, 600, 0}, true, disenada, {}, QRect(0, 0, 800, 600),
       DisenoVentana::Normal},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const DisenoVentana r = ReglasDisenoVentana::Restaurar(c.lectura, ventana(c.actual, c.redimensionable), c.pantallas);
    EXPECT_EQ(r.geometria, c.esperada);
    EXPECT_EQ(r.estado, c.estado);
  }
}

// Four dialogs are opened one after another, each reading what those before it left in the store,
// so the order of the blocks matters.
TEST_F(DisenoVentanas, TheMemoryRestoresAWindowTheNextTimeItOpens) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  auto crear = [](const QString& tag) {
    auto* d = new QDialog;
    d->setProperty("Tag", tag);
    auto* l = new QVBoxLayout(d);
    l->addWidget(new QLabel(QStringLiteral("Contenido"), d));
    MemoriaVentana::Instalar(d);
    return d;
  };

  // First time on this workstation: centred on the usable area.
  QDialog* primera = crear(QStringLiteral("35011"));
  primera->show();
  // Read after show(), once the layout has given the dialog its real size.
  const QSize tamano = primera->size();
  const QRect util = ReglasDisenoVentana::AreaUtil(area);
  EXPECT_EQ(primera->pos(), ReglasDisenoVentana::Centrar(tamano, util));
  EXPECT_TRUE(MemoriaVentana::De(primera)->Restaurada());

  // Measured from the corner of the available area, so the test does not depend on the monitor's
  // resolution or on where a panel lies.
  primera->move(area.left() + 40, area.top() + 30);
  primera->resize(tamano + QSize(30, 20));
  primera->hide();  // a card hides itself; its opener unloads it
  delete primera;

  QDialog* segunda = crear(QStringLiteral("35011"));
  segunda->show();
  EXPECT_EQ(segunda->pos(), QPoint(area.left() + 40, area.top() + 30));
  EXPECT_EQ(segunda->size(), tamano + QSize(30, 20));

  // Closed maximised: reopens maximised, the normal placement kept.
  segunda->setWindowState(Qt::WindowMaximized);
  segunda->close();
  delete segunda;
  // The state has changed but the left edge is still the one stored when the first dialog was
  // hidden.
  EXPECT_EQ(guardado(QStringLiteral("VELMORA35011_WS")), DisenoVentana::Maximizada);
  EXPECT_EQ(guardado(QStringLiteral("VELMORA35011_L")), area.left() + 40);

  QDialog* tercera = crear(QStringLiteral("35011"));
  tercera->show();
  EXPECT_TRUE(tercera->windowState() & Qt::WindowMaximized);
  delete tercera;

  // Another window with the same tag shares the layout; one with another tag does not.
  QDialog* otra = crear(QStringLiteral("35012"));
  otra->show();
  // Nothing was stored under 35012, so this window is centred as on a first opening, whatever
  // 35011 holds.
  EXPECT_EQ(otra->pos(), ReglasDisenoVentana::Centrar(otra->size(), util));
  delete otra;
}

TEST_F(DisenoVentanas, AFixedSizeWindowNeverWritesItsSize) {
  QDialog d;
  d.setProperty("Tag", QStringLiteral("600"));
  d.setFixedSize(300, 200);
  MemoriaVentana::Instalar(&d);
  d.show();
  d.hide();
  EXPECT_EQ(guardado(QStringLiteral("VELMORA600_W")), -99);
  EXPECT_EQ(guardado(QStringLiteral("VELMORA600_H")), -99);
  // Shows that hiding the dialog did save something; without this, the two missing sizes would
  // prove nothing.
  EXPECT_NE(guardado(QStringLiteral("VELMORA600_L")), -99);

  // The old border codes decide where a window says them.
  QDialog b;
  b.setProperty(ZelC_ConfiguracionesVentana::kPropiedadEstiloBorde, 5);
  b.setFixedSize(300, 200);
  // The border property wins over the fixed size: the dialog cannot really be resized, yet code 5
  // makes it count as resizable.
  EXPECT_TRUE(ZelC_ConfiguracionesVentana::EsRedimensionable(&b));
  b.setProperty(ZelC_ConfiguracionesVentana::kPropiedadEstiloBorde, 3);
  EXPECT_FALSE(ZelC_ConfiguracionesVentana::EsRedimensionable(&b));
}

// A window restored while it is being shown is not framed yet on X11, and a
// place given then is taken as its contents': the stored place (the frame's)
// needs the frame of a window already framed, or the window creeps up by its
// title bar each time it opens (the prices window did).
TEST_F(DisenoVentanas, ElMarcoDeUnaVentanaAunSinMarcoEsElDeOtraDelPrograma) {
  QDialog nueva;
  EXPECT_TRUE(ZelC_ConfiguracionesVentana::MargenesMarco(&nueva).isNull());  // nothing framed yet

  QDialog principal;
  principal.resize(300, 200);
  principal.show();
  // The window manager adds the frame some time after show(), so the margins are measured only
  // once the window is on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
  // Left, top, right and bottom, each the distance from the contents to the outer edge of the
  // frame.
  const QMargins marco(principal.geometry().left() - principal.frameGeometry().left(),
                       principal.geometry().top() - principal.frameGeometry().top(),
                       principal.frameGeometry().right() - principal.geometry().right(),
                       principal.frameGeometry().bottom() - principal.geometry().bottom());
  // Without frames, the place of the frame and that of the contents are the same and the rest
  // would test nothing.
  if (marco.isNull()) GTEST_SKIP() << "this platform frames no window";
  EXPECT_EQ(ZelC_ConfiguracionesVentana::MargenesMarco(&principal), marco);
  // This dialog was never shown and has no frame of its own, so it takes the margins of the one
  // that is framed.
  EXPECT_EQ(ZelC_ConfiguracionesVentana::MargenesMarco(&nueva), marco);
  // Restored over a framed window, the frame lands where it was stored.
  auto crear = [] {
    auto* d = new QDialog;
    d->setProperty("Tag", QStringLiteral("20031"));
    d->resize(320, 200);
    MemoriaVentana::Instalar(d);
    return d;
  };
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QDialog* primera = crear();
  primera->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(primera));
  primera->move(area.left() + 30, area.top() + 40);
  // The outer rectangle is kept because move() places the frame, not the contents.
  const QRect dejada = primera->frameGeometry();
  primera->hide();
  delete primera;
  // The window principal is still on screen here, so there is a frame to take the margins from
  // while this one is not framed yet.
  QDialog* segunda = crear();
  segunda->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(segunda));
  // Gives the window manager time to finish placing the window, since a late shift is what the
  // check is meant to catch.
  QTest::qWait(100);
  EXPECT_EQ(segunda->frameGeometry().topLeft(), dejada.topLeft());
  delete segunda;
}

// Opened and closed over and over, a window comes back where its frame was
// left and at the size it was given, whether its owner is maximised (no side
// borders under some window managers) or not, and whether or not the window
// system had made it before it was placed. A place no screen shows any more
// comes back inside the work area.
TEST_F(DisenoVentanas, AbiertaYCerradaVariasVecesNoSeMueveNiCambiaDeTamano) {
  struct Caso {
    const char* nombre;
    bool duenoMaximizado;
    // Asks for the native window through winId() before show(), so it already exists when the
    // stored place is applied.
    bool creadaAntes;
  };
  const Caso casos[] = {
      {"owner in normal state", false, false},
      {"owner maximised", true, false},
      {"made before it is placed", true, true},
  };
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Tags 36000 to 36002, one for each case, so that no case starts from the place another one
    // left.
    const QString tag = QString::number(36000 + n++);
    QWidget dueno;
    dueno.resize(500, 400);
    if (c.duenoMaximizado)
      dueno.showMaximized();
    else
      dueno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dueno));
    auto abrir = [&] {
      auto* d = new QDialog(&dueno);
      d->setProperty("Tag", tag);
      auto* l = new QVBoxLayout(d);
      l->addWidget(new QLabel(QStringLiteral("Contenido"), d));
      // Every opening starts at 300 by 200, so a size of 430 by 310 later can only come from the
      // store.
      d->resize(300, 200);
      MemoriaVentana::Instalar(d);
      if (c.creadaAntes) d->winId();
      d->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
      QTest::qWait(50);
      return d;
    };
    QDialog* primera = abrir();
    primera->move(area.left() + 70, area.top() + 60);
    primera->resize(430, 310);
    QTest::qWait(50);
    const QRect dejada = primera->frameGeometry();
    const QSize tamano = primera->size();
    // Fatal, because a window manager that did not grant this size would make every comparison
    // below meaningless.
    ASSERT_EQ(tamano, QSize(430, 310));
    // Deleted while still visible, unlike the later rounds, which hide first; the placement has to
    // be stored this way as well.
    delete primera;
    // Each round is compared with the place first left, not with the round before, so a shift of a
    // few pixels at each opening adds up and shows.
    for (int vez = 1; vez <= 5; ++vez) {
      SCOPED_TRACE(vez);
      QDialog* d = abrir();
      EXPECT_EQ(d->frameGeometry().topLeft(), dejada.topLeft());
      EXPECT_EQ(d->size(), tamano);
      d->hide();
      delete d;
    }
  }

  // Left on a monitor that is gone: inside the work area at its size.
  guardar(QStringLiteral("VELMORA36100_L"), area.right() + 400);
  guardar(QStringLiteral("VELMORA36100_T"), area.top() + 20);
  guardar(QStringLiteral("VELMORA36100_W"), 420);
  guardar(QStringLiteral("VELMORA36100_H"), 300);
  QDialog fuera;
  fuera.setProperty("Tag", QStringLiteral("36100"));
  MemoriaVentana::Instalar(&fuera);
  fuera.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fuera));
  QTest::qWait(50);
  // The whole frame must lie in the work area, title bar and borders included, while the stored
  // 420 by 300 is kept for the contents.
  EXPECT_TRUE(area.contains(fuera.frameGeometry())) << fuera.frameGeometry().x() << "," << fuera.frameGeometry().y();
  EXPECT_EQ(fuera.size(), QSize(420, 300));
}
