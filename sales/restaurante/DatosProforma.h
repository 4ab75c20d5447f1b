#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "numeros/Monto.h"

// What a pro-forma bill or an account's annulment slip shows, as read from
// the account: the company's texts, the header, the consumption lines, the
// customer to invoice to (none for the default customer) and the payments
// on account.
struct DatosProforma {
  struct Renglon {
    QString Descripcion;
    QString Sumario;  // variants and options, detailed form only
    Monto Cantidad;
    Monto PrecioUnit;
    Monto PrecioTotal;
    bool EsTip = false;
  };
  struct Cliente {
    QString RIF, Descripcion, Direccion, Telefonos;
    std::optional<QString> Referencia;
  };
  // The company and the currency.
  QString NombreFiscal, RIF, SiglasImpuesto, Simbolo;
  bool EsVenezuela = false;
  // How the customer's id is captioned outside Venezuela ("RNC / CI",
  // "RFC"...); empty: Venezuela's "CI o RIF".
  QString EtiquetaIdCliente;
  // The account.
  qint32 idVenta = 0;
  QString Ambiente, Mesa;
  QDateTime FechaCreacion;
  Monto Neto, Impuestos, GranTotal, Abonado;
  std::optional<QString> FormaDePagoSugerido;
  std::vector<Renglon> Renglones;
  std::optional<Cliente> Facturar;
};
