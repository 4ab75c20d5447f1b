/*
 * Reads and edits installation templates held in two tables: the categories of a service, keyed by
 * service code, unit and Orden, and the candidate articles of each category under the same key.
 * Reads clear their output first and then fill it, so a failed query leaves no old rows behind.
 * Writes check labels and candidates before touching the tables and answer with a
 * RechazoInstalacion. A category row has to exist before its candidates, which is why adding a
 * candidate looks the category up and replacing one inserts the category first. The database
 * object is shared with the caller, who may already have a transaction open.
 */
#include "catalogo/AlmacenInstalaciones.h"

#include <limits>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

// Bound as idUnidadInstalacion in the template queries, and also the fallback unit of a candidate
// without a principal one.
const QString AlmacenInstalaciones::kUnidad = QStringLiteral("DEF");

namespace {

// Values of Items.TipoItem: a candidate must have the first, the service that owns the template
// the second.
constexpr qint32 kTipoArticulo = 0;
constexpr qint32 kTipoServicio = 2;

// Begins with a space so it can be appended to a statement, and takes three values in this order:
// service code, unit, Orden. Both template tables have these column names, so it serves for
// either. A caller that adds " AND idItem = ?" binds that value fourth; an UPDATE binds its SET
// values before these.
const QString kClaveCategoria =
    QStringLiteral(" WHERE idItemInstalacion = ? AND idUnidadInstalacion = ? AND Orden = ?");

// Trims the code before it is bound, so " S1 " and "S1" address the same row.
QVariant codigo(const clsSQLSyntaxEngine& s, const QString& c) { return s.ValorStrg(c.trimmed(), false); }

// Needs these six columns in the current row, by name; LeerPlantillaActiva relies on that to use
// it on a wider join. MostrarEnPresupuesto is read as a number and counts as set only when it is
// exactly 1, the value the writes store.
CategoriaInstalacion leerCategoria(const clsRecordset& rs) {
  CategoriaInstalacion c;
  c.Orden = rs.Entero(QStringLiteral("Orden"));
  c.Etiqueta = rs.Texto(QStringLiteral("Etiqueta"));
  c.Requerido = rs.Logico(QStringLiteral("Requerido"));
  c.ModalidadCantidad = rs.Entero(QStringLiteral("ModalidadCantidad"));
  c.MostrarEnPresupuesto = rs.Entero(QStringLiteral("MostrarEnPresupuesto")) == 1;
  c.Activo = rs.Logico(QStringLiteral("Activo"));
  return c;
}

// Ends the transaction a failed step doomed; its error stays in the
// database object.
RechazoInstalacion deshacer(clsDB& db) {
  // The level is tested first because this also runs after a failed commit, when a transaction may
  // or may not still be open.
  if (db.NivelTransaccion() > 0) db.vRollBackTrans();
  return RechazoInstalacion::FalloBD;
}

}  // namespace

// Builds the text only; the caller runs it. Activo is not part of the filter, so inactive services
// are listed as long as they are not hidden.
QString AlmacenInstalaciones::SQLCodigos(const clsSQLSyntaxEngine& s) {
  return QStringLiteral("SELECT idItem FROM Items WHERE TipoItem = ") + QString::number(kTipoServicio) +
         QStringLiteral(" AND Oculto = ") + s.sFalse() + QStringLiteral(" ORDER BY idItem");
}

// Leido means that the row was found, not that the service is usable: the caller must also look at
// rechazo. With Leido and a rejection, s is still filled, so the item can be shown next to the
// reason.
LecturaFicha AlmacenInstalaciones::LeerServicio(const QString& idItem, ServicioInstalacion& s,
                                                RechazoInstalacion& rechazo) {
  s = ServicioInstalacion{};
  rechazo = RechazoInstalacion::Ninguno;
  if (idItem.trimmed().isEmpty()) return LecturaFicha::NoExiste;
  const clsSQLSyntaxEngine& x = db_.Sintaxis();
  // The item with its principal unit and the number of its units at once.
  clsRecordset rs;
  // The inner join on the principal unit is what turns an item without one into NoExiste. The
  // subquery counts all the item's units, principal or not, so a second query is not needed.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT I.idItem, I.RequiereSeriales, I.TipoItem, I.Descripcion, (SELECT "
                                       "COUNT(*) FROM ItemsUnidades N WHERE N.idItem = I.idItem) AS Unidades FROM "
                                       "Items I INNER JOIN ItemsUnidades U ON U.idItem = I.idItem AND U.EsPrincipal = ") +
                            x.sTrue() + QStringLiteral(" WHERE I.idItem = ?"),
                        {codigo(x, idItem)}, {.avisarError = false}))
    return LecturaFicha::Error;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  // The first reason that applies wins. An article of type 0 with serials and two units gives
  // ServicioRequiereSeriales, and the other two reasons are not reported.
  if (rs.Logico(QStringLiteral("RequiereSeriales")))
    rechazo = RechazoInstalacion::ServicioRequiereSeriales;
  else if (rs.Entero(QStringLiteral("TipoItem")) != kTipoServicio)
    rechazo = RechazoInstalacion::NoEsServicio;
  else if (rs.Entero(QStringLiteral("Unidades")) > 1)
    rechazo = RechazoInstalacion::VariasUnidades;
  s.idItem = rs.Texto(QStringLiteral("idItem"));
  s.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  return LecturaFicha::Leido;
}

// False means that the query failed. A service without a template gives true and an empty list.
bool AlmacenInstalaciones::Categorias(const QString& idItem, std::vector<CategoriaInstalacion>& categorias) {
  categorias.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Orden, Etiqueta, Requerido, ModalidadCantidad, MostrarEnPresupuesto, "
                                       "Activo FROM InstalacionDefinicionesDetalle WHERE idItemInstalacion = ? AND "
                                       "idUnidadInstalacion = ? ORDER BY Orden"),
                        {codigo(db_.Sintaxis(), idItem), kUnidad}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) categorias.push_back(leerCategoria(rs));
  return true;
}

LecturaFicha AlmacenInstalaciones::Categoria(const QString& idItem, qint32 orden, CategoriaInstalacion& c) {
  // Reset first, so after NoExiste or Error the caller holds a default category and not the one
  // from an earlier read.
  c = CategoriaInstalacion{};
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Orden, Etiqueta, Requerido, ModalidadCantidad, MostrarEnPresupuesto, "
                                       "Activo FROM InstalacionDefinicionesDetalle") +
                            kClaveCategoria,
                        {codigo(db_.Sintaxis(), idItem), kUnidad, orden}))
    return LecturaFicha::Error;
  if (rs.Eof()) return LecturaFicha::NoExiste;
  c = leerCategoria(rs);
  return LecturaFicha::Leido;
}

// The join to Items supplies the description. A category that does not exist gives true and no
// candidates, the same as an empty one.
bool AlmacenInstalaciones::Candidatos(const QString& idItem, qint32 orden, std::vector<CandidatoInstalacion>& r) {
  r.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT D.idItem, D.idUnidad, I.Descripcion FROM "
                                       "InstalacionDefinicionesDetalleItems D INNER JOIN Items I ON I.idItem = "
                                       "D.idItem WHERE D.idItemInstalacion = ? AND D.idUnidadInstalacion = ? AND "
                                       "D.Orden = ? ORDER BY D.idItem"),
                        {codigo(db_.Sintaxis(), idItem), kUnidad, orden}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    r.push_back({rs.Texto(QStringLiteral("idItem")), rs.Texto(QStringLiteral("idUnidad")),
                 rs.Texto(QStringLiteral("Descripcion"))});
  return true;
}

// Takes the number right after the anchor if it is free, otherwise goes past the last one;
// existing categories are not renumbered. Anchor 2 with later numbers 5 to 7 gives 3, because 3 <
// 5. Anchor 2 with later numbers 3 to 7 gives 8, because 3 is taken. Anchor 0 with nothing after
// it gives 1.
std::optional<qint32> AlmacenInstalaciones::SiguienteOrden(qint32 ancla, std::optional<qint32> menor,
                                                           std::optional<qint32> mayor) {
  constexpr qint32 tope = std::numeric_limits<qint32>::max();
  // The anchor is compared with the limit before 1 is added, since overflowing a signed integer is
  // undefined behaviour.
  if (!menor || !mayor || (ancla < tope && ancla + 1 < *menor)) {
    if (ancla >= tope) return std::nullopt;
    return ancla + 1;
  }
  // When the last number is already the largest qint32 there is no place after it, even if gaps
  // remain lower down.
  if (*mayor >= tope) return std::nullopt;
  return *mayor + 1;
}

std::optional<qint32> AlmacenInstalaciones::SiguienteOrden(const QString& idItem, qint32 ancla) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT MIN(Orden) AS Menor, MAX(Orden) AS Mayor FROM "
                                       "InstalacionDefinicionesDetalle WHERE idItemInstalacion = ? AND "
                                       "idUnidadInstalacion = ? AND Orden > ?"),
                        {codigo(db_.Sintaxis(), idItem), kUnidad, ancla}))
    return std::nullopt;
  std::optional<qint32> menor, mayor;
  // MIN and MAX without GROUP BY return one row even when nothing matches, with nulls in it. The
  // null test is therefore what tells "no later category" apart; Menor and Mayor are null
  // together, so one test covers both.
  if (!rs.Eof() && !rs.EsNulo(QStringLiteral("Menor"))) {
    menor = rs.Entero(QStringLiteral("Menor"));
    mayor = rs.Entero(QStringLiteral("Mayor"));
  }
  return SiguienteOrden(ancla, menor, mayor);
}

// Writes c under the Orden it already carries; choosing the number is the caller's task.
// AgregarCategoria and ReemplazarCategoria share it.
RechazoInstalacion AlmacenInstalaciones::insertarCategoria(const QString& idItem, const CategoriaInstalacion& c) {
  // Inside a transaction the error is not shown here, because the rollback has to come first.
  // Outside one there is nothing to roll back and it is shown at once.
  const bool enTransaccion = db_.NivelTransaccion() > 0;
  if (!db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO InstalacionDefinicionesDetalle (idItemInstalacion, idUnidadInstalacion, Orden, "
                         "Etiqueta, Requerido, ModalidadCantidad, MostrarEnPresupuesto, Activo) VALUES (?, ?, ?, ?, "
                         "?, ?, ?, ?)"),
          nullptr,
          {codigo(db_.Sintaxis(), idItem), kUnidad, c.Orden, db_.Sintaxis().ValorStrg(c.Etiqueta.trimmed(), true),
           c.Requerido ? 1 : 0, c.ModalidadCantidad, c.MostrarEnPresupuesto ? 1 : 0, c.Activo ? 1 : 0},
          {.avisarError = !enTransaccion}))
    return RechazoInstalacion::FalloBD;
  return RechazoInstalacion::Ninguno;
}

// Numbering and insertion are two separate statements, and no transaction is opened here.
RechazoInstalacion AlmacenInstalaciones::AgregarCategoria(const QString& idItem, CategoriaInstalacion& c,
                                                          qint32 ancla) {
  if (c.Etiqueta.trimmed().isEmpty()) return RechazoInstalacion::EtiquetaVacia;
  const std::optional<qint32> n = SiguienteOrden(idItem, ancla);
  if (!n) return RechazoInstalacion::SinNumeroLibre;
  // Works on a copy, so c keeps its old number and label unless the row was really written.
  CategoriaInstalacion nueva = c;
  nueva.Orden = *n;
  nueva.Etiqueta = c.Etiqueta.trimmed();
  const RechazoInstalacion r = insertarCategoria(idItem, nueva);
  if (r == RechazoInstalacion::Ninguno) c = nueva;
  return r;
}

// Orden selects the row and cannot be changed here. Activo is left out of the SET list, so a value
// changed in c.Activo is not stored by this method; ReemplazarCategoria does store it. The number
// of rows changed is not asked for.
RechazoInstalacion AlmacenInstalaciones::ModificarCategoria(const QString& idItem, const CategoriaInstalacion& c) {
  if (c.Etiqueta.trimmed().isEmpty()) return RechazoInstalacion::EtiquetaVacia;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE InstalacionDefinicionesDetalle SET Etiqueta = ?, Requerido = ?, "
                                           "ModalidadCantidad = ?, MostrarEnPresupuesto = ?") +
                                kClaveCategoria,
                            nullptr,
                            {s.ValorStrg(c.Etiqueta.trimmed(), true), c.Requerido ? 1 : 0, c.ModalidadCantidad,
                             c.MostrarEnPresupuesto ? 1 : 0, codigo(s, idItem), kUnidad, c.Orden}))
    return RechazoInstalacion::FalloBD;
  return RechazoInstalacion::Ninguno;
}

// The other categories keep their numbers, so a gap may remain, which SiguienteOrden can fill when
// the anchor is the category just before it.
RechazoInstalacion AlmacenInstalaciones::QuitarCategoria(const QString& idItem, qint32 orden) {
  // The candidates go with it through the table's cascade.
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM InstalacionDefinicionesDetalle") + kClaveCategoria, nullptr,
                            {codigo(db_.Sintaxis(), idItem), kUnidad, orden}))
    return RechazoInstalacion::FalloBD;
  return RechazoInstalacion::Ninguno;
}

// Runs in two phases: checks that only read, then a transaction that deletes the category and
// writes it again with its candidates. A number without a row is not an error, since the delete
// then removes nothing and the category is created. An empty candidate list leaves the category
// without candidates.
RechazoInstalacion AlmacenInstalaciones::ReemplazarCategoria(const QString& idItem, const CategoriaInstalacion& c,
                                                             const std::vector<CandidatoInstalacion>& candidatos) {
  if (c.Etiqueta.trimmed().isEmpty()) return RechazoInstalacion::EtiquetaVacia;
  // Every candidate is checked, and its unit found, before anything is
  // written.
  std::vector<CandidatoInstalacion> filas = candidatos;
  for (CandidatoInstalacion& f : filas) {
    QString unidad;
    // One unacceptable candidate rejects the whole replacement, with the reason for the first one
    // found.
    const RechazoInstalacion r = ComprobarCandidato(f.idItem, unidad);
    if (r != RechazoInstalacion::Ninguno) return r;
    f.idItem = f.idItem.trimmed();
    // A unit given by the caller is kept as it is; the principal unit only fills a blank one.
    if (f.idUnidad.trimmed().isEmpty()) f.idUnidad = unidad;
  }
  // Compares each candidate with the ones before it, ignoring case. The codes were trimmed above,
  // so "A1" and " a1 " count as the same article and the list is rejected here, before the
  // transaction begins.
  for (size_t i = 0; i < filas.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (filas[i].idItem.compare(filas[j].idItem, Qt::CaseInsensitive) == 0)
        return RechazoInstalacion::CandidatoRepetido;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariant item = codigo(s, idItem);
  if (!db_.vBeginTrans()) return RechazoInstalacion::FalloBD;
  // The delete comes first to free the key for the new row, and the old candidates go with the old
  // category through the cascade. From here on errors are not shown by the statement itself, and
  // each failure leaves through deshacer.
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM InstalacionDefinicionesDetalle") + kClaveCategoria, nullptr,
                            {item, kUnidad, c.Orden}, {.avisarError = false}))
    return deshacer(db_);
  CategoriaInstalacion nueva = c;
  nueva.Etiqueta = c.Etiqueta.trimmed();
  // The category goes in before the candidate rows that refer to its key.
  if (insertarCategoria(idItem, nueva) != RechazoInstalacion::Ninguno) return deshacer(db_);
  for (const CandidatoInstalacion& f : filas)
    if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO InstalacionDefinicionesDetalleItems (idItemInstalacion, "
                                             "idUnidadInstalacion, Orden, idItem, idUnidad) VALUES (?, ?, ?, ?, ?)"),
                              nullptr, {item, kUnidad, c.Orden, codigo(s, f.idItem), codigo(s, f.idUnidad)},
                              {.avisarError = false}))
      return deshacer(db_);
  // A failed commit is treated like a failed step, so the caller gets Ninguno only after a commit
  // that succeeded.
  if (!db_.vCommitTrans(false)) return deshacer(db_);
  return RechazoInstalacion::Ninguno;
}

// The fallback unit is returned both when the item has no principal unit and when the query
// failed; only *ok tells the two apart. The pointer is written unconditionally, so it must not be
// null.
QString AlmacenInstalaciones::unidadPrincipal(const QString& idItem, bool* ok) {
  clsRecordset rs;
  *ok = db_.AbrirRsParam(
      rs, QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? AND EsPrincipal = ") + db_.Sintaxis().sTrue(),
      {codigo(db_.Sintaxis(), idItem)});
  if (*ok && !rs.Eof()) return rs.Texto(QStringLiteral("idUnidad"));
  return kUnidad;
}

// The unit has a meaning only together with Ninguno. It is empty after a rejection, but after a
// failure in the unit query it holds the fallback.
RechazoInstalacion AlmacenInstalaciones::ComprobarCandidato(const QString& idCandidato, QString& unidad) {
  unidad.clear();
  if (idCandidato.trimmed().isEmpty()) return RechazoInstalacion::CandidatoNoExiste;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT TipoItem, Activo, Oculto, RequiereSeriales FROM Items WHERE idItem = ?"),
                        {codigo(db_.Sintaxis(), idCandidato)}))
    return RechazoInstalacion::FalloBD;
  if (rs.Eof()) return RechazoInstalacion::CandidatoNoExiste;
  // Four conditions share one rejection: wrong type, inactive, hidden, or with serials. The caller
  // cannot tell from the result which one applied.
  if (rs.Entero(QStringLiteral("TipoItem")) != kTipoArticulo || !rs.Logico(QStringLiteral("Activo")) ||
      rs.Logico(QStringLiteral("Oculto")) || rs.Logico(QStringLiteral("RequiereSeriales")))
    return RechazoInstalacion::CandidatoNoValido;
  bool ok = false;
  unidad = unidadPrincipal(idCandidato, &ok);
  return ok ? RechazoInstalacion::Ninguno : RechazoInstalacion::FalloBD;
}

// The checks go from the category to the article and then to the repetition, so a missing category
// is reported before anything about the article.
RechazoInstalacion AlmacenInstalaciones::AgregarCandidato(const QString& idItem, qint32 orden,
                                                          const QString& idCandidato, QString* unidad) {
  CategoriaInstalacion c;
  switch (Categoria(idItem, orden, c)) {
    case LecturaFicha::Error: return RechazoInstalacion::FalloBD;
    case LecturaFicha::NoExiste: return RechazoInstalacion::CategoriaNoExiste;
    case LecturaFicha::Leido: break;
  }
  QString u;
  const RechazoInstalacion r = ComprobarCandidato(idCandidato, u);
  if (r != RechazoInstalacion::Ninguno) return r;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool hay = false;
  clsRecordset rs;
  // The same article may belong to other categories of the service; the search covers this Orden
  // only.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idItem FROM InstalacionDefinicionesDetalleItems") + kClaveCategoria +
                            QStringLiteral(" AND idItem = ?"),
                        {codigo(s, idItem), kUnidad, orden, codigo(s, idCandidato)}))
    return RechazoInstalacion::FalloBD;
  hay = !rs.Eof();
  if (hay) return RechazoInstalacion::CandidatoRepetido;
  if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO InstalacionDefinicionesDetalleItems (idItemInstalacion, "
                                           "idUnidadInstalacion, Orden, idItem, idUnidad) VALUES (?, ?, ?, ?, ?)"),
                            nullptr, {codigo(s, idItem), kUnidad, orden, codigo(s, idCandidato), u}))
    return RechazoInstalacion::FalloBD;
  // Set only after the insert succeeded, so the caller's text is untouched by a rejection.
  if (unidad) *unidad = u;
  return RechazoInstalacion::Ninguno;
}

// Removes the article from this one category; its rows under other numbers stay. The category
// remains even when its last candidate goes, but LeerPlantillaActiva then leaves it out.
RechazoInstalacion AlmacenInstalaciones::QuitarCandidato(const QString& idItem, qint32 orden,
                                                         const QString& idCandidato) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM InstalacionDefinicionesDetalleItems") + kClaveCategoria +
                                QStringLiteral(" AND idItem = ?"),
                            nullptr, {codigo(s, idItem), kUnidad, orden, codigo(s, idCandidato)}))
    return RechazoInstalacion::FalloBD;
  return RechazoInstalacion::Ninguno;
}

// One query brings the whole template, one row per candidate with the category's columns repeated.
// The inner join leaves out categories without candidates.
bool AlmacenInstalaciones::LeerPlantillaActiva(const QString& idItem, std::vector<CategoriaConCandidatos>& plantilla) {
  plantilla.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT C.Orden, C.Etiqueta, C.Requerido, C.ModalidadCantidad, "
                                       "C.MostrarEnPresupuesto, C.Activo, D.idItem, D.idUnidad, I.Descripcion FROM "
                                       "InstalacionDefinicionesDetalle C INNER JOIN "
                                       "InstalacionDefinicionesDetalleItems D ON D.idItemInstalacion = "
                                       "C.idItemInstalacion AND D.idUnidadInstalacion = C.idUnidadInstalacion AND "
                                       "D.Orden = C.Orden INNER JOIN Items I ON I.idItem = D.idItem WHERE "
                                       "C.idItemInstalacion = ? AND C.idUnidadInstalacion = ? AND C.Activo = ") +
                            s.sTrue() + QStringLiteral(" ORDER BY C.Orden, D.idItem"),
                        {codigo(s, idItem), kUnidad}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const qint32 orden = rs.Entero(QStringLiteral("Orden"));
    // A new category starts when Orden differs from the last one stored, which works only because
    // the rows come sorted by C.Orden. Rows (1, A), (1, B), (3, C) give category 1 with A and B,
    // and category 3 with C.
    if (plantilla.empty() || plantilla.back().Categoria.Orden != orden) plantilla.push_back({leerCategoria(rs), {}});
    plantilla.back().Candidatos.push_back({rs.Texto(QStringLiteral("idItem")), rs.Texto(QStringLiteral("idUnidad")),
                                           rs.Texto(QStringLiteral("Descripcion"))});
  }
  return true;
}

// Asks only whether a row exists, with the same test of active categories and candidates as
// LeerPlantillaActiva but without building the lists. False also covers an empty code and a failed
// query, whose error is not shown.
bool AlmacenInstalaciones::TienePlantilla(const QString& idItem) {
  if (idItem.trimmed().isEmpty()) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT C.Orden FROM InstalacionDefinicionesDetalle C WHERE "
                                       "C.idItemInstalacion = ? AND C.idUnidadInstalacion = ? AND C.Activo = ") +
                            s.sTrue() +
                            QStringLiteral(" AND EXISTS (SELECT 1 FROM InstalacionDefinicionesDetalleItems D WHERE "
                                           "D.idItemInstalacion = C.idItemInstalacion AND D.idUnidadInstalacion = "
                                           "C.idUnidadInstalacion AND D.Orden = C.Orden)"),
                        {codigo(s, idItem), kUnidad}, {.avisarError = false}))
    return false;
  return !rs.Eof();
}
