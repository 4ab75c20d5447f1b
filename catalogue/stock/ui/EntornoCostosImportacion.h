#pragma once
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "numeros/Monto.h"

class QWidget;

// What the import-cost window asks of the rest of the program. The opener
// fills what it has; what is left empty counts as nothing there (no foreign
// currencies, no agents, a class without a rate).
struct EntornoCostosImportacion {
  // Foreign currency codes, in code order.
  std::function<QStringList()> monedasExtranjeras;
  // The conversion factor of a currency; no value when it has no row.
  std::function<std::optional<Monto>(const QString& moneda)> factorMoneda;
  // VAT rate of a class as a fraction; 0 for a class without an active rate.
  std::function<Monto(int clase)> tasaClase;
  // Abbreviation of the default tax ("IVA") and short name of the tax
  // authority; without one, the company country's authority.
  QString abreviaturaImpuesto = QStringLiteral("IVA");
  QString nombreEnteTributario;
  // Codes of "DEF" and the customs agents, and an agent's name.
  std::function<QStringList()> agentesAduanales;
  std::function<QString(const QString& codigo)> nombreProveedor;
  // Opens the supplier card for the agent list.
  std::function<void(QWidget* dueno)> abrirFichaProveedor;
  // Asks for an amount with its default; no value when the user cancels.
  std::function<std::optional<Monto>(QWidget* dueno, const QString& pregunta, const Monto& inicial)> pedirMonto;
  std::function<QDateTime()> fechaHoraServidor;
};
