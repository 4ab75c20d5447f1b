#include "FiltroBusqueda.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include "clsSQLSyntaxEngine.h"

namespace {
// The literal of the value, empty when it has none.
QString literal(const QVariant& v, const clsSQLSyntaxEngine& s) {
  switch (v.typeId()) {
    case QMetaType::Bool:
      return s.Logico(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return QString::number(v.toLongLong());
    case QMetaType::QString:
      return s.Strg(v.toString(), false);
    case QMetaType::QDate:
      return v.toDate().isValid() ? s.Fecha(v.toDate().startOfDay(), false) : QString();
    case QMetaType::QDateTime:
      return v.toDateTime().isValid() ? s.Fecha(v.toDateTime(), true) : QString();
    default:
      return {};
  }
}
}  // namespace

bool FiltroBusqueda::ColumnaValida(const QString& columna) {
  static const QRegularExpression nombre(
      QStringLiteral(R"(\A[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)?\z)"));
  return nombre.match(columna).hasMatch();
}

QString FiltroBusqueda::Condicion(const clsSQLSyntaxEngine& s) const {
  if (!ColumnaValida(columna)) return {};
  switch (operador) {
    case Operador::EsNulo:
      return columna + QStringLiteral(" IS NULL");
    case Operador::NoEsNulo:
      return columna + QStringLiteral(" IS NOT NULL");
    case Operador::Contiene:
    case Operador::EmpiezaPor:
      if (valor.typeId() != QMetaType::QString) return {};
      return s.CondicionLike(columna, valor.toString(),
                             operador == Operador::Contiene ? clsSQLSyntaxEngine::PosicionLike::Contiene
                                                            : clsSQLSyntaxEngine::PosicionLike::EmpiezaPor);
    default:
      break;
  }
  const QString v = literal(valor, s);
  if (v.isEmpty()) return {};
  const char* op = " = ";
  switch (operador) {
    case Operador::Distinto: op = " <> "; break;
    case Operador::Menor: op = " < "; break;
    case Operador::MenorIgual: op = " <= "; break;
    case Operador::Mayor: op = " > "; break;
    case Operador::MayorIgual: op = " >= "; break;
    default: break;
  }
  return columna + QLatin1String(op) + v;
}

QString FiltroBusqueda::Condiciones(const QList<FiltroBusqueda>& filtros, const clsSQLSyntaxEngine& s, bool& valido) {
  valido = true;
  QStringList partes;
  for (const FiltroBusqueda& f : filtros) {
    const QString c = f.Condicion(s);
    if (c.isEmpty()) {
      valido = false;
      return {};
    }
    partes << c;
  }
  return partes.join(QStringLiteral(" AND "));
}
