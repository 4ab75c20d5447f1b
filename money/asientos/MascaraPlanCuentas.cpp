/*
 * Splits a plan's mask at its "." characters to obtain, per level, a validating expression and a
 * readable pattern. Both go through parteNivel, whose failure they report as an empty string.
 */
#include "asientos/MascaraPlanCuentas.h"

#include <QRegularExpression>

MascaraPlanCuentas::MascaraPlanCuentas(const QString& mascara)
    : mascara_(mascara), niveles_(static_cast<qint32>(mascara.count(QLatin1Char('.')))) {}

bool MascaraPlanCuentas::parteNivel(qint32 nivel, QString& parte) const {
  parte.clear();
  if (nivel < 1 || nivel > niveles_) return false;
  // Walks to the nivel-th "." and keeps what precedes it: for "[0-9].[0-9][0-9]." level 2 yields
  // "[0-9].[0-9][0-9]", which PatronNivel shows as "9.99".
  qsizetype p = -1;
  for (qint32 k = 0; k < nivel; ++k) {
    p = mascara_.indexOf(QLatin1Char('.'), p + 1);
    if (p < 0) return false;
  }
  parte = mascara_.left(p);
  return true;
}

QString MascaraPlanCuentas::ExpresionNivel(qint32 nivel) const {
  QString parte;
  if (!parteNivel(nivel, parte)) return {};
  return QLatin1Char('^') + parte + QLatin1Char('$');
}

QString MascaraPlanCuentas::PatronNivel(qint32 nivel) const {
  QString parte;
  if (!parteNivel(nivel, parte)) return {};
  return parte.replace(QStringLiteral("[0-9]"), QStringLiteral("9"));
}

MascaraPlanCuentas::Validez MascaraPlanCuentas::ValidarCodigo(const QString& codigo, qint32 nivel,
                                                              const QString& prefijo) const {
  const QString expresion = ExpresionNivel(nivel);
  if (expresion.isEmpty()) return Validez::FueraDePatron;
  const QRegularExpression re(expresion);
  const QString c = codigo.trimmed();
  // Form is checked before prefix, so a code failing both is reported as FueraDePatron.
  if (!re.isValid() || !re.match(c).hasMatch()) return Validez::FueraDePatron;
  if (!c.startsWith(prefijo, Qt::CaseSensitive)) return Validez::FueraDePrefijo;
  return Validez::Valido;
}
