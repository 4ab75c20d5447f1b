#pragma once
#include <QByteArray>
#include <QString>

#include "emulaciones/TablaEmulaciones.h"

// The file in which the user's emulations are kept: one XML document with
// every emulation's name and, per function, its switch-on and switch-off
// bytes in hexadecimal text. Whether a function is an on/off pair is not
// kept; a table read from the file keeps the pairs it had.
class ArchivoEmulaciones {
 public:
  // The file's name, in the program's data folder.
  static constexpr const char* kNombreArchivo = "Zel_ImpTexto3.dat";
  // The "version" the file is written with and the only one it is read in.
  static constexpr const char* kVersion = "0.1";
  // A larger file is not an emulation file (the whole table in hexadecimal
  // is a few kilobytes).
  static constexpr qsizetype kTamanoMaximo = 1024 * 1024;

  // The whole document for the table, the same bytes for the same table.
  static QByteArray Documento(const TablaEmulaciones& tabla);

  // Reads a document into tabla (names and sequences; Swiche untouched).
  // A document of another version, with a missing or extra element, a
  // repeated or unknown id, or a sequence that is not hexadecimal text
  // changes nothing and answers false with the reason in motivo.
  static bool Leer(const QByteArray& documento, TablaEmulaciones& tabla, QString& motivo);
};
