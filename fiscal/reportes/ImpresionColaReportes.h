#pragma once
#include <functional>
#include <memory>

#include "cola/IImpresionVentaCola.h"

class ControladorImpresoraFiscal;

// The queue server's printer with its Z report issued through the fiscal
// controller, as every other Z: the right to report with the cash register
// open, the controller's question, and true only when the printer printed
// it. Everything else goes to the printer it wraps.
class ImpresionColaReportes : public IImpresionVentaCola {
 public:
  using CreadorControlador = std::function<std::unique_ptr<ControladorImpresoraFiscal>()>;

  // Without a creator the workstation's own controller is made.
  explicit ImpresionColaReportes(std::shared_ptr<IImpresionVentaCola> base, CreadorControlador creador = {});
  ~ImpresionColaReportes() override;

  Resultado Imprimir(qint32 idVenta, bool esAnulacion) override;
  QString NumeroSerialImpresora() override;
  std::optional<qint32> UltimoNumeroImpreso(qint32 tipo) override;
  bool RegistrarImpreso(qint32 idVenta, bool esAnulacion, qint32 numero, const QString& serial) override;
  bool Resetear() override;
  bool ReporteZ() override;

 private:
  std::shared_ptr<IImpresionVentaCola> base_;
  CreadorControlador creador_;
};
