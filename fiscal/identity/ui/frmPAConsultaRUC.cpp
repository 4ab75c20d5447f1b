#include "identity/ui/frmPAConsultaRUC.h"

frmPAConsultaRUC::frmPAConsultaRUC(QWidget* parent)
    : frmConsultaEnLinea(QStringLiteral("Consulta de RUC en línea Panamá"), parent) {
  setObjectName(QStringLiteral("frmPAConsultaRUC"));
  connect(&consulta_, &ConsultaRUCPanama::PasoCambiado, this, &frmConsultaEnLinea::MostrarPaso);
}

int frmPAConsultaRUC::Ejecutar() {
  razonSocial_.clear();
  identificador_.clear();
  // Every run, a Retry too, starts from the page.
  const int fin = consulta_.Consultar();
  if (fin == ConsultaRUCPanama::kRespuestaOK) {
    razonSocial_ = consulta_.RazonSocial();
    identificador_ = consulta_.IdentificadorObtenido();
  }
  return fin;
}
