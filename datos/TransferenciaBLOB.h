#pragma once
#include "VelmoraDatosExport.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class ITransferenciaBLOB;

// Where the database objects send a large field or file: through the
// transfer the window layer installed for the whole program, only above
// kMaximoDirecto bytes and only on the thread of the program's windows;
// smaller ones, and every one on a worker thread or without an installed
// transfer, are moved directly by the caller.
class VELMORA_DATOS_EXPORT TransferenciaBLOB {
 public:
  // Up to this many bytes a transfer is done directly.
  static constexpr qint64 kMaximoDirecto = 1048576;

  // Null: none installed.
  static void Instalar(ITransferenciaBLOB* transferencia);
  static ITransferenciaBLOB* Instalada();

  // The transfer to use for tamano bytes (propia before the installed one),
  // or null to move them directly.
  static ITransferenciaBLOB* Para(qint64 tamano, ITransferenciaBLOB* propia = nullptr);

  // Bytes to a file (replacing it): through Para's transfer, or directly.
  // False when the file could not be written whole; no half file is left
  // in its place.
  static bool Descargar(const QByteArray& datos, const QString& NombreArchivo);
};
