#include "nucleo/ZelCP_Vuzazir.h"

#include "formato/FormatoValores.h"

#include <QLocale>

QString ZelCP_Vuzazir::NormalizarCodigo(const QString& texto, int longitud) {
  QString r = texto.trimmed();
  r.replace(u' ', u'_');
  if (longitud > 0) r = r.left(longitud);
  return r.toUpper();
}

QString ZelCP_Vuzazir::FormatearCampoMonto(const QVariant& campo, bool negar, bool porcentaje,
                                           const QString& mascaraMoneda) {
  if (campo.isNull() || !campo.isValid()) return QStringLiteral(" ");
  bool ok = false;
  const double valor = campo.toDouble(&ok);
  if (!ok) return FormatoValores::formatear(campo, mascaraMoneda);
  if (porcentaje) return QLocale().toString(valor * 100.0, 'f', 2) + u'%';
  if (negar) return FormatoValores::formatear(QVariant(-valor), mascaraMoneda);
  return FormatoValores::formatear(campo, mascaraMoneda);
}
