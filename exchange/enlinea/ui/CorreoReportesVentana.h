#pragma once
#include "ServiciosCorreoReportes.h"

// The report engine's mail: the e-mail window prepared for the report's
// recipient, with its paragraph, attachments and subject, shown modally.
class CorreoReportesVentana : public ServiciosCorreoReportes {
 public:
  bool EnviarCorreo(QWidget* dueno, const CorreoReporte& correo) override;
  bool CorreoGerencialListo() override;
};
