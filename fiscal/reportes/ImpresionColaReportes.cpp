/*
 * Wraps a queue printer and forwards each call to it unchanged, except the Z report, which goes
 * through a fiscal controller made for that one call and destroyed when it returns.
 */
#include "reportes/ImpresionColaReportes.h"

#include "impresora/ControladorImpresoraFiscal.h"

// A null base is replaced by the fallback printer, which is why the forwarding methods use base_
// without testing it.
ImpresionColaReportes::ImpresionColaReportes(std::shared_ptr<IImpresionVentaCola> base, CreadorControlador creador)
    : base_(base ? std::move(base) : IImpresionVentaCola::CrearRespaldo()), creador_(std::move(creador)) {}

ImpresionColaReportes::~ImpresionColaReportes() = default;

IImpresionVentaCola::Resultado ImpresionColaReportes::Imprimir(qint32 idVenta, bool esAnulacion) {
  return base_->Imprimir(idVenta, esAnulacion);
}

QString ImpresionColaReportes::NumeroSerialImpresora() { return base_->NumeroSerialImpresora(); }

std::optional<qint32> ImpresionColaReportes::UltimoNumeroImpreso(qint32 tipo) {
  return base_->UltimoNumeroImpreso(tipo);
}

bool ImpresionColaReportes::RegistrarImpreso(qint32 idVenta, bool esAnulacion, qint32 numero, const QString& serial) {
  return base_->RegistrarImpreso(idVenta, esAnulacion, numero, serial);
}

bool ImpresionColaReportes::Resetear() { return base_->Resetear(); }

bool ImpresionColaReportes::ReporteZ() {
  std::unique_ptr<ControladorImpresoraFiscal> c =
      creador_ ? creador_() : std::make_unique<ControladorImpresoraFiscal>();
  // A creator may return null; that counts as a report not printed.
  if (!c) return false;
  // The controller has to know it serves the queue before the report starts.
  c->ServidorCola = true;
  return c->ReporteCierreFiscal(1);
}
