/*
 * Provides the clock and the message title for the maintenance code. RelojServidor asks the
 * registry on every call, so a clock installed later replaces the database clock from the next
 * call on.
 */
#include "mantenimiento/ServiciosMantenimiento.h"

#include <QCoreApplication>

#include "IRelojServidor.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"

namespace {

class RelojDeLaBase : public IRelojServidor {
 public:
  // Query errors are kept silent. A failed query, an empty result and an invalid date all end at
  // the local clock, so this clock returns a valid time but does not tell the caller which source
  // it came from.
  QDateTime FechaHoraServidor(clsDB& db, bool) override {
    clsRecordset rs;
    const QString sql = QStringLiteral("SELECT ") + db.Sintaxis().AhoraServidor() + QStringLiteral(" AS FechaHora");
    if (db.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false}) && !rs.Eof()) {
      const QDateTime t = rs.FechaHora(QStringLiteral("FechaHora"));
      if (t.isValid()) return t;
    }
    return QDateTime::currentDateTime();
  }
};

}  // namespace

std::shared_ptr<IRelojServidor> ServiciosMantenimiento::RelojServidor() {
  if (std::shared_ptr<IRelojServidor> r = RegistroServicios::instalado<IRelojServidor>()) return r;
  // The clock's interface lives below the registry and names no fallback of
  // its own: the one reading the database is kept here.
  static const std::shared_ptr<IRelojServidor> deLaBase = std::make_shared<RelojDeLaBase>();
  return deLaBase;
}

QDateTime ServiciosMantenimiento::FechaHoraServidor(clsDB& db) { return RelojServidor()->FechaHoraServidor(db, false); }

QString ServiciosMantenimiento::TituloMensajes() {
  const QString nombre = QCoreApplication::applicationName();
  return nombre.isEmpty() ? QStringLiteral("Velmora") : nombre;
}
