#pragma once
#include <QString>

#include <functional>

#include "impresora/IColaImpresionFiscal.h"

class clsDB;

// The fiscal print queue as the printing controller of a workstation sees
// it: the sale goes into the queue table of the program's database,
// stamped with this workstation.
class ColaImpresionFiscalBD : public IColaImpresionFiscal {
 public:
  ColaImpresionFiscalBD(std::function<clsDB*()> db, std::function<QString()> idEstacion)
      : db_(std::move(db)), idEstacion_(std::move(idEstacion)) {}

  bool EnviarVentaACola(qint32 idVenta, bool esAnulacion, QString* error) override;
  bool EnviarDocumentoACola(qint32 idVenta, bool esAnulacion, qint32 tipoDocumento, QString* error) override;

 private:
  std::function<clsDB*()> db_;
  std::function<QString()> idEstacion_;
};
