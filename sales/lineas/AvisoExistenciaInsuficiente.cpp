/*
 * Turns a stock shortage on one line into a question, a refusal or silence, and tells the caller
 * whether to stop. Permission and lot choose between question and refusal, and the caller's
 * sinAvisos carries a Cancel answer on to the following lines.
 */
#include "lineas/AvisoExistenciaInsuficiente.h"

#include "formato/FormatoValores.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"

namespace {
bool EsCapaPredeterminada(const QString& capa) { return capa.isEmpty() || capa == QStringLiteral("DEF"); }
}  // namespace

bool AvisoExistenciaInsuficiente::Avisar(const clsRenglonFactura& lineas, const Peticion& p, bool& sinAvisos) {
  if (p.pasarSinAviso) return false;
  const LineaVenta& l = lineas.Linea(p.renglon);
  const QString cr = QStringLiteral("\r");
  const QString fin = QStringLiteral("\r\n");
  const QString datos = QStringLiteral("Artículo: ") + l.idItem + cr + QStringLiteral("Descripción: ") + l.Descripcion +
                        cr + QStringLiteral("Depósito: ") + l.idDeposito;
  // sinAvisos is looked at only inside this branch, so after a Cancel a line of another lot is
  // still refused with its message.
  if (lineas.PermisoVenderSinExistencia() && EsCapaPredeterminada(l.ItemCapaCodigo)) {
    if (sinAvisos) return false;
    const QString texto = QStringLiteral("Se está a punto de procesar un artículo con cantidad cero o insuficiente:") +
                          cr + cr + datos + fin + p.detalle + fin +
                          QStringLiteral("Haga clic en \"SÍ\" para continuar") + fin +
                          QStringLiteral("Haga clic en \"NO\" para cancelar venta") + fin +
                          QStringLiteral("Haga clic en \"CANCELAR\" para continuar venta sin mostrar estos avisos");
    // The second button, NO, is the default, so a bare Enter stops the sale. Any answer other than
    // Yes or Cancel also ends in true.
    const int r = ServicioMensajes::MsgBox(texto, vb::YesNoCancel | vb::Exclamation | vb::DefaultButton2);
    if (r == vb::Yes) return false;
    if (r == vb::Cancel) {
      sinAvisos = true;
      return false;
    }
    return true;
  }
  QString texto = QStringLiteral("No se puede procesar el siguiente artículo con cantidad cero o insuficiente:") + cr +
                  cr + datos + fin + fin + QStringLiteral("Capa/Lote: ") + l.ItemCapaCodigo;
  if (p.mostrarExistencia)
    texto += fin + QStringLiteral("Existencia actual: ") + FormatoValores::formatear(p.existencia, p.mascaraMoneda);
  texto += fin + p.detalle;
  ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Exclamation);
  return true;
}
