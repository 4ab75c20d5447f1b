#pragma once
#include "ZelVuzazirExport.h"

#include <QFile>

#include <memory>

// The library's table of open files, shared by the whole process. Callers
// that keep a file open between calls (a temporary file written in pieces)
// hold its number, a small positive integer, and pass it back; the lowest
// free number is always the one handed out.
class ZEL_VUZAZIR_EXPORT TablaArchivos {
 public:
  static constexpr int kMinimo = 1;
  static constexpr int kMaximo = 255;

  // The lowest free number, or 0 when every number is taken.
  static int libre();
  // Keeps an open file under the lowest free number and returns it; 0 (and
  // the file closed) when the table is full.
  static int registrar(std::unique_ptr<QFile> archivo);
  // The file kept under a number, or nullptr when the number is free or out
  // of range. The pointer stays valid until that number is closed.
  static QFile* archivo(int numero);
  // Closes the file and frees its number; false when the number was free or
  // the file could not be flushed.
  static bool cerrar(int numero);
};
