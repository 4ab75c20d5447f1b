#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;

// What the serial browser does with one row of its history and with its
// printed list, apart from showing windows: which document a row opens, the
// detail values of a serial, and the rows a printed list leaves behind.
class AccionesSeriales {
 public:
  // Cards a movement row opens, by its document key column.
  static constexpr qint32 kFichaVenta = 32;
  static constexpr qint32 kFichaIngreso = 19;
  static constexpr qint32 kFichaEgreso = 29;
  // "Modificar Seriales": editing the detail values of a serial.
  static constexpr qint32 kPermisoEditar = 20014;
  // Detail values a serial keeps (V01 to V05).
  static constexpr qint32 kMaximoValores = 5;

  // A row's key ("_", running number, "_", movement line, "_", key column):
  // false when it is not of that form; a movement id that is not a number
  // reads as 0.
  static bool LeerClaveFila(const QString& clave, qint32& idMovimiento, QString& campoClave);
  // The card the key column opens: sales, goods entries and exits; 0 for
  // any other column (transfers, adjustments, returns, system moves).
  static qint32 FichaDeCampo(const QString& campoClave);

  // The document number of movement line idMovimiento in that column. Only
  // the columns that open a card are read (the name never reaches the text
  // otherwise); false when the column is another, the line is not there or
  // carries no number.
  static bool DocumentoDeMovimiento(clsDB& db, qint32 idMovimiento, const QString& campoClave, qint32& numero);

  // The serial's stored detail values (V01 to V05, empty for Null); false
  // when they cannot be read. A serial without a row has none.
  static bool LeerDetalles(clsDB& db, const QString& serial, QStringList& valores);

  enum class Guardado { NadaQueGuardar, Guardado, SinPermiso, Fallido };
  // Stores the first `numeroValores` values (at most five) of the serial,
  // creating its row when it has none and keeping its other values and
  // alternates; needs right 20014 of the session's user. Fallido when the
  // statement failed or touched no row.
  static Guardado GuardarDetalles(clsDB& db, const QStringList& valores, qint32 numeroValores, const QString& serial);

  // The descriptor mask of the serials of the item's department; empty when
  // it has none or cannot be read.
  static QString MascaraDetalles(clsDB& db, const QString& idItem);

  // The captions of the detail fields of mask idMascara, in their order (at
  // most five): the mask's fields where this installation keeps the masks,
  // else the captions stored with the serial, else "Dato 1" to "Dato 5".
  static QStringList CamposDetalles(clsDB& db, const QString& idMascara, const QString& serial);

  // The rows a printed list stored under its instance id; false when they
  // could not be removed.
  static bool BorrarReporte(clsDB& db, const QString& idInstancia);
};
