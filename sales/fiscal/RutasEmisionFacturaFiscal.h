#pragma once
#include <functional>
#include <memory>

#include "documentos/IRutasEmisionFactura.h"

class clsDB;

// The fiscal printer's route for the invoice of a stored sale: enabled by
// option 70 read live, printed through ImpresionVentaFiscal. The invoice
// report stays with the route installed before.
class RutasEmisionFacturaFiscal : public IRutasEmisionFactura {
 public:
  explicit RutasEmisionFacturaFiscal(std::function<clsDB*()> base,
                                     std::shared_ptr<IRutasEmisionFactura> anteriores = nullptr)
      : base_(std::move(base)), anteriores_(std::move(anteriores)) {}

  bool ImpresoraFiscalHabilitada() override;
  bool ImprimirVentaFiscal(qint32 idVenta) override;
  bool ImprimirFacturaReporte(qint32 idVenta, qint32 tipo) override;
  bool ImprimirDocumentoReporte(qint32 idVenta, qint32 tipo, const OpcionesReporte& opciones) override;

 private:
  std::function<clsDB*()> base_;
  std::shared_ptr<IRutasEmisionFactura> anteriores_;
};
