#pragma once
#include "identity/ConsultaRUCPanama.h"
#include "identity/ui/frmConsultaEnLinea.h"

// The look-up of a RUC or cédula at the DGI, in its small window.
class frmPAConsultaRUC : public frmConsultaEnLinea {
  Q_OBJECT

 public:
  explicit frmPAConsultaRUC(QWidget* parent = nullptr);

  void EstablecerParametros(const QString& provincia, const QString& letraORollo, const QString& folio,
                            const QString& asiento, bool personaNatural) {
    consulta_.EstablecerParametros(provincia, letraORollo, folio, asiento, personaNatural);
  }
  QString RazonSocialObtenido() const { return consulta_.RazonSocial(); }
  QString NitCompletoObtenido() const { return consulta_.IdentificadorObtenido(); }

 private:
  ConsultaRUCPanama consulta_;
};
