#pragma once
#include <QDateTime>
#include <QString>

class clsDB;

// Tells the menu boards that prices changed: the database variable "MBACT"
// takes the time of the change as "yyyyMMddHHmm".
class PublicacionMenuboard {
 public:
  static const QString kVariable;  // "MBACT"

  // ahora: the server's time; false when the variable could not be written.
  static bool Publicar(clsDB& db, const QDateTime& ahora);
};
