#pragma once
#include <functional>
#include <memory>

#include "renglones/IOpcionesInstalacion.h"

class IUbicadorPrecio;
class frmOpcionesServCompPer;

// The installation templates and their options dialog for the service line
// editor: an item with an active template category that has candidates
// puts the editor in its installation mode, and the dialog prices it.
class OpcionesInstalacionQt : public IOpcionesInstalacion {
 public:
  // Called with the dialog once prepared, instead of showing it (tests).
  using AlMostrar = std::function<void(frmOpcionesServCompPer& dialogo)>;

  explicit OpcionesInstalacionQt(std::shared_ptr<IUbicadorPrecio> precios = nullptr, AlMostrar alMostrar = nullptr);

  bool TieneDefinicionInstalacion(clsDB& db, const QString& idItem) override;
  bool PedirOpciones(QObject* padre, clsDB& db, const QString& idItem, bool restaurar,
                     const typeInstalacionServicio& previa, const Monto& cantidad, typeInstalacionServicio& resultado,
                     Monto& piezas) override;

 private:
  std::shared_ptr<IUbicadorPrecio> precios_;
  AlMostrar alMostrar_;
};
