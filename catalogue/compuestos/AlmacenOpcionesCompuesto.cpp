/*
 * Keeps the option groups as rows of ItemCompuestoDetalleOpciones, one row per group and item,
 * with no separate record for the group itself. Methods that take a group name pass it through
 * NombreGrupo before it reaches SQL, so writes and lookups agree on one spelling. Agregar
 * validates its input, checks the item in Items and then replaces the row inside a transaction;
 * the queries read the same table back. Database failures come back as false or FalloBD, and no
 * message is shown here.
 */
#include "compuestos/AlmacenOpcionesCompuesto.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "tags/AlmacenTags.h"

// The blanks go first, then the case is set: "  bebidas " becomes "Bebidas". Text of blanks alone
// gives an empty name, which Agregar refuses and GrupoTieneItems answers with false.
QString AlmacenOpcionesCompuesto::NombreGrupo(const QString& texto) {
  return AlmacenTags::NombrePropio(texto.trimmed());
}

QString AlmacenOpcionesCompuesto::TextoRechazo(Rechazo r) {
  switch (r) {
    case Rechazo::Ninguno:
    case Rechazo::FalloBD: return {};
    case Rechazo::SinItem: return QStringLiteral("Favor seleccione primero un artículo");
    case Rechazo::SinGrupo:
      return QStringLiteral(
          "Favor coloque primero un nombre de grupo. (Ejemplo: Bebidas, Sabores de Tequeños, etc.)");
    case Rechazo::SinTexto: return QStringLiteral("Favor coloque un texto descriptivo de esta opción.");
    // Ends in a colon and a blank so that the caller can append the item code.
    case Rechazo::ItemNoExiste: return QStringLiteral("No se encuentra este artículo: ");
    case Rechazo::ItemNoArticulo:
      return QStringLiteral("Sólo se pueden agregar a un grupo Items simples (no compuestos ni servicios)");
  }
  // Reached only by a value outside the enum; without a default case the compiler can warn when a
  // new Rechazo is not handled above.
  return {};
}

// The parentheses around the OR matter: AND binds tighter, so without them a composite or service
// whose description matches would be listed despite TipoItem = 0.
QString AlmacenOpcionesCompuesto::SQLBusquedaItems(const QString& texto) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return QStringLiteral("SELECT idItem, idItem AS ") + s.nC(QStringLiteral("Codigo")) +
         QStringLiteral(", Descripcion, idMarca as ") + s.nC(QStringLiteral("Marca")) +
         QStringLiteral(" FROM Items WHERE TipoItem = 0 AND ( ") + s.CondicionLike(QStringLiteral("idItem"), texto) +
         QStringLiteral(" OR ") + s.CondicionLike(QStringLiteral("Descripcion"), texto) + QStringLiteral(" )");
}

bool AlmacenOpcionesCompuesto::Grupos(QStringList& grupos) {
  grupos.clear();
  clsRecordset rs;
  // DISTINCT folds the rows of a group into one name; a group with three items has three rows.
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT DISTINCT idOpcion FROM ItemCompuestoDetalleOpciones ORDER BY idOpcion"),
                   {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) grupos << rs.Texto(QStringLiteral("idOpcion"));
  return true;
}

bool AlmacenOpcionesCompuesto::ItemsGrupo(const QString& grupo, QList<OpcionGrupo>& items) {
  items.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // The inner join drops rows whose item is gone from Items, so a group that Grupos names can
  // still give an empty list with a true result.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT O.idItem, O.TextoBoton, I.Descripcion FROM ItemCompuestoDetalleOpciones "
                                       "O INNER JOIN Items I ON O.idItem = I.idItem WHERE O.idOpcion = ?"),
                        {s.ValorStrg(NombreGrupo(grupo), false)}, {.soloAvance = true}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    items << OpcionGrupo{rs.Texto(QStringLiteral("idItem")), rs.Texto(QStringLiteral("Descripcion")),
                         rs.Texto(QStringLiteral("TextoBoton"))};
  return true;
}

bool AlmacenOpcionesCompuesto::GrupoTieneItems(const QString& grupo) {
  const QString nombre = NombreGrupo(grupo);
  if (nombre.isEmpty()) return false;
  return db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM ItemCompuestoDetalleOpciones WHERE idOpcion = ") +
                             db_.Sintaxis().Strg(nombre, false));
}

// A failed query and a missing item both return false, with descripcion left empty.
bool AlmacenOpcionesCompuesto::DescripcionItem(const QString& idItem, QString& descripcion) {
  descripcion.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = ?"),
                        {db_.Sintaxis().ValorStrg(idItem, false)}) ||
      rs.Eof())
    return false;
  descripcion = AlmacenTags::NombrePropio(rs.Texto(QStringLiteral("Descripcion")));
  return true;
}

AlmacenOpcionesCompuesto::Rechazo AlmacenOpcionesCompuesto::Agregar(const QString& grupo, const QString& idItem,
                                                                    const QString& textoBoton) {
  QString item = idItem.trimmed();
  const QString nombre = NombreGrupo(grupo);
  const QString texto = textoBoton.trimmed();
  // These checks need no database and run in this order, so with several fields empty the user
  // hears about the item first.
  if (item.isEmpty()) return Rechazo::SinItem;
  if (nombre.isEmpty()) return Rechazo::SinGrupo;
  if (texto.isEmpty()) return Rechazo::SinTexto;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idItem, TipoItem FROM Items WHERE idItem = ?"), {s.ValorStrg(item, false)}))
    return Rechazo::FalloBD;
  if (rs.Eof()) return Rechazo::ItemNoExiste;
  // Only a plain article can stand in for a component.
  if (rs.Entero(QStringLiteral("TipoItem")) != 0) return Rechazo::ItemNoArticulo;
  // The code as the item master spells it.
  item = rs.Texto(QStringLiteral("idItem"));
  rs.Close();
  // Built from the code just read from Items, so the DELETE and the INSERT use the same key as the
  // item master.
  const QVariantList clave{s.ValorStrg(nombre, false), s.ValorStrg(item, false)};
  if (!db_.vBeginTrans()) return Rechazo::FalloBD;
  // Deleting first makes one path serve both cases: for a new item it removes nothing, for an
  // existing one it clears the old caption before the INSERT.
  if (!db_.EjecutarSQLParam(
          QStringLiteral("DELETE FROM ItemCompuestoDetalleOpciones WHERE idOpcion = ? AND idItem = ?"), nullptr,
          clave) ||
      !db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO ItemCompuestoDetalleOpciones (idOpcion, idItem, TextoBoton ) VALUES (?, ?, ?)"),
          nullptr, clave + QVariantList{s.ValorStrg(texto, true)})) {
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    return Rechazo::FalloBD;
  }
  return db_.vCommitTrans() ? Rechazo::Ninguno : Rechazo::FalloBD;
}

// Removing the last item also ends the group, since Grupos finds names only through these rows.
bool AlmacenOpcionesCompuesto::Quitar(const QString& grupo, const QString& idItem) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM ItemCompuestoDetalleOpciones WHERE idOpcion = ? AND "
                                             "idItem = ?"),
                              nullptr, {s.ValorStrg(NombreGrupo(grupo), false), s.ValorStrg(idItem, false)});
}
