#include "listas/ConsultaLista.h"

#include "LecturaLista.h"
#include "clsSQLSyntaxEngine.h"

const QString ConsultaLista::kColumnaCodigo = QStringLiteral("CodigoLista");
const QString ConsultaLista::kColumnaDato = QStringLiteral("DatoLista");

namespace {
const QString kAlias = QStringLiteral("T_Lista");

// The column's own name, without the table it came from in the query.
QString nombreSimple(const QString& columna) {
  const QString c = columna.trimmed();
  const qsizetype punto = c.lastIndexOf(u'.');
  return punto >= 0 ? c.mid(punto + 1) : c;
}
}  // namespace

ConsultaLista::ConsultaLista(const clsSQLSyntaxEngine& sintaxis, const QString& origen, const QString& clave,
                             const QString& campoDato)
    : s_(sintaxis) {
  const QString o = origen.trimmed();
  const QString k = nombreSimple(clave);
  const QString d = nombreSimple(campoDato);
  valida_ = !o.isEmpty() && !k.isEmpty();
  if (!valida_) return;
  if (LecturaLista::EsNombreTabla(o)) {
    desde_ = s_.nC(o);
    clave_ = s_.nC(k);
    if (!d.isEmpty()) dato_ = s_.nC(d);
    return;
  }
  QString q = o;
  if (q.endsWith(u';')) q.chop(1);
  desde_ = u'(' + q + QStringLiteral(") ") + kAlias;
  clave_ = kAlias + u'.' + s_.nC(k);
  if (!d.isEmpty()) dato_ = kAlias + u'.' + s_.nC(d);
}

QString ConsultaLista::seleccion(const QString& condicion) const {
  QString sql = QStringLiteral("SELECT ") + clave_ + QStringLiteral(" AS ") + kColumnaCodigo;
  if (!dato_.isEmpty()) sql += QStringLiteral(", ") + dato_ + QStringLiteral(" AS ") + kColumnaDato;
  sql += QStringLiteral(" FROM ") + desde_ + QStringLiteral(" WHERE ") + clave_ + QStringLiteral(" IS NOT NULL");
  if (!condicion.isEmpty()) sql += QStringLiteral(" AND ") + condicion;
  return sql + QStringLiteral(" ORDER BY ") + clave_;
}

QString ConsultaLista::literal(const QVariant& valor) const {
  switch (valor.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort:
      return QString::number(valor.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
      return QString::number(valor.toDouble(), 'g', 17);
    default:
      return s_.Strg(valor.toString(), false);
  }
}

QString ConsultaLista::SQLCuenta() const {
  if (!valida_) return {};
  return QStringLiteral("SELECT COUNT(*) AS Cuenta FROM ") + desde_ + QStringLiteral(" WHERE ") + clave_ +
         QStringLiteral(" IS NOT NULL");
}

QString ConsultaLista::SQLPagina(int desde, int cuantos) const {
  if (!valida_) return {};
  return s_.PaginaRegistrosSQL(desde, cuantos, seleccion({}));
}

QString ConsultaLista::SQLPrimeras(int cuantos) const {
  if (!valida_) return {};
  return s_.LimitarRegistrosSQL(cuantos, seleccion({}));
}

QString ConsultaLista::SQLIgual(const QString& texto) const {
  if (!valida_) return {};
  return s_.LimitarRegistrosSQL(1, seleccion(clave_ + QStringLiteral(" = ") + s_.Strg(texto, false)));
}

QString ConsultaLista::SQLPrimeraQueEmpieza(const QString& prefijo, const QString& desdeClave) const {
  if (!valida_) return {};
  QString condicion = s_.CondicionLike(clave_, prefijo, clsSQLSyntaxEngine::PosicionLike::EmpiezaPor);
  if (!desdeClave.isEmpty()) condicion += QStringLiteral(" AND ") + clave_ + QStringLiteral(" >= ") + s_.Strg(desdeClave, false);
  return s_.LimitarRegistrosSQL(1, seleccion(condicion));
}

QString ConsultaLista::SQLPosicion(const QString& clave) const {
  if (!valida_) return {};
  return SQLCuenta() + QStringLiteral(" AND ") + clave_ + QStringLiteral(" < ") + s_.Strg(clave, false);
}

QString ConsultaLista::SQLConDato(const QVariant& dato) const {
  if (!valida_ || dato_.isEmpty()) return {};
  return s_.LimitarRegistrosSQL(1, seleccion(dato_ + QStringLiteral(" = ") + literal(dato)));
}
