#include "mantenimiento/ServiciosMantenimiento.h"

#include <QCoreApplication>

#include "IRelojServidor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "mantenimiento/IExportadorListas.h"
#include "mensajes/ServicioMensajes.h"

namespace {

class ExportacionNoDisponible : public IExportadorListas {
 public:
  void ExportarListView(const QAbstractItemModel&, const QString&, const QString&) override {
    ServicioMensajes::MsgBox(QStringLiteral("La exportación a hoja de cálculo no está disponible en esta "
                                            "instalación."),
                             vb::Information, ServiciosMantenimiento::TituloMensajes());
  }
};

class RelojDeLaBase : public IRelojServidor {
 public:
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

ExportacionNoDisponible exportadorPorDefecto;
RelojDeLaBase relojPorDefecto;

IExportadorListas* exportador = nullptr;
IRelojServidor* reloj = nullptr;

}  // namespace

void ServiciosMantenimiento::EstablecerExportadorListas(IExportadorListas* e) { exportador = e; }
IExportadorListas& ServiciosMantenimiento::ExportadorListas() {
  return exportador ? *exportador : exportadorPorDefecto;
}


void ServiciosMantenimiento::EstablecerRelojServidor(IRelojServidor* r) { reloj = r; }
IRelojServidor& ServiciosMantenimiento::RelojServidor() { return reloj ? *reloj : relojPorDefecto; }

QDateTime ServiciosMantenimiento::FechaHoraServidor(clsDB& db) { return RelojServidor().FechaHoraServidor(db, false); }

QString ServiciosMantenimiento::TituloMensajes() {
  const QString nombre = QCoreApplication::applicationName();
  return nombre.isEmpty() ? QStringLiteral("Velmora") : nombre;
}
