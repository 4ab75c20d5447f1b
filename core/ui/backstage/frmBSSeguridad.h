#pragma once
#include <memory>

#include "ui/backstage/ContextoBackstage.h"
#include "ui/backstage/PaginaSeguridad.h"
#include "ui/backstage/frmPaginaBackstage.h"

class BarraCinta;
class CintaActivableBarra;

// The backstage page "Seguridad": the security tools, each enabled by the
// logged-in user's rights as they were when the page was made.
class frmBSSeguridad : public frmPaginaBackstage {
  Q_OBJECT
 public:
  explicit frmBSSeguridad(const ContextoBackstage& contexto, QWidget* parent = nullptr);
  ~frmBSSeguridad() override;

  // The main window's ribbon, which the activation switch opens up; given
  // right after the page is made.
  void EstablecerCommandBar(BarraCinta* barra);

  PaginaSeguridad& logica() { return logica_; }

 private:
  ContextoBackstage ctx_;
  PaginaSeguridad logica_;
  std::unique_ptr<CintaActivableBarra> cinta_;
};
