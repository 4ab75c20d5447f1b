#pragma once
#include <QString>

#include "clsSQLSyntaxEngine.h"

// A DECIMAL column of a read that runs on every scan or card opened, in the
// form its reader takes fastest. Qt's MariaDB driver turns each DECIMAL it
// hands over into a double before it gives it back as the text asked for
// (the program asks for exact decimals), and that conversion costs more than
// the rest of the row: on a server the value comes as its text instead,
// which clsRecordset::MontoDe reads exactly. SQLite hands over its own
// value as it is.
inline QString DecimalComoTexto(const clsSQLSyntaxEngine& s, const QString& expresion) {
  if (s.SintaxisSQL() != esSQL_MySQL) return expresion;
  return QStringLiteral("CAST(") + expresion + QStringLiteral(" AS CHAR)");
}
