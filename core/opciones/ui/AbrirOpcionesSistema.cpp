#include "opciones/ui/AbrirOpcionesSistema.h"

#include <memory>

#include "clsZelVuzazir.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/ui/frmOpciones.h"
#include "texto/TablaCadenas.h"

bool AbrirOpcionesSistema(QWidget* llamador, const ContextoOpciones& contexto) {
  auto ventana = std::make_unique<frmOpciones>(contexto, llamador);
  if (!ventana->PermisoOK()) {
    ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(frmOpciones::kCadenaSinAcceso),
                             vb::OKOnly | vb::Exclamation, ventana->windowTitle());
    return false;
  }
  if (contexto.zel && llamador) contexto.zel->Ventanas_Alpha_ON(llamador);
  bool mostrada = false;
  if (ventana->LlenarCodigo()) {
    mostrada = true;
    ventana->exec();
  }
  if (contexto.zel && llamador) contexto.zel->Ventanas_Alpha_OFF(llamador);
  return mostrada;
}
