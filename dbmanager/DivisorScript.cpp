/*
 * Turns the raw text of a script into a list of statements for one target engine, without touching
 * a database. DividirScript rewrites each GO line as the separator, cuts off what an already
 * reached version covers, then walks the text piece by piece, translating through TraductorSQL and
 * turning version markers into marker statements. The methods share nothing but the three constant
 * marks.
 */
#include "DivisorScript.h"

#include <QRegularExpression>

const QString DivisorScript::kSeparador = QStringLiteral("/*_VelSep_*/");
const QString DivisorScript::kMarcaVersion = QStringLiteral("/*_____");
const QString DivisorScript::kMarcaSentencia = QStringLiteral("/*___*/");

QString DivisorScript::MarcarSeparadoresGO(const QString& texto) {
  // Only a GO alone on its line ends a statement: a line that merely ends in
  // a word such as CODIGO must stay part of its statement.
  static const QRegularExpression go(QStringLiteral(R"(^[ \t]*GO[ \t]*\r?$)"),
                                     QRegularExpression::MultilineOption);
  QString t = texto;
  t.replace(go, kSeparador);
  return t;
}

QString DivisorScript::QuitarBlancos(const QString& texto) {
  if (texto.isEmpty()) return texto;
  QString t = texto.trimmed();
  auto blanco = [](QChar c) { return c == u'\r' || c == u'\n' || c == u'\t' || c == u' '; };
  qsizetype a = 0;
  qsizetype b = t.size();
  while (a < b && blanco(t[a])) ++a;
  while (b > a && blanco(t[b - 1])) --b;
  return t.mid(a, b - a);
}

QString DivisorScript::MarcadorVersion(int version) {
  const QString n = version > 999 ? QString::number(version) : QStringLiteral("%1").arg(version, 3, 10, QLatin1Char('0'));
  return kMarcaVersion + n + QStringLiteral("*/");
}

int DivisorScript::VersionDeMarcador(const QString& sentencia) {
  return sentencia.mid(kMarcaSentencia.size()).trimmed().toInt();
}

DivisorScript::Resultado DivisorScript::DividirScript(const QString& textoArchivo, enumSintaxisSQL destino,
                                                      int version, enumSintaxisSQL origen) {
  Resultado r;
  r.version = version;
  QString texto = textoArchivo;
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  texto = MarcarSeparadoresGO(texto + QStringLiteral("\n"));
  // Blank text comes back with exito false and no error text, unlike a script that merely has
  // nothing left to run, which succeeds with an empty list.
  if (QuitarBlancos(textoArchivo).isEmpty()) return r;

  if (version > -1) {
    const QString marcador = MarcadorVersion(version);
    const qsizetype p = texto.indexOf(marcador);
    texto = p < 0 ? QString() : QuitarBlancos(texto.mid(p + marcador.size()));
  }

  const TraductorSQL traductor(origen);
  qsizetype inicio = 0;
  for (;;) {
    const qsizetype p = texto.indexOf(kSeparador, inicio);
    if (p < 0) break;
    QString pieza = texto.mid(inicio, p - inicio).trimmed();
    inicio = p + kSeparador.size();
    pieza = QuitarBlancos(pieza);
    if (!traductor.AceptaDestino(destino)) continue;
    if (pieza.isEmpty() || pieza == kSeparador || pieza.contains(QStringLiteral("dtProperties"))) continue;
    if (pieza.startsWith(kMarcaVersion)) {
      // "/*_____" number "*/": the number sits between the seventh character
      // and the closing two.
      const qsizetype cierre = pieza.indexOf(QStringLiteral("*/"), kMarcaVersion.size());
      const int n = pieza.mid(7, (cierre < 0 ? pieza.size() : cierre) - 7).trimmed().toInt();
      r.version = n;
      r.sentencias << kMarcaSentencia + QLatin1Char(' ') + QString::number(n);
      // A marker written without a GO of its own still leaves the statement
      // after it to run.
      pieza = cierre < 0 ? QString() : QuitarBlancos(pieza.mid(cierre + 2));
      if (pieza.isEmpty()) continue;
    }
    // Kept from before the translation because the triggers and the filter index are worked out
    // from the source form, while the complementary statements come from the translated one.
    const QString original = pieza;
    QString motivo;
    switch (traductor.TraducirSentencia(pieza, destino, &motivo)) {
      case TraductorSQL::Resultado::Rechazada:
        continue;
      case TraductorSQL::Resultado::Imposible:
        // Emptying the list keeps a caller from running the statements that came before the one
        // the target cannot take.
        r.error = motivo + QStringLiteral("\r\n") + pieza;
        r.sentencias.clear();
        return r;
      case TraductorSQL::Resultado::Aceptada:
        break;
    }
    pieza = QuitarBlancos(pieza);
    if (pieza.isEmpty()) continue;
    r.sentencias << pieza;
    r.sentencias << traductor.SentenciasComplementarias(pieza, destino);
    r.sentencias << traductor.ReglasComoDisparadores(original, destino);
    r.sentencias << traductor.IndiceDeFiltro(original, destino);
  }
  r.exito = true;
  return r;
}
