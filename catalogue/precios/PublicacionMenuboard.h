#pragma once
#include <QDateTime>
#include <QString>

class clsDB;

// Tells the menu boards that prices or buttons changed: the database
// variable "MBACT" takes the time of the change as "yyyyMMddHHmm".
class PublicacionMenuboard {
 public:
  static const QString kVariable;  // "MBACT"

  static QString Sello(const QDateTime& ahora);
  // ahora: the server's time (this computer's when it is not known); false
  // when the variable could not be written.
  static bool Publicar(clsDB& db, const QDateTime& ahora);
  // The stamp read back; an invalid time when there is none.
  static QDateTime Leer(clsDB& db);
};
