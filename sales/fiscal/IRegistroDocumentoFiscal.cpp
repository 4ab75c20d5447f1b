/*
 * Refuses every registration without touching the database: the reason goes into motivo and the
 * result is false, so the caller can tell why nothing was stored.
 */
#include "fiscal/IRegistroDocumentoFiscal.h"

#include "ServicioVecino.h"

namespace {

class RegistroDocumentoFiscalNoDisponible : public IRegistroDocumentoFiscal {
 public:
  bool RegistrarDocumentoVenta(clsDB&, const Documento&, QString& motivo) override {
    motivo = ServicioVecino::textoNoDisponible(QStringLiteral("El registro de documentos de venta"));
    return false;
  }
};

}  // namespace

std::shared_ptr<IRegistroDocumentoFiscal> IRegistroDocumentoFiscal::CrearRespaldo() {
  return std::make_shared<RegistroDocumentoFiscalNoDisponible>();
}
