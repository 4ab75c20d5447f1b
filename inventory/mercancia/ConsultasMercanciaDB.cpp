/*
 * Answers item master questions for goods lines: tax class, lot rules, components and
 * descriptions. Each method runs its own query or hands the question to a stock or pattern helper
 * over the same database object, and no result is kept between calls.
 */
#include "ConsultasMercanciaDB.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "patrones/Patrones.h"
#include "stock/ConsultasInventario.h"
#include "stock/UnidadesInventario.h"

namespace {
// The Items.TipoItem value an item must have for its component rows to be read.
constexpr qint32 kTipoItemCompuesto = 1;
}

// Gives 0 when the item is missing or the query fails, which a caller cannot tell from a stored
// class of 0.
qint32 ConsultasMercanciaDB::ClaseImpuestoItem(const QString& idItem) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT ClaseI FROM Items WHERE idItem = ?"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return 0;
  return clsRecordset::EnteroDe(rs.Valor(QStringLiteral("ClaseI")));
}

IConsultasMercancia::Capas ConsultasMercanciaDB::CapasDepartamento(const QString& idItem) {
  const typeDatosDepartamento d = ConsultasInventario(db_, inv_).DatosDepartamento(idItem, true);
  return {d.AplicaCapas, d.AplicaCapasPerecedero};
}

// Reads in two passes: first the component rows, then the main unit of each. In
// ItemCompuestoDetalle, idItem is the composite and idRenglon the component's item code. An item
// of another type gives an empty list even if it has detail rows.
QList<ComponenteMercancia> ConsultasMercanciaDB::Componentes(const QString& idItem) {
  QList<ComponenteMercancia> r;
  const QVariant item = db_.Sintaxis().ValorStrg(idItem, false);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT D.idRenglon, D.Cant FROM ItemCompuestoDetalle D INNER JOIN Items I ON "
                                       "I.idItem = D.idItem WHERE D.idItem = ? AND I.TipoItem = ? ORDER BY "
                                       "D.idRenglon"),
                        {item, kTipoItemCompuesto}, {.soloAvance = true, .avisarError = false}))
    return r;
  while (!rs.Eof()) {
    ComponenteMercancia c;
    c.idItem = rs.Texto(QStringLiteral("idRenglon"));
    // A quantity that cannot be read as an amount becomes zero; the component stays in the list.
    c.Cant = Monto::desdeVariant(rs.Valor(QStringLiteral("Cant"))).value_or(Monto());
    r << c;
    rs.MoveNext();
  }
  // The forward-only read is finished before the unit lookups use the same database object.
  rs.Close();
  UnidadesInventario unidades(db_);
  for (ComponenteMercancia& c : r) c.idUnidad = unidades.UnidadPrincipalItem(c.idItem);
  return r;
}

QString ConsultasMercanciaDB::DescripcionPatron(const DatosPatron& patron) {
  return Patrones(db_).DescripcionPatron(patron, DatosPatron{}, false, true);
}

// An item with a blank description gives an empty string, while a missing item or a failed query
// gives nullopt.
std::optional<QString> ConsultasMercanciaDB::DescripcionItem(const QString& idItem) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = ?"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  return rs.Texto(QStringLiteral("Descripcion"));
}
