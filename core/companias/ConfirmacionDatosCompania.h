#pragma once
#include <QString>
#include <QStringList>

#include <array>

#include "IInfoFiscalCliente.h"
#include "typeDatosCompania.h"

// The company data printed on withholding documents, which the user
// confirms (and may correct for the moment) before they are produced:
// registered name, tax id, address and a dealer code. Nothing is saved;
// the owner reads the confirmed values.
class ConfirmacionDatosCompania {
 public:
  static constexpr int kRazonSocial = 0;
  static constexpr int kRIF = 1;
  static constexpr int kDomicilio = 2;
  static constexpr int kDealer = 3;
  // Longest text of each box; the tax id takes any country's whole (a
  // Dominican cédula with its dashes, a Panamanian RUC with its check
  // digits).
  static constexpr std::array<int, 4> kLongitudes{250, IInfoFiscalCliente::kLongitudRIF, 250, 10};

  // The first values: the company's name, its tax id in the printed form of
  // its country, its address, and no dealer.
  static std::array<QString, 4> ValoresIniciales(const typeDatosCompania& d);
  // A box's text when the user leaves it: upper case and trimmed; the tax
  // id also in its country's printed form (empty when not recognised).
  static QString AlSalir(int indice, const QString& texto, const QString& pais);
  // Confirming with an emptied name gives the company's name back.
  static QString NombreAlConfirmar(const QString& texto, const typeDatosCompania& d);
  // Whether the owner must show the window before going on: not when it was
  // confirmed with "No volver a mostrar durante esta sesión." checked.
  static bool DebeMostrarse(bool noVolverAMostrar, bool seAcepto) { return !(noVolverAMostrar && seAcepto); }
};
