#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>

class IAbridorArchivos;

// What the technical library reads of the installation: the rights to look
// at it (26160) and to change it (26161), the user who makes an entry, the
// product's name for the messages, and the desktop's opener. Tests give
// their own.
class EntornoMaterialTecnico {
 public:
  static constexpr qint32 kPermisoConsultar = 26160;
  static constexpr qint32 kPermisoEditar = 26161;

  EntornoMaterialTecnico();
  virtual ~EntornoMaterialTecnico();

  // Without an authorisation prompt and without a denial message.
  virtual bool Permiso(qint32 permiso);
  virtual QString UsuarioActual();
  virtual QString NombreProducto();
  virtual IAbridorArchivos& Abridor();

 private:
  std::unique_ptr<IAbridorArchivos> abridor_;
};
