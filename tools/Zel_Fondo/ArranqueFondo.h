#pragma once
#include <QString>
#include <QStringList>

// How the background program reads its command line and where it runs.
class ArranqueFondo {
 public:
  // The picture's path: the arguments after the program's name as one
  // text, trimmed, with every double quote removed (a quoted path works,
  // and so does one split at its blanks by a caller).
  static QString RutaImagen(const QStringList& argumentos);
  // Only an X11 session (Qt's "xcb") keeps a window below all the others
  // on request; elsewhere the program ends at once, drawing nothing.
  static bool PlataformaAdmitida(const QString& plataforma);
};
