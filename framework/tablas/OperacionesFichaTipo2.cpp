/*
 * Loads, saves and deletes one record of a code table, taking the table and key names from the
 * configuration and the table's own steps from tabla_. Saving and deleting have the same shape:
 * the table's checks, one transaction that is committed or rolled back as a whole, then the
 * messages. The reason of a failure travels in error_, which both clear on entry and avisarFallo
 * adds to its message.
 */
#include "tablas/OperacionesFichaTipo2.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "tablas/ITablaFichaTipo2.h"

OperacionesFichaTipo2::OperacionesFichaTipo2(clsDB& db, ConfiguracionFichaTipo2 config, ITablaFichaTipo2& tabla,
                                             QString titulo)
    : db_(db), config_(std::move(config)), tabla_(tabla), titulo_(std::move(titulo)) {}

bool OperacionesFichaTipo2::AbrirRegistro(clsRecordset& rs, const QString& codigo, bool nuevo, bool avisar,
                                          bool* errorAlAbrir, const QString& ambito) const {
  if (errorAlAbrir) *errorAlAbrir = false;
  const clsSQLSyntaxEngine& sql = db_.Sintaxis();
  QString texto = nuevo ? sql.LimitarRegistrosSQL(1, QStringLiteral("SELECT * FROM ") + config_.Tabla)
                        : QStringLiteral("SELECT * FROM ") + config_.Tabla + QStringLiteral(" WHERE ") +
                              config_.CampoClave + QStringLiteral("=") + sql.Strg(codigo);
  // With a second key column one code can match several rows. A given ambito narrows them to its
  // own record; without it the ORDER BY decides which row comes first, instead of leaving that to
  // the database.
  if (!nuevo && !config_.CampoAmbito.isEmpty()) {
    if (!ambito.isEmpty())
      texto += QStringLiteral(" AND ") + config_.CampoAmbito + QStringLiteral("=") + sql.Strg(ambito);
    texto += QStringLiteral(" ORDER BY ") + config_.CampoAmbito;
  }
  const bool abierto = db_.AbrirRs(rs, texto, {.avisarError = false});
  // An empty table is no failure for a new record, which needs only the columns; an existing code
  // must bring a row.
  if (abierto && (nuevo || !rs.Eof())) return true;
  // True here means the query itself failed; false means it ran and the code has no record.
  if (errorAlAbrir) *errorAlAbrir = !abierto;
  if (avisar)
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kErrorMostrarRegistro), vb::Exclamation, titulo_);
  return false;
}

void OperacionesFichaTipo2::avisarFallo(int cadena) const {
  // The transaction is closed; the database has shown its own error.
  if (!avisar_) return;
  QString mensaje = TextosFichas::texto(cadena);
  if (!error_.isEmpty()) mensaje += QLatin1Char('\n') + error_;
  ServicioMensajes::MsgBox(mensaje, vb::Exclamation, titulo_);
}

OperacionesFichaTipo2::Resultado OperacionesFichaTipo2::Guardar(const QString& codigo, bool nuevo,
                                                                bool avisarGuardado) {
  // Cleared before the checks, so that a refused save does not leave the reason of an earlier
  // failure in Error().
  error_.clear();
  if (!tabla_.Validar(nuevo)) return Resultado::Rehusado;
  const QString texto = tabla_.TextoGuardar(codigo, nuevo);
  if (texto.isEmpty()) return Resultado::Rehusado;

  const int explicacion = nuevo ? kErrorAgregar : kErrorActualizar;
  // When the transaction cannot begin, neither the commit nor the rollback is called and the save
  // ends as Fallido.
  bool ok = db_.vBeginTrans();
  if (ok) {
    qint32 afectados = 0;
    ok = db_.EjecutarSQL(texto, &afectados, {.avisarError = avisar_, .codigoExplicacionError = explicacion});
    // An update that found no row stored nothing: the record is gone, or
    // this card may not change it.
    if (ok && !nuevo && afectados < 1) ok = false;
    // Comes after the row is stored, so side rows can refer to it; a false here takes the row back
    // as well.
    if (ok) ok = tabla_.DespuesDeGuardar(codigo, nuevo, error_);
    if (ok) {
      ok = db_.vCommitTrans(avisar_);
    } else {
      db_.vRollBackTrans();
    }
  }
  if (!ok) {
    avisarFallo(explicacion);
    return Resultado::Fallido;
  }

  // Steps that need the stored record and may ask the user (the price
  // lists of a new point), now that no transaction is open.
  tabla_.DespuesDeConfirmar(codigo, nuevo);
  // Only the argument decides this message: AvisarResultado(false) does not silence it.
  if (avisarGuardado)
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kCambiosGuardados), vb::Information, titulo_);
  return Resultado::Hecho;
}

bool OperacionesFichaTipo2::ConfirmarEliminar(const QString& codigo, const QString& predeterminado) const {
  // The code is trimmed and case is ignored, so " gen " is refused when the default record is
  // "GEN".
  if (codigo.trimmed().compare(predeterminado, Qt::CaseInsensitive) == 0) {
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoEliminarPredeterminado) + QLatin1Char('\r') +
                                 TextosFichas::texto(TextosFichas::kCambiarDatosPredeterminado),
                             vb::Exclamation, titulo_);
    return false;
  }
  // The second button, No, is the default, so pressing Enter keeps the record.
  return ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kSeguroEliminar),
                                  vb::YesNo | vb::Exclamation | vb::DefaultButton2, titulo_) == vb::Yes;
}

OperacionesFichaTipo2::Resultado OperacionesFichaTipo2::Eliminar(const QString& codigo) {
  error_.clear();
  propia_ = false;
  if (!tabla_.PrepararEliminar(codigo)) return Resultado::Rehusado;

  bool manejado = false;
  bool eliminado = false;
  bool ok = db_.vBeginTrans();
  if (ok) {
    // Leaves three cases: not handled, so the DELETE below runs; handled and gone, which ends as
    // Hecho; handled but not gone, which is still committed and ends as Detenido.
    ok = tabla_.Eliminar(codigo, manejado, eliminado, error_);
    if (ok && !manejado) {
      ok = db_.EjecutarSQL(QStringLiteral("DELETE FROM ") + config_.Tabla + QStringLiteral(" WHERE ") +
                               config_.CampoClave + QStringLiteral("=") + db_.Sintaxis().Strg(codigo),
                           nullptr, {.avisarError = avisar_, .codigoExplicacionError = kErrorEliminar});
      // The affected rows are not asked for, so a DELETE that matches no row also counts as done:
      // the record is gone either way.
      eliminado = ok;
    }
    // A delete the user stopped half-way keeps what he agreed to (a point's
    // copies emptied while the point stays).
    if (ok) {
      ok = db_.vCommitTrans(avisar_);
    } else {
      db_.vRollBackTrans();
    }
  }
  // Set before the result is looked at, so that after a failure the caller can still tell whose
  // delete it was.
  propia_ = manejado;
  if (!ok) {
    avisarFallo(kErrorEliminar);
    return Resultado::Fallido;
  }
  if (!eliminado) return Resultado::Detenido;
  if (avisar_)
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kElementoEliminado), vb::Information, titulo_);
  return Resultado::Hecho;
}
