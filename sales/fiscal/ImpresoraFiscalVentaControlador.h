#pragma once
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "fiscal/IImpresoraFiscalVenta.h"
#include "impresora/ConfiguracionImpresionFiscal.h"

class clsDB;
class ControladorImpresoraFiscal;

// The issue of a sale printing through the workstation's fiscal printer
// controller. The controller lives as long as this object, so an attempt
// whose answer was lost is remembered by it for the next one; the settings
// are read again when an attempt starts after another ended (Accion -1).
// The sale is printed as it is stored, read on this thread from the
// database the issue uses; the in-memory lines only decide the
// kind.
class ImpresoraFiscalVentaControlador : public IImpresoraFiscalVenta {
 public:
  using Fabrica = std::function<std::unique_ptr<ControladorImpresoraFiscal>()>;
  using Ajustes = std::function<ConfiguracionImpresionFiscal()>;
  // base: the connection the sale is read from and its rounding written
  // to. fabrica: how the controller is made; ajustes: the settings read at
  // each new attempt (the installed ones when not given).
  explicit ImpresoraFiscalVentaControlador(std::function<clsDB*()> base, Fabrica fabrica = {}, Ajustes ajustes = {});
  ~ImpresoraFiscalVentaControlador() override;

  qint32 Tipo() override;
  bool Compartir() override;
  std::optional<bool> PermiteDescuentoGlobal() override;
  bool SoportaDevolucionMontoCero() override;
  bool SoportaCambioMercancia() override;
  bool CorrelativoAutomatico(qint32 tipo) override;
  QString NumeroSerialImpresora() override;
  std::optional<qint32> UltimoNumeroImpreso(qint32 tipo) override;
  void Accion(qint32 accion) override;
  Resultado Imprimir(const Pedido& pedido) override;
  // The queue server's printer read anew (its serial and last numbers),
  // when the queue starts or resumes. True when the serial is known.
  bool ConocerImpresoraParaCola();

 private:
  ControladorImpresoraFiscal& Controlador();

  std::function<clsDB*()> base_;
  Fabrica fabrica_;
  Ajustes ajustes_;
  std::unique_ptr<ControladorImpresoraFiscal> controlador_;
  bool releer_ = false;
  // The sales this controller has tried: for them it keeps its own memory
  // of an unsettled attempt, newer than the pending row's.
  std::set<std::pair<qint32, qint32>> intentadas_;
};
