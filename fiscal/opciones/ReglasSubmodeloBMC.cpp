#include "opciones/ReglasSubmodeloBMC.h"

#include "configuracion/ConfiguracionImpresoraFiscal.h"

ReglasSubmodeloBMC ReglasSubmodeloBMC::Para(qint32 modelo) {
  ReglasSubmodeloBMC r;
  // The hidden values are the ones saving derives from the sub-model.
  r.PunteroTotal = ConfiguracionImpresoraFiscal::PunteroTotalBMC(modelo);
  r.ForzarNoAck = ConfiguracionImpresoraFiscal::ForzarNoAckBMC(modelo);
  switch (modelo) {
    case 1:  // Aclas: no copies, no initialising.
      r.CopiasHabilitado = false;
      r.Inicializar = false;
      break;
    case 2:  // BMC Camel and Spark 614: old customer commands, a price mode.
    case 3:
      r.ModoTasasHabilitado = true;
      r.ModoTasasNoAuto = true;
      r.CopiasHabilitado = false;
      r.Inicializar = false;
      r.DatosClienteHabilitado = false;
      r.DatosClienteForzado = 0;
      break;
    case 5:
    case 6:
    case 7:  // The new customer commands only.
      r.DatosClienteHabilitado = false;
      r.DatosClienteForzado = 1;
      r.SeleccionarConector = modelo == 6;
      r.ImpresionCheques = modelo == 7;
      break;
    default:  // 0 and 4
      break;
  }
  return r;
}
