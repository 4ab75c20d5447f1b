#pragma once
#include <QString>

#include "DocumentoReporte.h"

class QIODevice;

// A report as a PDF file: the page size of its page settings, the texts kept
// as text (searchable and readable by text extractors), the document's name
// as the PDF title. The file is replaced whole or not at all.
class SalidaPDF {
 public:
  static bool Escribir(const DocumentoReporte& documento, const QString& ruta, QString* error = nullptr);
  // Onto an open device (a buffer, a save file).
  static bool Escribir(const DocumentoReporte& documento, QIODevice& destino, QString* error = nullptr);
};
