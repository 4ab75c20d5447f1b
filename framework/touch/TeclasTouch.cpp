#include "touch/TeclasTouch.h"

namespace {
struct Definicion {
  QString caption;
  QString tag;
  int unidadesAncho = 1;
  int unidadesAlto = 1;
};
using Fila = QList<Definicion>;

Definicion simple(const QString& c) { return {c, c}; }

// A key of n units is n units and the n - 1 gaps between them long.
int largo(int unidades, int unidad, int espacio) { return unidades * unidad + (unidades - 1) * espacio; }

// The keys of the rows in index order, each row starting at the left edge
// one unit and one gap below the one before.
QList<TeclasTouch::Tecla> colocar(const QList<Fila>& filas, int unidad, int espacio) {
  QList<TeclasTouch::Tecla> r;
  int y = 0;
  for (const Fila& f : filas) {
    int x = 0;
    for (const Definicion& d : f) {
      const int w = largo(d.unidadesAncho, unidad, espacio);
      const int h = largo(d.unidadesAlto, unidad, espacio);
      r.append({d.caption, d.tag, QRect(x, y, w, h)});
      x += w + espacio;
    }
    y += unidad + espacio;
  }
  return r;
}

Fila caracteres(const char* letras) {
  Fila r;
  for (const QString& c : QString::fromUtf8(letras).split(u' ')) r.append(simple(c));
  return r;
}
}  // namespace

QList<TeclasTouch::Tecla> TeclasTouch::Numerico(const QString& sepDecimal) {
  return colocar(
      {
          {simple(QStringLiteral("7")), simple(QStringLiteral("8")), simple(QStringLiteral("9"))},
          {simple(QStringLiteral("4")), simple(QStringLiteral("5")), simple(QStringLiteral("6"))},
          {simple(QStringLiteral("1")), simple(QStringLiteral("2")), simple(QStringLiteral("3"))},
          {{QStringLiteral("0"), QStringLiteral("0"), 2, 1}, simple(sepDecimal)},
          {{QStringLiteral("+/-"), kSigno}, {QStringLiteral("Borrar"), kBorrar, 2, 1}},
      },
      kUnidadNumerico, kEspacioNumerico);
}

QList<TeclasTouch::Tecla> TeclasTouch::Alfanumerico() {
  const Fila digitos = caracteres("1 2 3 4 5 6 7 8 9 0");
  const Fila q = caracteres("Q W E R T Y U I O P");
  const Fila a = caracteres("A S D F G H J K L Ñ");
  const Fila z = caracteres("Z X C V B N M , . -");
  return colocar(
      {
          digitos + Fila{{QStringLiteral("Borrar"), kRetroceso, 2, 1}},
          // ENTER spans two rows: its lower half lies at the end of the third.
          q + Fila{{QStringLiteral("ENTER"), kEnter, 2, 2}},
          a,
          z + Fila{{QStringLiteral("Espacio"), QStringLiteral(" "), 2, 1}},
      },
      kUnidadAlfanumerico, kEspacioAlfanumerico);
}

bool TeclasTouch::EsTeclaEspecial(const QString& tag) { return tag.size() != 1; }

std::optional<TeclasTouch::Pulsacion> TeclasTouch::PulsacionDe(const QString& tag) {
  if (tag == kRetroceso) return Pulsacion{Qt::Key_Backspace, QString()};
  if (tag == kEnter) return Pulsacion{Qt::Key_Return, QStringLiteral("\r")};
  if (tag.size() != 1) return std::nullopt;
  const QChar c = tag.front();
  // Qt's key codes of the Latin-1 characters are their upper-case code
  // points (Key_A is 'A', Key_Ntilde is 'Ñ', Key_Comma is ',').
  const char16_t codigo = c.toUpper().unicode();
  if (codigo < 0x20 || codigo > 0xFF) return std::nullopt;
  return Pulsacion{static_cast<int>(codigo), tag};
}

QString TeclasTouch::InvertirSigno(const QString& texto) {
  bool cero = true;
  for (const QChar c : texto)
    if (c >= u'1' && c <= u'9') cero = false;
  if (texto.startsWith(u'-') || cero) {
    QString r = texto;
    r.remove(u'-');
    return r;
  }
  return u'-' + texto;
}
