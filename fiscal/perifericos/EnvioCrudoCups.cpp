/*
 * Sends the bytes as one CUPS job, started, written and finished in that order, stopping at the
 * first step that fails.
 */
#include "perifericos/EnvioCrudoCups.h"

#include "crudo/SpoolerCups.h"

bool EnvioCrudoCups::EnviarCrudo(const QString& cola, const QString& titulo, const QByteArray& bytes,
                                 QString* error) {
  auto falla = [&](const QString& e) {
    if (error) *error = e;
    return false;
  };
  if (cola.trimmed().isEmpty()) return falla(QStringLiteral("No se indicó la impresora."));
  const QString nombre = cola.trimmed();
  SpoolerCups cups;
  QString razon;
  const int trabajo = cups.IniciarTrabajo(nombre, titulo, razon);
  if (trabajo <= 0) return falla(razon);
  if (!cups.Escribir(nombre, trabajo, bytes, razon)) {
    // The started job is cancelled so that it does not stay unfinished; razon keeps the write's
    // reason.
    cups.CancelarTrabajo(nombre, trabajo);
    return falla(razon);
  }
  if (!cups.TerminarTrabajo(nombre, trabajo, razon)) return falla(razon);
  return true;
}
