#include "clsSentenciaPreparada.h"

#include <QElapsedTimer>
#include <QSqlError>

#include "MarcasSQL.h"
#include "clsDB.h"
#include "clsRecordset.h"

clsSentenciaPreparada::clsSentenciaPreparada(clsDB& db, const QString& sql, bool AvisarError)
    : db_(db), sql_(sql), avisarError_(AvisarError) {
  preparar();
}

clsSentenciaPreparada::~clsSentenciaPreparada() = default;

clsSentenciaPreparada::clsSentenciaPreparada(clsDB& db, const QString& sql, AlPrimerUso, bool AvisarError)
    : db_(db), sql_(sql), avisarError_(AvisarError), guardada_(true) {}

bool clsSentenciaPreparada::preparar(bool avisar) {
  q_ = QSqlQuery(db_.db_);
  // Sets are read whole at once: the driver need not keep the rows too.
  q_.setForwardOnly(true);
  nombreConexion_ = db_.db_.connectionName();
  // Preparing reaches the server too.
  db_.enEspera([this] { preparada_ = q_.prepare(sql_); });
  marcas_ = MarcasSQL::Contar(sql_, db_.sintaxis_);
  if (!preparada_) {
    db_.anotarError(q_.lastError(), sql_);
    if (avisar && avisarError_) db_.mostrarError(q_.lastError(), QStringLiteral("Error"));
  }
  return preparada_;
}

bool clsSentenciaPreparada::enlazar(const QVariantList& valores) {
  if ((!preparada_ && !preparar(false)) || !MarcasSQL::Coinciden(q_, marcas_, valores.size())) return false;
  db_.asignarValores(q_, valores);
  return true;
}

bool clsSentenciaPreparada::lanzar(const QVariantList& valores) {
  if (!enlazar(valores)) return false;
  ++db_.sentenciasEnviadas_;
  return q_.exec();
}

bool clsSentenciaPreparada::Ejecutar(const QVariantList& valores, qint32* RegistrosAfectados) {
  if (RegistrosAfectados) *RegistrosAfectados = 0;
  if (db_.refusarEnTransaccionFallida(avisarError_)) return false;
  for (int repeticion = 0;; ++repeticion) {
    QElapsedTimer reloj;
    if (guardada_ && db_.traza_) reloj.start();
    // A failed preparation (a lost link among them) is handled as a failed
    // run: shown, or the link made again and the statement run once more.
    bool ok = false;
    qint32 filas = 0;
    QVariant id;
    db_.enEspera([&] {
      ok = lanzar(valores);
      if (!ok) return;
      filas = q_.numRowsAffected();
      id = q_.lastInsertId();
    });
    if (ok) {
      if (RegistrosAfectados) *RegistrosAfectados = filas;
      if (id.isValid() && !id.isNull()) db_.ultimoId_ = id.toLongLong();
      // The object's kept statements stand for its own text statements,
      // which the trace shows.
      if (guardada_ && db_.traza_)
        db_.registrarTraza(QStringLiteral("EjecutarSQLParam:  O:-1 RA:%1 T:%2 -- ").arg(filas).arg(reloj.elapsed()) +
                           sql_);
      return true;
    }
    if (guardada_ && db_.traza_) db_.registrarTraza(QStringLiteral("ERROR EjecutarSQLParam:  O:-1 RA:0 ") + sql_);
    const clsDB::Resultado r = db_.trasError(q_.lastError(), avisarError_, sql_);
    if (r != clsDB::Resultado::Repetir || repeticion + 1 >= clsDB::kLimiteRepeticionesSentencia) return false;
    // The statement belonged to the connection that was lost.
    preparada_ = false;
  }
}

bool clsSentenciaPreparada::Abrir(clsRecordset& rs, const QVariantList& valores) {
  rs.Close();
  if (db_.refusarEnTransaccionFallida(avisarError_)) return false;
  for (int repeticion = 0;; ++repeticion) {
    QElapsedTimer reloj;
    if (db_.traza_) reloj.start();
    ++db_.comandosEnCurso_;
    db_.actualizarPanel();
    // A failed preparation (a lost link among them) is handled as a failed
    // run: shown, or the link made again and the statement run once more.
    bool ok = false;
    db_.enEspera([&] { ok = lanzar(valores); });
    if (ok) rs.cargar(q_, &db_, true, molde_.get());
    // A link lost while the rows came shows as an error after the last one.
    if (ok && q_.lastError().type() != QSqlError::NoError) {
      ok = false;
      rs.Close();
    }
    const QSqlError error = ok ? QSqlError() : q_.lastError();
    q_.finish();
    --db_.comandosEnCurso_;
    db_.actualizarPanel();
    if (ok) {
      if (!tablaLeida_) {
        rs.inferirTabla(sql_);
        tabla_ = rs.tabla_;
        tablaLeida_ = true;
      }
      rs.tabla_ = tabla_;
      if (!molde_) molde_ = std::make_unique<clsRecordset>();
      molde_->nombres_ = rs.nombres_;
      molde_->indices_ = rs.indices_;
      molde_->info_ = rs.info_;
      if (db_.traza_)
        db_.registrarTraza(QStringLiteral("AbrirRs: C:3 B:3 O:-1 T:%1 -- ").arg(reloj.elapsed()) + sql_);
      return true;
    }
    const clsDB::Resultado r = db_.trasError(error, avisarError_, sql_);
    if (r != clsDB::Resultado::Repetir || repeticion + 1 >= clsDB::kLimiteRepeticionesSentencia) return false;
    preparada_ = false;
  }
}

bool clsSentenciaPreparada::Recorrer(const QVariantList& valores,
                                     const std::function<void(const QSqlQuery&)>& fila) {
  if (db_.refusarEnTransaccionFallida(avisarError_)) return false;
  for (int repeticion = 0;; ++repeticion) {
    QElapsedTimer reloj;
    if (db_.traza_) reloj.start();
    ++db_.comandosEnCurso_;
    db_.actualizarPanel();
    bool ok = false;
    db_.enEspera([&] { ok = lanzar(valores); });
    bool entregadas = false;
    if (ok) {
      while (q_.next()) {
        entregadas = true;
        fila(q_);
      }
      // A link lost while the rows came shows as an error after the last one.
      ok = q_.lastError().type() == QSqlError::NoError;
    }
    const QSqlError error = ok ? QSqlError() : q_.lastError();
    q_.finish();
    --db_.comandosEnCurso_;
    db_.actualizarPanel();
    if (ok) {
      if (db_.traza_)
        db_.registrarTraza(QStringLiteral("AbrirRs: C:0 B:1 O:-1 T:%1 -- ").arg(reloj.elapsed()) + sql_);
      return true;
    }
    const clsDB::Resultado r = db_.trasError(error, avisarError_, sql_);
    if (entregadas || r != clsDB::Resultado::Repetir || repeticion + 1 >= clsDB::kLimiteRepeticionesSentencia)
      return false;
    preparada_ = false;
  }
}

void clsSentenciaPreparada::soltar() {
  q_ = QSqlQuery();
  preparada_ = false;
  molde_.reset();
}
