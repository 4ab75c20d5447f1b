#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

class clsDB;

// A new state of the dental chart's catalogue (tlvOdontogramaEstado): its
// name and the colour that fills a marked face. The name is kept trimmed and
// in proper case; the colour must be one of the catalogue's own, neither the
// chart's red, blue nor white (the chart draws with those) nor left out, for
// a state without a colour is one the chart can never draw.
class NuevoEstadoOdontograma {
 public:
  enum class Resultado { Agregado, ColorVedado, SinColor, NombreVacio, NombreLargo, Duplicado, ErrorBase };
  static constexpr int kLargoNombre = 50;

  explicit NuevoEstadoOdontograma(clsDB& db) : db_(db) {}

  // Trimmed at both ends, each word with its first letter in upper case and
  // the rest in lower case; blanks inside stay as typed.
  static QString NombreEstado(const QString& texto);
  // Red, blue or white, in any case.
  static bool ColorVedado(const QString& color);
  // Six hexadecimal digits.
  static bool ColorValido(const QString& color);
  // The checks in the dialog's order: the colour, then the name (as given;
  // it is put in proper case first).
  static Resultado Validar(const QString& nombre, const QString& color);
  // What the user is told; empty for Agregado.
  static QString Mensaje(Resultado r, const QString& nombre = QString());

  // Colours a state may take besides the catalogue's own (key, name): a
  // fresh catalogue holds only white, which the chart keeps for itself.
  static QList<QPair<QString, QString>> ColoresPropuestos();

  // Validates and inserts the state; nothing is written unless the result
  // is Agregado. A name already in the catalogue (whatever its case) gives
  // Duplicado. The database's error of a failed insert is in Error().
  // With `nombreColor`, a colour missing from the colour catalogue is added
  // to it under that name together with the state, or neither is.
  Resultado Agregar(const QString& nombre, const QString& color, const QString& nombreColor = QString());
  QString Error() const { return error_; }

 private:
  bool existe(const QString& nombre, bool& exito);

  clsDB& db_;
  QString error_;
};
