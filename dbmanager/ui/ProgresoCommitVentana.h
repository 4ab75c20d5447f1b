#pragma once
#include "ZelDBCnxManagerExport.h"

#include <memory>

#include "IProgresoCommit.h"

class clsCaptionFormProgreso;

// The commit progress in the caption of the active window, which gets its
// caption back when the commit returns.
class ZEL_DBCNXMANAGER_EXPORT ProgresoCommitVentana : public IProgresoCommit {
 public:
  ProgresoCommitVentana();
  ~ProgresoCommitVentana() override;
  void Iniciar(const QString& descripcion) override;
  void Terminar() override;

 private:
  std::unique_ptr<clsCaptionFormProgreso> progreso_;
};
