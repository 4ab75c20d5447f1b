#pragma once
#include <functional>

#include "items/IParametrosServicioItem.h"

class frmDLGParametrosServicioItem;

// The item card's service parameters: frmDLGParametrosServicioItem preset
// for the item and shown modally over the card.
class ParametrosServicioItemQt : public IParametrosServicioItem {
 public:
  // Called with the window once loaded, instead of showing it (tests).
  using AlMostrar = std::function<void(frmDLGParametrosServicioItem& ventana)>;

  explicit ParametrosServicioItemQt(AlMostrar alMostrar = nullptr) : alMostrar_(std::move(alMostrar)) {}

  bool Disponible() const override { return true; }
  void Mostrar(QObject* padre, clsDB& db, const QString& idItem, const QString& idDepartamento,
               bool permitirEdicion) override;

 private:
  AlMostrar alMostrar_;
};
