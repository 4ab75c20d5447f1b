/*
 * Turns the outcome of the signature check into a yes or no with a reason for the person. The key
 * is read anew through ClavePublicador::Actual at each call, and motivo is written only on a
 * refusal.
 */
#include "actualizacion/VerificadorPublicacionNucleo.h"

#include "actualizacion/ClavePublicador.h"
#include "actualizacion/VerificadorFirma.h"
#include "clsZelVuzazir.h"

bool VerificadorPublicacionNucleo::Verificar(const QString& rutaInstalador, const QByteArray& firma, QString& motivo) {
  const clsZelVuzazir zel;
  // There is no default branch: an outcome without its own case would fall through to the final
  // false and be refused.
  switch (VerificadorFirma::VerificarArchivo(rutaInstalador, firma, ClavePublicador::Actual(zel))) {
    case VerificadorFirma::Resultado::Valida: return true;
    case VerificadorFirma::Resultado::SinFirma: motivo = QStringLiteral("El instalador no trae firma."); break;
    case VerificadorFirma::Resultado::ClaveInvalida:
      motivo = QStringLiteral("La clave del publicador configurada no es válida.");
      break;
    case VerificadorFirma::Resultado::ArchivoIlegible: motivo = QStringLiteral("No se puede leer el instalador."); break;
    case VerificadorFirma::Resultado::Invalida:
      motivo = QStringLiteral("La firma no corresponde al instalador o a la clave del publicador.");
      break;
  }
  return false;
}
