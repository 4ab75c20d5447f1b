#pragma once
#include <functional>
#include <memory>

#include "cola/IImpresionVentaCola.h"

class ControladorImpresoraFiscal;

// The queue server's printer with its Z report and its reset issued
// through the fiscal controller, as every other Z and reset: the rights,
// the controller's question where it asks one, and true only when the
// printer did it. Printing and registering go to the printer it wraps.
class ImpresionColaControlador : public IImpresionVentaCola {
 public:
  using CreadorControlador = std::function<std::unique_ptr<ControladorImpresoraFiscal>()>;

  // Without a creator the workstation's own controller is made.
  explicit ImpresionColaControlador(std::shared_ptr<IImpresionVentaCola> base, CreadorControlador creador = {});
  ~ImpresionColaControlador() override;

  Resultado Imprimir(qint32 idVenta, bool esAnulacion) override;
  QString NumeroSerialImpresora() override;
  bool ConocerImpresora() override;
  std::optional<qint32> UltimoNumeroImpreso(qint32 tipo) override;
  bool RegistrarImpreso(qint32 idVenta, bool esAnulacion, qint32 tipo, qint32 numero,
                        const QString& serial) override;
  bool Resetear() override;
  bool ReporteZ() override;

 private:
  std::unique_ptr<ControladorImpresoraFiscal> Controlador();

  std::shared_ptr<IImpresionVentaCola> base_;
  CreadorControlador creador_;
};
