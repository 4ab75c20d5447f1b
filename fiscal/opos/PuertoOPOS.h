#pragma once
#include <memory>

#include "perifericos/IPuertoOPOS.h"

class clsDispositivosOPOS;
class IControlOPOS;

// The drawer or display of DispositivoSerial's OPOS port on one of the
// manager's controls, already open. The drawer is claimed with enabling
// for each opening and released with disabling; the display is claimed at
// its first frame and stays so until this object goes (a frame that fails
// releases it, so the next one claims again).
class PuertoOPOS : public IPuertoOPOS {
 public:
  PuertoOPOS(std::shared_ptr<clsDispositivosOPOS> manager, std::unique_ptr<IControlOPOS> control);
  ~PuertoOPOS() override;

  ResultadoPeriferico AbrirGaveta(const QByteArray& apertura) override;
  ResultadoPeriferico MostrarLineas(const QString& linea1, const QString& linea2) override;
  int Columnas() const override;

  // The text of the last claim that failed.
  const QString& UltimoError() const { return error_; }

 private:
  std::shared_ptr<clsDispositivosOPOS> manager_;
  std::unique_ptr<IControlOPOS> control_;
  QString error_;
};
