#include "ajustes/CategoriaMovimiento.h"

#include "clsDB.h"
#include "clsRecordset.h"

namespace {
struct Documento {
  qint32 tipo;
  const char* tabla;
  const char* clave;
};
// The document table of each ledger kind that has one.
constexpr Documento kDocumentos[] = {{0, "IngresoMercancia", "idIngreso"}, {1, "EgresoMercancia", "idEgreso"},
                                     {2, "Ventas", "idVenta"},             {3, "Ventas", "idDevolucion"},
                                     {4, "TrasladoMercancia", "idTraslado"}, {5, "AjusteInventario", "idAjuste"}};
}  // namespace

QString CategoriaMovimiento::CategoriaMovimientoInventario(clsDB& db, qint32 idMovimientoInventario) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT Tipo, idIngreso, idEgreso, idVenta, idDevolucion, idTraslado, idAjuste "
                                      "FROM MovimientoInventario_A WHERE idMovimientoInventario = ?"),
                       {idMovimientoInventario}, {.avisarError = false}) ||
      rs.Eof())
    return {};
  const qint32 tipo = rs.Valor(QStringLiteral("Tipo")).toInt();
  for (const Documento& d : kDocumentos) {
    if (d.tipo != tipo) continue;
    const QVariant id = rs.Valor(QString::fromLatin1(d.clave));
    const QString tabla = QString::fromLatin1(d.tabla);
    // A return names its sale through the sale's own key.
    const QString clave = tipo == 3 ? QStringLiteral("idVenta") : QString::fromLatin1(d.clave);
    if (id.isNull() || !db.ExisteTabla(tabla)) return {};
    clsRecordset doc;
    if (!db.AbrirRsParam(doc, QStringLiteral("SELECT Categoria FROM ") + tabla + QStringLiteral(" WHERE ") + clave +
                                  QStringLiteral(" = ?"),
                         {id.toInt()}, {.avisarError = false}) ||
        doc.Eof())
      return {};
    return doc.Valor(QStringLiteral("Categoria")).toString();
  }
  return {};
}
