#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "documentos/IRutasEmisionFactura.h"

class clsDB;
struct DocumentoVentaRegistrado;

// The invoice report's route for a stored sale: the document of the kind
// asked (a credit or debit note where the sale is one) checked against the
// user's rights, numbered and registered in one transaction of its own,
// listed on the sale's account movement, then printed through the report
// service with the sale, the kind issued, the currency and the tax columns
// of the document. The fiscal printer's route stays with the route
// installed before.
class RutaFacturaReporte : public IRutasEmisionFactura {
 public:
  explicit RutaFacturaReporte(std::function<clsDB*()> base, std::shared_ptr<IRutasEmisionFactura> anteriores = nullptr)
      : base_(std::move(base)), anteriores_(std::move(anteriores)) {}

  bool ImpresoraFiscalHabilitada() override;
  bool ImprimirVentaFiscal(qint32 idVenta) override;
  bool ImprimirFacturaReporte(qint32 idVenta, qint32 tipo) override;
  bool ImprimirDocumentoReporte(qint32 idVenta, qint32 tipo, const OpcionesReporte& opciones) override;

  // tipo comes back as 5 or 6 when the invoice was issued as a note;
  // monedaExtranjera, in the foreign currency, the lines' one currency. True
  // when the report ran.
  bool Imprimir(qint32 idVenta, qint32& tipo, const OpcionesReporte& opciones, QString* monedaExtranjera = nullptr);

 private:
  // registrado: the registered (or reprinted) document.
  bool Numerar(clsDB& db, qint32 idVenta, qint32 tipoEmitido, bool confirmar, DocumentoVentaRegistrado& registrado);

  std::function<clsDB*()> base_;
  std::shared_ptr<IRutasEmisionFactura> anteriores_;
};
