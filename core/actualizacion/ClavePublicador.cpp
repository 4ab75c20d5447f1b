/*
 * Picks the public key for signature checks and turns its base64 text into raw bytes. The registry
 * setting and the built-in key both pass through Decodificar, so the same format and length rules
 * hold for either.
 */
#include "actualizacion/ClavePublicador.h"

#include <QVariant>

#include "actualizacion/VerificadorFirma.h"
#include "clsZelVuzazir.h"

const QString ClavePublicador::kValorRegistro = QStringLiteral("ClavePublicaActualizaciones");

QString ClavePublicador::PredeterminadaBase64() {
  return QStringLiteral("++P/4Nsrv81bK0c7oD3SHaJhIVVJKDy7V2I81xpc0p0=");
}

QByteArray ClavePublicador::Decodificar(const QString& base64) {
  // Strict decoding refuses a text with stray characters instead of skipping them and yielding
  // some other key.
  const auto r =
      QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!r || r.decoded.size() != VerificadorFirma::kBytesClavePublica) return {};
  return r.decoded;
}

QByteArray ClavePublicador::Actual(const clsZelVuzazir& zel) {
  QVariant valor;
  if (zel.Registro_GetValor(QString(), kValorRegistro, valor, eCadena, QString())) {
    const QString configurada = valor.toString().trimmed();
    if (!configurada.isEmpty()) return Decodificar(configurada);
  }
  return Decodificar(PredeterminadaBase64());
}
