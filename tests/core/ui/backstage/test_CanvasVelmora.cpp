/*
 * Checks the season rule, the text escaping and the drawings that CanvasVelmora returns as SVG
 * text. The drawings are parsed into a flat list of paths with their group positions, and the
 * tests compare counts, sizes and colours against that list; a last test renders them through Qt.
 * The logo choice is kept between calls in the same process, so tests that need the end-of-year
 * logo first call XamlLogotipo with true to drop what was kept, and drop it again afterwards.
 * Without that, the result would depend on the order in which the tests run.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QMap>
#include <QXmlStreamReader>

#include <vector>

#include "ui/backstage/CanvasVelmora.h"

namespace {

const QDate k12Dic(2024, 12, 12);
const QDate k13Dic(2024, 12, 13);

// One element of a drawing, with the depth of groups it sits in.
struct Elemento {
  QString nombre;
  QXmlStreamAttributes atributos;
  // Holds -1 when the path sits outside any group.
  int grupo = 0;  // index of the innermost group, in document order
  int profundidad = 0;
};

struct Dibujo {
  QString ancho, alto;
  std::vector<Elemento> caminos;
  QMap<QString, int> paradasDegradado;  // gradient id -> number of stops
  int grupos = 0;
  bool valido = false;
};

// Reads the SVG in one pass, with a stack of the groups still open. With an outer group holding
// two sibling groups of one path each, the outer is 0, the paths get grupo 1 and 2, and both have
// profundidad 2.
Dibujo leer(const QString& svg) {
  Dibujo d;
  QXmlStreamReader x(svg);
  std::vector<int> pila;
  QString degradado;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement()) {
      const QString n = x.name().toString();
      if (n == QLatin1String("svg")) {
        d.ancho = x.attributes().value(QLatin1String("width")).toString();
        d.alto = x.attributes().value(QLatin1String("height")).toString();
      } else if (n == QLatin1String("g")) {
        // The number comes from a running count and not from the stack depth, so a closed group's
        // index is not given to a later one.
        pila.push_back(d.grupos++);
      } else if (n == QLatin1String("path")) {
        d.caminos.push_back({n, x.attributes(), pila.empty() ? -1 : pila.back(), static_cast<int>(pila.size())});
      } else if (n == QLatin1String("linearGradient")) {
        degradado = x.attributes().value(QLatin1String("id")).toString();
        // Entered with zero so that a gradient without stops is still found by its id, and then
        // fails on its count.
        d.paradasDegradado[degradado] = 0;
      } else if (n == QLatin1String("stop")) {
        // Counts towards the gradient opened last, which is the enclosing one as long as stops
        // appear only inside gradients.
        ++d.paradasDegradado[degradado];
      }
    } else if (x.isEndElement() && x.name() == QLatin1String("g")) {
      // The reader reports an end element only after its matching start, so the stack cannot be
      // empty here.
      pila.pop_back();
    }
  }
  // The loop also ends on malformed XML, so only hasError tells a complete drawing from a broken
  // one. Callers that count paths assert valido first.
  d.valido = !x.hasError();
  return d;
}

// A missing attribute gives an empty string, which the tests use to check that a path has no
// stroke.
QString atributo(const Elemento& e, const char* nombre) { return e.atributos.value(QLatin1String(nombre)).toString(); }

// Tells the two logos apart by their width alone.
bool esNavidad(const QString& logo) { return leer(logo).ancho == QLatin1String(CanvasVelmora::kAnchoLogoNavidad); }

TEST(CanvasVelmora, TemporadaDelTreceAlTreintaYUnoDeDiciembre) {
  // Covers both edges of the range, the days just outside them, the 13th of another month and a
  // different year.
  const std::pair<QDate, bool> casos[] = {
      {{2024, 12, 12}, false}, {{2024, 12, 13}, true},  {{2024, 12, 31}, true},
      {{2025, 1, 1}, false},   {{2024, 11, 13}, false}, {{2023, 12, 25}, true},
  };
  for (const auto& [fecha, esperado] : casos)
    EXPECT_EQ(CanvasVelmora::EsTemporadaNavidad(fecha), esperado) << fecha.toString(Qt::ISODate).toStdString();
}

TEST(CanvasVelmora, EscaparCadaCaracterUnaSolaVez) {
  // A carriage return followed by a line feed becomes one entity, while either of them alone stays
  // as it is.
  const std::pair<const char*, const char*> casos[] = {
      {"a&b", "a&#x26;b"},
      {"uno\r\ndos", "uno&#x0a;dos"},
      {"O'Neil \"el\"", "O&#x27;Neil &#x22;el&#x22;"},
      // The ampersand goes first, so the entities put in are never escaped
      // again, while one already in the text is.
      {"&\r\n", "&#x26;&#x0a;"},
      {"&#x26;", "&#x26;#x26;"},
      {"solo\nlf y solo\rcr", "solo\nlf y solo\rcr"},
      {"<b>x</b>", "&#x3c;b&#x3e;x&#x3c;/b&#x3e;"},
      {"", ""},
  };
  for (const auto& [entrada, salida] : casos)
    EXPECT_EQ(CanvasVelmora::EscaparTextoXaml(QString::fromUtf8(entrada)), QString::fromUtf8(salida)) << entrada;
}

TEST(CanvasVelmora, ElLogoGuardadoYElDeLaVentanaDeInicio) {
  // The splash's call leaves nothing kept, whatever was before.
  EXPECT_FALSE(esNavidad(CanvasVelmora::XamlLogotipo(true, k13Dic)));
  // A fresh start on 13 December keeps the end-of-year logo...
  EXPECT_TRUE(esNavidad(CanvasVelmora::XamlLogotipo(false, k13Dic)));
  // ...for as long as the process lives.
  EXPECT_TRUE(esNavidad(CanvasVelmora::XamlLogotipo(false, k12Dic)));
  // The splash still shows the normal one, and the next start page chooses again.
  EXPECT_FALSE(esNavidad(CanvasVelmora::XamlLogotipo(true, k13Dic)));
  // The splash call above dropped the kept logo, so this call chooses by 12 December and keeps the
  // normal one. That is why the next call shows the normal logo even on the 13th.
  EXPECT_FALSE(esNavidad(CanvasVelmora::XamlLogotipo(false, k12Dic)));
  EXPECT_FALSE(esNavidad(CanvasVelmora::XamlLogotipo(false, k13Dic)));
  // Leaves nothing kept for the tests that run after this one.
  CanvasVelmora::XamlLogotipo(true, k12Dic);
}

TEST(CanvasVelmora, LaIlustracionTieneSeisHojasConSuTrazo) {
  const QString a = CanvasVelmora::XamlIlustracionCompania();
  EXPECT_EQ(CanvasVelmora::XamlIlustracionCompania(), a);
  const Dibujo d = leer(a);
  ASSERT_TRUE(d.valido);
  EXPECT_EQ(d.ancho, QStringLiteral("71.067"));
  EXPECT_EQ(d.alto, QStringLiteral("289.533"));
  // Fatal on a mismatch, so the loop below never passes by running over an empty list.
  ASSERT_EQ(d.caminos.size(), 6u);
  for (const Elemento& e : d.caminos) {
    EXPECT_EQ(atributo(e, "stroke"), QStringLiteral("#05301f"));
    EXPECT_EQ(atributo(e, "stroke-width"), QStringLiteral("3.0"));
    EXPECT_EQ(atributo(e, "stroke-linecap"), QStringLiteral("round"));
    EXPECT_EQ(atributo(e, "fill"), QStringLiteral("#cde5c0"));
    EXPECT_FALSE(atributo(e, "d").isEmpty());
  }
}

TEST(CanvasVelmora, ElLogoNormalTieneElEmblemaYLasLetras) {
  const Dibujo d = leer(CanvasVelmora::XamlLogotipo(true, k12Dic));
  ASSERT_TRUE(d.valido);
  EXPECT_EQ(d.ancho, QStringLiteral("339.946"));
  EXPECT_EQ(d.alto, QStringLiteral("98.472"));
  EXPECT_EQ(d.grupos, 3);
  ASSERT_EQ(d.caminos.size(), 27u);
  for (size_t i = 0; i < d.caminos.size(); ++i) {
    const Elemento& e = d.caminos[i];
    // Group 0 wraps the whole logo, group 1 holds the 6 emblem paths and group 2 the other 21,
    // which makes 27.
    EXPECT_EQ(e.profundidad, 2) << i;
    if (i < 6) {
      EXPECT_EQ(e.grupo, 1) << i;
      EXPECT_EQ(atributo(e, "stroke"), QStringLiteral("#00301d"));
      EXPECT_EQ(atributo(e, "stroke-width"), QStringLiteral("4.0"));
      EXPECT_EQ(atributo(e, "stroke-linecap"), QStringLiteral("round"));
      EXPECT_EQ(atributo(e, "fill"), QStringLiteral("#cde5c0"));
    } else {
      EXPECT_EQ(e.grupo, 2) << i;
      EXPECT_EQ(atributo(e, "fill"), QStringLiteral("#00301d"));
      EXPECT_TRUE(atributo(e, "stroke").isEmpty());
    }
  }
}

TEST(CanvasVelmora, ElLogoDeFinDeAnoTieneSusSesentaYUnCaminos) {
  CanvasVelmora::XamlLogotipo(true, k12Dic);
  const Dibujo d = leer(CanvasVelmora::XamlLogotipo(false, k13Dic));
  // Dropped before the first assertion, because a fatal failure returns from the test and would
  // leave the end-of-year logo kept for the others.
  CanvasVelmora::XamlLogotipo(true, k12Dic);
  ASSERT_TRUE(d.valido);
  EXPECT_EQ(d.ancho, QStringLiteral("471.056"));
  EXPECT_EQ(d.alto, QStringLiteral("185.498"));
  ASSERT_EQ(d.caminos.size(), 61u);
  int letras = 0, degradados = 0, solidosSueltos = 0, contornos = 0, finales = 0;
  for (const Elemento& e : d.caminos) {
    const QString fill = atributo(e, "fill");
    // Paths directly inside one group are sorted by their fill, and deeper ones by the group that
    // holds them. The expected counts 21, 18, 9, 6 and 7 add up to 61, so no path can go
    // unclassified without a count failing.
    if (e.profundidad == 1) {
      if (fill.startsWith(QLatin1String("url(#"))) {
        ++degradados;
        // Skips the five characters before the id and drops the closing parenthesis: a fill of 8
        // characters leaves an id of 2.
        const QString id = fill.mid(5, fill.size() - 6);
        ASSERT_TRUE(d.paradasDegradado.contains(id)) << id.toStdString();
        EXPECT_GE(d.paradasDegradado.value(id), 2);
      } else {
        ++solidosSueltos;
      }
    } else if (e.grupo == 1) {
      ++letras;
      EXPECT_EQ(fill, QStringLiteral("#231f20"));
    } else if (e.grupo == 2) {
      ++contornos;
      EXPECT_EQ(atributo(e, "stroke"), QStringLiteral("#05301f"));
    } else if (e.grupo == 3) {
      ++finales;
      EXPECT_TRUE(atributo(e, "stroke").isEmpty());
    }
  }
  EXPECT_EQ(letras, 21);
  EXPECT_EQ(degradados, 18);
  EXPECT_EQ(solidosSueltos, 9);
  EXPECT_EQ(contornos, 6);
  EXPECT_EQ(finales, 7);
}

TEST(CanvasVelmora, LosDibujosSeDejanPintar) {
  if (!QImageReader::supportedImageFormats().contains("svg")) GTEST_SKIP() << "no SVG image support here";
  CanvasVelmora::XamlLogotipo(true, k12Dic);
  // The initialisers run in order, so the second call also drops any kept logo before the third
  // one chooses by 13 December.
  const std::pair<QString, QSize> dibujos[] = {
      {CanvasVelmora::XamlIlustracionCompania(), QSize(71, 289)},
      {CanvasVelmora::XamlLogotipo(true, k12Dic), QSize(339, 98)},
      {CanvasVelmora::XamlLogotipo(false, k13Dic), QSize(471, 185)},
  };
  CanvasVelmora::XamlLogotipo(true, k12Dic);
  for (const auto& [svg, tamano] : dibujos) {
    // QBuffer works on this array without copying it, so it has to outlive the reader.
    QByteArray datos = svg.toUtf8();
    QBuffer b(&datos);
    QImageReader r(&b, "svg");
    const QImage i = r.read();
    ASSERT_FALSE(i.isNull()) << r.errorString().toStdString();
    // The drawings have fractional sizes, such as 71.067 by 289.533, so one pixel of rounding
    // either way is accepted.
    EXPECT_NEAR(i.width(), tamano.width(), 1);
    EXPECT_NEAR(i.height(), tamano.height(), 1);
    // Something is drawn: not every pixel is transparent.
    bool pintado = false;
    // Looks at every second pixel of every second row and stops at the first that is not fully
    // transparent.
    for (int y = 0; y < i.height() && !pintado; y += 2)
      for (int x = 0; x < i.width() && !pintado; x += 2) pintado = qAlpha(i.pixel(x, y)) > 0;
    EXPECT_TRUE(pintado);
  }
}

}  // namespace
