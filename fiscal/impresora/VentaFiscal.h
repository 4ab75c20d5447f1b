#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <vector>

#include "impresora/RenglonVentaFiscal.h"
#include "impresora/TiposImpresoraFiscal.h"
#include "impresora/TotalesPagoFiscal.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// A sale as its fiscal document needs it, read once from the stored sale
// before any printer exchange starts.
struct VentaFiscal {
  EncabezadoVentaFiscal Encabezado;
  bool RetencionISLR = false;
  Monto MontoRetencionISLR;
  // VAT withheld per tax class 0, 1 and 2.
  std::array<Monto, 3> RetencionIVAClase{};
  bool EsCambio = false;  // an exchange of goods
  // The sale is taxed by one tax at one rate (its only tax row): the
  // printer's totals then become the stored rounding of that row.
  bool ImpuestoUnico = false;
  TasaImpuesto AlicuotaUnica;
  bool ExentoUnico = false;

  // The customer as printed (empty for the default customer "DEF").
  QString ClienteNombre;
  QString ClienteRIF;
  QString ClienteDireccion;
  QString ClienteTelefono;
  QString SedeCalle, SedeComunidad, SedeParroquia, SedeMunicipio, SedeEstado, SedePais;

  // The sale notes' second line of 20 characters and the salesperson
  // text, as the caller hands them over.
  QString Nota;
  QString Vendedor;

  std::vector<RenglonVentaFiscal> Renglones;
  TotalesPagoFiscal Pagos;

  int RenglonesNoQuitados() const {
    int n = 0;
    for (const auto& r : Renglones)
      if (!r.Quitado) ++n;
    return n;
  }
};
