#pragma once
#include <QtGlobal>

#include <optional>

// What each BMC/HKA sub-model fixes in the options window: the hidden total
// pointer and acknowledgement, whether the price mode, the invoice copies and
// the customer-data commands may be chosen (and what they are forced to when
// not), and which set-up commands apply to it.
struct ReglasSubmodeloBMC {
  qint32 PunteroTotal = 4;
  bool ForzarNoAck = false;
  // Price mode: chosen freely, or held on "Auto".
  bool ModoTasasHabilitado = false;
  // The price mode may not stay on "Auto" (it moves to "Sin Incluir IVA").
  bool ModoTasasNoAuto = false;
  bool CopiasHabilitado = true;  // else held on "No Imprimir"
  bool DatosClienteHabilitado = true;
  std::optional<qint32> DatosClienteForzado;  // the position it is held on
  bool Inicializar = true;
  bool SeleccionarConector = false;
  bool ImpresionCheques = false;

  static constexpr qint32 kSubmodelos = 8;
  // modelo 0 to 7; outside that the first sub-model's rules.
  static ReglasSubmodeloBMC Para(qint32 modelo);
};
