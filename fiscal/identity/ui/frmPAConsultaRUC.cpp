/*
 * Ties its own look-up to the base window, which runs it once shown.
 */
#include "identity/ui/frmPAConsultaRUC.h"

frmPAConsultaRUC::frmPAConsultaRUC(QWidget* parent)
    : frmConsultaEnLinea(QStringLiteral("Consulta de RUC en línea Panamá"), parent) {
  setObjectName(QStringLiteral("frmPAConsultaRUC"));
  Atender(consulta_);
}
