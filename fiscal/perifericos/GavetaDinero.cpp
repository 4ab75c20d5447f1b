#include "perifericos/GavetaDinero.h"

#include "perifericos/ComandoGavetaEmulacion.h"
#include "perifericos/HiloDispositivos.h"
#include "perifericos/IEnvioCrudoImpresora.h"

GavetaDinero::GavetaDinero(FabricaDispositivo dispositivos, LectorPuerto puerto, LectorAjustes ajustes,
                           std::shared_ptr<IEnvioCrudoImpresora> impresora, std::shared_ptr<HiloDispositivos> hilo,
                           int limiteImpresoraMs)
    : fabrica_(std::move(dispositivos)),
      lectorPuerto_(std::move(puerto)),
      lectorAjustes_(std::move(ajustes)),
      impresora_(std::move(impresora)),
      hilo_(std::move(hilo)),
      limiteImpresoraMs_(limiteImpresoraMs) {
  DetectarTipoGaveta();
}

GavetaDinero::~GavetaDinero() = default;

void GavetaDinero::DetectarTipoGaveta() {
  ajustes_ = lectorAjustes_ ? lectorAjustes_() : AjustesGaveta{};
  ajustes_.impresora = ajustes_.impresora.trimmed();
  puerto_.reset();
  if (!ajustes_.impresora.isEmpty()) return;
  puerto_ = fabrica_ ? fabrica_() : nullptr;
  if (puerto_)
    puerto_->InicializarValoresPuerto(AjustesDispositivoSerial::kGaveta,
                                      lectorPuerto_ ? lectorPuerto_() : AjustesDispositivoSerial{});
}

ResultadoPeriferico GavetaDinero::AbrirGaveta(bool avisarError, bool aperturaManual) {
  if (!ajustes_.impresora.isEmpty()) {
    const QByteArray bytes = ComandoGavetaEmulacion::Bytes(ajustes_.emulacion);
    if (bytes.isEmpty() || !impresora_) return ResultadoPeriferico::NoAplica;
    // The printer path never shows anything; its outcome is the answer.
    auto impresora = impresora_;
    const QString cola = ajustes_.impresora;
    const auto r = hilo_->Ejecutar<bool>(
        [impresora, cola, bytes]() { return impresora->EnviarCrudo(cola, QStringLiteral("Gaveta"), bytes); },
        limiteImpresoraMs_);
    if (!r) return ResultadoPeriferico::TiempoAgotado;
    return *r ? ResultadoPeriferico::Hecho : ResultadoPeriferico::FallaImpresora;
  }
  if (!puerto_) return ResultadoPeriferico::SinDispositivo;
  return puerto_->AbrirGaveta(avisarError, aperturaManual);
}
