#include "reportestemp/clsReporteTemporalMini.h"

#include <QMap>
#include <QStringList>
#include <QUuid>

#include "clsDB.h"

namespace {
// Bounds one IN list; well under every engine's statement limits.
constexpr int kIdsPorSentencia = 200;
// A fresh GUID already being in the table means the generator is broken;
// give up instead of looping.
constexpr int kIntentosNuevoID = 8;
}  // namespace

clsReporteTemporalMini::clsReporteTemporalMini(clsDB& db) : db_(db) {}

clsReporteTemporalMini::~clsReporteTemporalMini() { LiberarInstancias(); }

QString clsReporteTemporalMini::NuevoGUID() {
  return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

bool clsReporteTemporalMini::EsNombreSimple(const QString& nombre) {
  if (nombre.isEmpty() || nombre.front().isDigit()) return false;
  for (const QChar c : nombre)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_') return false;
  return true;
}

QString clsReporteTemporalMini::rtemp_Otros(const QString& Tabla) {
  if (!EsNombreSimple(Tabla)) return {};
  const QString id = NuevoGUID();
  registros_.append({id, Tabla});
  return id;
}

void clsReporteTemporalMini::Registrar(const QString& IdInstancia, const QString& Tabla) {
  if (EsNombreSimple(Tabla) && !IdInstancia.isEmpty()) registros_.append({IdInstancia, Tabla});
}

QString clsReporteTemporalMini::NuevoID(const QString& Tabla) {
  if (!EsNombreSimple(Tabla)) return {};
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  for (int i = 0; i < kIntentosNuevoID; ++i) {
    const QString id = NuevoGUID();
    bool exito = false;
    const bool hay = db_.HayRegistrosSQL(
        QStringLiteral("SELECT idInstancia FROM ") + Tabla + QStringLiteral(" WHERE idInstancia=") + s.Strg(id), &exito);
    if (!exito) return {};
    if (!hay) return id;
  }
  return {};
}

bool clsReporteTemporalMini::LiberarInstancias() {
  // Grouped by table so each table is cleaned by one statement per batch of
  // ids, in the order the tables were first used.
  QStringList orden;
  QMap<QString, QStringList> porTabla;
  for (const auto& [id, tabla] : registros_) {
    if (!porTabla.contains(tabla)) orden << tabla;
    porTabla[tabla] << id;
  }
  registros_.clear();

  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool todo = true;
  for (const QString& tabla : orden) {
    const QStringList& ids = porTabla[tabla];
    for (qsizetype i = 0; i < ids.size(); i += kIdsPorSentencia) {
      const QString sql = QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE idInstancia IN") +
                          s.ListaString(ids.mid(i, kIdsPorSentencia));
      if (!db_.EjecutarSQL(sql)) todo = false;
    }
  }
  return todo;
}
