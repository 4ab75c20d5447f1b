#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

#include "ChequesPredeterminados.h"
#include "bancos/CampoCheque.h"
#include "numeros/Monto.h"

class clsDB;
class IConectorModulos;

// The layout of a bank's cheques: where each of the six printed fields goes
// (the amount in figures, the payee, two lines of the amount in words, the
// place and date, the not-endorsable legend), how wide it is and in which
// font. Every bank starts from the built-in layout; a row of
// FormatosCheques (bank, field) overrides one field. The cheque designs of
// the report library read a bank's layout with the same rule, through the
// module connector.
class FormatoCheques {
 public:
  static constexpr int kCampos = ChequesPredeterminados::kCampos;
  using Formato = std::array<CampoCheque, kCampos>;

  // The narrowest field the printer can place, in twips.
  static constexpr qint32 kAnchoMinimo = 6;

  // What saving a layout can give.
  enum class Resultado { Guardado, NoValido, Fallido };
  // Each statement of a save, asked first (false makes it fail).
  enum class Paso { Eliminar, Insertar };

  // The built-in layout of a field index 0 to 5 (an empty name and zeros
  // for another index).
  static CampoCheque Predeterminado(int idCampo);
  static Formato Predeterminados();

  // The field's layout for the bank: for 0 to 5 the built-in one first;
  // then, when the bank code is not empty, the bank's stored row of that
  // field, if any. The table is never read for an empty code. A row that
  // cannot be read leaves what there was.
  static void ValoresPredeterminados(clsDB& db, CampoCheque& campo, int idCampo, const QString& banco);
  // Applies the stored row of the bank and field to the layout: X, Y and
  // the width, the font name when the stored one is not blank, the size.
  // False (the layout untouched) when there is no row or it cannot be read.
  static bool CargarCampo(clsDB& db, CampoCheque& campo, const QString& banco, int idCampo);
  // The six fields of the bank.
  static Formato Leer(clsDB& db, const QString& banco);
  // The same through the program's connector, for the libraries that reach
  // the program only that way; the built-in layout when it gives no
  // database.
  static Formato Leer(const IConectorModulos& conector, const QString& banco);

  // Why a field cannot be stored; empty when it can.
  static QString MotivoNoValido(const CampoCheque& campo);

  // Replaces the bank's stored rows by the six fields, in one transaction:
  // nothing changes unless every row is written. A field placed outside the
  // cheque (a negative edge) or narrower than kAnchoMinimo stores nothing
  // and names the field in `motivo`.
  static Resultado Guardar(clsDB& db, const QString& banco, const Formato& formato, QString* motivo = nullptr,
                           const std::function<bool(Paso)>& alPaso = {});

  // --- millimetres, as the editor shows and takes positions.
  // A length in twips as millimetres, to four decimals (halves to even).
  static Monto TwipsAMilimetros(qint32 twips);
  // Millimetres as twips, rounded to the nearest (halves to even); nothing
  // when the result does not fit a 32-bit integer.
  static std::optional<qint32> MilimetrosATwips(const Monto& mm);
  // A length in twips as the editor writes it: millimetres with two
  // decimals and the given decimal separator.
  static QString TextoMilimetros(qint32 twips, const QString& separadorDecimal);

  // The fonts the stored layouts name, drawn with the metric-compatible
  // fonts this system installs ("Arial" as Liberation Sans, "Courier New"
  // as Liberation Mono). Safe to call more than once.
  static void InstalarSustitucionFuentes();
  // The font names the editor offers.
  static QStringList FuentesDisponibles();
  static QString FuentePredeterminada() { return QStringLiteral("Arial"); }
};
