#pragma once
#include <QHash>
#include <QString>

class clsDB;

// The short names of the units of measure as the office's line grid shows
// them ("DEF" is "Und."): the unit's abbreviation, or its code when it has
// none. The few units are read once, at the first name asked.
class NombresUnidades {
 public:
  explicit NombresUnidades(clsDB& db) : db_(db) {}

  QString Nombre(const QString& idUnidad);

 private:
  clsDB& db_;
  bool leidas_ = false;
  QHash<QString, QString> abreviaturas_;  // by upper-case code
};
