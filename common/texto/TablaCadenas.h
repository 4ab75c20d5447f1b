#pragma once
#include "ZelVuzazirExport.h"

#include <QHash>
#include <QString>

// A library's numbered user-interface texts, kept as one plain table
// ("number<TAB>text" a line, "#" starts a comment) compiled in as a Qt
// resource. In the text, \n, \t and \\ stand for a line break, a tab and a
// back-slash. A missing number gives an empty text.
class ZEL_VUZAZIR_EXPORT TablaCadenas {
 public:
  explicit TablaCadenas(const QString& recurso);

  QString texto(int id) const;
  // The text, or `respaldo` (UTF-8) while the table lacks the number.
  QString texto(int id, const char* respaldo) const;
  bool contiene(int id) const { return textos_.contains(id); }

  // Parses the table's text; exposed for the tables' own checks.
  static QHash<int, QString> leer(const QByteArray& contenido);

  // This library's own table.
  static const TablaCadenas& zelVuzazir();

 private:
  QHash<int, QString> textos_;
};
