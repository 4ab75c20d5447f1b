#include "clsSentenciaPreparada.h"

#include <QSqlError>

#include "clsDB.h"

clsSentenciaPreparada::clsSentenciaPreparada(clsDB& db, const QString& sql, bool AvisarError)
    : db_(db), sql_(sql), avisarError_(AvisarError) {
  preparar();
}

bool clsSentenciaPreparada::preparar() {
  q_ = QSqlQuery(db_.db_);
  nombreConexion_ = db_.db_.connectionName();
  preparada_ = q_.prepare(sql_);
  if (!preparada_) {
    db_.ultimoError_ = q_.lastError();
    if (avisarError_) db_.mostrarError(q_.lastError(), QStringLiteral("Error"));
  }
  return preparada_;
}

bool clsSentenciaPreparada::Ejecutar(const QVariantList& valores, qint32* RegistrosAfectados) {
  if (RegistrosAfectados) *RegistrosAfectados = 0;
  if (db_.refusarEnTransaccionFallida(avisarError_)) return false;
  for (int repeticion = 0;; ++repeticion) {
    if (!preparada_ && !preparar()) return false;
    for (int i = 0; i < valores.size(); ++i) q_.bindValue(i, db_.valorParaMotor(valores[i]));
    if (q_.exec()) {
      if (RegistrosAfectados) *RegistrosAfectados = q_.numRowsAffected();
      const QVariant id = q_.lastInsertId();
      if (id.isValid() && !id.isNull()) db_.ultimoId_ = id.toLongLong();
      return true;
    }
    const clsDB::Resultado r = db_.trasError(q_.lastError(), avisarError_);
    if (r != clsDB::Resultado::Repetir || repeticion + 1 >= clsDB::kLimiteRepeticionesSentencia) return false;
    // The statement belonged to the connection that was lost.
    preparada_ = false;
  }
}
