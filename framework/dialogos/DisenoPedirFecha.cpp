#include "dialogos/DisenoPedirFecha.h"

DisenoPedirFecha::Disposicion DisenoPedirFecha::Calcular(bool promptVacio, int altoPrompt, bool tecladoActivo) {
  Disposicion d;
  d.altoPrompt = promptVacio ? 0 : altoPrompt;
  const int h = d.altoPrompt >= kAltoMinimoPrompt ? d.altoPrompt : 0;
  d.topPicker = kTopPrompt + h + kSeparacion;
  d.topEtiqueta = d.topPicker + kDesfaseEtiqueta;
  d.moverBotones = !tecladoActivo;
  if (d.moverBotones) {
    d.topBotones = d.topPicker + kAltoPicker + kSeparacion;
    d.altoVentana = d.topBotones + kAltoBotones + kPieVentana;
  }
  return d;
}
