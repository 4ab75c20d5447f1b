// A message that tells the user something went well carries the
// information icon: the warning or error icon makes a done job read as a
// failure. The sources are read as they stand; a statement that shows a
// success text ("... con éxito", "... correctamente") is read up to its end.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include "FuentesDelPrograma.h"

namespace {

QString raizFuentes() { return QStringLiteral(VELMORA_FUENTES); }

// A success text of a statement, not a failure that mentions one.
bool diceExito(const QString& s) {
  static const QRegularExpression kExito(QStringLiteral(R"((con éxito|exitosamente|correctamente)[^"]*")"));
  static const QRegularExpression kFallo(QStringLiteral(R"(\bno\b|\bNo\b|[Ee]rror|pudo|[Vv]erifique)"));
  const auto m = kExito.match(s);
  if (!m.hasMatch()) return false;
  // The words before the success text, within its literal.
  const qsizetype inicio = s.lastIndexOf(QLatin1Char('"'), m.capturedStart());
  return !kFallo.match(s.mid(inicio + 1, m.capturedStart() - inicio - 1)).hasMatch();
}

QStringList revisarIconos(const QString& raiz) {
  static const QRegularExpression kIconoMalo(QStringLiteral(R"(vb::(Exclamation|Critical))"));
  static const QRegularExpression kMensaje(QStringLiteral(R"((MsgBox|[aA]visar)\()"));
  QStringList faltas;
  RecorrerFuentesDelPrograma(raiz, {QStringLiteral("*.cpp")}, [&](const QString& rel, const QStringList& lineas) {
    for (qsizetype n = 0; n < lineas.size(); ++n) {
      if (!diceExito(lineas.at(n)) || lineas.at(n).trimmed().startsWith(QLatin1String("//"))) continue;
      // The statement: from the line that opens the message to its ';'.
      qsizetype desde = n;
      while (desde > 0 && desde > n - 3 && !kMensaje.match(lineas.at(desde)).hasMatch()) --desde;
      QString sentencia;
      for (qsizetype k = desde; k < lineas.size() && k < n + 4; ++k) {
        sentencia += lineas.at(k);
        if (k >= n && lineas.at(k).contains(QLatin1Char(';'))) break;
      }
      if (kMensaje.match(sentencia).hasMatch() && kIconoMalo.match(sentencia).hasMatch())
        faltas << QStringLiteral("%1:%2: %3").arg(rel).arg(n + 1).arg(lineas.at(n).trimmed());
    }
  });
  return faltas;
}

TEST(IconoMensajesExito, LosTextosDeExitoSeReconocen) {
  const struct {
    const char* linea;
    bool exito;
  } casos[] = {
      {R"(MsgBox(QStringLiteral("Cambios Guardados con éxito"), vb::Exclamation);)", true},
      {R"(avisar(QString::fromUtf8("Bonificación eliminada con éxito"), vb::Exclamation);)", true},
      {R"(MsgBox(QStringLiteral("El archivo se generó correctamente"), vb::Information);)", true},
      {R"(MsgBox(QStringLiteral("No se pudo guardar correctamente"), vb::Exclamation);)", false},
      {R"(MsgBox(QStringLiteral("Error: no terminó con éxito"), vb::Critical);)", false},
      {R"(MsgBox(QStringLiteral("Favor verifique que esté instalado correctamente"), vb::Exclamation);)", false},
  };
  for (const auto& c : casos) EXPECT_EQ(diceExito(QString::fromUtf8(c.linea)), c.exito) << c.linea;
}

TEST(IconoMensajesExito, LosMensajesDeExitoLlevanElIconoDeInformacion) {
  const QStringList faltas = revisarIconos(raizFuentes());
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
