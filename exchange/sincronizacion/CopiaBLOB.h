#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

class clsRecordset;

// Moves a large binary or long-text field between the current row of an
// open recordset and a file in pieces of 65,536 bytes, telling the progress
// after each piece (the window repaints and lets the user's events run
// then). The field's value is only changed when the whole file was read.
class CopiaBLOB {
 public:
  static constexpr qint64 kPieza = 65536;
  // Smaller fields are copied directly, without the progress window.
  static constexpr qint64 kMinimoVentana = 1048576;

  // 0 to 100.
  using Avance = std::function<void(int porcentaje)>;

  // Field to file (replacing it). False with the reason in *error when the
  // file cannot be written.
  static bool Descargar(clsRecordset& rs, const QString& campo, const QString& archivo, const Avance& avance = {},
                        QString* error = nullptr);
  // A field's bytes already read, to a file the same way.
  static bool Descargar(const QByteArray& datos, const QString& archivo, const Avance& avance = {},
                        QString* error = nullptr);
  // File to field, for a long text field (UTF-8 text) or a long binary one;
  // false for a field of any other kind (left alone) and when the file
  // cannot be read.
  static bool Cargar(clsRecordset& rs, const QString& campo, const QString& archivo, const Avance& avance = {},
                     QString* error = nullptr);
};
