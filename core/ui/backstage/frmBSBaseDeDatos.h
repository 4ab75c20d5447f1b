#pragma once
#include "ui/backstage/ContextoBackstage.h"
#include "ui/backstage/PaginaBaseDeDatos.h"
#include "ui/backstage/frmPaginaBackstage.h"

// The backstage page "Datos y Compañías": the database and company tools,
// each enabled by the logged-in user's rights as they were when the page
// was made, and by whether the database is a cloud edition.
class frmBSBaseDeDatos : public frmPaginaBackstage {
  Q_OBJECT
 public:
  explicit frmBSBaseDeDatos(const ContextoBackstage& contexto, QWidget* parent = nullptr);

  PaginaBaseDeDatos& logica() { return logica_; }

 private:
  ContextoBackstage ctx_;
  PaginaBaseDeDatos logica_;
};
