// VelmoraUpdater: brings the installed program up to the version its
// database publishes, or installs a package the program handed over
// ("--instalar <package> --firma <signature file>"). No window; the exit
// status tells how the run ended (CodigosSalidaActualizador), the log
// "Velmora_UpdaterLog.txt" what it did.
#include <QCoreApplication>

#include <memory>

#include "ProgramaActualizador.h"
#include "clsDB.h"
#include "clsZelDBCnxManager.h"
#include "mensajes/ServicioMensajes.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Velmora Systems"));
  QCoreApplication::setApplicationName(QStringLiteral("VelmoraUpdater"));
  // Nobody is there to answer: every question gets its safe answer, and the
  // connection list's default connection is taken without a picker.
  ServicioMensajes::establecerDesatendido(true);
  clsDB::EstablecerModoDesatendidoConexion(true);

  clsZelDBCnxManager fuente;
  std::unique_ptr<clsDB> db;
  ProgramaActualizador::Entorno entorno;
  entorno.ayudante = QStringLiteral(VELMORA_AYUDANTE_INSTALACION);
#ifdef VELMORA_PKEXEC
  entorno.pkexec = QStringLiteral(VELMORA_PKEXEC);
#endif
  entorno.abrirBaseDatos = [&](clsZelVuzazir&) -> clsDB* {
    db = std::make_unique<clsDB>();
    db->EstablecerFuenteConexion(&fuente);
    if (!db->AbrirDB(true)) db.reset();
    return db.get();
  };
  entorno.cerrarBaseDatos = [&] { db.reset(); };
  ProgramaActualizador programa(std::move(entorno));
  return programa.Ejecutar(QCoreApplication::arguments().mid(1));
}
