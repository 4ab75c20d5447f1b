#pragma once
#include <QString>

#include "identity/ConsultaEnLinea.h"

// The look-up of a Panamanian id on the DGI's RUC check-digit page: its
// first form sent with the person type ("N" or "J"), then the form of the
// next page with the id's parts; the registered name and the id read back
// by the elements' ids.
class ConsultaRUCPanama : public ConsultaEnLinea {
  Q_OBJECT

 public:
  static const QString kValorRegistro;       // "SitioDGI"
  static const QString kServidorPorDefecto;  // the DGI's public host
  static const QString kRuta;                // the check-digit page

  explicit ConsultaRUCPanama(QObject* parent = nullptr);

  // The id's parts (province, letter code or roll, folio, entry) and
  // whether it is a person's cédula; starts nothing.
  void EstablecerParametros(const QString& provincia, const QString& letraORollo, const QString& folio,
                            const QString& asiento, bool personaNatural);

  QString IdentificadorObtenido() const { return identificador_; }

  // The person-type chooser, then the form of the id's parts.
  std::optional<FormularioHTML> Formulario(int n, const PaginaHTML& pagina, const QUrl& direccion) const override;
  // An answer only with both a name and the id it belongs to.
  std::optional<QString> LeerRespuesta(const PaginaHTML& respuesta) override;

 protected:
  int Formularios() const override { return 2; }
  void OlvidarRespuesta() override { identificador_.clear(); }

 private:
  QString provincia_;
  QString letraORollo_;
  QString folio_;
  QString asiento_;
  bool natural_ = false;
  QString identificador_;
};
