/*
 * Each message is written twice: to the controller's log through e_, then to the driver's trace
 * through d_ with the "VENTANA -- " prefix. Both objects are held by reference and must outlive
 * this one.
 */
#include "impresora/BitacoraRutinaFiscal.h"

#include "impresora/IEntornoImpresionFiscal.h"
#include "impresora/IImpresoraFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"

namespace {
constexpr int kCadenaSinRespuesta = 62001;
}  // namespace

void BitacoraRutinaFiscal::Log(const QString& texto) {
  if (texto.isEmpty()) return;
  e_.Log(texto);
  d_.AgregarUC(QStringLiteral("VENTANA -- ") + texto);
}

void BitacoraRutinaFiscal::LogOK() {
  e_.LogOK();
  d_.AgregarUC(QStringLiteral("VENTANA -- Resultado OK"));
}

void BitacoraRutinaFiscal::LogError() {
  e_.LogError();
  d_.AgregarUC(QStringLiteral("VENTANA -- Resultado ERROR"));
}

void BitacoraRutinaFiscal::LogErrorImpresora() {
  LogError();
  QString texto;
  const QString estado = d_.UltimoEstadoString().trimmed();
  const QString error = d_.UltimoErrorString().trimmed();
  if (!estado.isEmpty()) texto += QStringLiteral("\nEstado Impresora: \n") + estado;
  if (!error.isEmpty()) texto += QStringLiteral("\nMensaje Error: \n") + error + QLatin1Char('\n');
  // When the printer gave neither text, texto is empty and Log adds nothing after the ERROR entry.
  Log(texto);
}

bool BitacoraRutinaFiscal::PreguntarReintento() {
  // Only an explicit Retry gives true; any other answer makes Paso stop resending and return
  // failure.
  return e_.Preguntar(TablaCadenas::zelVuzazir().texto(kCadenaSinRespuesta, "La impresora fiscal no respondió. ¿Desea reintentar el último envío?"),
                      vb::RetryCancel | vb::Exclamation) == vb::Retry;
}
