#pragma once
#include "opciones/ui/PaginaServidorCloud.h"
#include "servidorweb/RolServidorWeb.h"

class QCheckBox;
class QGroupBox;
class QLabel;

// The "Servidor VelmoraCloud" options page of an installation with the web
// shop's server administration: below the exchange server, whether this
// database is the web shop's server and which server duties it takes. Only a
// user with the right to configure the server's connections may change it;
// the others see it read-only, with the reason.
class PaginaServidorCloudVWEB : public PaginaServidorCloud {
  Q_OBJECT
 public:
  explicit PaginaServidorCloudVWEB(QWidget* parent = nullptr);

  void Cargar(const ContextoOpciones& c) override;
  bool Guardar(const ContextoOpciones& c) override;

  // Puts this page in place of the plain one in the options window.
  static void Instalar();

 private:
  void actualizarDependientes();
  RolServidorWeb::Rol rolMarcado() const;

  QGroupBox* grpServidorWeb_ = nullptr;
  QCheckBox* chkServidorVWEB_ = nullptr;
  QCheckBox* chkDistribucion_ = nullptr;
  QCheckBox* chkPedidos_ = nullptr;
  QLabel* lblRol_ = nullptr;
  RolServidorWeb::Rol leido_;
  bool rolCargado_ = false;
  bool puedeCambiar_ = false;
};
