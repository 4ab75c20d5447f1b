/*
 * Holds a trimmed type and subtype and writes both into a document's row with one UPDATE, leaving
 * the reason in motivo_ when it fails.
 */
#include "asientos/clsClasificacionContable.h"

#include <QVariant>

#include "clsDB.h"

namespace {

struct Destino {
  const char* tabla;
  const char* columnaTipo;
  const char* columnaSubTipo;
  const char* clave;
};

// The only rows a classification is written into.
Destino destino(clsClasificacionContable::Tabla t) {
  // With no default case, a compiler can warn when Tabla gains a value that is not handled here.
  switch (t) {
    case clsClasificacionContable::Tabla::Compras:
      break;
  }
  return {"Compras", "TipoHechoEconomicoCompra", "SubTipoHechoEconomicoCompra", "idCompra"};
}

// The null carries the string type, so the driver still knows what kind of parameter it binds.
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }

}  // namespace

clsClasificacionContable::clsClasificacionContable(clsDB& db) : db_(db) {}

void clsClasificacionContable::EstablecerTipoSubTipo(const QString& vTipo, const QString& vSubtipo) {
  tipo_ = vTipo.trimmed();
  subtipo_ = vSubtipo.trimmed();
}

bool clsClasificacionContable::ActualizarTabla(Tabla tabla, qint32 id) {
  motivo_.clear();
  const Destino d = destino(tabla);
  // Table and column names cannot be bound, so they are put in from the constants above; the codes
  // and the key are bound.
  const QString sql = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                          .arg(QLatin1String(d.tabla), QLatin1String(d.columnaTipo), QLatin1String(d.columnaSubTipo),
                               QLatin1String(d.clave));
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(sql, &n, {textoONulo(tipo_), textoONulo(subtipo_), id}, {.avisarError = false})) {
    motivo_ = QString::fromUtf8("No se pudo guardar la clasificación contable: ") + db_.UltimoError().text();
    return false;
  }
  // The statement ran but matched no row.
  if (n == 0) {
    motivo_ = QString::fromUtf8(
                  "No se guardó la clasificación contable: el "
                  "documento %1 ya no existe.")
                  .arg(id);
    return false;
  }
  return true;
}
