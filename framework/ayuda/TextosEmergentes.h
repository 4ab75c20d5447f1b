#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

// The popup texts of the fields, kept in one plain text file of the help
// (UTF-8): each text starts with a line ".topic <number>" and runs to the
// next such line; each line is trimmed and the blank lines around a text
// dropped. Lines before the first ".topic" and topics whose number is not a
// number are ignored.
class TextosEmergentes {
 public:
  static QHash<qint32, QString> Leer(const QByteArray& contenido);
};
