// The tooth control on its own: a left click on a face tells the container
// with the face and its title while the face is highlighted, and the
// highlight goes afterwards; corners, points outside and other buttons do
// nothing; the annotation prompt's title and starting text, and no prompt
// for a section outside 0-5.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "clinica/ui/Diente.h"

namespace {

QPoint punto(const Diente& d, double dx, double dy) {
  // dx, dy in twips from the drawing area's centre, y upwards.
  const QRectF a = d.AreaDibujo();
  const double px = a.width() / PiezaDental::kAreaDibujo;
  return (a.center() + QPointF(dx * px, -dy * px)).toPoint();
}

TEST(Diente, UnClicEnUnaCaraLaAvisaResaltada) {
  Diente d;
  d.Numero(16);
  d.show();
  int resaltadaDurante = -2;
  QList<QPair<int, QString>> avisos;
  QObject::connect(&d, &Diente::ClickPieza, [&](int pieza, const QString& titulo) {
    resaltadaDurante = d.Seleccion();
    avisos.append({pieza, titulo});
  });
  struct Caso {
    double dx, dy;
    int cara;
    const char* titulo;
  };
  const Caso casos[] = {
      {0, 0, 4, "16 Cara oclusal"}, {0, 150, 0, "16 Vestibular"}, {0, -150, 2, "16 Palatina"},
      {-150, 0, 3, "16 Distal"},    {150, 0, 1, "16 Mesial"},
  };
  for (const Caso& c : casos) {
    avisos.clear();
    QTest::mouseClick(&d, Qt::LeftButton, {}, punto(d, c.dx, c.dy));
    ASSERT_EQ(avisos.size(), 1) << c.titulo;
    EXPECT_EQ(avisos[0].first, c.cara);
    EXPECT_EQ(avisos[0].second, QString::fromUtf8(c.titulo));
    EXPECT_EQ(resaltadaDurante, c.cara);
    EXPECT_EQ(d.Seleccion(), -1);
  }
  avisos.clear();
  QTest::mouseClick(&d, Qt::LeftButton, {}, punto(d, 150, 150));  // a corner
  QTest::mouseClick(&d, Qt::LeftButton, {}, punto(d, 300, 0));     // outside the tooth
  QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(2, 2));         // on the number
  QTest::mouseClick(&d, Qt::RightButton, {}, punto(d, 0, 0));
  QTest::mouseClick(&d, Qt::MiddleButton, {}, punto(d, 0, 0));
  EXPECT_TRUE(avisos.isEmpty());
  EXPECT_EQ(d.Seleccion(), -1);
}

TEST(Diente, AnotacionPedidaConSuTitulo) {
  Diente d;
  d.Numero(53);
  QStringList pedidos;
  QString respuesta = QStringLiteral("  nueva 'nota'  ");
  d.EstablecerPedirTexto([&](const QString& titulo, const QString& texto) {
    pedidos << titulo + QStringLiteral(" [") + texto + u']';
    return respuesta;
  });
  ASSERT_TRUE(d.EstablecerAnotacion(0, QStringLiteral("vieja")));
  EXPECT_TRUE(pedidos.isEmpty()) << "a text given is not asked";
  ASSERT_TRUE(d.EstablecerAnotacion(0));
  EXPECT_EQ(pedidos, QStringList{QStringLiteral("Anotación para 53 Labial [vieja]")});
  EXPECT_EQ(d.Anotacion(0), QStringLiteral("nueva nota"));
  respuesta.clear();
  ASSERT_TRUE(d.EstablecerAnotacion(0));
  EXPECT_TRUE(d.Anotacion(0).isEmpty()) << "an empty answer clears it";
  pedidos.clear();
  EXPECT_FALSE(d.EstablecerAnotacion(6));
  EXPECT_FALSE(d.EstablecerAnotacion(-1, QStringLiteral("x")));
  EXPECT_TRUE(pedidos.isEmpty());
}

TEST(Diente, UnTrazoIlegibleNoSeDibujaNiRompe) {
  Diente d;
  d.Numero(21);
  ASSERT_TRUE(d.EstablecerEstado(5, QStringLiteral("Raro"), QStringLiteral("#123456"), {},
                                 QStringLiteral("<Path Data='x'/>")));
  EXPECT_TRUE(d.ModoPieza());
  const QImage imagen = d.grab().toImage();
  EXPECT_FALSE(imagen.isNull());
  EXPECT_EQ(d.EstadoPieza(5), QStringLiteral("Raro"));
}

}  // namespace
