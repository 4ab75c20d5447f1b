// The other shared window services: texts by Tag, anchoring, money cells,
// column widths, ticked items and bringing a window to the front.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QHeaderView>
#include <QScreen>
#include <QWindow>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "diseno/AnclajeControles.h"
#include "diseno/ConversionTwips.h"
#include "diseno/FormatoCeldaMonto.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "diseno/ui/Zel_ManejoVentanas.h"
#include "entorno/RegionalVelmora.h"
#include "texto/TablaCadenas.h"

namespace {
using Z = ZelC_ConfiguracionesVentana;
// Expected texts are looked up in the table at run time, so the tests below repeat no wording and
// go on passing when an entry is reworded.
QString cadena(int n) { return TablaCadenas::zelVuzazir().texto(n); }
}  // namespace

TEST(TextosRecursos, EachTextComesFromItsTagAndBadTagsLeaveItAlone) {
  // Preconditions of the whole test: if these entries were empty, a control left blank would
  // compare equal, and if 99999 existed, the label that must stay untouched would rightly change.
  ASSERT_FALSE(cadena(101).isEmpty());
  ASSERT_FALSE(cadena(35721).isEmpty());
  ASSERT_FALSE(TablaCadenas::zelVuzazir().contiene(99999));

  QDialog d;
  d.setProperty("Tag", 35721);
  d.setWindowTitle(QStringLiteral("diseño"));
  auto* aceptar = new QPushButton(QStringLiteral("a"), &d);
  // The Tag may be a number, as on the dialog, or text with blanks around it: " 101 " has to find
  // the same entry as 101.
  aceptar->setProperty("Tag", QStringLiteral(" 101 "));
  auto* etiqueta = new QLabel(QStringLiteral("sin cambio"), &d);
  etiqueta->setProperty("Tag", 99999);  // no such entry
  auto* marco = new QGroupBox(QStringLiteral("marco"), &d);
  marco->setProperty("Tag", QStringLiteral("102"));
  auto* libre = new QLabel(QStringLiteral("libre"), &d);
  libre->setProperty("Tag", QStringLiteral("clientes"));  // not a number
  // Menus and actions get no Tag here: their own caption is the number. "102" and "101" are
  // replaced, while "Salir" is not a number and stays.
  auto* menu = new QMenu(QStringLiteral("102"), &d);
  QAction* opcion = menu->addAction(QStringLiteral("101"));
  QAction* fija = menu->addAction(QStringLiteral("Salir"));

  QStandardItemModel modelo(0, 2);
  modelo.setHeaderData(0, Qt::Horizontal, QStringLiteral("col"), Qt::DisplayRole);
  // A column keeps its number under a role of its own, beside the visible text. Column 1 has none,
  // so "queda" must survive.
  modelo.setHeaderData(0, Qt::Horizontal, 101, Z::kRolTagColumna);
  modelo.setHeaderData(1, Qt::Horizontal, QStringLiteral("queda"), Qt::DisplayRole);
  auto* lista = new QTreeView(&d);
  // The view does not own the model. modelo is destroyed before d at the end of the test, and a Qt
  // view falls back to an empty model when that happens.
  lista->setModel(&modelo);

  Z::CargarTextosRecursos(&d);
  EXPECT_EQ(d.windowTitle(), cadena(35721));
  EXPECT_EQ(aceptar->text(), cadena(101));
  EXPECT_EQ(etiqueta->text(), QStringLiteral("sin cambio"));
  EXPECT_EQ(marco->title(), cadena(102));
  EXPECT_EQ(libre->text(), QStringLiteral("libre"));
  EXPECT_EQ(menu->title(), cadena(102));
  EXPECT_EQ(opcion->text(), cadena(101));
  EXPECT_EQ(fija->text(), QStringLiteral("Salir"));
  EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), cadena(101));
  EXPECT_EQ(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("queda"));
}

TEST(Anclaje, ControlsAgainstTheEdgesOfTheUsableArea) {
  using A = AnclajeControles;
  // The usable area leaves 12 pixels free on each side: 640 - 24 = 616 and 480 - 24 = 456.
  EXPECT_EQ(A::AreaUtil(QSize(640, 480)), QSize(616, 456));
  // W and H measure the usable area, not the window, which is why the expected positions add the
  // 12-pixel margin back. Anchored right, the 80-pixel control starts at 616 + 12 - 80 = 548 and
  // ends at 628, 12 short of the window's 640.
  const int W = 616, H = 456;
  const QRect c(50, 60, 80, 30);
  struct Caso {
    const char* nombre;
    QRect obtenido;
    QRect esperado;
  };
  const Caso casos[] = {
      {"right", A::AnclarDerecha(W, c), QRect(W + 12 - 80, 60, 80, 30)},
      {"bottom", A::AnclarInferior(H, c), QRect(50, H + 12 - 30, 80, 30)},
      {"bottom left", A::AnclarInferiorIzquierda(H, c), QRect(12, H + 12 - 30, 80, 30)},
      {"full width", A::AnclarAncho(W, c), QRect(12, 60, W, 30)},
      {"bottom right", A::AnclarInferiorDerecha(W, H, c), QRect(W + 12 - 80, H + 12 - 30, 80, 30)},
      // Above a 20-pixel status bar: top = H + 12 + 4 - 30 - 20 = H - 34.
      {"bottom right over a bar", A::AnclarInferiorDerecha(W, H, c, 20), QRect(W + 12 - 80, H - 34, 80, 30)},
      {"left of another", A::UbicarIzquierdaDe(QRect(500, 400, 90, 25), c, 8), QRect(500 - 8 - 80, 400, 80, 30)},
  };
  for (const auto& k : casos) EXPECT_EQ(k.obtenido, k.esperado) << k.nombre;

  QDialog d;
  // The same arithmetic again on real widgets, with the bar passed as a control instead of a
  // height. The button's top is 456 - 34 = 422 and its bottom 452, 8 pixels above the bar at 460.
  d.resize(640, 480);
  int w = 0, h = 0;
  Z::AreaUtilForm(&d, w, h);
  EXPECT_EQ(QSize(w, h), QSize(616, 456));
  auto* barra = new QLabel(&d);
  barra->setGeometry(0, 460, 640, 20);
  auto* boton = new QPushButton(&d);
  boton->setGeometry(0, 0, 80, 30);
  Z::AnclarInferiorDerecha(w, h, boton, barra);
  EXPECT_EQ(boton->geometry(), QRect(w + 12 - 80, h - 34, 80, 30));
}

TEST(CeldaMonto, TextAndRunningTotal) {
  // The expected texts need a dot for thousands and a comma for decimals. The setting is shared by
  // the program, so it is put back at the end; the loop uses only EXPECT checks, which do not
  // leave the test before that.
  RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
  struct Caso {
    const char* nombre;
    QVariant campo;
    bool porcentaje;
    bool blancoSiCero;
    QString texto;
    qint64 diezmilesimas;
  };
  // Amounts are given in ten-thousandths: 12345000 is 1234.50, and as a percentage 1500 is 0.15,
  // shown as 15%. Null and unreadable values give a single blank, whereas a zero is written out
  // unless blanks are asked for.
  const Caso casos[] = {
      {"null", QVariant(), false, false, QStringLiteral(" "), 0},
      {"amount", QVariant::fromValue(Monto::desdeDiezmilesimas(12345000)), false, false, QStringLiteral("1.234,50"),
       12345000},
      {"percentage", QVariant::fromValue(Monto::desdeDiezmilesimas(1500)), true, false, QStringLiteral("15%"), 1500},
      {"fractional percentage", QVariant::fromValue(Monto::desdeDiezmilesimas(1250)), true, false,
       QStringLiteral("12,5%"), 1250},
      {"zero shown", QVariant(0), false, false, QStringLiteral("0,00"), 0},
      {"zero blank", QVariant(0), false, true, QStringLiteral(" "), 0},
      {"not an amount", QVariant(QStringLiteral("abc")), false, false, QStringLiteral(" "), 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Neither start value is zero on purpose: 99 must be overwritten, even by the 0 of a null
    // field, while 10 must be added to, giving 1244.50 after the "amount" case.
    Monto monto = Monto(99);
    Monto total = Monto(10);
    EXPECT_EQ(FormatoCeldaMonto::FormatoCampoMonedaTotal(c.campo, c.porcentaje, monto, total, c.blancoSiCero),
              c.texto);
    EXPECT_EQ(monto.diezmilesimas(), c.diezmilesimas);
    EXPECT_EQ(total.diezmilesimas(), Monto(10).diezmilesimas() + c.diezmilesimas);
  }
  RegionalVelmora::restablecer();
}

TEST(ManejoVentanas, DefaultWidthsAndTickedItems) {
  QStandardItemModel modelo(3, 3);
  for (int f = 0; f < 3; ++f) {
    auto* item = new QStandardItem(QStringLiteral("f%1").arg(f));
    item->setCheckable(true);
    modelo.setItem(f, 0, item);
  }
  QTreeView vista;
  vista.setModel(&modelo);
  // With the last section stretched, the header would size column 2 itself and its 33 pixels could
  // not be checked.
  vista.header()->setStretchLastSection(false);
  vista.header()->resizeSection(2, 33);
  // A list of widths shorter than the columns leaves the rest alone.
  Zel_ManejoVentanas::EstablecerAnchosColumnas(&vista, {60, 70});
  EXPECT_EQ(vista.header()->sectionSize(0), 60);
  EXPECT_EQ(vista.header()->sectionSize(1), 70);
  EXPECT_EQ(vista.header()->sectionSize(2), 33);

  MensajesGuionados mensajes;
  // The second argument decides whether an empty selection is announced: the first call answers
  // false in silence, the next one also shows the warning.
  EXPECT_FALSE(Zel_ManejoVentanas::HayElementosMarcados(&vista, false));
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_FALSE(Zel_ManejoVentanas::HayElementosMarcados(&vista, true));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Favor tilde uno o más elementos de la lista"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  EXPECT_EQ(mensajes.ultima().estilo & vb::Exclamation, vb::Exclamation);

  // Only the last row is ticked, so the search has to go past the two unticked ones. The message
  // count staying at 1 shows that no new warning came.
  modelo.item(2, 0)->setCheckState(Qt::Checked);
  EXPECT_TRUE(Zel_ManejoVentanas::HayElementosMarcados(&vista, true));
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}

TEST(ManejoVentanas, BringingAMinimisedWindowToTheFrontRestoresIt) {
  QDialog d;
  d.showMinimized();
  ASSERT_TRUE(d.isMinimized());
  Zel_ManejoVentanas::TraerAlFrente(&d);
  EXPECT_FALSE(d.isMinimized());
  EXPECT_TRUE(d.isVisible());
  Zel_ManejoVentanas::TraerAlFrente(nullptr);

  // A dialog with a parent normally becomes transient for the parent's window. The call must cut
  // that link and leave the dialog visible. It is shown first because windowHandle() is null until
  // the native window exists.
  QDialog hija(&d);
  hija.show();
  Zel_ManejoVentanas::MostrarEnBarraTareas(&hija);
  ASSERT_NE(hija.windowHandle(), nullptr);
  EXPECT_EQ(hija.windowHandle()->transientParent(), nullptr);
  EXPECT_TRUE(hija.isVisible());
}

TEST(ManejoVentanas, MaximisingOverTheWorkArea) {
  QDialog d;
  d.resize(200, 100);
  Z::MaximizarAreaTrabajo(&d);
  EXPECT_TRUE(d.windowState() & Qt::WindowMaximized);
  // With the maximised flag taken off, position and size must still match the screen's available
  // area, so the check does not rest on the flag alone.
  d.setWindowState(Qt::WindowNoState);
  EXPECT_EQ(QRect(d.pos(), d.size()), d.screen()->availableGeometry());
  // Starting at -1 lets the later check tell a border that was written, even as 0, from one left
  // alone.
  int borde = -1;
  EXPECT_GE(Z::AlturaTituloForm(&d, borde), 0);
  EXPECT_GE(borde, 0);
}

TEST(ConversionTwips, FifteenTwipsAPixel) {
  EXPECT_EQ(ConversionTwips::APixeles(180), 12);
  EXPECT_EQ(ConversionTwips::APixeles(60), 4);
  EXPECT_EQ(ConversionTwips::APixeles(1348), 90);  // 89.87
  // Halves round away from zero: 7.5 / 15 = 0.5 gives 1, and -22.5 / 15 = -1.5 gives -2, which
  // rules out both rounding to even and rounding up.
  EXPECT_EQ(ConversionTwips::APixeles(7.5), 1);
  EXPECT_EQ(ConversionTwips::APixeles(-22.5), -2);
  EXPECT_EQ(ConversionTwips::ATwips(12), 180);
}
