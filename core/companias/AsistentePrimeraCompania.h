#pragma once
#include <QString>

#include <array>
#include <optional>

#include "numeros/TasaImpuesto.h"

class clsDB;

// The rules of the first-company wizard: the code it suggests from the
// name, the checks of its answers in their order, the DEF password and the
// sales windows the new business does not use.
class AsistentePrimeraCompania {
 public:
  // The sales windows offered, as permission numbers (also the commands that
  // open them): store point of sale, restaurant point of sale, office sales.
  static constexpr std::array<qint32, 3> kPermisosVentas{20033, 26120, 20069};
  static constexpr int kLongitudCodigo = 12;
  static constexpr int kLongitudNombre = 150;

  // Where a failed check sends the user.
  enum class Control { Ninguno, Pais, Ventas, Nombre, Codigo, RIF, IvaGeneral, IvaReducido, IvaAdicional, Clave };
  struct Aviso {
    Control control = Control::Ninguno;
    QString texto;
    // A balloon on the control; otherwise a warning box titled with the
    // product name.
    bool balon = false;
    bool ok() const { return control == Control::Ninguno; }
  };

  // What the window holds when Continuar is pressed. Revisar normalises the
  // name, the code and both passwords in place, as leaving their boxes does
  // (a name that changes that way proposes its code again).
  struct Entradas {
    QString codigoPais;  // "VE"...; empty when no country is chosen
    std::array<bool, 3> ventas{false, false, false};
    QString nombre;
    QString codigo;
    QString rif;
    // The VAT rates of the classes the country's company is asked
    // (ImpuestosPais), as percents typed ("16", "8" or "12,5").
    QString ivaGeneral;
    QString ivaReducido;
    QString ivaAdicional;
    QString clave;
    QString claveRepetida;
    // Only the password is asked: the installation has its company.
    bool soloClave = false;
    // What Revisar read from the percents, as fractions (0.16).
    std::optional<TasaImpuesto> tasaGeneral;
    std::optional<TasaImpuesto> tasaReducida;
    std::optional<TasaImpuesto> tasaAdicional;
  };

  // Whether the wizard asks a company of this country the rate of the
  // class (0 general, 1 reduced, 2 the third); never while no country is
  // chosen.
  static bool PideTasa(const QString& codigoPais, int clase);
  // The caption of the sales window each permission opens (kPermisosVentas'
  // order), for the chosen country: office sales speak of Venezuela's
  // mobile-phone agents only to a Venezuelan company, or while no country
  // is chosen.
  static QString TituloVenta(const QString& codigoPais, int ventana);
  // A percent as typed, with either decimal separator: more than 0 (or 0
  // itself where admiteCero), less than 100, one decimal at most. No value
  // otherwise.
  static std::optional<TasaImpuesto> LeerPorcentaje(const QString& texto, bool admiteCero = false);

  // Upper case and trimmed.
  static QString NormalizarNombre(const QString& nombre);
  // Blanks to "_", cut to 12, upper case.
  static QString NormalizarCodigo(const QString& codigo);
  // The first three characters of every word of the name (split at each
  // single blank), without "." and ",", normalised as a code:
  // "INVERSIONES EL SOL, C.A." gives "INVELSOLCA".
  static QString CodigoDesdeNombre(const QString& nombre);

  // The checks before anything is written, in order: country, sales
  // windows, name, code, tax id, the VAT rates the country is asked (each a
  // percent, no two the same), passwords (none empty, both the
  // same, at most CredencialesUsuario::kLongitudMaximaClave characters);
  // the first that fails is returned.
  static Aviso Revisar(Entradas& e);

  // Stores the DEF password (lower case already) through the credential
  // services and confirms it was stored. False, with the user told, when it
  // was not: nothing else may then go on as if it had been.
  static bool GuardarClaveDEF(const QString& clave);

  // Withdraws, from every group, the sales windows not chosen, in one
  // transaction. A failure is reported by the database object and does not
  // stop the wizard.
  static void AplicarPermisosVentas(clsDB& db, const std::array<bool, 3>& ventas);
};
