#pragma once
#include <QDate>
#include <QString>

class clsDB;
class clsDatosTransporteXMLSalida;

// The item definitions a data collector is loaded with: a transport
// package of class "DC_DefinicionItems" listing the stockable items with
// their principal unit, their barcodes and the warehouses of the current
// inventory the device may use (every one of type 0 for counts by area,
// those open to goods entry for receipts).
//
// The three lists are read whole before anything is written, so a failure
// leaves no package; the package replaces the file at the path only once it
// is packed. Yes/no values are written "True" or "False".
class DispositivoColectorVelmora {
 public:
  static const QString kClase;    // "DC_DefinicionItems"
  static const QString kPrefijo;  // "Articulos"

  DispositivoColectorVelmora(clsDB& db, const QString& inventario);

  // The name offered for a new package: the prefix, a blank, the date as
  // yyyyMMdd and ".velpak".
  static QString NombrePropuesto(const QString& prefijo, const QDate& hoy);

  // Fills the writer's new document; false, with the reason, when a list
  // cannot be read (the writer's document is then not to be used).
  bool ConstruirDocumento(clsDatosTransporteXMLSalida& escritor, bool MultiplesAreas, bool Recepcion, QString& error);

  // Builds the document and packs it at `ruta`. False with the reason in
  // `error`; a packing failure has already been told by the packager and
  // leaves `error` empty.
  bool ExportarDefinicionItems(const QString& ruta, bool MultiplesAreas, bool Recepcion, QString& error);

 private:
  clsDB& db_;
  QString inventario_;
};
