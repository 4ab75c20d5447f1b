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
  QString NumeroConsulta() const { return consulta_.Numero(); }
  QString RazonSocialObtenido() const { return consulta_.RazonSocial(); }
  QString NitCompletoObtenido() const { return consulta_.Nit(); }
  QString DigitoVerificadorObtenido() const { return consulta_.DigitoVerificador(); }

 private:
  ConsultaNITColombia consulta_;
};
