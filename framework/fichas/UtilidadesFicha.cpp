#include "fichas/UtilidadesFicha.h"

#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"

bool UtilidadesFicha::ConfirmarEliminar() {
  return ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kSeguroEliminar),
                                  vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                  TextosFichas::producto()) == vb::Yes;
}

QString UtilidadesFicha::FormatearMonto(const Monto& monto, bool Negar, bool Porcentaje,
                                        const QString& mascaraMoneda) {
  if (Porcentaje) return FormatoValores::formatear(monto, QStringLiteral("Percent"));
  return FormatoValores::formatear(Negar ? -monto : monto, mascaraMoneda);
}
