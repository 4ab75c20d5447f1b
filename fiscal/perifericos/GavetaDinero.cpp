/*
 * Opens the cash drawer by the route that DetectarTipoGaveta settles, first in the constructor and
 * again whenever it is called. A printer name in the settings selects the text printer and leaves
 * puerto_ null; otherwise a DispositivoSerial is built and AbrirGaveta hands the request to it.
 * The printer's job runs on the worker thread with a bounded wait.
 */
#include "perifericos/GavetaDinero.h"

#include "clsJqdImpresoraTexto.h"
#include "crudo/ISpoolerImpresion.h"
#include "emulaciones/clsJqdDefinicionImpresora.h"
#include "perifericos/HiloDispositivos.h"

namespace {
constexpr int kAbrirGaveta = 1;
constexpr int kFuncionGaveta = 11;
}  // namespace

GavetaDinero::GavetaDinero(FabricaDispositivo dispositivos, LectorPuerto puerto, LectorAjustes ajustes,
                           std::shared_ptr<ISpoolerImpresion> spooler, std::shared_ptr<HiloDispositivos> hilo,
                           int limiteImpresoraMs)
    : fabrica_(std::move(dispositivos)),
      lectorPuerto_(std::move(puerto)),
      lectorAjustes_(std::move(ajustes)),
      spooler_(std::move(spooler)),
      hilo_(std::move(hilo)),
      limiteImpresoraMs_(limiteImpresoraMs) {
  DetectarTipoGaveta();
}

GavetaDinero::~GavetaDinero() = default;

void GavetaDinero::DetectarTipoGaveta() {
  ajustes_ = lectorAjustes_ ? lectorAjustes_() : AjustesGaveta{};
  // After trimming, a name made only of blanks counts as no printer and leads to the device route.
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
    // The printer path never shows anything; its outcome is the answer.
    // The text printer reads the emulations as the user saved them.
    auto spooler = spooler_;
    const QString cola = ajustes_.impresora;
    const int emulacion = ajustes_.emulacion;
    // The job holds copies and its own share of the spooler, so it can finish after the wait has
    // ended.
    const auto r = hilo_->Ejecutar<ResultadoPeriferico>(
        [spooler, cola, emulacion]() {
          clsJqdImpresoraTexto texto(spooler);
          texto.AvisarErrores(false);
          texto.Emulacion(emulacion);
          // A printer whose emulation has no drawer sequence has no drawer.
          if (texto.Emulaciones().Funcion(kFuncionGaveta, true).isEmpty()) return ResultadoPeriferico::NoAplica;
          return texto.ComandoEspecialImpresora(kAbrirGaveta, cola, emulacion) ? ResultadoPeriferico::Hecho
                                                                                : ResultadoPeriferico::FallaImpresora;
        },
        limiteImpresoraMs_);
    // No answer in time does not withdraw the job: the drawer may still open after TiempoAgotado
    // is returned.
    if (!r) return ResultadoPeriferico::TiempoAgotado;
    return *r;
  }
  if (!puerto_) return ResultadoPeriferico::SinDispositivo;
  return puerto_->AbrirGaveta(avisarError, aperturaManual);
}
