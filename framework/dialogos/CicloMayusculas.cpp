#include "dialogos/CicloMayusculas.h"

namespace {
bool separaPalabras(QChar c) {
  switch (c.unicode()) {
    case u' ': case u'\t': case u'\n': case 0x0B: case 0x0C: case u'\r': case 0:
      return true;
    default:
      return false;
  }
}
}  // namespace

const QStringList& CicloMayusculas::PalabrasMenores() {
  static const QStringList palabras = {
      QStringLiteral("a"),     QStringLiteral("ante"),  QStringLiteral("bajo"),  QStringLiteral("con"),
      QStringLiteral("contra"), QStringLiteral("de"),   QStringLiteral("desde"), QStringLiteral("en"),
      QStringLiteral("entre"), QStringLiteral("hasta"), QStringLiteral("hacia"), QStringLiteral("para"),
      QStringLiteral("por"),   QStringLiteral("según"), QStringLiteral("sin"),   QStringLiteral("sobre"),
      QStringLiteral("tras"),  QStringLiteral("el"),    QStringLiteral("ella"),  QStringLiteral("la"),
      QStringLiteral("los"),   QStringLiteral("las"),   QStringLiteral("un"),    QStringLiteral("una"),
      QStringLiteral("unos"),  QStringLiteral("unas"),  QStringLiteral("y")};
  return palabras;
}

QString CicloMayusculas::TipoTitulo(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  bool inicio = true;
  for (const QChar c : texto) {
    if (separaPalabras(c)) {
      r += c;
      inicio = true;
      continue;
    }
    r += inicio ? QString(c).toUpper() : QString(c).toLower();
    inicio = false;
  }
  return r;
}

QString CicloMayusculas::PalabrasMenoresEnMinuscula(const QString& texto) {
  QString r = texto;
  for (const QString& palabra : PalabrasMenores()) {
    const QString conCapital = u' ' + palabra.left(1).toUpper() + palabra.mid(1) + u' ';
    r.replace(conCapital, u' ' + palabra + u' ', Qt::CaseSensitive);
  }
  return r;
}

QString CicloMayusculas::Aplicar(const QString& texto) {
  if (texto.isEmpty()) return texto;
  QString r;
  switch (estado_) {
    case 0:
      r = texto.toUpper();
      estado_ = 1;
      break;
    case 1:
      r = PalabrasMenoresEnMinuscula(TipoTitulo(texto));
      estado_ = 2;
      break;
    default:
      r = texto.toLower();
      estado_ = 0;
      break;
  }
  return r;
}
