#pragma once
#include <functional>
#include <memory>

#include "cola/IImpresionVentaCola.h"

class clsDB;
class EntornoVenta;
class IImpresoraFiscalVenta;
class IRegistroDocumentoFiscal;

// The queue server's print of a queued sale: the stored sale issued once
// through the sale's fiscal issue, unattended (no window, no questions of
// a lost print, no right asked again: the station that queued it had it).
// The issue keeps the printer's counter with every registered number, the
// one the queue checks its taken entries against when it starts.
class ImpresionVentaColaEmision : public IImpresionVentaCola {
 public:
  // base: the queue server's connection; the printer and the registration
  // are the installed ones when not given.
  explicit ImpresionVentaColaEmision(std::function<clsDB*()> base,
                                     std::shared_ptr<IImpresoraFiscalVenta> impresora = nullptr,
                                     std::shared_ptr<IRegistroDocumentoFiscal> registro = nullptr,
                                     std::shared_ptr<EntornoVenta> entorno = nullptr);

  Resultado Imprimir(qint32 idVenta, bool esAnulacion) override;
  QString NumeroSerialImpresora() override;
  // The printer read anew through the controller, as the queue server's.
  bool ConocerImpresora() override;
  std::optional<qint32> UltimoNumeroImpreso(qint32 tipo) override;
  // The number goes into the sale's pending print (made when the program
  // that printed it left none) with the printer's counter, and the issue
  // then registers it without printing.
  bool RegistrarImpreso(qint32 idVenta, bool esAnulacion, qint32 tipo, qint32 numero, const QString& serial) override;
  bool Resetear() override;
  bool ReporteZ() override;

 private:
  IImpresoraFiscalVenta& Impresora();

  std::function<clsDB*()> base_;
  std::shared_ptr<IImpresoraFiscalVenta> impresora_;
  std::shared_ptr<IRegistroDocumentoFiscal> registro_;
  std::shared_ptr<EntornoVenta> entorno_;
};
