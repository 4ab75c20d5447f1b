#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include "codigos/DatosBarcodesItem.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// The codes by which an item is found besides its own (table Barcodes) and
// its PLU. A barcode belongs to one item only: the database keys on the
// code, and the checks here say which item holds it before anything is
// written.
class AlmacenBarcodes {
 public:
  explicit AlmacenBarcodes(clsDB& db) : db_(db) {}

  // What storing one scanned or looked-up code for an item came to.
  enum class Resultado {
    Guardado,           // a new row of Barcodes
    YaEsDelItem,        // the item has that barcode already
    EsCodigoPropio,     // the code is the item's own code
    CodigoDeOtroItem,   // another item has it as its own code
    BarcodeDeOtroItem,  // another item has it as a barcode
    Error               // the database refused (it showed why)
  };

  LecturaFicha LeerItem(const QString& idItem, DatosBarcodesItem& d);
  // The item's codes in the order the database gives them.
  bool LeerBarcodes(const QString& idItem, const QStringList& celdas, QList<FilaBarcode>& filas);

  // The item that holds the code as a barcode, empty when none; false when
  // the database could not be read.
  bool DuenoBarcode(const QString& barcode, QString& idItem);
  bool ExisteItem(const QString& idItem, bool* exito = nullptr);

  // A code typed in the barcodes card: Sistema false, the unit (NULL when
  // empty) and the cell (NULL when 0). Refuses a code that any row holds.
  Resultado Agregar(const QString& idItem, const QString& barcode, const QString& idUnidad, qint32 celda);
  // The code of that item (and of that cell, when not 0).
  bool Eliminar(const QString& idItem, const QString& barcode, qint32 celda);

  // A code found for an item by a scan or a look-up: refused when it is
  // another item's own code or another item's barcode.
  Resultado GuardarBarcode(const QString& idItem, const QString& barcode);
  // The code's shorter leading-zero forms, shortest last, each stored as
  // GuardarBarcode does; one result per form.
  QList<Resultado> GuardarVariantesBarcode(const QString& idItem, const QString& codigo);
  // The item's GTIN: its own code as it stands when that is one, else its
  // first barcode that is one, else empty.
  QString BarcodeGTINItem(const QString& idItem);

  // The other item that holds the PLU (code and description), false when
  // none or unreadable.
  bool OtroItemConPlu(const QString& idItem, qint32 plu, QString& otro, QString& descripcion);
  // Gives the item the PLU, taking it from whichever item had it, in one
  // transaction.
  bool EstablecerPlu(const QString& idItem, qint32 plu);
  bool QuitarPlu(const QString& idItem);

 private:
  clsDB& db_;
};
