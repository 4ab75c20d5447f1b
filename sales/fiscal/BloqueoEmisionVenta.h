#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>

class QLockFile;

// Keeps one issue of a sale's fiscal document at a time on this machine:
// two windows of the program, or two runs of it, that issue the same sale
// at once would otherwise both find the sale not yet printed and both
// print it. A lock file per database, sale and kind in the machine
// folder; the lock of a run that died is taken over.
class BloqueoEmisionVenta {
 public:
  enum class Toma { Tomado, Ocupado, SinCarpeta };

  // `baseDatos` tells the database apart (server and name), so the same
  // sale number of another database does not wait.
  BloqueoEmisionVenta(const QString& baseDatos, qint32 idVenta, qint32 tipo, const QString& carpeta = {});
  ~BloqueoEmisionVenta();

  // Ocupado: another window or run of the program on this machine issues
  // this document now. SinCarpeta: the machine folder cannot be written,
  // and the issue goes on as it would without the lock.
  Toma Tomar();

 private:
  QString ruta_;
  std::unique_ptr<QLockFile> bloqueo_;
};
