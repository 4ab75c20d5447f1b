#pragma once
#include "restaurante/IProformaFiscal.h"

// The pro-forma bill on the workstation's fiscal printer, as its
// non-fiscal slip; a new controller for each question, with the
// workstation's settings as installed.
class ProformaFiscalControlador : public IProformaFiscal {
 public:
  bool Habilitada() override;
  qint32 AnchoDNF() override;
  bool ImprimirNoFiscal(const QString& texto, QString& serial, QString& razon) override;
};
