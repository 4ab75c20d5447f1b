#pragma once
#include <QString>

#include "identity/ConsultaEnLinea.h"

// The look-up of a NIT on the DIAN's taxpayer-status page: its form (its
// hidden fields, the page state among them, as they came) with the number
// and the search button pressed; the name, the NIT and its check digit read
// from the answer by the elements' ids.
class ConsultaNITColombia : public ConsultaEnLinea {
  Q_OBJECT

 public:
  static const QString kValorRegistro;       // "SitioDIAN"
  static const QString kServidorPorDefecto;  // the DIAN's public host
  static const QString kRuta;                // the consultation page
  static const QString kPrefijoIds;          // the form's ids begin with it

  explicit ConsultaNITColombia(QObject* parent = nullptr);

  // The number (digits, without check digit) the next look-up asks for.
  void EstablecerNumero(const QString& numero) { numero_ = numero; }
  QString Numero() const { return numero_; }
  using ConsultaEnLinea::Consultar;
  // A whole look-up of the number (see ConsultaEnLinea::Consultar).
  Paso Consultar(const QString& numero);

  QString Nit() const { return nit_; }
  QString DigitoVerificador() const { return digito_; }

  std::optional<FormularioHTML> Formulario(int n, const PaginaHTML& pagina, const QUrl& direccion) const override;
  // The NIT and its check digit must be there; a company's name, else a
  // person's surnames and names.
  std::optional<QString> LeerRespuesta(const PaginaHTML& respuesta) override;

 protected:
  int Formularios() const override { return 1; }
  void OlvidarRespuesta() override;

 private:
  QString numero_;
  QString nit_;
  QString digito_;
};
