#pragma once
#include <QString>
#include <functional>
#include <optional>

// What the customer display reads from the program: the command set
// ("ModoDisplay" of the registry's "DISPLAY" section), the four welcome
// lines (module "DISPLAY" options), the currency and number forms, and
// whether this workstation's cash register is open.
struct AjustesVisor {
  static inline const QString kModulo = QStringLiteral("DISPLAY");
  static inline const QString kSeccionRegistro = QStringLiteral("DISPLAY");
  static inline const QString kValorModo = QStringLiteral("ModoDisplay");

  int modo = 0;
  QString cajaAbiertaLinea1;
  QString cajaAbiertaLinea2;
  QString cajaCerradaLinea1;
  QString cajaCerradaLinea2;
  QString simbolo;
  QString sepDecimal = QStringLiteral(".");
  QString mascaraMoneda = QStringLiteral("#,##0.00");

  // The running program's values (registering the welcome options with
  // their defaults first); the defaults without a program.
  static AjustesVisor Leer();
  // Stores the four welcome lines at once.
  static bool GuardarTextos(const AjustesVisor& a);
  // Whether this workstation's register is open; nothing when unknown.
  static std::optional<bool> CajaAbierta();
};
