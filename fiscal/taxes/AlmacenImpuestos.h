#pragma once
#include <QString>
#include <QtGlobal>

#include <map>
#include <vector>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;
class clsImpuesto;
class IListaSeleccion;
class IPreguntaRedondeo;

// The rate table and the taxes of stored documents and their lines on the
// database. The writers open no transaction: they run inside the caller's,
// never prompt, and a false leaves the rollback to it (the reason is in the
// database object's last error).
class AlmacenImpuestos {
 public:
  // Kinds of document whose taxes are stored per tax.
  enum TipoDocumento : qint32 { kVenta = 1, kMovimientoCuenta = 2, kCompra = 3 };

  // Loads the engine's rate table from Impuestos in its usual order, and the
  // free-zone setting.
  static bool CargarTabla(clsDB& db, clsImpuesto& motor);
  // The rate of a tax id as stored now (ids match in any case); 0 when
  // there is no such row or it cannot be read.
  static TasaImpuesto Alicuota(clsDB& db, const QString& idImpuesto);
  // Writes one row per tax of engine line renglon for stored line idMovimiento.
  static bool GuardarRenglon(clsDB& db, const clsImpuesto& motor, qint32 renglon, qint32 idMovimiento);
  // Rebuilds engine line renglon from the stored rows, amounts as stored.
  static bool CargarRenglon(clsDB& db, clsImpuesto& motor, qint32 renglon, qint32 idMovimiento,
                            const Monto& cantidad);

  // One engine line and the stored line it is loaded from.
  struct RenglonGuardado {
    qint32 renglon = 0;
    qint32 idMovimiento = 0;
    Monto cantidad;
  };
  // The same for many lines, read together (a stored document's lines).
  static bool CargarRenglones(clsDB& db, clsImpuesto& motor, const std::vector<RenglonGuardado>& renglones);

  // The table and key column of a kind's tax rows; false for another kind.
  static bool DatosMovimiento(qint32 tipo, QString& tabla, QString& clave);
  // Replaces the document's tax rows with the engine's totals (after
  // totalling): one row per tax used, or, with none and a document-level
  // amount, one row of that amount under the default tax.
  // documentoNuevo: the document was inserted in the caller's transaction
  // and has no rows to replace.
  static bool GuardarDocumento(clsDB& db, clsImpuesto& motor, qint32 tipo, qint32 idDocumento,
                               bool documentoNuevo = false);
  // Replaces an account movement's per-tax rows (MovimientoCuenta_Impuestos)
  // with the engine's totals: one row per tax used, with its withholding
  // unless `conRetencion` is false.
  static bool GuardarMovimientoCuenta(clsDB& db, const clsImpuesto& motor, qint32 idMovimientoCuenta,
                                      bool conRetencion = true);
  // Loads the document's stored totals into the engine: each tax takes its
  // stored base, exempt amount, tax, withholding and rounding adjustments,
  // whether its lines were loaded before or not (the lines keep their own
  // stored amounts, and the tax is computed again only once a line
  // changes). True also when the document has no rows.
  static bool CargarDocumento(clsDB& db, clsImpuesto& motor, qint32 tipo, qint32 idDocumento,
                              const Monto& montoGlobal);

  // Stores the three rounding adjustments of the document's row of one tax
  // as given. True only when that row changed.
  static bool GuardarRedondeosImpuesto(clsDB& db, qint32 tipo, qint32 idDocumento, const QString& idImpuesto,
                                       const Monto& redBI, const Monto& redExento, const Monto& redImpuesto);

  // Stores the rounding adjustment of the document's row of one tax: the
  // base and tax the document must show (0: no adjustment) less the stored
  // ones; the exempt adjustment returns to 0. True only when that row
  // changed.
  static bool EstablecerRedondeoImpuesto(clsDB& db, qint32 tipo, qint32 idDocumento, const QString& idImpuesto,
                                         const Monto& baseObjetivo, const Monto& impuestoObjetivo);
  // The same for the row of one rate (as a printer reports it): only when
  // exactly one row of the document has that rate; with none or two rows
  // nothing changes and the result is false.
  static bool EstablecerRedondeo(clsDB& db, qint32 tipo, qint32 idDocumento, const TasaImpuesto& alicuota,
                                 const Monto& baseObjetivo, const Monto& impuestoObjetivo);

  // The same, with the corrected figures asked of the user first: the row
  // of that rate is shown with the document's discount; nothing is written
  // when the document has no row or two rows of the rate, or the user
  // cancels. The accepted discount is handed back in `descuento`, which
  // the caller writes with the document's totals. Outside any transaction
  // (it asks); true only when the row changed.
  static bool EstablecerRedondeoPreguntando(clsDB& db, qint32 tipo, qint32 idDocumento, const TasaImpuesto& alicuota,
                                            Monto& descuento, const Monto& minimoMoneda,
                                            IPreguntaRedondeo& pregunta);

  // The withholding of each tax of the engine written over the document's
  // rows: only BaseRetencion, AlicuotaRetencion and MontoRetencion change,
  // every stored amount and rounding adjustment stays as posted. A tax the
  // engine uses that has no row gets one with its stored figures. In the
  // caller's transaction; false when a statement failed.
  static bool GuardarRetenciones(clsDB& db, const clsImpuesto& motor, qint32 tipo, qint32 idDocumento);

  // The free-zone setting (IVAZL); saving leaves the engine's flag as it is.
  static bool LeerZonaLibre(clsDB& db, bool& zonaLibre);
  static bool GuardarZonaLibre(clsDB& db, bool zonaLibre);

  // Fills a list with the visible tax ids, the active first, and selects
  // the engine's default tax when asked and listed.
  static bool LlenarLista(clsDB& db, const clsImpuesto& motor, IListaSeleccion& lista, bool ubicarActual = true);

  // The withheld fraction of each tax under a scheme.
  static bool LeerEsquema(clsDB& db, const QString& esquema, std::map<QString, TasaImpuesto>& porcentajes);
  // Applies the withholding scheme of a party (card 0 customer, 1
  // supplier). A party read last time with a scheme is not read again.
  // False when the card has no table or the party is not found: the
  // engine's scheme and withholdings stay as they were.
  static bool RefrescarRetencion(clsDB& db, clsImpuesto& motor, qint32 ficha, const QString& codigo);
  // Reads the engine's current scheme again and applies it to its totals.
  static bool RefrescarEsquema(clsDB& db, clsImpuesto& motor);
};
