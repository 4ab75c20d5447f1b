#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include "typeConexion.h"

class NodoXml;

// The named connections of this installation, kept in "Conexiones.dat" (XML)
// in the product's common data folder:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <Conexiones version="1.1" cantidad="2">
//     <conexion id="1" Nombre="Tienda" CadenaConexion="Provider=QSQLITE;Data Source=..."
//               Catalogo="" OptimizarConexionRemota="0"/>
//     ...
//   </Conexiones>
//
// Passwords inside CadenaConexion are sealed with the installation key;
// nothing secret is written in the clear. At most five connections, read by
// id 1, 2... up to the first id missing.
class ZEL_DBCNXMANAGER_EXPORT ListaConexiones {
 public:
  static constexpr int kMaximo = 5;
  static QString VersionArchivo() { return QStringLiteral("1.1"); }

  // Reloads from the file, discarding what is in memory. No file at all is a
  // first start: the list gets the embedded database the connection template
  // names (unless the template prepares a server) and is written. A file
  // that cannot be read is reported once, gives an empty list and is left
  // as it is.
  bool CargarConexiones(const QString& NombreCompania, const QString& NombreProducto, const QString& NombreDB);
  // Writes the list when ConexionesModificadas; true when there was nothing
  // to write or the write succeeded. The file is replaced atomically.
  bool GuardarConexiones();
  // The installer's pre-configuration copy, or empty.
  QString RutaCopiaPreConfig() const;

  bool ObtenerConexionActual(QString& Nombre, QString& Cadena, QString& Catalogo, bool& OptimizarConexionRemota,
                             bool IniciaComoVelmoraWeb, int ObligarPuntero, int& PunteroResultanteConexion);
  int SeleccionarConexion(int ObligarPuntero) const;
  // The names by position (a list control's entries).
  QStringList LlenarListaConexiones() const;

  int CantidadConexiones() const { return static_cast<int>(Lista.size()); }

  // Positions 1..n are Lista[0..n-1].
  QList<typeConexion> Lista;
  bool ConexionesModificadas = false;
  QString RutaDatos;
  QString RutaDB;
  QString ArchivoConexiones;
  // The last load found the file damaged (and why).
  bool ArchivoDanado = false;
  QString ErrorArchivo;
  // The last load created the first-start connection.
  bool PrimerInicio = false;
  // The embedded database file of the connection template; a connection to
  // it whose file is missing gets a fresh database.
  QString RutaBaseEmbebida;

 private:
  bool LeerConexion(const NodoXml& raiz, int id);
  void CrearConexionInicial();
  bool escribir(const QString& ruta, QString* error) const;
};
