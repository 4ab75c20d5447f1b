#pragma once
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

#include "aplicacion/IExtensionesArranque.h"
#include "extensiones/CargadorExtensiones.h"
#include "extensiones/CarpetaExtensiones.h"
#include "extensiones/tColeccionObjetos.h"

class clsDB;
class IModuloExtension;

// The extension loader. Created once at start-up: it reads the active rows
// of Extensiones and creates every named module once, to prove it can be
// loaded. A module that cannot be created is reported (a warning naming it
// and an event-log entry with the reason) and left out; the others are still
// tried and the program starts without it. ModulosOK is False only when the
// table cannot be read. The
// code "VELMORA" names the program itself: nothing is created for it and it
// always counts as ready.
//
// Releasing the loader releases every module still alive.
class clsExtensiones : public IExtensionesArranque {
 public:
  // Modules come from `carpeta`, the program's own extension folder unless
  // a holder (the tests) names another. `producto` titles the messages.
  explicit clsExtensiones(clsDB& db, const QString& producto = QStringLiteral("Velmora"),
                          const QString& carpeta = CarpetaExtensiones::Ruta());
  ~clsExtensiones() override;
  clsExtensiones(const clsExtensiones&) = delete;
  clsExtensiones& operator=(const clsExtensiones&) = delete;

  static const QString kCodigoPrograma;  // "VELMORA"

  bool ModulosOK() const override { return modulosOK_; }

  // Each module with a menu (tool bar) adds its entries: it is made ready
  // and activated, asked, then released unless it asks to stay. An error
  // raised by a module ends the pass and reaches the caller as ErrorVB.
  void CargarMenu();
  void CargarToolBar();

  // The module's ComandoMenu result; the module stays alive afterwards. A
  // module that cannot be made ready is reported and gives an empty value.
  // vControlMask is accepted and not used. A module's error reaches the
  // caller as ErrorVB.
  QVariant ComandoModulo(const QString& vModulo, const QString& vPrefijo, const QString& vTag,
                         const QVariant& vControlMask = QVariant());

  // What the loader keeps, for holders that list the modules.
  bool HayModulos() const { return hayModulos_; }
  const std::vector<tColeccionObjetos>& DefinicionesModulos() const { return definiciones_; }

 private:
  enum class Pase { Menu, ToolBar };

  bool CargarModulo(const QString& codigo, bool sinActivar);
  void LiberarModulo(const QString& codigo, bool forzar);
  void LiberarModulos();
  void CargarPase(Pase pase);

  tColeccionObjetos* definicion(const QString& codigo);
  IModuloExtension* vivo(const QString& codigo) const;
  void avisarNoCargado(const tColeccionObjetos& d, const QString& motivo);
  void registrarEvento(const QString& texto) const;

  QString producto_;
  CargadorExtensiones cargador_;
  bool modulosOK_ = false;
  bool hayModulos_ = false;
  // Kept in the order the rows were read; keys compare without regard to
  // case, as the table's key does.
  std::vector<tColeccionObjetos> definiciones_;
  std::map<QString, std::unique_ptr<IModuloExtension>> cargados_;
  QString ultimoMotivo_;
};
