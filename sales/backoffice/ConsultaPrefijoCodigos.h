#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;

// The codes a code box offers while the user types: one page of the keys
// that start with the typed text, in key order, read over the key's index
// (a range on the key, never a scan of the table) and never more than a
// page. The typed text is outside input: it is bound, never spliced.
class ConsultaPrefijoCodigos {
 public:
  // tabla and columna are the program's own names (never typed text);
  // condicion an optional fixed filter of the program ("Activo = 1").
  ConsultaPrefijoCodigos(clsDB& db, QString tabla, QString columna, QString condicion = {}, qint32 pagina = 50);

  // The column read beside each code (the customer's or item's name, also
  // a program's own name); none by default.
  ConsultaPrefijoCodigos& ConNombre(QString columnaNombre);
  bool TieneNombre() const { return !columnaNombre_.isEmpty(); }

  // The page of codes starting with `prefijo` after `desde` (exclusive;
  // empty for the first page), with their names in `nombres` when asked
  // (one a code, empty for none). False when the query cannot be read.
  bool Pagina(const QString& prefijo, QStringList& codigos, const QString& desde = {},
              QStringList* nombres = nullptr) const;
  // The statement sent, with its placeholders (for the benchmarks): a lower
  // end on the key and the page's limit.
  QString Sentencia(bool conDesde) const;
  qint32 TamanoPagina() const { return pagina_; }

  // The first text after every text that starts with `prefijo`: the
  // prefix with its last character raised by one ("AB" -> "AC"). Empty for
  // an empty prefix (no upper end).
  static QString FinDeRango(const QString& prefijo);

 private:
  clsDB& db_;
  QString tabla_;
  QString columna_;
  QString condicion_;
  QString columnaNombre_;
  qint32 pagina_;
};
