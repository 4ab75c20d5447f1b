#pragma once
// The root object of an extension plugin. The program loads the plugin file
// named after the module's project name from its own extension folder and
// asks it for the class "<project name>.Modulo":
//
//   class MiFabrica : public QObject, public IFabricaModulos {
//     Q_OBJECT
//     Q_PLUGIN_METADATA(IID IFabricaModulos_iid)
//     Q_INTERFACES(IFabricaModulos)
//    public:
//     IModuloExtension* CrearObjeto(const QString& clase) override {
//       return clase == QLatin1String("MiProyecto.Modulo") ? new MiModulo : nullptr;
//     }
//   };
//
// The identifier carries the interface's version: a plugin built for
// another version is refused as not offering this interface.
#include <QString>
#include <QtPlugin>

#include "extensiones/IModuloExtension.h"

class IFabricaModulos {
 public:
  virtual ~IFabricaModulos() = default;
  // A new object of the named class, owned by the caller (released with
  // delete); nullptr when the plugin has no such class. May throw when the
  // object cannot be made.
  virtual IModuloExtension* CrearObjeto(const QString& clase) = 0;
};

#define IFabricaModulos_iid "com.velmorasystems.Velmora.IFabricaModulos/1"
Q_DECLARE_INTERFACE(IFabricaModulos, IFabricaModulos_iid)
