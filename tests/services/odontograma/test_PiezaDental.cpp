// A tooth's numbering and face names by its FDI number, which face a point
// of its drawing falls on, the paths its sections are drawn with, and what
// a tooth keeps as states are given, cleared and loaded.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "clinica/EstadoDiente.h"
#include "clinica/PiezaDental.h"
#include "clinica/TrazoPieza.h"

namespace {

// One row of expected answers for a tooth number. The caras strings are indexed by section, so
// their order matters: 0 is the face at the top of the drawing, 1 right, 2 bottom, 3 left, 4 the
// centre and 5 the whole tooth.
struct Numeracion {
  qint16 numero;
  // Deciduous numbers share the quadrants of the permanent ones, so 53 is in quadrant 1 and 85 in
  // 4. A number that is no tooth, such as 9, 19 or 90, gives -1.
  qint16 cuadrante;
  bool temporal;
  // The last digit of the number: 6 for 16, 0 for 90, 9 for 9.
  qint16 profundidad;
  const char* texto;
  const char* caras[6];
};

// The side names swap between the halves of the mouth: section 1, on the right, is Mesial in
// quadrants 1 and 4 and Distal in 2 and 3. Section 0 is the outer face of an upper tooth but
// Lingual on a lower one. A last digit up to 3 makes the centre Borde Incisal, from 4 on Cara
// oclusal, hence the rows 53 and 44 on either side of that limit. Numbers outside the quadrants
// still get names, laid out as for quadrant 4.
TEST(PiezaDental, NumeracionYCarasPorNumero) {
  const Numeracion casos[] = {
      {16, 1, false, 6, "16", {"Vestibular", "Mesial", "Palatina", "Distal", "Cara oclusal", "Toda la pieza"}},
      {53, 1, true, 3, "53", {"Labial", "Mesial", "Palatina", "Distal", "Borde Incisal", "Toda la pieza"}},
      {36, 3, false, 6, "36", {"Lingual", "Distal", "Vestibular", "Mesial", "Cara oclusal", "Toda la pieza"}},
      {9, -1, false, 9, "09", {"Lingual", "Mesial", "Vestibular", "Distal", "Cara oclusal", "Toda la pieza"}},
      {90, -1, false, 0, "90", {"Lingual", "Mesial", "Labial", "Distal", "Borde Incisal", "Toda la pieza"}},
      {21, 2, false, 1, "21", {"Labial", "Distal", "Palatina", "Mesial", "Borde Incisal", "Toda la pieza"}},
      {44, 4, false, 4, "44", {"Lingual", "Mesial", "Vestibular", "Distal", "Cara oclusal", "Toda la pieza"}},
      {85, 4, true, 5, "85", {"Lingual", "Mesial", "Vestibular", "Distal", "Cara oclusal", "Toda la pieza"}},
      {19, -1, false, 9, "19", {"Lingual", "Mesial", "Vestibular", "Distal", "Cara oclusal", "Toda la pieza"}},
  };
  for (const Numeracion& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(PiezaDental::Cuadrante(c.numero), c.cuadrante);
    EXPECT_EQ(PiezaDental::Temporal(c.numero), c.temporal);
    EXPECT_EQ(PiezaDental::Profundidad(c.numero), c.profundidad);
    EXPECT_EQ(PiezaDental::NumeroTexto(c.numero), QLatin1String(c.texto));
    for (int s = 0; s < 6; ++s) {
      EXPECT_EQ(PiezaDental::Titulo(c.numero, s), QString::fromUtf8(c.caras[s])) << "section " << s;
      EXPECT_EQ(PiezaDental::TituloSeleccionado(c.numero, s),
                QLatin1String(c.texto) + QLatin1Char(' ') + QString::fromUtf8(c.caras[s]));
    }
    // A section out of range is not refused here, it reads as the whole tooth; EstadoDiente is the
    // one that turns such sections down.
    EXPECT_EQ(PiezaDental::Titulo(c.numero, 7), QStringLiteral("Toda la pieza"));
    EXPECT_EQ(PiezaDental::Titulo(c.numero, -1), QStringLiteral("Toda la pieza"));
  }
  EXPECT_EQ(PiezaDental::TituloSeleccionado(16, 4), QStringLiteral("16 Cara oclusal"));
}

TEST(PiezaDental, CaraBajoElPuntero) {
  // dx, dy from the centre (330, 330) of the drawing area, y upwards.
  struct Caso {
    double dx, dy;
    // -1 when the point falls on no face.
    int cara;
  };
  // The limits are not symmetric. The centre takes +90 but not -90, so (90, 0) is face 4 while
  // (-90, 0) and (0, -90) belong to no face. The outer edge is open on both sides: 259 is still a
  // face, 260 is not. The corners, such as (100, 100), are beyond 90 on both axes and give -1.
  const Caso casos[] = {
      {0, 0, 4},      {90, 90, 4},    {-89, -89, 4},  {0, 100, 0},    {0, 259, 0},    {0, -100, 2},
      {-100, 0, 3},   {100, 0, 1},    {100, 100, -1}, {-100, -100, -1}, {270, 0, -1},  {0, 260, -1},
      {-260, 0, -1},  {-90, 0, -1},   {0, -90, -1},   {90, 0, 4},     {259, 90, 1},   {-259, -89, 3},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PiezaDental::UbicarPieza(330 + c.dx, 330 - c.dy), c.cara) << "dx " << c.dx << " dy " << c.dy;
}

TEST(TrazoPieza, LosTrazosInicialesSeLeen) {
  // The right face's path has no closing Z and stays an open figure.
  for (int s = 0; s < PiezaDental::kSecciones; ++s) {
    SCOPED_TRACE(s);
    QPainterPath p;
    QString error;
    // Starts at a value no count can have, so a call that left it unwritten would show.
    int abiertas = -1;
    ASSERT_TRUE(TrazoPieza::Interpretar(PiezaDental::TrazoInicial(s), p, &error, &abiertas)) << error.toStdString();
    // A new QPainterPath fills odd-even, so winding has to come from the reading.
    EXPECT_EQ(p.fillRule(), Qt::WindingFill);
    EXPECT_EQ(abiertas, s == PiezaDental::Derecha ? 1 : 0);
    // The closing Z adds a line back to the start and so counts as an element. The right face,
    // which has none, must spell out its five points.
    EXPECT_EQ(p.elementCount(), 5);
    const QRectF r = p.boundingRect();
    EXPECT_GE(r.left(), 1.2);
    EXPECT_LE(r.right(), 33.21);
  }
  QPainterPath derecha;
  ASSERT_TRUE(TrazoPieza::Interpretar(PiezaDental::TrazoInicial(PiezaDental::Derecha), derecha));
  // Compared exactly, so the coordinates must be read in double precision; a detour through float
  // would not give 25.207 back.
  EXPECT_EQ(derecha.elementAt(0).x, 25.207);
  EXPECT_EQ(derecha.elementAt(4).y, 9.207);
  EXPECT_EQ(derecha.boundingRect(), QRectF(QPointF(25.207, 1.207), QPointF(33.207, 33.207)));
}

// Dark pixels up and left of (20, 20), where a miter join of a figure that
// starts there would reach.
int esquina(const QPainterPath& p) {
  QImage img(60, 60, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    // The inner block ends the painter before the image is read.
    QPainter g(&img);
    QPen lapiz(Qt::black, 8);
    // The pen reaches 4 to each side of the line. Where the closed triangle's edges meet at 45
    // degrees, the miter's tip lands near (10, 16), well inside the square that is counted.
    lapiz.setJoinStyle(Qt::MiterJoin);
    // A flat cap stops at the end point. A square one would run 4 further and darken the corner of
    // the open figure too, and the two cases could not be told apart.
    lapiz.setCapStyle(Qt::FlatCap);
    g.strokePath(p, lapiz);
  }
  int n = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) n += qGray(img.pixel(x, y)) < 128;
  return n;
}

TEST(TrazoPieza, UnaFiguraSinCierreSeTrazaAbierta) {
  // Ending where it began, an open figure is still drawn without a join
  // there; the closed one has it.
  QPainterPath relleno, abierta, cerrada;
  // QPainterPath has no mark for a closed figure, and one that ends on its first point is stroked
  // with a join there. That is why the outline is returned apart from the fill path. relleno is
  // passed to both calls, so the second replaces what the first left.
  ASSERT_TRUE(TrazoPieza::Interpretar(QStringLiteral("M 20,20 L 40,20 L 40,40 L 20,20"), relleno, nullptr, nullptr,
                                      &abierta));
  ASSERT_TRUE(TrazoPieza::Interpretar(QStringLiteral("M 20,20 L 40,20 L 40,40 L 20,20 Z"), relleno, nullptr, nullptr,
                                      &cerrada));
  EXPECT_EQ(esquina(abierta), 0);
  EXPECT_GT(esquina(cerrada), 0);
  // The fill is the same either way.
  EXPECT_TRUE(relleno.contains(QPointF(35, 25)));
  QPainterPath derecha, contorno;
  ASSERT_TRUE(TrazoPieza::Interpretar(PiezaDental::TrazoInicial(PiezaDental::Derecha), derecha, nullptr, nullptr,
                                      &contorno));
  // Keeping the outline open must not move it: it covers the same rectangle as the fill.
  EXPECT_EQ(contorno.boundingRect(), derecha.boundingRect());
  EXPECT_TRUE(derecha.contains(QPointF(29, 17)));
}

TEST(TrazoPieza, FormasAceptadas) {
  struct Caso {
    const char* texto;
    int elementos;
    Qt::FillRule regla;
  };
  // Pairs that follow M without a letter are lines, so "M0 0 10 0 10 10z" has a move, two lines
  // and the closing line: 4 elements. With no F the rule is winding, the same as F1; F0 gives
  // odd-even.
  const Caso casos[] = {
      {"M 0,0 L 10,0 L 10,10 Z", 4, Qt::WindingFill},
      {"F0 M0 0 10 0 10 10z", 4, Qt::OddEvenFill},
      {"F1 m 1,1 l 2,0 l 0,2 z", 4, Qt::WindingFill},
      {"M 1,1 H 5 V 5 h -4 Z", 5, Qt::WindingFill},
      {"  M -1.5e1,+2 L .5,3.  ", 2, Qt::WindingFill},
      {"M 0,0 L 1,1 M 5,5 L 6,6", 4, Qt::WindingFill},
  };
  int abiertas = 0;
  QPainterPath dos;
  ASSERT_TRUE(TrazoPieza::Interpretar(QStringLiteral("M 0,0 L 1,1 M 5,5 L 6,6 Z M 8,8 L 9,9"), dos, nullptr, &abiertas));
  // Three figures: the first is cut off by the next M, the second has its Z and the third runs to
  // the end of the text, so two are open.
  EXPECT_EQ(abiertas, 2);
  for (const Caso& c : casos) {
    QPainterPath p;
    QString error;
    EXPECT_TRUE(TrazoPieza::Interpretar(QString::fromLatin1(c.texto), p, &error))
        << c.texto << ": " << error.toStdString();
    EXPECT_EQ(p.elementCount(), c.elementos) << c.texto;
    EXPECT_EQ(p.fillRule(), c.regla) << c.texto;
  }
  QPainterPath relativo;
  ASSERT_TRUE(TrazoPieza::Interpretar(QStringLiteral("m 1,1 l 2,0 l 0,2"), relativo));
  // Each relative step starts from the last point: (1,1), (3,1), (3,3).
  EXPECT_EQ(relativo.currentPosition(), QPointF(3, 3));
}

TEST(TrazoPieza, TextosQueNoSonTrazos) {
  // Besides broken syntax, these cover curves, numbers after Z, a value that overflows a double,
  // one that is finite but too large, and digits that are not ASCII.
  const char* malos[] = {
      "",          "   ",          "F2 M 0,0 L 1,1", "F",        "L 1,1",       "M 0,0 L 1",
      "M 0,0 L a,b", "M 0,0 C 1,1 2,2 3,3", "Z", "M 0,0 Z 3,3", "M 1e999,0", "M 0,0 L 20000,0",
      "M 0,0 L 1,1 ; DROP", "<Path Data='M 0,0'/>", "M 0,0 L 1,,", "M ١,٢",
  };
  for (const char* t : malos) {
    QPainterPath p;
    // A known position, to show that a refused text leaves the caller's path alone.
    p.moveTo(7, 7);
    QString error;
    EXPECT_FALSE(TrazoPieza::Interpretar(QString::fromUtf8(t), p, &error)) << t;
    EXPECT_FALSE(error.isEmpty()) << t;
    EXPECT_EQ(p.currentPosition(), QPointF(7, 7)) << t << ": the path is left as it was";
  }
  // Well-formed text just past the limit, so its length is the one reason to refuse it.
  QString largo = QStringLiteral("M 0,0");
  while (largo.size() <= TrazoPieza::kLargoMaximo) largo += QStringLiteral(" L 1,1");
  QPainterPath p;
  EXPECT_FALSE(TrazoPieza::Interpretar(largo, p));
}

TEST(EstadoDiente, EstadosDeCarasYDeLaPiezaEntera) {
  EstadoDiente d;
  d.Numero(16);
  EXPECT_FALSE(d.ModoPieza());
  EXPECT_EQ(d.Seleccion(), -1);
  // Five white faces with grey borders of 1.0; no whole-piece layer.
  std::vector<EstadoDiente::Trazo> dibujo = d.Dibujo();
  ASSERT_EQ(dibujo.size(), 5U);
  for (const auto& t : dibujo) {
    EXPECT_EQ(t.grosor, 1.0);
    EXPECT_EQ(t.contorno, EstadoDiente::kGris);
    EXPECT_EQ(t.relleno, EstadoDiente::kBlanco);
  }

  ASSERT_TRUE(d.EstablecerEstado(4, QStringLiteral("Obturado"), QStringLiteral("#0000cc"), QStringLiteral("#000080"), {}));
  ASSERT_TRUE(d.EstablecerEstado(0, QStringLiteral("Cariado"), QStringLiteral("#a52a2a"), {}, {}));
  EXPECT_TRUE(d.EstaMarcado(4));
  EXPECT_EQ(d.Seccion(0).Borde, EstadoDiente::kGris) << "an empty border keeps the one there";
  dibujo = d.Dibujo();
  ASSERT_EQ(dibujo.size(), 5U);
  EXPECT_EQ(dibujo.back().seccion, 4) << "a face with a state border is painted over the plain ones";
  EXPECT_EQ(dibujo.back().grosor, 2.0);

  // A whole-piece state clears the faces; a face given after it stays.
  ASSERT_TRUE(d.EstablecerEstado(5, QStringLiteral("Corona"), QStringLiteral("#daa520"), {},
                                 QStringLiteral("F1 M 3,3 L 31,3 L 31,31 L 3,31 Z")));
  EXPECT_TRUE(d.ModoPieza());
  EXPECT_FALSE(d.EstaMarcado(4));
  EXPECT_FALSE(d.EstaMarcado(0));
  ASSERT_TRUE(d.EstablecerEstado(2, QStringLiteral("Cariado"), QStringLiteral("#a52a2a"), {}, {}));
  EXPECT_TRUE(d.EstaMarcado(5));
  EXPECT_TRUE(d.EstaMarcado(2));
  dibujo = d.Dibujo();
  ASSERT_EQ(dibujo.size(), 6U);
  // The layer goes last although face 2 was given its state later.
  EXPECT_EQ(dibujo.back().seccion, 5);
  EXPECT_EQ(dibujo.back().grosor, 3.0);
  // With no border given, the state's colour goes to the outline and the fill stays empty, which
  // leaves the faces below in sight.
  EXPECT_EQ(dibujo.back().contorno, QStringLiteral("#daa520"));
  EXPECT_TRUE(dibujo.back().relleno.isEmpty());
  EXPECT_EQ(dibujo.back().datos, QStringLiteral("F1 M 3,3 L 31,3 L 31,31 L 3,31 Z"));

  // Clearing keeps the layer and the path, drawn grey.
  d.Limpiar();
  EXPECT_TRUE(d.ModoPieza());
  dibujo = d.Dibujo();
  ASSERT_EQ(dibujo.size(), 6U);
  EXPECT_EQ(dibujo.back().contorno, EstadoDiente::kGris);
  EXPECT_EQ(dibujo.back().datos, QStringLiteral("F1 M 3,3 L 31,3 L 31,31 L 3,31 Z"));

  // Loading a version starts the tooth afresh.
  d.EstablecerSeleccion(1);
  // Unlike Limpiar, which left the layer and its path, this also drops the whole-piece mode, the
  // highlight and the state's path.
  d.Reiniciar();
  EXPECT_FALSE(d.ModoPieza());
  EXPECT_EQ(d.Seleccion(), -1);
  EXPECT_EQ(d.Seccion(5).Trazo, PiezaDental::TrazoInicial(5));
  EXPECT_EQ(d.Dibujo().size(), 5U);
}

TEST(EstadoDiente, SeleccionAnotacionesYSeccionesFueraDeRango) {
  EstadoDiente d;
  d.Numero(36);
  // The result tells whether the highlight changed, so repeating the same face gives false. Asking
  // for 5 further down gives true because the highlight goes from 2 to -1.
  EXPECT_TRUE(d.EstablecerSeleccion(2));
  EXPECT_FALSE(d.EstablecerSeleccion(2));
  std::vector<EstadoDiente::Trazo> dibujo = d.Dibujo();
  EXPECT_EQ(dibujo.back().seccion, 2) << "the highlighted face goes on top";
  EXPECT_EQ(dibujo.back().contorno, EstadoDiente::kRojo);
  EXPECT_EQ(dibujo.back().grosor, 2.5);
  EXPECT_TRUE(d.EstablecerSeleccion(5)) << "the whole piece cannot be highlighted";
  EXPECT_EQ(d.Seleccion(), -1);
  // Giving a state clears the highlight.
  d.EstablecerSeleccion(3);
  d.EstablecerEstado(3, QStringLiteral("Cariado"), QStringLiteral("#a52a2a"), {}, {});
  EXPECT_EQ(d.Seleccion(), -1);

  ASSERT_TRUE(d.EstablecerAnotacion(3, QStringLiteral("  it's   a 'test'  ")));
  // Outer blanks and single quotes go; the three blanks inside stay.
  EXPECT_EQ(d.Anotacion(3), QStringLiteral("its   a test"));
  ASSERT_TRUE(d.EstablecerAnotacion(3, QString()));
  EXPECT_TRUE(d.Anotacion(3).isEmpty());

  for (int s : {-1, 6, 100}) {
    // Starts true, so the refusal has to write false.
    bool ok = true;
    EXPECT_FALSE(d.EstablecerEstado(s, QStringLiteral("X"), QStringLiteral("#000000"), {}, {}));
    EXPECT_FALSE(d.EstaMarcado(s, &ok));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(d.EstadoPieza(s, &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(d.ColorPieza(s, &ok).isEmpty());
    EXPECT_FALSE(d.EstablecerAnotacion(s, QStringLiteral("x")));
  }
  // Face 3 still has the state it got above; the refused calls changed nothing.
  EXPECT_TRUE(d.EstaMarcado(3));
}

}  // namespace
