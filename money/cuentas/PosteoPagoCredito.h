#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class clsDB;
class clsSQLSyntaxEngine;

// What the window that charges a sale to a customer's account decides: the
// customer whose account is charged (the sale's own, or another one for a
// holder of the right to charge another customer), the credit days within
// their limits, the concept as it is stored and whether the invoice waits
// for the account to be paid off. The window only presents it.
class PosteoPagoCredito {
 public:
  static constexpr qint32 kPermisoOtroCliente = 275;
  static constexpr qint32 kDiasMinimo = 1;
  // Ten years: a longer credit is a typing error, and its due date would
  // leave every ageing band.
  static constexpr qint32 kDiasMaximo = 3650;

  // Whether the current user holds a right, asked silently.
  using Permiso = std::function<bool(qint32 permiso)>;

  // The right of the running program's user (silent check).
  explicit PosteoPagoCredito(Permiso permiso = {});

  void ClientePredeterminado(const QString& idCliente);
  const QString& ClientePredeterminado() const { return predeterminado_; }
  // The caller may forbid another customer; it can never allow one to a
  // user without the right.
  void PermitirClienteDiferente(bool permitir);
  bool PermitirClienteDiferente() const { return permitirDiferente_; }
  bool TienePermisoOtroCliente() const { return permiso275_; }

  // Another customer chosen in the picker; false (nothing changes) when it
  // is not allowed or is the sale's own customer.
  bool ElegirOtroCliente(const QString& idCliente);
  // Back to the sale's own customer.
  void LimpiarOtroCliente();
  const QString& OtroCliente() const { return otro_; }
  const QString& ClienteDefinitivo() const { return definitivo_; }
  bool ClienteDiferente() const { return definitivo_ != predeterminado_; }

  // Option captions: "Este cliente: C", "Otro cliente" / "Otro cliente: C".
  QString TextoEsteCliente() const;
  QString TextoOtroCliente() const;

  // The day field's text for a proposed number of days: empty (the field
  // keeps its text) below the minimum, the maximum above it.
  static QString TextoDiasPropuestos(qint32 dias);
  // The days within their limits.
  static qint32 Limitar(qint32 dias);
  // The day field's text as days, within the limits; no value when it is
  // not a whole number.
  static std::optional<qint32> LeerDias(const QString& texto);
  // The concept as stored: trimmed and in upper case.
  static QString NormalizarConcepto(const QString& concepto);

  // The customers the picker offers: every one but the sale's own.
  QString ConsultaOtrosClientes(const clsSQLSyntaxEngine& s) const;

  // The invoice waits for the payoff when the database variable "CREFACP"
  // exists and holds 1.
  static bool FacturarAlFinalPredeterminado(clsDB& db);

 private:
  bool permiso275_ = false;
  bool permitirDiferente_ = false;
  QString predeterminado_;
  QString otro_;
  QString definitivo_;
};
