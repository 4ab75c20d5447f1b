#pragma once
#include <functional>

#include <QString>

#include "componente/ReporteGrafico.h"

// The code of the VAT withholding voucher given to suppliers: each voucher
// (group H_NumeroComp) numbers its lines from 1 in fldNumero, and the
// vouchers of the dealer supplier show the "NUMERO DEALER" column
// (lDealer, fDealer), which the invoice-number column (lFactura, fFactura)
// takes over for every other supplier.
class ComprobanteRetencionIVA {
 public:
  // The dealer supplier's tax id when nobody set another one.
  static const QString kRIFDealerPredeterminado;  // "J281769350"
  // Where the setting lives under the program's key.
  static const QString kSeccionAjustes;  // "Reportes"
  static const QString kValorRIFDealer;  // "RIFDealerRetencionIVA"
  // Designed widths (twips).
  static constexpr double kAnchoFactura = 1065, kAnchoDealer = 765, kSeparacion = 50;

  // The hooks of the voucher; the dealer's tax id is asked at each run's
  // start.
  static EventosReporte Eventos(std::function<QString()> rifDealer);

  // A tax id as compared: without "-", trimmed, in capitals.
  static QString NormalizarRIF(const QString& rif);
  // Whether a voucher's supplier is the dealer supplier (an empty dealer
  // setting makes no voucher a dealer's).
  static bool EsDealer(const QString& rifProveedor, const QString& rifDealer);
  // The width of the invoice-number column: its own on a dealer voucher,
  // its own with the dealer column's room on any other.
  static double AnchoFactura(bool dealer, double anchoDealer);

  // The configured dealer tax id (the default when not set).
  static QString RIFDealer();

  // Registers the hooks under the voucher's design name, with the
  // configured dealer.
  static void Registrar();
};
