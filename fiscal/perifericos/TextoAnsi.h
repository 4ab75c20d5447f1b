#pragma once
#include <QByteArray>
#include <QString>

// The drawer's opening string and the display's lines travel as the
// workstation's single-byte code page (Windows-1252): one byte a
// character, 128 to 255 keeping their code. A character the page lacks
// becomes "?".
class TextoAnsi {
 public:
  static QByteArray Bytes(const QString& texto);
  static QString Texto(const QByteArray& bytes);
};
