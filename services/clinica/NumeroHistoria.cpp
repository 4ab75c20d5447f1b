#include "NumeroHistoria.h"

#include <limits>

#include "campos/ReglasCampos.h"

NumeroHistoria::Normalizado NumeroHistoria::Normalizar(const QString& texto) {
  Normalizado r;
  QString t = texto.toUpper().trimmed();
  ReglasCampos::AcomodarCodigo_STD_String(t, kLargo);
  // The cut may leave a tab or line break at the end: filing the number
  // again must give the same one.
  t = t.trimmed();
  if (t.isEmpty()) return r;
  bool soloDigitos = true;
  for (const QChar c : t)
    if (c < u'0' || c > u'9') {
      soloDigitos = false;
      break;
    }
  if (soloDigitos) {
    // At most 12 digits: always within 64 bits.
    const qint64 n = t.toLongLong();
    if (n > std::numeric_limits<qint32>::max()) {
      r.estado = Estado::FueraDeRango;
      r.numero = t;
      return r;
    }
    t = QString::number(n);
    if (t.size() < kDigitosMinimos) t = t.rightJustified(kDigitosMinimos, u'0');
  }
  r.estado = Estado::Valido;
  r.numero = t;
  return r;
}
