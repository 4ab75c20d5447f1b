#include "mantenimiento/ServiciosMantenimiento.h"

#include <QCoreApplication>

#include "datos/IRelojServidor.h"
#include "datos/clsDB.h"
#include "datos/clsRecordset.h"
#include "mantenimiento/IExportadorListas.h"
#include "mantenimiento/IServicioReportes.h"
#include "mantenimiento/IVerificadorPermisos.h"
#include "mensajes/ServicioMensajes.h"

namespace {

class PermisosSinSeguridad : public IVerificadorPermisos {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool MostrarMensaje,
                        QString* UsuarioSupervisor) override {
    if (UsuarioSupervisor) UsuarioSupervisor->clear();
    if (MostrarMensaje)
      ServicioMensajes::MsgBox(QStringLiteral("No se puede verificar el permiso de esta acción: la seguridad del "
                                              "sistema no está disponible. La acción no se realizará."),
                               vb::Exclamation, ServiciosMantenimiento::TituloMensajes());
    return false;
  }
};

class ExportacionNoDisponible : public IExportadorListas {
 public:
  void ExportarListView(const QAbstractItemModel&, const QString&, const QString&) override {
    ServicioMensajes::MsgBox(QStringLiteral("La exportación a hoja de cálculo no está disponible en esta "
                                            "instalación."),
                             vb::Information, ServiciosMantenimiento::TituloMensajes());
  }
};

class ReportesNoDisponibles : public IServicioReportes {
 public:
  bool Reporte(const ParametrosReporte& p) override {
    ServicioMensajes::MsgBox(QStringLiteral("El reporte \"%1\" no está disponible en esta instalación.").arg(p.Titulo),
                             vb::Information, ServiciosMantenimiento::TituloMensajes());
    return false;
  }
};

class RelojDeLaBase : public IRelojServidor {
 public:
  QDateTime FechaHoraServidor(clsDB& db, bool) override {
    clsRecordset rs;
    const QString sql = QStringLiteral("SELECT ") + db.Sintaxis().AhoraServidor() + QStringLiteral(" AS FechaHora");
    if (db.AbrirRs(rs, sql, 0, 1, -1, false) && !rs.Eof()) {
      const QDateTime t = rs.FechaHora(QStringLiteral("FechaHora"));
      if (t.isValid()) return t;
    }
    return QDateTime::currentDateTime();
  }
};

PermisosSinSeguridad permisosPorDefecto;
ExportacionNoDisponible exportadorPorDefecto;
ReportesNoDisponibles reportesPorDefecto;
RelojDeLaBase relojPorDefecto;

IVerificadorPermisos* permisos = nullptr;
IExportadorListas* exportador = nullptr;
IServicioReportes* reportes = nullptr;
IRelojServidor* reloj = nullptr;

}  // namespace

void ServiciosMantenimiento::EstablecerVerificadorPermisos(IVerificadorPermisos* v) { permisos = v; }
IVerificadorPermisos& ServiciosMantenimiento::VerificadorPermisos() {
  return permisos ? *permisos : permisosPorDefecto;
}

void ServiciosMantenimiento::EstablecerExportadorListas(IExportadorListas* e) { exportador = e; }
IExportadorListas& ServiciosMantenimiento::ExportadorListas() {
  return exportador ? *exportador : exportadorPorDefecto;
}

void ServiciosMantenimiento::EstablecerServicioReportes(IServicioReportes* r) { reportes = r; }
IServicioReportes& ServiciosMantenimiento::ServicioReportes() { return reportes ? *reportes : reportesPorDefecto; }

void ServiciosMantenimiento::EstablecerRelojServidor(IRelojServidor* r) { reloj = r; }
IRelojServidor& ServiciosMantenimiento::RelojServidor() { return reloj ? *reloj : relojPorDefecto; }

QDateTime ServiciosMantenimiento::FechaHoraServidor(clsDB& db) { return RelojServidor().FechaHoraServidor(db, false); }

QString ServiciosMantenimiento::TituloMensajes() {
  const QString nombre = QCoreApplication::applicationName();
  return nombre.isEmpty() ? QStringLiteral("Velmora") : nombre;
}
