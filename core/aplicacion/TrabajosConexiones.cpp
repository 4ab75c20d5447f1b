#include "aplicacion/TrabajosConexiones.h"

#include <QCoreApplication>

#include <cstdio>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/EstadoAplicacion.h"
#include "arranque/EjecutorModosLote.h"
#include "clsZelDBCnxManager.h"
#include "clsZelVuzazir.h"

namespace {
// A connection manager that knows the program's names, as each job needs.
void prepararGestor(clsZelDBCnxManager& m) {
  const clsZelVuzazir zel;
  m.DatosCompania(zel.NombreCompania(), zel.NombreProducto(), false);
}

ResultadoModoLote resultado(bool ok, const QString& fallo) { return ok ? ResultadoModoLote{} : ResultadoModoLote{1, fallo}; }
}  // namespace

void TrabajosConexiones::Registrar(EjecutorModosLote& ejecutor, const VersionPrograma& version) {
  ejecutor.registrar(QStringLiteral(".velcmd"), [](const LineaComandos& linea) {
    clsZelDBCnxManager m;
    prepararGestor(m);
    return resultado(m.RespaldoAutomatico(linea.archivo()),
                     QStringLiteral("No se pudo ejecutar el archivo de comandos \"%1\".").arg(linea.archivo()));
  });
  ejecutor.registrar(QStringLiteral("/actualizardb"), [version](const LineaComandos& linea) {
    // A path that does not exist runs the update with the pending script of
    // this run, if any.
    const QString archivo = linea.archivo().isEmpty() ? EstadoAplicacion::archivoActualizacionDB() : linea.archivo();
    clsZelDBCnxManager m;
    prepararGestor(m);
    // A computer without a database (a first installation) has nothing to
    // bring up to date: it says so and ends, without opening or creating
    // anything nor asking anybody.
    if (!clsZelDBCnxManager::HayBaseDeDatos())
      return ResultadoModoLote{Aplicacion::kSalidaSinBaseDeDatos,
                               QStringLiteral("Este equipo todavía no tiene una base de datos de %1: no hay nada que "
                                              "actualizar. La primera vez que se abra %1 se podrá crear o conectar.")
                                   .arg(clsZelVuzazir().NombreProducto())};
    const bool bien = m.ActualizarDB(archivo, version.Major, version.Minor, version.Revision, false);
    // Whoever ran it reads what was checked, also when nothing had to change.
    if (bien && !m.InformeActualizacion().isEmpty()) {
      const QByteArray texto = (m.InformeActualizacion().join(u'\n') + u'\n').toLocal8Bit();
      std::fwrite(texto.constData(), 1, size_t(texto.size()), stdout);
      std::fflush(stdout);
    }
    return resultado(bien, QStringLiteral("No se pudo actualizar la base de datos con \"%1\".").arg(archivo));
  });
  const auto mantenimiento = [](bool interactivo) {
    return [interactivo](const LineaComandos&) {
      clsZelDBCnxManager m;
      prepararGestor(m);
      bool i = interactivo;
      QString exe = QCoreApplication::applicationFilePath();
      return resultado(m.MantenimientoDB(i, exe), QStringLiteral("No se pudo realizar el mantenimiento de la base de datos."));
    };
  };
  ejecutor.registrar(QStringLiteral("/mantenimientodb"), mantenimiento(true));
  ejecutor.registrar(QStringLiteral("/mantenimientodb2"), mantenimiento(false));
}
