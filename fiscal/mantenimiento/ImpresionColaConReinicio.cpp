#include "mantenimiento/ImpresionColaConReinicio.h"

#include "impresora/ControladorImpresoraFiscal.h"

ImpresionColaConReinicio::ImpresionColaConReinicio(std::shared_ptr<IImpresionVentaCola> base,
                                                   std::function<bool()> resetear)
    : base_(base ? std::move(base) : IImpresionVentaCola::CrearRespaldo()), resetear_(std::move(resetear)) {}

std::shared_ptr<IImpresionVentaCola> ImpresionColaConReinicio::Envolver(std::shared_ptr<IImpresionVentaCola> base) {
  return std::make_shared<ImpresionColaConReinicio>(std::move(base), [] {
    ControladorImpresoraFiscal c;
    c.Accion(ControladorImpresoraFiscal::kMantenimiento);
    // The queue has asked already.
    return c.Resetear(true);
  });
}

IImpresionVentaCola::Resultado ImpresionColaConReinicio::Imprimir(qint32 idVenta, bool esAnulacion) {
  return base_->Imprimir(idVenta, esAnulacion);
}

QString ImpresionColaConReinicio::NumeroSerialImpresora() { return base_->NumeroSerialImpresora(); }

std::optional<qint32> ImpresionColaConReinicio::UltimoNumeroImpreso(qint32 tipo) {
  return base_->UltimoNumeroImpreso(tipo);
}

bool ImpresionColaConReinicio::RegistrarImpreso(qint32 idVenta, bool esAnulacion, qint32 numero,
                                                const QString& serial) {
  return base_->RegistrarImpreso(idVenta, esAnulacion, numero, serial);
}

bool ImpresionColaConReinicio::Resetear() { return resetear_ ? resetear_() : base_->Resetear(); }

bool ImpresionColaConReinicio::ReporteZ() { return base_->ReporteZ(); }
