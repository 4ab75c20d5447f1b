#pragma once
#include <QLockFile>
#include <QString>

#include <memory>

// One fiscal print queue server per machine: a lock file in the machine's
// folder, held while the server runs. A server killed leaves the file, and
// the next start finds its owner gone and takes it.
class BloqueoColaFiscal {
 public:
  // The machine's folder unless another is given (tests).
  explicit BloqueoColaFiscal(const QString& carpeta = QString());
  // False when another server of this machine holds it.
  bool Tomar();
  bool Tomado() const { return bloqueo_ && bloqueo_->isLocked(); }
  QString Ruta() const { return ruta_; }

 private:
  QString ruta_;
  std::unique_ptr<QLockFile> bloqueo_;
};
