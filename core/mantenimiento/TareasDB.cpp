/*
 * Detects, presents, confirms and runs a one-off conversion, and stores its log as a text file.
 * TareaPendiente yields the task code on which PresentacionTarea and EjecutarTarea switch; both
 * return false for a code they do not know. ConvertirSeriales copies item codes from inventory
 * movements to their serial rows, reporting each step through IProgresoTarea and going to the
 * rollback at the first failure.
 */
#include "mantenimiento/TareasDB.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSaveFile>

#include <memory>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "entorno/EntornoVelmora.h"
#include "mantenimiento/IProgresoTarea.h"
#include "texto/Win1252.h"

bool TareasDB::PresentacionTarea(qint32 Tipo, const QString& NombreProducto, Presentacion& p) {
  switch (Tipo) {
    case kConversionSeriales:
      p.Titulo = QStringLiteral("Conversión Tablas Seriales");
      p.Descripcion =
          QStringLiteral("Ajustes internos de la estructura de seriales para soportar la nueva versión de ") +
          NombreProducto;
      p.Requisitos = QStringLiteral("Ninguno");
      return true;
    default:
      // Clears texts left from an earlier call, so an unknown code cannot be shown with another
      // task's title.
      p = Presentacion{};
      return false;
  }
}

qint32 TareasDB::TareaPendiente(clsDB& db) {
  qint32 tipo = 0;
  qint32 valor = 0;
  QString texto;
  // valor starts at 0, so the result of Get_Variable must be tested too; otherwise a call that
  // left valor untouched would look like a pending task.
  if (db.Get_Variable(QString::fromLatin1(kVariableConversionSeriales), tipo, texto, valor) && valor == 0)
    return kConversionSeriales;
  return 0;
}

qint32 TareasDB::SortearNumeroConfirmacion() {
  // bounded(33336) yields 0 to 33335, so the sum runs from 56789 to 90124.
  return 56789 + static_cast<qint32>(QRandomGenerator::global()->bounded(33336));
}

bool TareasDB::NumeroConfirmado(const QString& Tecleado, qint32 Numero) {
  // Comparing text instead of parsing it rejects forms such as "056789" or "+56789", which a
  // conversion to a number would accept.
  return Tecleado == QString::number(Numero);
}

bool TareasDB::EjecutarTarea(qint32 Tipo, clsDB& db, IProgresoTarea& progreso) {
  switch (Tipo) {
    case kConversionSeriales:
      return ConvertirSeriales(db, progreso);
    default:
      return false;
  }
}

namespace {
// Inside the transaction the database object shows no error box (no prompt
// may wait while the transaction holds its locks): the reason goes to the log.
void registrarError(clsDB& db, IProgresoTarea& progreso) {
  // LogOK goes first so that the failure mark lands on the line of the step; the reason then
  // starts a new line.
  progreso.LogOK(false);
  const QString motivo = db.UltimoError().text().trimmed();
  if (!motivo.isEmpty()) progreso.AgregarLog(motivo, true);
}
}  // namespace

bool TareasDB::ConvertirSeriales(clsDB& db, IProgresoTarea& progreso) {
  progreso.AgregarLog(QStringLiteral("Iniciar transacción..."), true);
  if (db.NivelTransaccion() > 0 || !db.vBeginTrans()) {
    progreso.LogOK(false);
    return false;
  }
  progreso.LogOK(true);

  // The steps sit in a lambda so that each early return leads to the single rollback below.
  const auto convertir = [&]() -> bool {
    progreso.AgregarLog(QStringLiteral("Registrando Tarea"), true);
    if (!db.Set_Variable(QString::fromLatin1(kVariableConversionSeriales), 1, QString(), 1)) {
      registrarError(db, progreso);
      return false;
    }
    progreso.LogOK(true);

    progreso.AgregarLog(QStringLiteral("Convirtiendo Seriales Tabla Principal"), true);
    const auto& s = db.Sintaxis();
    clsRecordset rs;
    qint32 filas = 0;
    const QString consulta = QStringLiteral("SELECT idMovimientoInventario, idItem FROM ") +
                             QStringLiteral("MovimientoInventario_A") + QStringLiteral(" WHERE RequiereSeriales = ") +
                             s.sTrue() + QStringLiteral(" OR RequiereSerialesCompuesto = ") + s.sTrue();
    if (!db.AbrirRs(rs, consulta, {.avisarError = false, .numeroRegistros = &filas})) {
      registrarError(db, progreso);
      return false;
    }
    if (filas < 0) filas = rs.RecordCount();
    // The bar starts at 1, so its end is one past the row count: three rows give 1 to 4, and three
    // steps of 1 finish on 4.
    progreso.PrenderProgreso(1, filas + 1, false);
    // The item code is bound, never written into the statement.
    std::unique_ptr<clsSentenciaPreparada> actualizar =
        db.Preparar(QStringLiteral("UPDATE ") + QStringLiteral("MovimientoInventario_Seriales_A") +
                        QStringLiteral(" SET idItemCompuesto = ? WHERE idMovimientoInventario = ?"),
                    false);
    if (!actualizar || !actualizar->Preparada()) {
      registrarError(db, progreso);
      return false;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString item = rs.Texto(QStringLiteral("idItem"));
      // A blank code is bound as a null string, so idItemCompuesto becomes NULL instead of holding
      // blanks. Other codes are bound untrimmed.
      const QVariant valorItem = item.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(item);
      // The values follow the order of the question marks: first the item, then the movement.
      if (!actualizar->Ejecutar({valorItem, rs.Largo(QStringLiteral("idMovimientoInventario"))})) {
        registrarError(db, progreso);
        return false;
      }
      progreso.EstadoProgreso(1, true);
    }
    rs.Close();
    progreso.PrenderProgreso(0, 0, true);
    progreso.LogOK(true);

    progreso.AgregarLog(QStringLiteral("Finalizando Transacción Favor Esperar"), true);
    if (!db.vCommitTrans(false)) {
      registrarError(db, progreso);
      return false;
    }
    progreso.LogOK(true);
    return true;
  };

  if (convertir()) return true;

  progreso.AgregarLog(QStringLiteral("Abortando Transacción Favor Esperar"), true);
  // The level is checked again because the failure may come from the commit itself, when a
  // transaction need not be open any more.
  if (db.NivelTransaccion() > 0) db.vRollBackTrans();
  progreso.LogOK(true);
  return false;
}

QString TareasDB::GuardarLog(const QString& CarpetaDatos, const QString& Titulo, const QString& Texto,
                             const QDateTime& Momento) {
  // The data folder comes with its closing separator.
  const QString carpeta = QDir::cleanPath(CarpetaDatos + QStringLiteral("/Logs"));
  if (!EntornoVelmora::asegurarCarpeta(carpeta)) return {};
  // A title "a.b/c" becomes "ab_c", followed by an underscore and the fourteen digits of the
  // moment.
  QString nombre = Titulo;
  nombre.remove(QLatin1Char('.'));
  // A title is ours, but a path separator in it must never leave the folder.
  nombre.replace(QLatin1Char('/'), QLatin1Char('_'));
  const QString ruta = carpeta + u'/' + nombre + u'_' + Momento.toString(QStringLiteral("yyyyMMddHHmmss")) +
                       QStringLiteral(".txt");
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(Win1252::aBytes(Texto));
  // QSaveFile puts the file under its final name only in commit(), which also fails after an
  // earlier write error, so a partial log does not appear under ruta.
  return f.commit() ? ruta : QString();
}
