#include "servidorweb/CatalogoB2BItem.h"

#include "clsDB.h"
#include "clsRecordset.h"

bool CatalogoB2BItem::Etiquetas(clsDB& db, QStringList& etiquetas) {
  etiquetas.clear();
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT DISTINCT Etiqueta FROM DatosItemsB2B ORDER BY Etiqueta"),
                  {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    if (!rs.EsNulo(QStringLiteral("Etiqueta"))) etiquetas << rs.Texto(QStringLiteral("Etiqueta"));
  return true;
}

bool CatalogoB2BItem::Leer(clsDB& db, const QString& idItem, Datos& datos, bool& encontrado) {
  datos = Datos{};
  encontrado = false;
  const QVariantList clave{db.Sintaxis().ValorStrg(idItem)};
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion, ecAvance FROM Items WHERE idItem = ?"), clave))
    return false;
  if (rs.Eof()) return true;
  encontrado = true;
  datos.descripcion = rs.Texto(QStringLiteral("Descripcion"));
  datos.avance = rs.Texto(QStringLiteral("ecAvance"));

  clsRecordset filas;
  const QString sqlFilas = QStringLiteral("SELECT Etiqueta, Valor FROM DatosItemsB2B WHERE idItem = ? ORDER BY Orden");
  if (!db.AbrirRsParam(filas, sqlFilas, clave, {.soloAvance = true}))
    return false;
  for (; !filas.Eof(); filas.MoveNext())
    datos.filas.append({filas.Texto(QStringLiteral("Etiqueta")), filas.Texto(QStringLiteral("Valor"))});

  clsRecordset contenido;
  if (!db.AbrirRsParam(contenido,
                       QStringLiteral("SELECT Contenido FROM ItemContenidoVWEB WHERE idItem = ? AND Orden = 0"), clave))
    return false;
  if (!contenido.Eof()) datos.contenido = contenido.Texto(QStringLiteral("Contenido"));
  return true;
}

bool CatalogoB2BItem::Guardar(clsDB& db, const QString& idItem, const Datos& datos) {
  const clsSQLSyntaxEngine& sx = db.Sintaxis();
  const QVariant clave = sx.ValorStrg(idItem);
  const QString avance = datos.avance.trimmed();
  const QString contenido = datos.contenido.trimmed();
  // The body starts from the caller's copies each time, as a transaction
  // the server undid is run again.
  const clsDB::FinTransaccion fin = db.EjecutarTransaccion([&]() {
    qint32 afectados = 0;
    if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Items SET ecAvance = ? WHERE idItem = ?"), &afectados,
                             {sx.ValorStrg(avance), clave}))
      return false;
    // The item went away meanwhile: nothing of it is written.
    if (afectados != 1) return false;
    if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM DatosItemsB2B WHERE idItem = ?"), nullptr, {clave}))
      return false;
    for (int i = 0; i < datos.filas.size(); ++i) {
      const QString etiqueta = datos.filas[i].etiqueta.trimmed();
      const QString valor = datos.filas[i].valor.trimmed();
      // A row lacking either text is not kept; its position stays unused.
      if (etiqueta.isEmpty() || valor.isEmpty()) continue;
      if (!db.EjecutarSQLParam(
              QStringLiteral("INSERT INTO DatosItemsB2B (idItem, Orden, Etiqueta, Valor) VALUES (?, ?, ?, ?)"), nullptr,
              {clave, i, etiqueta, valor}))
        return false;
    }
    if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM ItemContenidoVWEB WHERE idItem = ?"), nullptr, {clave}))
      return false;
    if (contenido.isEmpty()) return true;
    return db.EjecutarSQLParam(
        QStringLiteral("INSERT INTO ItemContenidoVWEB (idItem, Orden, Contenido) VALUES (?, 0, ?)"), nullptr,
        {clave, contenido});
  });
  return fin == clsDB::FinTransaccion::Confirmada;
}
