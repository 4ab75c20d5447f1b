#pragma once
#include "opciones/ui/PaginaOpcionesComun.h"

class QPushButton;

// Page 13 "Cuenta Administrativa". The system keeps no administrator
// password of the computer: an update that needs administrator rights asks
// the desktop for them when it runs. The page and its button say so; only
// the user DEF may look at it.
class PaginaCuentaAdministrativa : public PaginaOpcionesComun {
  Q_OBJECT
 public:
  static constexpr int kPagina = 13;

  explicit PaginaCuentaAdministrativa(QWidget* parent = nullptr);

  int numeroPagina() const override { return kPagina; }
  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones&) override { return true; }

  // The user DEF gets the explanation; anyone else is told to log in as DEF.
  void AbrirCredencialesAdmin();

  // The explanation shown to DEF.
  static QString TextoSinCredenciales(const QString& producto);

  QPushButton* cmdAdmin;

 private:
  ContextoOpciones contexto_;
};
