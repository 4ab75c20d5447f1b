#pragma once
#include <QDateTime>
#include <QString>

class clsDB;

// The stamp that tells the other installations that the menu board
// changed: database variable "MBACT", the server's time as yyyyMMddhhmm.
class PublicacionMenuboard {
 public:
  static QString Variable() { return QStringLiteral("MBACT"); }
  static QString Sello(const QDateTime& servidor) { return servidor.toString(QStringLiteral("yyyyMMddhhmm")); }
  // False (nothing written) when the server time is not valid.
  static bool Publicar(clsDB& db, const QDateTime& servidor);
  // The stamp read back; an invalid time when there is none.
  static QDateTime Leer(clsDB& db);
};
