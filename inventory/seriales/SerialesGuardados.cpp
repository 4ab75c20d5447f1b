#include "seriales/SerialesGuardados.h"

#include <QSet>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"

namespace {

QString clave(const QString& serial) { return serial.toUpper(); }

}  // namespace

SerialesGuardados::SerialesGuardados(clsDB& db, const QString& idEstacion) : db_(db), idEstacion_(idEstacion) {}

bool SerialesGuardados::fallo(const QString& que) {
  motivo_ = que + QStringLiteral(": ") + db_.UltimoError().text();
  return false;
}

bool SerialesGuardados::Guardar(const QString& serial, const QString& deposito, bool conChequeo) {
  motivo_.clear();
  if (serial.isEmpty()) return true;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Never a second row: the key would refuse it, and inside an import's
  // transaction a refused statement would cost the whole import. With the
  // check a serial this workstation keeps in any warehouse is not kept
  // again.
  QString sql = QStringLiteral(
      "INSERT INTO SerialesGuardados (idEstacion, idDeposito, Serial) SELECT ?, ?, ? FROM (SELECT 1 AS Uno) T "
      "WHERE NOT EXISTS (SELECT 1 FROM SerialesGuardados G WHERE G.idEstacion = ? AND G.Serial = ?");
  QVariantList v{s.ValorStrg(idEstacion_, false), s.ValorStrg(deposito, false), s.ValorStrg(serial, false),
                 s.ValorStrg(idEstacion_, false), s.ValorStrg(serial, false)};
  if (!conChequeo) {
    sql += QStringLiteral(" AND G.idDeposito = ?");
    v << s.ValorStrg(deposito, false);
  }
  sql += QStringLiteral(")");
  qint32 n = 0;
  if (!db_.SentenciaReutilizableSilenciosa(sql).Ejecutar(v, &n)) return fallo(QStringLiteral("No se pudo guardar el serial"));
  ultimosAgregados_ = n;
  return true;
}

bool SerialesGuardados::GuardarVarios(const QStringList& seriales, const QString& deposito, qint32* agregados) {
  motivo_.clear();
  qint32 total = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    total = 0;
    for (const QString& serial : seriales) {
      if (!Guardar(serial, deposito, true)) return false;
      total += ultimosAgregados_;
    }
    return true;
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    if (motivo_.isEmpty()) fallo(QStringLiteral("No se pudieron guardar los seriales"));
    return false;
  }
  if (agregados) *agregados = total;
  return true;
}

bool SerialesGuardados::HayGuardados(const QString& deposito) {
  motivo_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        s.LimitarRegistrosSQL(1, QStringLiteral("SELECT Serial FROM SerialesGuardados WHERE "
                                                                "idEstacion = ? AND idDeposito = ?")),
                        {s.ValorStrg(idEstacion_, false), s.ValorStrg(deposito, false)}, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudieron leer los seriales guardados"));
  return !rs.Eof();
}

bool SerialesGuardados::leerCopia(const QString& deposito, QStringList& seriales) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT DISTINCT Serial FROM SerialesGuardados2 WHERE idEstacion = ? AND "
                                       "idDeposito = ?"),
                        {s.ValorStrg(idEstacion_, false), s.ValorStrg(deposito, false)}, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudieron leer los seriales a recuperar"));
  for (; !rs.Eof(); rs.MoveNext()) seriales << rs.Texto(QStringLiteral("Serial"));
  return true;
}

bool SerialesGuardados::PrepararRestauracion(const QString& deposito, QStringList& seriales) {
  seriales.clear();
  if (!HayGuardados(deposito)) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariantList clave{s.ValorStrg(idEstacion_, false), s.ValorStrg(deposito, false)};
  // The kept rows stay where they are until the restore is confirmed: a
  // program that dies while entering them again loses none of them. The
  // working copy is replaced whole or not at all.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    return db_.EjecutarSQLParam(
               QStringLiteral("DELETE FROM SerialesGuardados2 WHERE idEstacion = ? AND idDeposito = ?"), nullptr,
               clave, {.avisarError = false}) &&
           db_.EjecutarSQLParam(QStringLiteral("INSERT INTO SerialesGuardados2 (idEstacion, idDeposito, Serial) SELECT "
                                               "idEstacion, idDeposito, Serial FROM SerialesGuardados WHERE "
                                               "idEstacion = ? AND idDeposito = ?"),
                                nullptr, clave, {.avisarError = false});
  });
  if (fin != clsDB::FinTransaccion::Confirmada) return fallo(QStringLiteral("No se pudieron preparar los seriales guardados"));
  return leerCopia(deposito, seriales);
}

bool SerialesGuardados::ConfirmarRestaurados(const QString& deposito, const QStringList& restaurados) {
  motivo_.clear();
  QSet<QString> entraron;
  for (const QString& r : restaurados) entraron.insert(clave(r));
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The serials the window refused leave the kept ones (they stay in the
  // working copy until the next restore); those it took are kept as they
  // were, all in one go.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    QStringList leidos;
    if (!leerCopia(deposito, leidos)) return false;
    clsSentenciaPreparada& borrar = db_.SentenciaReutilizableSilenciosa(
        QStringLiteral("DELETE FROM SerialesGuardados WHERE idEstacion = ? AND idDeposito = ? AND Serial = ?"));
    for (const QString& serial : leidos)
      if (!entraron.contains(clave(serial)) &&
          !borrar.Ejecutar({s.ValorStrg(idEstacion_, false), s.ValorStrg(deposito, false), s.ValorStrg(serial, false)}))
        return false;
    return true;
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    if (motivo_.isEmpty()) fallo(QStringLiteral("No se pudo confirmar la recuperación de los seriales"));
    return false;
  }
  return true;
}

bool SerialesGuardados::Restaurar(const QString& deposito, const std::function<void(qint32)>& empezar,
                                  const std::function<bool(const QString&)>& agregar, Restauracion& r) {
  r = {};
  QStringList leidos;
  if (!PrepararRestauracion(deposito, leidos)) return false;
  r.leidos = static_cast<qint32>(leidos.size());
  if (empezar) empezar(r.leidos);
  QStringList entraron;
  for (const QString& serial : leidos) {
    if (agregar && agregar(serial)) {
      entraron << serial;
      ++r.restaurados;
    } else {
      r.noRecuperados << serial;
    }
  }
  return ConfirmarRestaurados(deposito, entraron);
}

bool SerialesGuardados::Descartar(const QString& deposito) {
  motivo_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM SerialesGuardados WHERE idEstacion = ? AND idDeposito = ?"),
                            nullptr, {s.ValorStrg(idEstacion_, false), s.ValorStrg(deposito, false)},
                            {.avisarError = false}))
    return fallo(QStringLiteral("No se pudieron descartar los seriales guardados"));
  return true;
}

QString SerialesGuardados::MensajeCargando() {
  return QStringLiteral(
      "A continuación se cargarán los seriales previamente ingresados. Esto puede tomar mucho tiempo, se ruega esperar");
}

QString SerialesGuardados::MensajeFinal(qint32 restaurados, qint32 leidos, const QString& rutaArchivo) {
  QString t = QStringLiteral("Operación finalizada. Seriales recuperados: ") + QString::number(restaurados) +
              QStringLiteral(" de ") + QString::number(leidos);
  if (!rutaArchivo.isEmpty())
    t += QStringLiteral("\nLos seriales guardados que no se pudieron ingresar en el chequeo están en el siguiente "
                        "archivo: \n") +
         rutaArchivo;
  return t;
}

QString SerialesGuardados::PreguntaGuardar() { return QStringLiteral("¿Desea guardar seriales registrados?"); }
QString SerialesGuardados::OpcionGuardar() { return QStringLiteral("Guardarlo&s para continuar luego"); }
QString SerialesGuardados::OpcionNoGuardar() { return QStringLiteral("&No guardar, ya terminé la operación"); }
QString SerialesGuardados::TituloGuardados() { return QStringLiteral("Seriales Guardados"); }
QString SerialesGuardados::MensajeRecuperar(const QString& nombreEquipo) {
  return QStringLiteral("Para recuperar los seriales guardados debe reiniciar la operación desde este mismo equipo: ") +
         nombreEquipo;
}
QString SerialesGuardados::NombreArchivoNoRecuperados() { return QStringLiteral("SerialesNoRecuperados.txt"); }
QString SerialesGuardados::ImportacionNoDisponible() {
  return QStringLiteral("La importación de seriales desde un archivo de transporte no está disponible en esta "
                        "instalación.");
}
