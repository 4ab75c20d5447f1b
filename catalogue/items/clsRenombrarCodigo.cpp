/*
 * Changes the code of an item and, if given, its description, brand and department, in one
 * transaction. RenombrarCodigoItem checks authority and the state of both codes first, then
 * updates the item's row, then lets trasladar move the tables that hold the code on their own. The
 * outcome is left in two members: codigoError_ for the kind of result and detalle_ for the text of
 * a failure. CodigoErrorString turns the former into words.
 */
#include "items/clsRenombrarCodigo.h"

#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "items/TablasCodigoItem.h"
#include "texto/TablaCadenas.h"
#include "ServicioVecino.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"

namespace {
QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
}  // namespace

QString clsRenombrarCodigo::CodigoErrorString() {
  clsRecordset rs;
  // The table of descriptions is optional: if it is missing, the query fails or no row matches,
  // the general text below is used. The query is asked not to report its own error, as there is
  // already a fallback.
  if (db_.ExisteTabla(QStringLiteral("ecRenombrarCodigosError")) &&
      db_.AbrirRs(rs,
                  QStringLiteral("SELECT Descripcion FROM ecRenombrarCodigosError WHERE idCodigoError = ") +
                      QString::number(codigoError_),
                  {.avisarError = false}) &&
      !rs.Eof())
    return rs.Texto(QStringLiteral("Descripcion"));
  return QStringLiteral("Error General");
}

// The web service is judged by its exchange authorisation, other origins by the permission of the
// current user; a refusal leaves its reason in detalle_.
bool clsRenombrarCodigo::autorizado() {
  if (origen_ == Origen::ServicioWeb) {
    if (Servicio<ServiciosNube>()->IntercambioAutorizado()) return true;
    detalle_ = ServicioVecino::textoNoDisponible(QStringLiteral("El intercambio con el servicio web"));
    return false;
  }
  if (Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoRenombrar, UsuarioActual::nombre(), QString(), false,
                                                    false))
    return true;
  detalle_ = QStringLiteral("No dispone de permiso para renombrar códigos de Item.");
  return false;
}

// Runs one statement and keeps the database's error text in detalle_, so callers only have to stop
// on false.
bool clsRenombrarCodigo::correr(const QString& sql, qint32* afectados) {
  if (db_.EjecutarSQL(sql, afectados)) return true;
  detalle_ = db_.UltimoError().text();
  return false;
}

bool clsRenombrarCodigo::RenombrarCodigoItem() {
  // Starts as not done, so early exits that set no code of their own, such as an empty code, a
  // refusal or a failed query, report just that.
  codigoError_ = kNoRealizado;
  detalle_.clear();
  if (nuevo_.isEmpty() || viejo_.isEmpty()) return false;
  if (!autorizado()) return false;

  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString nuevo = s.Strg(nuevo_, false);
  const QString viejo = s.Strg(viejo_, false);
  bool ok = true;
  // ok separates "no such row" from "the query failed"; without it a failed query would read as a
  // free code.
  const bool nuevoExiste =
      db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + nuevo, &ok) && ok;
  if (!ok) return false;
  const bool viejoExiste =
      db_.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + viejo, &ok) && ok;
  if (!ok) return false;
  bool componente = false;
  if (db_.ExisteTabla(QStringLiteral("ItemCompuestoDetalle"))) {
    componente =
        db_.HayRegistrosSQL(QStringLiteral("SELECT idRenglon FROM ItemCompuestoDetalle WHERE idRenglon = ") + viejo,
                            &ok);
    if (!ok) return false;
  }
  // With equal codes only the description, brand or department change: the new code is then
  // allowed to exist, and neither idItem nor the other tables are touched.
  const bool mismo = nuevo_ == viejo_;
  // Tested first, so a code used as a component reports kEsComponente even if it is missing from
  // Items or the new code is taken.
  if (componente) {
    codigoError_ = kEsComponente;
    return false;
  }
  if (!viejoExiste) {
    codigoError_ = kNoExiste;
    return false;
  }
  if (nuevoExiste && !mismo) {
    codigoError_ = kNuevoExiste;
    return false;
  }

  if (!db_.vBeginTrans()) return false;
  // Each change must reach the item's own row: a row that another
  // workstation deleted or renamed meanwhile ends the rename.
  auto unaFila = [this](const QString& sql) {
    // An UPDATE that matches no row is no error to the database, so the count is what reveals that
    // the item is gone.
    qint32 n = 0;
    if (!correr(sql, &n)) return false;
    if (n == 1) return true;
    detalle_ = QStringLiteral("El Item ") + viejo_ + QStringLiteral(" ya no existe en la base de datos.");
    return false;
  };
  const QString dondeViejo = QStringLiteral(" WHERE idItem = ") + viejo;
  bool sigue = true;
  if (sigue && !descripcion_.isEmpty())
    sigue = unaFila(QStringLiteral("UPDATE Items SET Descripcion = ") + s.Strg(descripcion_, false) + dondeViejo);
  if (sigue && !marca_.isEmpty())
    sigue = unaFila(QStringLiteral("UPDATE Items SET idMarca = ") + s.Strg(marca_, false) + dondeViejo);
  if (sigue && !departamento_.isEmpty())
    sigue = unaFila(QStringLiteral("UPDATE Items SET idDepartamento = ") + s.Strg(departamento_, false) + dondeViejo);
  // The last change to the item's row, because dondeViejo searches by the old code and finds
  // nothing once this has run.
  if (sigue && !mismo) sigue = unaFila(QStringLiteral("UPDATE Items SET idItem = ") + nuevo + dondeViejo);
  // The stock rows, already on the new code, go to the web service again.
  if (sigue && TablasCodigoItem::Contiene(TablasCodigoItem::Columnas(db_, QStringLiteral("Cantidades")),
                                          QStringLiteral("EnviadoVWeb")))
    sigue = correr(QStringLiteral("UPDATE Cantidades SET EnviadoVWeb = ") + s.sFalse() +
                   QStringLiteral(" WHERE idItem = ") + nuevo);
  // Runs after Items has the new code, still inside the transaction, so a failure in any table
  // also undoes the change of the item.
  if (sigue && !mismo) sigue = trasladar();
  if (sigue)
    Servicio<ServiciosSeguridad>()->RegistrarEvento(
        kTipoEvento, QStringLiteral("RENCO"),
        cadena(36988) + QLatin1Char(' ') + viejo_ + cadena(36989) + nuevo_, 0, QString(), 0, &db_);
  if (!sigue) {
    // Everything since vBeginTrans is undone; codigoError_ is still kNoRealizado and detalle_ says
    // which step failed.
    db_.vRollBackTrans();
    return false;
  }
  if (!db_.vCommitTrans(true)) {
    // A failed commit may leave the transaction open; the level tells whether there is still one
    // to roll back.
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    detalle_ = db_.UltimoError().text();
    return false;
  }
  codigoError_ = kRenombrado;
  return true;
}

// Every row of each table moves to the new code; a table whose own keys
// refuse a row (a row of the new code left behind by an item that no longer
// exists) stops the rename, so no row is ever left on a code that is gone.
bool clsRenombrarCodigo::trasladar() {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString nuevo = s.Strg(nuevo_, false);
  const QString viejo = s.Strg(viejo_, false);
  for (const TablaCodigoItem& t : TablasCodigoItem::TrasladosRenombre()) {
    if (!db_.ExisteTabla(t.tabla)) continue;
    // The same filter limits both the delete and the update, so in Imagenes rows of other modules
    // or origins that happen to carry the same code stay as they are.
    const QString filtro = TablasCodigoItem::CondicionFiltro(t, s);
    // Clears the new code before the old rows arrive. Renaming A to B in the snapshot lines first
    // deletes those on B, then turns those on A into B, so the two sets never meet.
    if (t.borrarNuevoAntes &&
        !correr(QStringLiteral("DELETE FROM ") + t.tabla + QStringLiteral(" WHERE ") + t.columna +
                QStringLiteral(" = ") + nuevo + filtro))
      return false;
    // No row count is asked for here: an item without rows in one of these tables is normal,
    // unlike in the item's own row.
    if (!correr(QStringLiteral("UPDATE ") + t.tabla + QStringLiteral(" SET ") + t.columna + QStringLiteral(" = ") +
                nuevo + QStringLiteral(" WHERE ") + t.columna + QStringLiteral(" = ") + viejo + filtro)) {
      // Puts the table's name before the database's text, since the same kind of error could come
      // from any table of the list.
      detalle_ = t.tabla + QStringLiteral(": ") + detalle_;
      return false;
    }
  }
  return true;
}
