/*
 * Refuses the three exchange calls with NoDisponible and returns the reason in error for the
 * caller to show. Each call first resets its output, so a reused document or entry number can't be
 * mistaken for a fresh answer.
 */
#include "ServiciosIntercambioMercancia.h"

#include "ServicioVecino.h"

// Keeps the wording of the three refusals in one place; being static, it can also be called
// without an instance.
QString ServiciosIntercambioMercancia::TextoNoDisponible() {
  return ServicioVecino::textoNoDisponible(QStringLiteral("El intercambio de mercancía con el Servicio VelmoraCloud"));
}

ServiciosIntercambioMercancia::Resultado ServiciosIntercambioMercancia::ConsultarEntradaVenta(
    qint32, qint32, DocumentoDescargadoVWEB& documento, QString& error) {
  documento = {};
  error = TextoNoDisponible();
  // Distinct from SinConexion, which means the service could not be reached: here no connection
  // was tried, so repeating the call gives the same answer.
  return Resultado::NoDisponible;
}

ServiciosIntercambioMercancia::Resultado ServiciosIntercambioMercancia::ConsultarEntradaPedido(
    const QString&, DocumentoDescargadoVWEB& documento, QString& error) {
  documento = {};
  error = TextoNoDisponible();
  return Resultado::NoDisponible;
}

ServiciosIntercambioMercancia::Resultado ServiciosIntercambioMercancia::EnviarEntradaInventario(
    qint32, qint32& idIngresoRespuesta, QString& error) {
  idIngresoRespuesta = 0;
  error = TextoNoDisponible();
  return Resultado::NoDisponible;
}
