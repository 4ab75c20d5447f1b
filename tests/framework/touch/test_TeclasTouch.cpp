// The touch keyboard's key tables and the room a dialog makes for them: each
// key's caption, tag and place in twips, the keys a tag sends to a field,
// the sign rule, and the dialog's new size and the keyboard's box.
#include <gtest/gtest.h>

#include <QSet>

#include "ImpresionQt.h"
#include "touch/DisenoTecladoTouch.h"
#include "touch/TeclasTouch.h"

namespace {
using T = TeclasTouch;

struct Esperada {
  int indice;
  const char* caption;
  const char* tag;
  QRect twips;
};

void comprobar(const QList<T::Tecla>& teclas, std::initializer_list<Esperada> esperadas) {
  for (const Esperada& e : esperadas) {
    ASSERT_LT(e.indice, teclas.size());
    const T::Tecla& t = teclas[e.indice];
    EXPECT_EQ(t.caption, QString::fromUtf8(e.caption)) << e.indice;
    EXPECT_EQ(t.tag, QString::fromUtf8(e.tag)) << e.indice;
    EXPECT_EQ(t.twips, e.twips) << e.indice;
  }
}

// Every key inside the box, no two keys on top of each other, and the box
// filled to its right and bottom edges.
void dentroSinSolaparse(const QList<T::Tecla>& teclas, int ancho, int alto) {
  int derecha = 0, abajo = 0;
  for (int i = 0; i < teclas.size(); ++i) {
    const QRect& r = teclas[i].twips;
    EXPECT_TRUE(QRect(0, 0, ancho, alto).contains(r)) << i;
    derecha = std::max(derecha, r.x() + r.width());
    abajo = std::max(abajo, r.y() + r.height());
    for (int j = i + 1; j < teclas.size(); ++j) EXPECT_FALSE(r.intersects(teclas[j].twips)) << i << " " << j;
  }
  EXPECT_EQ(derecha, ancho);
  EXPECT_EQ(abajo, alto);
}

TEST(TeclasTouch, TecladoNumerico) {
  const QList<T::Tecla> n = T::Numerico(QStringLiteral(","));
  ASSERT_EQ(n.size(), 13);
  comprobar(n, {
                   {0, "7", "7", {0, 0, 1035, 1035}},
                   {1, "8", "8", {1155, 0, 1035, 1035}},
                   {2, "9", "9", {2310, 0, 1035, 1035}},
                   {3, "4", "4", {0, 1155, 1035, 1035}},
                   {5, "6", "6", {2310, 1155, 1035, 1035}},
                   {6, "1", "1", {0, 2310, 1035, 1035}},
                   {8, "3", "3", {2310, 2310, 1035, 1035}},
                   {9, "0", "0", {0, 3465, 2190, 1035}},
                   {10, ",", ",", {2310, 3465, 1035, 1035}},
                   {11, "+/-", "__sgn", {0, 4620, 1035, 1035}},
                   {12, "Borrar", "__borrar", {1155, 4620, 2190, 1035}},
               });
  dentroSinSolaparse(n, T::kAnchoNumerico, T::kAltoNumerico);
  // The decimal key is the separator it is given.
  EXPECT_EQ(T::Numerico(QStringLiteral("."))[10].tag, QStringLiteral("."));
  EXPECT_EQ(T::Numerico(QStringLiteral("."))[10].caption, QStringLiteral("."));
}

TEST(TeclasTouch, TecladoAlfanumerico) {
  const QList<T::Tecla> a = T::Alfanumerico();
  ASSERT_EQ(a.size(), 43);
  comprobar(a, {
                   {0, "1", "1", {0, 0, 855, 855}},
                   {9, "0", "0", {8235, 0, 855, 855}},
                   {10, "Borrar", "{BACKSPACE}", {9150, 0, 1770, 855}},
                   {11, "Q", "Q", {0, 915, 855, 855}},
                   {20, "P", "P", {8235, 915, 855, 855}},
                   // Two units wide and two rows high.
                   {21, "ENTER", "{ENTER}", {9150, 915, 1770, 1770}},
                   {22, "A", "A", {0, 1830, 855, 855}},
                   {31, "Ñ", "Ñ", {8235, 1830, 855, 855}},
                   {32, "Z", "Z", {0, 2745, 855, 855}},
                   {39, ",", ",", {6405, 2745, 855, 855}},
                   {40, ".", ".", {7320, 2745, 855, 855}},
                   {41, "-", "-", {8235, 2745, 855, 855}},
                   {42, "Espacio", " ", {9150, 2745, 1770, 855}},
               });
  dentroSinSolaparse(a, T::kAnchoAlfanumerico, T::kAltoAlfanumerico);
  QSet<QString> tags;
  for (const T::Tecla& t : a) tags.insert(t.tag);
  EXPECT_EQ(tags.size(), a.size()) << "a key repeated";
}

TEST(TeclasTouch, LoQueCadaTagEnviaAlCampo) {
  const struct {
    const char* tag;
    bool envia;
    int tecla;
    const char* texto;
    bool especial;
  } casos[] = {
      {"7", true, Qt::Key_7, "7", false},
      {"Q", true, Qt::Key_Q, "Q", false},
      {"Ñ", true, Qt::Key_Ntilde, "Ñ", false},
      {",", true, Qt::Key_Comma, ",", false},
      {".", true, Qt::Key_Period, ".", false},
      {"-", true, Qt::Key_Minus, "-", false},
      {" ", true, Qt::Key_Space, " ", false},
      {"{BACKSPACE}", true, Qt::Key_Backspace, "", true},
      {"{ENTER}", true, Qt::Key_Return, "\r", true},
      // Handled by the keyboard itself, never typed.
      {"__borrar", false, 0, "", true},
      {"__sgn", false, 0, "", true},
      {"{TAB}", false, 0, "", true},
  };
  for (const auto& c : casos) {
    const QString tag = QString::fromUtf8(c.tag);
    EXPECT_EQ(T::EsTeclaEspecial(tag), c.especial) << c.tag;
    const auto p = T::PulsacionDe(tag);
    ASSERT_EQ(p.has_value(), c.envia) << c.tag;
    if (!p) continue;
    EXPECT_EQ(p->tecla, c.tecla) << c.tag;
    EXPECT_EQ(p->texto, QString::fromUtf8(c.texto)) << c.tag;
  }
}

TEST(TeclasTouch, ReglaDelSigno) {
  const struct {
    const char* antes;
    const char* despues;
  } casos[] = {
      {"12,5", "-12,5"}, {"-12,5", "12,5"}, {"0", "0"}, {"-0,00", "0,00"}, {"", ""}, {"--3", "3"}, {"0,01", "-0,01"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(T::InvertirSigno(QString::fromLatin1(c.antes)), QString::fromLatin1(c.despues)) << c.antes;
}

TEST(DisenoTecladoTouch, ElDialogoHaceLugarAlTeclado) {
  using D = DisenoTecladoTouch;
  const struct {
    const char* caso;
    bool numerico;
    QSize cliente;
    int barra;
    QRect teclado;
    QSize nuevo;
  } casos[] = {
      // The pad to the right; a short dialog grows to 6015.
      {"numerico bajo", true, {4000, 3000}, 0, {4000, 180, 3345, 5655}, {7525, 6015}},
      {"numerico alto", true, {4000, 7000}, 0, {4000, 180, 3345, 5655}, {7525, 7000}},
      // The keyboard underneath; a narrow dialog grows to 11280 and the
      // keyboard is centred in it, a wide one keeps its width.
      {"alfanumerico angosto", false, {5000, 2000}, 0, {180, 2000, 10920, 3600}, {11280, 5780}},
      {"alfanumerico ancho", false, {12000, 2000}, 0, {540, 2000, 10920, 3600}, {12000, 5780}},
      {"alfanumerico con barra", false, {12000, 2000}, 300, {540, 1700, 10920, 3600}, {12000, 5780}},
  };
  for (const auto& c : casos) {
    const D::Resultado r = c.numerico ? D::Numerico(c.cliente) : D::Alfanumerico(c.cliente, c.barra);
    EXPECT_EQ(r.teclado, c.teclado) << c.caso;
    EXPECT_EQ(r.cliente, c.nuevo) << c.caso;
  }
}

TEST(DisenoTecladoTouch, BotonesDelDialogoDeDerechaAIzquierda) {
  const QList<QRect> b = DisenoTecladoTouch::BotonesDialogo(3, QSize(1575, 1035), 4000, 6015);
  ASSERT_EQ(b.size(), 3);
  EXPECT_EQ(b[0], QRect(2245, 4800, 1575, 1035));  // 180 left of the pad, 180 above the bottom
  EXPECT_EQ(b[1], QRect(610, 4800, 1575, 1035));   // 60 left of the first
  EXPECT_EQ(b[2], QRect(-1025, 4800, 1575, 1035));
  EXPECT_EQ(DisenoTecladoTouch::Centrada(QSize(1024, 768), QSize(800, 400)), QPoint(112, 184));
}

}  // namespace
