#pragma once
#include <QString>

#include "aplicacion/IModoShellArranque.h"

// Dedicated mode as the start-up and the termination use it.
class ModoShellArranque : public IModoShellArranque {
 public:
  explicit ModoShellArranque(const QString& producto) : producto_(producto) {}

  void IniciarEstilosVisuales() override;
  bool CerrarWindows() override;
  void RefrescarWallPaper(clsDB& db) override;
  // The end of a dedicated run switches the computer off.
  void TerminarSesion(clsZelVuzazir& zel) override;

 private:
  QString producto_;
};
