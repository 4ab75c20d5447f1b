#pragma once
#include <functional>
#include <memory>

#include "cola/IImpresionVentaCola.h"

// The queue server's printer with its reset through the fiscal printer
// controller: the queue asks and checks the right, the controller then
// resets the printer of this machine without asking again. Everything else
// goes to the printer it wraps.
class ImpresionColaConReinicio : public IImpresionVentaCola {
 public:
  ImpresionColaConReinicio(std::shared_ptr<IImpresionVentaCola> base, std::function<bool()> resetear);

  // The wrapped printer with the workstation's own controller doing the reset.
  static std::shared_ptr<IImpresionVentaCola> Envolver(std::shared_ptr<IImpresionVentaCola> base);

  Resultado Imprimir(qint32 idVenta, bool esAnulacion) override;
  QString NumeroSerialImpresora() override;
  std::optional<qint32> UltimoNumeroImpreso(qint32 tipo) override;
  bool RegistrarImpreso(qint32 idVenta, bool esAnulacion, qint32 numero, const QString& serial) override;
  bool Resetear() override;
  bool ReporteZ() override;

 private:
  std::shared_ptr<IImpresionVentaCola> base_;
  std::function<bool()> resetear_;
};
