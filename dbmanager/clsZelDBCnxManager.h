#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>
#include <QStringList>

#include "IFuenteConexion.h"

class IPresentacionAcciones;

// The connection manager as the programs of the system use it: the main
// program hands it its company and product names and takes the connection
// to work on from it at every opening of its database.
//
// The upgrade with program publication (ActualizarDB), the scheduled
// maintenance (MantenimientoDB) and the backup command files
// (RespaldoAutomatico) run unattended: they log, never show a window when
// the program runs in a batch mode, and answer how the work ended. The
// connection wizard, the diagnostics and the backup windows come from the
// windows library, which installs them when it loads.
class ZEL_DBCNXMANAGER_EXPORT clsZelDBCnxManager : public IFuenteConexion {
 public:
  clsZelDBCnxManager();
  ~clsZelDBCnxManager() override;
  clsZelDBCnxManager(const clsZelDBCnxManager&) = delete;
  clsZelDBCnxManager& operator=(const clsZelDBCnxManager&) = delete;

  // Shows the connection wizard (needs the company and product names); True
  // when it saved a connection, which the list then holds.
  bool FormMostrarAsistente();

  // Stores the names (NombreDB only when not empty) and loads the
  // connection list.
  void DatosCompania(const QString& NombreCompania, const QString& NombreProducto, bool Reservado = false,
                     const QString& NombreDB = QString()) override;

  // Loads the list again; always False.
  bool vCargarConfiguracionConexion(bool AvisarError = false, const QString& NombreCompania = QString(),
                                    const QString& NombreProducto = QString());

  // The connection to use. On a first start it is the embedded database of
  // the connection template, created from the script files without asking;
  // a creation that fails is reported and gives False.
  bool ConexionActual(QString& Nombre, QString& Cadena, QString& Catalogo, bool& OptimizarConexionRemota,
                      bool IniciaComoVelmoraWeb, int ObligarPuntero, int& PunteroResultanteConexion) override;
  bool ConexionActual(QString& Nombre, QString& Cadena, QString& Catalogo, bool& OptimizarConexionRemota,
                      bool IniciaComoVelmoraWeb);

  void VentanaDiagnosticoConexion(QString& vCadenaConexion);
  void ProgramarIconoConexion();
  // The order of a backup command file, carried out by the backup manager;
  // False for an invalid file and for an operation that failed.
  bool RespaldoAutomatico(QString Archivo);
  // Every database up to the shipped scripts; NombreExe, when it is a
  // signed installer, published into each upgraded one (ForzarPublicacion:
  // also into one whose upgrade failed). True when the last database that
  // could be opened was upgraded.
  bool ActualizarDB(const QString& NombreExe = QString(), int Major = 0, int Minor = 0, int Revision = 0,
                    bool ForzarPublicacion = false);
  // What the last ActualizarDB found of each database it checked, one line
  // each: brought up to date, already at the scripts' version, or why not.
  const QStringList& InformeActualizacion() const { return informe_; }
  // The connections file names a database that exists (the embedded one of
  // a first start, still to be made, is none).
  static bool HayBaseDeDatos();
  // One maintenance run per machine over the list; the last database's result.
  bool MantenimientoDB(bool& Interactivo, QString& RutaExe);

  // A fresh embedded database from the script files. It is built in a file
  // beside the target and moved into place only when complete, so a failed
  // creation leaves nothing behind. False with the reason in *error.
  // presentacion (optional) shows the run's progress.
  static bool CrearBaseEmbebida(const QString& archivo, const QString& carpetaScripts, QString* error = nullptr,
                                IPresentacionAcciones* presentacion = nullptr);

 private:
  // The first start's question, before the embedded database is made: join
  // an existing server instead (the wizard)? True when the wizard saved a
  // connection.
  bool OfrecerUnirseAServidor();
  bool NoDisponible(const QString& funcion, bool mostrar) const;

  QStringList informe_;
};
