#pragma once
#include <functional>

#include "configuracion/ConfiguracionImpresoraFiscal.h"
#include "impresora/IConfiguracionImpresoraFiscal.h"

// The workstation's stored fiscal printer settings as the controller reads
// them. Every controller reads them again when it is made, so a change
// saved by another window applies to the next document.
class AjustesImpresoraFiscalEstacion : public IConfiguracionImpresoraFiscal {
 public:
  // The stored settings and the printer's cache flag; by default those of
  // the running program (a disabled printer when there is none).
  struct Lectura {
    ConfiguracionImpresoraFiscal Ajustes;
    bool Cache = true;
  };
  explicit AjustesImpresoraFiscalEstacion(std::function<std::optional<Lectura>()> leer = {});

  // What printing takes of the stored settings.
  static ConfiguracionImpresionFiscal ParaImprimir(const ConfiguracionImpresoraFiscal& a, bool cache);

  ConfiguracionImpresionFiscal Leer() override;
  // No options window is installed on this floor: nothing runs.
  bool MostrarOpciones() override { return false; }

 private:
  std::function<std::optional<Lectura>()> leer_;
};
