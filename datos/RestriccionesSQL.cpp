/*
 * Turns an engine's error into a Tipo, and a Tipo into the sentence shown to a person. MariaDB's
 * number is enough by itself; for SQLite the message text is searched as well, and the statement's
 * verb settles what a foreign key failure means. ReglaIncumplida works apart from that path and
 * pulls the broken rule's name out of the message.
 */
#include "RestriccionesSQL.h"

#include <QRegularExpression>
#include <QSqlError>

const QString RestriccionesSQL::kTextoEnUso =
    QStringLiteral("Este registro está en uso en otros registros: no se puede eliminar ni cambiar su código.");
const QString RestriccionesSQL::kTextoReferenciaInexistente =
    QStringLiteral("No se puede guardar: el registro hace referencia a un código que no existe.");
const QString RestriccionesSQL::kTextoRelacionado =
    QStringLiteral("No se puede guardar el cambio: el registro está en uso en otros registros o hace referencia a "
                   "un código que no existe.");
const QString RestriccionesSQL::kTextoYaExiste =
    QStringLiteral("Este código ya está siendo utilizado, favor introduzca otro código");
const QString RestriccionesSQL::kTextoValorNoPermitido =
    QStringLiteral("No se puede guardar: uno de los datos del registro no está permitido.");

namespace {

// Gives -1 for a code that is empty or not a number, such as "VELMORA_RESTAURANDO"; no case below
// matches -1, so only the text can still classify the error.
int numero(const QSqlError& e) {
  bool ok = false;
  const int n = e.nativeErrorCode().toInt(&ok);
  return ok ? n : -1;
}

// The first word of the statement, upper-cased.
QString verbo(const QString& sentencia) {
  // " delete from t" gives "DELETE". A statement that opens with a comment or a parenthesis gives
  // an empty word, which porVerbo treats as Relacionado.
  const QString t = sentencia.trimmed();
  qsizetype fin = 0;
  while (fin < t.size() && t.at(fin).isLetter()) ++fin;
  return t.left(fin).toUpper();
}

// MariaDB's refusal of a value by a table rule, raised by the rule itself
// or by a trigger that keeps it.
constexpr int kReglaMariaDB = 4025;
// SQLITE_CONSTRAINT_CHECK.
constexpr int kReglaSQLite = 275;

bool esReglaSQLite(int n, const QString& texto) {
  return n == kReglaSQLite || texto.contains(QLatin1String("CHECK constraint failed"), Qt::CaseInsensitive);
}

// SQLite reports a foreign key failure alike from either side. A DELETE points to rows still
// referring to this one, an INSERT to a missing parent; an UPDATE can break either side, so it
// gets the text that names both.
RestriccionesSQL::Tipo porVerbo(const QString& sentencia) {
  const QString v = verbo(sentencia);
  if (v == QLatin1String("DELETE")) return RestriccionesSQL::Tipo::EnUso;
  if (v == QLatin1String("INSERT") || v == QLatin1String("REPLACE")) return RestriccionesSQL::Tipo::ReferenciaInexistente;
  return RestriccionesSQL::Tipo::Relacionado;
}

}  // namespace

RestriccionesSQL::Tipo RestriccionesSQL::Clasificar(const QSqlError& error, bool esMySQL, const QString& sentencia) {
  if (error.type() == QSqlError::NoError) return Tipo::Ninguna;
  const int n = numero(error);
  if (esMySQL) {
    // The statement plays no part here: separate numbers already tell a parent row in use (1451)
    // from a missing one (1452).
    switch (n) {
      case 1451:  // cannot delete or update a parent row
      case 1217:
        return Tipo::EnUso;
      case 1452:  // cannot add or update a child row
      case 1216:
        return Tipo::ReferenciaInexistente;
      case 1062:  // duplicate entry
      case 1586:
      case 1022:
        return Tipo::YaExiste;
      case kReglaMariaDB:
        return Tipo::ValorNoPermitido;
      default:
        return Tipo::Ninguna;
    }
  }
  // SQLITE_CONSTRAINT (19) and its extended codes: foreign key 787, primary
  // key 1555, unique 2067; the text says which when only 19 comes.
  const QString texto = error.databaseText();
  // With only 19 as the number, the message decides: 19 and "UNIQUE constraint failed: t.c" skips
  // this test and ends as YaExiste in the next.
  if (n == 787 || texto.contains(QLatin1String("FOREIGN KEY constraint failed"), Qt::CaseInsensitive))
    return porVerbo(sentencia);
  if (n == 1555 || n == 2067 || texto.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive) ||
      texto.contains(QLatin1String("PRIMARY KEY constraint failed"), Qt::CaseInsensitive))
    return Tipo::YaExiste;
  if (esReglaSQLite(n, texto)) return Tipo::ValorNoPermitido;
  return Tipo::Ninguna;
}

QString RestriccionesSQL::ReglaIncumplida(const QSqlError& error, bool esMySQL) {
  if (error.type() == QSqlError::NoError) return {};
  const int n = numero(error);
  const QString texto = error.databaseText();
  if (esMySQL) {
    if (n != kReglaMariaDB) return {};
    // "CONSTRAINT `CK_x` failed for `db`.`table`"
    static const QRegularExpression re(QStringLiteral(R"(CONSTRAINT\s+`([^`]+)`\s+failed)"),
                                       QRegularExpression::CaseInsensitiveOption);
    // A message without that wording does not match, and the captured text is then empty, the same
    // answer as for an error of another kind.
    return re.match(texto).captured(1);
  }
  if (!esReglaSQLite(n, texto)) return {};
  // "CHECK constraint failed: CK_x"
  static const QRegularExpression re(QStringLiteral(R"(CHECK constraint failed:\s*(\S+))"),
                                     QRegularExpression::CaseInsensitiveOption);
  // The name ends at the first white space, so of a longer text after the colon only the first
  // word comes back.
  return re.match(texto).captured(1);
}

QString RestriccionesSQL::Texto(Tipo tipo) {
  switch (tipo) {
    case Tipo::EnUso:
      return kTextoEnUso;
    case Tipo::ReferenciaInexistente:
      return kTextoReferenciaInexistente;
    case Tipo::Relacionado:
      return kTextoRelacionado;
    case Tipo::YaExiste:
      return kTextoYaExiste;
    case Tipo::ValorNoPermitido:
      return kTextoValorNoPermitido;
    case Tipo::Ninguna:
      // Ninguna gives an empty text, which tells the caller to show the engine's error in some
      // other way. With no default case, a compiler can warn when a new Tipo lacks its sentence.
      break;
  }
  return {};
}
