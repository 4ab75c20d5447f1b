/*
 * Keeps the two current lines and sends them by the route the connection reports: fiscal printer,
 * OPOS or a serial frame. DetectarVisor, also run by the constructor, builds the connection,
 * settings and composer, and sets habilitado_, which later sends check first. EntradaPOS composes
 * sale lines, and Actualizar picks between them and the welcome text by idle_.
 */
#include "perifericos/VisorCliente.h"

VisorCliente::VisorCliente(FabricaDispositivo dispositivos, LectorPuerto puerto, LectorAjustes ajustes,
                           LectorCaja caja)
    : fabrica_(std::move(dispositivos)),
      lectorPuerto_(std::move(puerto)),
      lectorAjustes_(std::move(ajustes)),
      caja_(std::move(caja)) {
  DetectarVisor();
}

VisorCliente::~VisorCliente() { LimpiarVisor(); }

void VisorCliente::DetectarVisor() {
  ajustes_ = lectorAjustes_ ? lectorAjustes_() : AjustesVisor{};
  puerto_ = fabrica_ ? fabrica_() : nullptr;
  if (puerto_)
    puerto_->InicializarValoresPuerto(AjustesDispositivoSerial::kVisor,
                                      lectorPuerto_ ? lectorPuerto_() : AjustesDispositivoSerial{});
  // Without a device the lines are still composed, for 20 columns.
  composicion_.columnas = puerto_ ? puerto_->ColumnasDisplay() : 20;
  composicion_.simbolo = ajustes_.simbolo;
  composicion_.sepDecimal = ajustes_.sepDecimal;
  composicion_.mascaraMoneda = ajustes_.mascaraMoneda;
  ModoVisorActual(ajustes_.modo);
  habilitado_ = puerto_ && puerto_->PuertoHabilitado();
  idle_ = true;
  Actualizar();
}

// Only the mode is read again; the texts and the connection stay as they were.
void VisorCliente::DetectarModoConfigurado() {
  if (lectorAjustes_) ajustes_.modo = lectorAjustes_().modo;
  ModoVisorActual(ajustes_.modo);
}

void VisorCliente::ModoVisorActual(int valor) { modo_ = ComposicionVisor::ModoValido(valor); }

bool VisorCliente::PuertoListo() const {
  if (!puerto_ || !puerto_->PuertoHabilitado()) return false;
  // A serial display that did not answer is tried again by each send:
  // the port opens around every frame.
  return true;
}

void VisorCliente::Actualizar() {
  if (!habilitado_ || !PuertoListo()) return;
  if (idle_)
    mostrarTextoIdle();
  else
    enviarLineas();
}

void VisorCliente::mostrarTextoIdle() {
  // An unknown register state counts as closed.
  const bool abierta = caja_ ? caja_().value_or(false) : false;
  linea1_ = abierta ? ajustes_.cajaAbiertaLinea1 : ajustes_.cajaCerradaLinea1;
  linea2_ = abierta ? ajustes_.cajaAbiertaLinea2 : ajustes_.cajaCerradaLinea2;
  enviarLineas();
}

void VisorCliente::enviarLineas() {
  if (!puerto_) return;
  if (puerto_->PuertoIF()) {
    // A call that comes in while the printer is being written only leaves a mark. If B and then C
    // arrive during A, linea1_ and linea2_ hold C when the loop turns, so C goes out and B is
    // skipped.
    if (enviandoFiscal_) {
      pendienteFiscal_ = true;
      return;
    }
    enviandoFiscal_ = true;
    do {
      pendienteFiscal_ = false;
      // Copies, since a nested call may change the members during the write.
      const QString l1 = linea1_;
      const QString l2 = linea2_;
      puerto_->Fiscal_EnviarLineaVisor(l1, l2);
    } while (pendienteFiscal_ && puerto_ && puerto_->PuertoIF());
    enviandoFiscal_ = false;
    return;
  }
  if (puerto_->ModoOPOS()) {
    puerto_->OPOS_EnviarLineasVisor(linea1_, linea2_);
    return;
  }
  puerto_->EnviarDatosPuertoSinEsperar(ComposicionVisor::Trama(modo_, linea1_, linea2_));
}

void VisorCliente::LimpiarVisor() {
  if (!habilitado_ || !PuertoListo()) return;
  linea1_ = linea2_ = composicion_.LineaEnBlanco();
  enviarLineas();
}

void VisorCliente::EntradaPOS(int tipo, const QString& articulo, const Monto& monto, const Monto& total,
                              const Monto& cantidad) {
  if (!habilitado_) return;
  const auto lineas = composicion_.LineasPOS(tipo, articulo, monto, total, cantidad);
  if (!lineas) return;
  // Types 1 and 2 end the welcome state. Any other type that comes in that state leaves the lines
  // alone, and Actualizar sends the welcome text again.
  if (tipo == 1 || tipo == 2) idle_ = false;
  // The change and a payment line show only outside the welcome state.
  if (!idle_) {
    linea1_ = lineas->first;
    linea2_ = lineas->second;
  }
  Actualizar();
}

// Each text is cut to the display's width: with 20 columns, one of 26 characters keeps its first
// 20. Outside the welcome state the sale's lines are sent again and the new texts wait.
void VisorCliente::EstablecerTextos(const AjustesVisor& textos) {
  ajustes_.cajaAbiertaLinea1 = textos.cajaAbiertaLinea1.left(NumeroColumnas());
  ajustes_.cajaAbiertaLinea2 = textos.cajaAbiertaLinea2.left(NumeroColumnas());
  ajustes_.cajaCerradaLinea1 = textos.cajaCerradaLinea1.left(NumeroColumnas());
  ajustes_.cajaCerradaLinea2 = textos.cajaCerradaLinea2.left(NumeroColumnas());
  Actualizar();
}
