#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "fichas/CodigoItemResuelto.h"

class QObject;
class clsDB;

// What a typed or scanned item code stands for, looked up in a fixed order:
// a cost-layer label, an item code, a barcode, a serial number. The first
// that matches ends the look-up. Hidden items never match. Every procedure
// works on the given database object, the application's when none is given.
class ResolucionCodigoItem {
 public:
  // Whether a text can be a cost-layer label (its check character).
  using VerificadorEtiqueta = std::function<bool(const QString& texto)>;
  // The longest item code of the installation.
  using LongitudItem = std::function<qint32(clsDB& db)>;
  // Other spellings under which a scanned code may be stored (a GTIN in its
  // 14-digit form or without its leading zeros); the text itself left out.
  using FormasAlternas = std::function<QStringList(const QString& codigo)>;

  // The look-up; r.Codigo holds the text on entry. Inv: inventory whose layer
  // labels count, empty for the session's. FormOrigen owns the serial search
  // window. VerificarEtiquetaCapa applies the department's rule that forces
  // scanning the layer label; OmitirCodigoItem skips the item-code step.
  static void ResolverCodigoItem(CodigoItemResuelto& r, const QString& Inv = {}, QObject* FormOrigen = nullptr,
                                 bool VerificarEtiquetaCapa = false, bool OmitirCodigoItem = false,
                                 clsDB* db = nullptr);

  // The layer-label step: true when the text passes the check character
  // and is the label of a layer of a visible item in the inventory.
  static bool BuscarItemPorEtiquetaCapa(QString& Codigo, QString& Unidad, QString& Capa, const QString& Inv,
                                        clsDB* db = nullptr);
  // The item-code step: true when a visible item has that code (Codigo gets
  // its stored spelling); Permitido false when the department forces its
  // layer labels and VerificarEtiquetaCapa asks for that rule (the user is
  // warned).
  static bool VerificarItemEtiquetaCapa(QString& Codigo, bool VerificarEtiquetaCapa, bool& Permitido,
                                        clsDB* db = nullptr);
  // The serial step: the items that carry the serial (by number, hexadecimal
  // form or first alternate number) in the inventory; a single one is taken
  // at once, several are offered in the search window, and none (or serial
  // tables not installed yet) ends the step without a word. On a choice Serial
  // becomes the item code; SerialOut the serial when only one item carries
  // it (its stored spelling with BuscarSerialCompuesto).
  static void BuscarItemPorSerial(const QString& Inv, QString& Serial, QObject* FormOrigen, QString& SerialOut,
                                  bool BuscarSerialCompuesto, bool& Encontrado, clsDB* db = nullptr);

  // 14 or 20.
  static qint32 ObtenerLongitudCodigoItem(clsDB* db = nullptr);
  // The inventory of the session's branch.
  static QString InventarioActual();

  // Empty goes back to the defaults: the base-16 check character and the
  // database variable "LONGITEM".
  static void EstablecerVerificadorEtiqueta(VerificadorEtiqueta verificador);
  static void EstablecerLongitudCodigoItem(LongitudItem longitud);
  // Once the item code and the barcode steps found nothing, each other
  // spelling is tried as an item code and as a barcode before the serials.
  // Empty: no other spellings.
  static void EstablecerFormasAlternas(FormasAlternas formas);

  static constexpr qint32 kLongitudItemCorta = 14;
  static constexpr qint32 kLongitudItemLarga = 20;
};
