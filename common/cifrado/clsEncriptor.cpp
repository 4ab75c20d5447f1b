#include "cifrado/clsEncriptor.h"

#include "texto/Win1252.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

namespace {
// Seven letters, the same in every deliverable, so that any program deciphers
// what another enciphered.
const QString kPalabraControl = QStringLiteral("Velmora");

QMutex& candado() {
  static QMutex m;
  return m;
}

QString& palabraActual() {
  static QString p = kPalabraControl;
  return p;
}

constexpr char kHex[] = "0123456789ABCDEF";

void agregarHex(QString& s, int v) {
  s.append(QLatin1Char(kHex[(v >> 4) & 15])).append(QLatin1Char(kHex[v & 15]));
}

int digitoHex(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}

// -1 when the two characters are not a hexadecimal byte.
int byteHex(QStringView dos) {
  if (dos.size() != 2) return -1;
  const int a = digitoHex(dos[0]);
  const int b = digitoHex(dos[1]);
  return (a < 0 || b < 0) ? -1 : a * 16 + b;
}

// The wrap is 255, not 256: that is how every stored text was made, and it
// is why codes 0 and 255 do not come back.
int envolver(int c) {
  if (c > 255) return c - 255;
  if (c < 0) return c + 255;
  return c;
}
}  // namespace

QString clsEncriptor::palabraControlPredeterminada() {
  QMutexLocker g(&candado());
  return palabraActual();
}

void clsEncriptor::establecerPalabraControlPredeterminada(const QString& palabra) {
  QMutexLocker g(&candado());
  palabraActual() = palabra.isEmpty() ? kPalabraControl : palabra;
}

clsEncriptor::clsEncriptor() : agregarCadena_(palabraControlPredeterminada()) {}

clsEncriptor::clsEncriptor(const QString& palabraControl) : agregarCadena_(palabraControl) {}

QString clsEncriptor::Encrypt(const QString& strData) const {
  const QByteArray texto = Win1252::aBytes(strData + agregarCadena_);
  if (texto.isEmpty()) return QString();

  char16_t sal[8];
  int colocacion[8];
  auto* azar = QRandomGenerator::global();
  for (int k = 0; k < 8; ++k) {
    sal[k] = static_cast<char16_t>(kHex[azar->bounded(16)]);
    colocacion[k] = static_cast<int>(azar->bounded(2));
  }

  QString cuerpo;
  cuerpo.reserve(texto.size() * 2);
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const int p = static_cast<unsigned char>(texto[i]);
    const int q = sal[i % 8];
    // i is 0-based: an even i is an odd position.
    agregarHex(cuerpo, envolver(i % 2 == 0 ? p + q : p - q));
  }

  QString frente, fondo;
  for (int k = 0; k < 8; ++k) {
    if (colocacion[k])
      frente.prepend(QChar(sal[k]));
    else
      fondo.append(QChar(sal[k]));
  }
  int cabecera = 0;
  for (int k = 0; k < 8; ++k) cabecera = (cabecera << 1) | colocacion[k];

  QString salida;
  salida.reserve(10 + cuerpo.size());
  agregarHex(salida, cabecera);
  salida += frente;
  salida += cuerpo;
  salida += fondo;
  return salida;
}

QString clsEncriptor::Decrypt(QString& strData, bool& vExito) const {
  if (strData.isEmpty()) return QString();

  const int cabecera = byteHex(QStringView(strData).left(2));
  if (cabecera < 0) {
    vExito = false;
    return QString();
  }
  strData.remove(0, 2);

  char16_t sal[8];
  for (int i = 7; i >= 0; --i) {
    if (strData.isEmpty()) {
      vExito = false;
      return QString();
    }
    // Bit 7 of the header belongs to the first salt character.
    if ((cabecera >> (7 - i)) & 1) {
      sal[i] = strData.front().unicode();
      strData.remove(0, 1);
    } else {
      sal[i] = strData.back().unicode();
      strData.chop(1);
    }
  }

  QByteArray texto;
  texto.reserve(strData.size() / 2);
  for (qsizetype j = 0; !strData.isEmpty(); ++j) {
    const int b = byteHex(QStringView(strData).left(2));
    if (b < 0) {
      vExito = false;
      return QString();
    }
    const int q = sal[j % 8];
    texto.append(static_cast<char>(envolver(j % 2 == 0 ? b - q : b + q)));
    strData.remove(0, 2);
  }

  const QString claro = Win1252::aTexto(texto);
  if (claro.size() < agregarCadena_.size() || !claro.endsWith(agregarCadena_, Qt::CaseSensitive)) {
    vExito = false;
    return QString();
  }
  vExito = true;
  return claro.left(claro.size() - agregarCadena_.size());
}
