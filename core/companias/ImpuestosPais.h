#pragma once
#include <QString>

#include <array>
#include <optional>

#include "numeros/TasaImpuesto.h"

// The value-added tax of each country the program serves, as a company of
// it starts and as its tax card names it: the abbreviation its rate rows
// carry, what each of the three rate classes is called there and the rate
// the first-company wizard proposes for it (the law's; the tax card changes
// it afterwards). The abbreviation is the one the country's tax identity
// gives (SiglasPredeterminadasIVA), so every caption says what the
// country's documents say.
class ImpuestosPais {
 public:
  static constexpr int kClases = 3;

  struct Clase {
    QString nombre;  // "Tasa general", "Alícuota Reducida"...
    // The rate proposed for a new company; none when the wizard does not
    // ask this class of the country.
    std::optional<TasaImpuesto> propuesta;
    // A rate of 0 % is a rate of the country here (Mexico's zero rate),
    // not a class left without tax.
    bool admiteCero = false;
  };

  // The three classes (general, reduced, and the third: the general plus
  // the luxury tax in Venezuela, a rate of its own elsewhere) for a country
  // code in any case; an unknown code gets Venezuela's, as the company's
  // country list does.
  static std::array<Clase, kClases> Clases(const QString& pais);

  // The tax's abbreviation as the country's tax identity gives it
  // ("I.V.A.", "ITBIS", "ITBMS"; an empty code is the current company's
  // country); "I.V.A." while no identity is installed.
  static QString Siglas(const QString& pais);
  // The same as rows and codes carry it: "IVA", "ITBIS", "ITBMS".
  static QString SiglasFilas(const QString& pais);

  // The name a class's rows are stored with (column Clase): "ALICUOTA
  // GENERAL", "ALICUOTA REDUCIDA", "ALICUOTA GENERAL MAS ADICIONAL"; empty
  // for any other class. The same in every country: reports group by it.
  static QString NombreClaseFila(qint32 clase);

  // Whether the third class is the general rate plus an additional tax
  // printed apart (Venezuela's luxury tax); elsewhere it is one rate.
  static bool TerceraClaseDesglosada(const QString& pais);
};
