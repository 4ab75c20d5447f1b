#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <vector>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;

// The company's bank set-up in one go: its main bank (created when the
// installation has none of its own yet), one bank account of the company in
// that bank, and up to four card terminals, each with its bank commission,
// crediting that account after 24 hours.
//
// Everything is asked before anything is written; the save is then one
// transaction. Account and terminal codes are keys of the whole database,
// not of one company, so a code is taken only when no row anywhere has it;
// when a code is taken a blank and 1 to 10 are tried after it. A terminal
// that finds no free code makes the whole save fail, naming it, and nothing
// is left behind: no bank, no account, no other terminal.
class ConfiguracionBancosCompania {
 public:
  static constexpr int kOpciones = 4;
  // The attempts at a free code: the code itself, then a blank and 1 to 10.
  static constexpr int kIntentosCodigo = 11;
  static constexpr int kLongitudCodigoBanco = 12;
  static constexpr int kLongitudNombreBanco = 50;
  static constexpr int kDigitosCuenta = 4;
  // The hours after a terminal's movement at which its money is in the account.
  static constexpr qint32 kHorasDisponible = 24;

  // One card option of the window: the terminal it makes takes this
  // payment form and card brand (empty: none); its name carries the label
  // word, and " OTRO BANCO" for the cards of other banks.
  struct Opcion {
    QString Titulo;
    QString FormaDePago;
    QString Etiqueta;
    QString Tarjeta;
    bool OtroBanco = false;
  };
  static const std::array<Opcion, kOpciones>& Opciones();

  // What the window gathered.
  struct Pedido {
    // New bank: idBanco is the code typed (normalised here) and Nombre its
    // name; else idBanco is the bank chosen from the list.
    bool BancoNuevo = false;
    QString idBanco;
    QString Nombre;
    // Up to four digits of the account number; may be empty.
    QString DigitosCuenta;
    std::array<bool, kOpciones> Seleccionado{};
    std::array<TasaImpuesto, kOpciones> Comision{};
  };

  enum class Estado {
    Guardado,
    // Nothing was written: the request is not complete or not valid
    // (Campo names the field to fix).
    Incompleto,
    // The account or a terminal found no free code: nothing was written.
    SinCodigo,
    // The database refused a statement or the commit: nothing was written.
    Fallido,
  };
  enum class Campo { Ninguno, Banco, Nombre, Codigo, Cuenta };

  struct Resultado {
    Estado estado = Estado::Fallido;
    Campo campo = Campo::Ninguno;
    // What the user is told when it is not Guardado.
    QString Mensaje;
    QString idBanco;
    QString idCB;
    // The terminals created, in option order.
    QStringList Puntos;
  };

  // The statements of the transaction, for the tests that make one fail.
  enum class Paso { Banco, Cuenta, Punto, Confirmacion };

  ConfiguracionBancosCompania(clsDB& db, SesionCaja sesion);

  // The banks the list offers: every bank but the built-in "DEF", by code.
  // An installation with none of its own starts in new-bank mode.
  QStringList Bancos();

  // The proposed code of a bank from its name: the first three characters of
  // every word, without dots and commas, as a code of at most 12.
  static QString CodigoBancoDesdeNombre(const QString& nombre);
  // The account code: the bank code, a blank and the digits with zeros in
  // front to four; the bank code alone without digits.
  static QString CodigoCuenta(const QString& idBanco, const QString& digitos);
  // The terminal name of an option: the bank code's first five characters,
  // a blank, the option's label word, and " OTRO BANCO" for another bank's
  // cards or " MISMO BANCO" for the bank's own when another bank's are
  // taken too.
  static QString NombrePunto(const QString& idBanco, int opcion, bool hayOtroBanco);
  static bool HayOpcionOtroBanco(const std::array<bool, kOpciones>& seleccionado);
  // The commission from the percent the user typed (3 for 3 %), bounded to
  // 0 ... 1 as a fraction.
  static TasaImpuesto ComisionDesdePorcentaje(const Monto& porcentaje);
  // The commission as its label shows it: nothing for none, else the
  // percent with two decimals in the program's regional digits ("3,00%").
  static QString TextoComision(const TasaImpuesto& comision);
  static QString TextoComision(const TasaImpuesto& comision, const QLocale& locale);
  // A code typed as the codes are kept: trimmed, blanks as "_", cut, upper case.
  static QString NormalizarCodigo(const QString& codigo, int longitud = kLongitudCodigoBanco);

  // What is missing or wrong in the request, without reading the database
  // (Guardado when nothing is).
  Resultado Verificar(const Pedido& pedido) const;
  // Checks the request and writes it in one transaction; messages are the
  // caller's (after this returns).
  Resultado Guardar(const Pedido& pedido);

  // Asked before each statement of the transaction; false makes it fail.
  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  Resultado validar(const Pedido& pedido, Pedido& limpio) const;
  // One insert of a row unless its key is there: 1 inserted, 0 the key was
  // taken, -1 the statement failed.
  int insertarSiFalta(const QString& tabla, const QString& clave, const QStringList& columnas,
                      const QVariantList& valores);
  bool escribir(const Pedido& pedido, Resultado& r);

  clsDB& db_;
  SesionCaja sesion_;
};
