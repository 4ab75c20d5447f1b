#pragma once
#include "identity/ConsultaNITColombia.h"
#include "identity/ui/frmConsultaEnLinea.h"

// The look-up of a NIT at the DIAN, in its small window.
class frmCOConsultaNIT : public frmConsultaEnLinea {
  Q_OBJECT

 public:
  explicit frmCOConsultaNIT(QWidget* parent = nullptr);

  // Digits only; leading zeros are not sent.
  void setNumeroConsulta(const QString& numero);
  QString NumeroConsulta() const { return numero_; }
  QString RazonSocialObtenido() const { return razonSocial_; }
  QString NitCompletoObtenido() const { return nit_; }
  QString DigitoVerificadorObtenido() const { return digito_; }

 protected:
  int Ejecutar() override;
  void CancelarEjecucion() override { consulta_.Cancelar(); }

 private:
  ConsultaNITColombia consulta_;
  QString numero_;
  QString razonSocial_;
  QString nit_;
  QString digito_;
};
