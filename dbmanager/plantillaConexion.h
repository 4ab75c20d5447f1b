#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

class NodoXml;

// The template "PlantillaConexiones.xml" an installer may leave in the
// shared database folder to prepare the first connection of a workstation.
// Besides the server values, "Opciones/Embebida/Archivo" names the embedded
// database file of a first start (a plain file name in the common data
// folder; "Velmora.db" without a template).
class ZEL_DBCNXMANAGER_EXPORT plantillaConexion {
 public:
  static QString ArchivoPlantilla();  // RutaDB + "PlantillaConexiones.xml"
  static QString ArchivoEmbebidoPredeterminado() { return QStringLiteral("Velmora.db"); }

  // Reads the template of the library's RutaDB; with preguntar the user is
  // asked for the mode when the template offers a choice.
  explicit plantillaConexion(bool preguntar = true);
  // Reads a given file (tests, tools).
  plantillaConexion(const QString& archivo, bool preguntar);

  bool ServidorCredencialesAdmin() const { return ServidorCredencialesAdmin_; }
  const QString& ServidorCredencialesAdminUsuario() const { return ServidorCredencialesAdminUsuario_; }
  const QString& ServidorCredencialesAdminContrasena() const { return ServidorCredencialesAdminContrasena_; }
  int Proveedor() const { return Proveedor_; }
  bool UsuarioSA() const { return UsuarioSA_; }
  const QString& ServidorNombreDatabase() const { return ServidorNombreDatabase_; }
  int Modo() const { return Modo_; }
  const QString& UsuarioSAUsuario() const { return UsuarioSAUsuario_; }
  const QString& UsuarioSAClave() const { return UsuarioSAClave_; }
  const QString& ServidorRuta() const { return ServidorRuta_; }
  const QString& NombreConexion() const { return NombreConexion_; }
  bool ServidorActivo() const { return ServidorActivo_; }
  bool EstacionDeTrabajoActiva() const { return EstacionDeTrabajoActiva_; }
  bool PermitirCrearDesdeRespaldo() const { return PermitirCrearDesdeRespaldo_; }
  bool Cargada() const { return cargada_; }
  // The embedded database file's name; empty when the template's name is
  // not a plain file name.
  const QString& ArchivoEmbebido() const { return ArchivoEmbebido_; }

  bool RespuestaUsuarioOK();

 private:
  void CargarPlantilla(const QString& archivo, bool preguntar);
  void LeerValoresPlantilla(const NodoXml& raiz);

  QString NombreConexion_ = QStringLiteral("(Predeterminado)");
  bool ServidorActivo_ = false;
  bool PermitirCrearDesdeRespaldo_ = false;
  QString ServidorRuta_;
  QString ServidorNombreDatabase_;
  QString ServidorCredencialesAdminUsuario_;
  QString ServidorCredencialesAdminContrasena_;
  bool ServidorCredencialesAdmin_ = false;
  QString UsuarioSAUsuario_;
  QString UsuarioSAClave_;
  bool UsuarioSA_ = false;
  int Proveedor_ = 0;
  bool EstacionDeTrabajoActiva_ = false;
  int Modo_ = 0;
  QString ArchivoEmbebido_ = ArchivoEmbebidoPredeterminado();
  bool cargada_ = false;
};
