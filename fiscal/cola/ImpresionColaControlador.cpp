/*
 * Wraps a queue printer and passes printing, registration and queries straight to it, while the
 * reset and the Z report each go through a fiscal controller made for that one call.
 */
#include "cola/ImpresionColaControlador.h"

#include "impresora/ControladorImpresoraFiscal.h"

// A null base is replaced by the unavailable printer, so the forwarding methods need no null test.
ImpresionColaControlador::ImpresionColaControlador(std::shared_ptr<IImpresionVentaCola> base,
                                                   CreadorControlador creador)
    : base_(base ? std::move(base) : IImpresionVentaCola::CrearRespaldo()), creador_(std::move(creador)) {}

ImpresionColaControlador::~ImpresionColaControlador() = default;

// A supplied creator may return null; both callers then report failure without touching the
// printer.
std::unique_ptr<ControladorImpresoraFiscal> ImpresionColaControlador::Controlador() {
  return creador_ ? creador_() : std::make_unique<ControladorImpresoraFiscal>();
}

IImpresionVentaCola::Resultado ImpresionColaControlador::Imprimir(qint32 idVenta, bool esAnulacion) {
  return base_->Imprimir(idVenta, esAnulacion);
}

QString ImpresionColaControlador::NumeroSerialImpresora() { return base_->NumeroSerialImpresora(); }

// Forwarded explicitly because the inherited version would just ask for the serial and skip the
// wrapped printer's own rereading.
bool ImpresionColaControlador::ConocerImpresora() { return base_->ConocerImpresora(); }

std::optional<qint32> ImpresionColaControlador::UltimoNumeroImpreso(qint32 tipo) {
  return base_->UltimoNumeroImpreso(tipo);
}

bool ImpresionColaControlador::RegistrarImpreso(qint32 idVenta, bool esAnulacion, qint32 tipo, qint32 numero,
                                                const QString& serial) {
  return base_->RegistrarImpreso(idVenta, esAnulacion, tipo, numero, serial);
}

bool ImpresionColaControlador::Resetear() {
  std::unique_ptr<ControladorImpresoraFiscal> c = Controlador();
  if (!c) return false;
  // Marks the controller as the queue server's before it is asked to do anything.
  c->ServidorCola = true;
  c->Accion(ControladorImpresoraFiscal::kMantenimiento);
  // The queue has asked already.
  return c->Resetear(true);
}

bool ImpresionColaControlador::ReporteZ() {
  std::unique_ptr<ControladorImpresoraFiscal> c = Controlador();
  if (!c) return false;
  c->ServidorCola = true;
  return c->ReporteCierreFiscal(1);
}
