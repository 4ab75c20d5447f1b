#pragma once
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target needs before it reads: a Qt application object, a
// private VELMORA_HOME (no file of the machine is ever read or written; the
// folder goes when the process ends, however it ends), every question
// answered unattended, the event log and Qt's messages silenced, so the
// fuzzer's output is its own. Preparar is cheap after the first call.
class ApoyoFuzz {
 public:
  static void Preparar();
  static QByteArray Bytes(const uint8_t* datos, size_t tamano);
  // The bytes as a file of that name in the private folder (replaced on each
  // call); its full path.
  static QString Archivo(const uint8_t* datos, size_t tamano, const QString& nombre);
  // The private folder (VELMORA_HOME).
  static QString Carpeta();
};
