/*
 * Reads connection text into an ordered list of pairs and writes it back. leer passes each named
 * pair to establecer, which keeps one pair per key whatever its case, and texto joins them through
 * citar, whose quoting leer undoes.
 */
#include "CadenaConexion.h"

namespace {
QString citar(const QString& v) {
  // A value that starts with either quote would be read back as a quoted one, and outer blanks
  // would be trimmed, so these are quoted too. For example, a;"b becomes "a;""b".
  const bool necesita = v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('"')) ||
                        v.contains(QLatin1Char('\'')) || v.contains(QLatin1Char('=')) ||
                        (!v.isEmpty() && (v.front().isSpace() || v.back().isSpace()));
  if (!necesita) return v;
  QString r = v;
  r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + r + QLatin1Char('"');
}
}  // namespace

CadenaConexion CadenaConexion::leer(const QString& texto) {
  CadenaConexion c;
  qsizetype i = 0;
  const qsizetype n = texto.size();
  while (i < n) {
    // Key up to "=".
    QString clave;
    while (i < n && texto[i] != QLatin1Char('=') && texto[i] != QLatin1Char(';')) clave += texto[i++];
    clave = clave.trimmed();
    // A piece with no "=" before its ";" is skipped, which also covers the empty piece in ";;".
    if (i < n && texto[i] == QLatin1Char(';')) {
      ++i;
      continue;
    }
    ++i;  // '='
    while (i < n && texto[i] == QLatin1Char(' ')) ++i;
    QString valor;
    if (i < n && (texto[i] == QLatin1Char('"') || texto[i] == QLatin1Char('\''))) {
      const QChar q = texto[i++];
      while (i < n) {
        if (texto[i] == q) {
          // Inside quotes a doubled quote stands for one: 'it''s' gives it's.
          if (i + 1 < n && texto[i + 1] == q) {
            valor += q;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        valor += texto[i++];
      }
      while (i < n && texto[i] != QLatin1Char(';')) ++i;
    } else {
      while (i < n && texto[i] != QLatin1Char(';')) valor += texto[i++];
      // Only unquoted values are trimmed; quoted ones keep their blanks.
      valor = valor.trimmed();
    }
    if (i < n) ++i;  // ';'
    if (!clave.isEmpty()) c.establecer(clave, valor);
  }
  return c;
}

QString CadenaConexion::valor(const QString& clave) const {
  for (const auto& p : pares_)
    if (p.first.compare(clave, Qt::CaseInsensitive) == 0) return p.second;
  // An absent key gives a null string; contiene tells it from a key stored with an empty value.
  return QString();
}

bool CadenaConexion::contiene(const QString& clave) const {
  for (const auto& p : pares_)
    if (p.first.compare(clave, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void CadenaConexion::establecer(const QString& clave, const QString& valor) {
  for (auto& p : pares_)
    if (p.first.compare(clave, Qt::CaseInsensitive) == 0) {
      // Overwriting in place keeps the pair's position and first spelling, so "Pwd=a;PWD=b" is
      // written back as Pwd=b.
      p.second = valor;
      return;
    }
  pares_.append({clave, valor});
}

void CadenaConexion::quitar(const QString& clave) {
  pares_.removeIf([&](const auto& p) { return p.first.compare(clave, Qt::CaseInsensitive) == 0; });
}

bool CadenaConexion::esSecreto(const QString& clave) {
  return clave.compare(QStringLiteral("Password"), Qt::CaseInsensitive) == 0 ||
         clave.compare(QStringLiteral("Pwd"), Qt::CaseInsensitive) == 0;
}

QString CadenaConexion::texto() const {
  QStringList partes;
  for (const auto& p : pares_) partes << p.first + QLatin1Char('=') + citar(p.second);
  return partes.join(QLatin1Char(';'));
}

// The mask has a fixed length and replaces even an empty value.
QString CadenaConexion::textoSinSecretos() const {
  QStringList partes;
  for (const auto& p : pares_)
    partes << p.first + QLatin1Char('=') + (esSecreto(p.first) ? QStringLiteral("****") : citar(p.second));
  return partes.join(QLatin1Char(';'));
}
