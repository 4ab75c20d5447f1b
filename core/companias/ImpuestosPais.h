#pragma once
#include <QString>

#include <array>
#include <optional>

#include "numeros/TasaImpuesto.h"

class clsSQLSyntaxEngine;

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

  // A class as books, vouchers and lists print it, in the country's words:
  // a Venezuelan company's the rows' own names ("ALICUOTA REDUCIDA"),
  // elsewhere the class's name in capitals ("TARIFA LICORES Y HOSPEDAJE",
  // "TASA REGIÓN FRONTERIZA"); empty for any other class.
  static QString NombreClaseImpresa(qint32 clase, const QString& pais);
  // The same in SQL, from the class of the rate row `alias` (I.IndiceClase):
  // the rows keep one set of names in every country, so a database made
  // before prints its own country's words too. A rate outside the classes,
  // and every row of a Venezuelan company, prints the row's own name.
  static QString NombreClaseSQL(const clsSQLSyntaxEngine& s, const QString& pais, const QString& alias);
  // What the country calls a rate in captions: "Alícuota" in Venezuela,
  // "Tasa" in the Dominican Republic and Mexico, "Tarifa" in Colombia and
  // Panama (the first word of its classes' names).
  static QString PalabraTasa(const QString& pais);
  // Whether the country's captions are the Venezuelan ones the program was
  // first worded in (an empty code is the current company's country; an
  // unknown one is Venezuela).
  static bool PalabrasVenezolanas(const QString& pais);

  // The income tax a payer withholds, as the country's identity
  // abbreviates it, without its dots ("ISLR", "ISR"); "ISLR" while no
  // identity is installed.
  static QString SiglasRenta(const QString& pais);
  // The same as the identity writes it, with its dots ("I.S.L.R.", "I.S.R.").
  static QString SiglasRentaConPuntos(const QString& pais);

  // Whether the third class is the general rate plus an additional tax
  // printed apart (Venezuela's luxury tax); elsewhere it is one rate.
  static bool TerceraClaseDesglosada(const QString& pais);
};
