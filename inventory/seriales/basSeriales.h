#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// The look-ups that decide whether a typed serial may go on a document
// line: in stock in the wanted warehouse (sales, exits), free to be entered
// again or returned, carried by no other item, and the department's serial
// settings. They work in the inventory of the current branch; the SQL
// builder is the given database's. Out parameters follow the callers'
// conventions: Estado is an EstadoSerial code, CodigoError the ledger row
// that blocks the serial or -1.
class basSeriales {
 public:
  // "SERPERXS" is 1: the serial exemption permissions apply. Read once per
  // process.
  static bool PermisosExcepcionSerialesActivos(clsDB& db);
  // Forgets the cached answer (a new database, tests).
  static void OlvidarPermisosExcepcion();

  // True when the serial is in stock. With DevolverDeposito the serial's
  // warehouse comes back in DepositoBuscado; without it DepositoBuscado is
  // the warehouse it must be in. PermitirTraslado offers to move it there
  // (never inside an open transaction). idMovimientoExcluido > 0 checks
  // the serial as it stood without that ledger row: a stored exit or sale
  // checked again finds the unit it took as still in stock.
  static bool VerificarSerialDisponible(const QString& serial, qint32& Estado, qint32& CodigoError, clsDB& db,
                                        const QString& idItem, QString& DepositoBuscado, bool DevolverDeposito,
                                        bool PermitirTraslado, qint32 idMovimientoExcluido = 0);
  // Asks, checks right 1603 and posts a one-serial transfer from `origen`
  // to `destino`; true when posted.
  static bool TrasladoAutomaticoParaVenta(clsDB& db, const QString& idItem, const QString& serial,
                                          const QString& origen, const QString& destino, qint32 origenPosteo);
  // Entry mode: true when the serial is not in stock. Return mode: true when
  // its latest sale movement is a sale. idMovimientoExcluido > 0 leaves that
  // ledger row out.
  static bool VerificarSerialEntradaODevolucion(const QString& serial, qint32& Estado, qint32& CodigoError, clsDB& db,
                                                const QString& idItem, bool ModoDevolucion,
                                                qint32 idMovimientoExcluido);
  // True when no item other than idItem carries the serial (in any
  // inventory); with Avisar the user is told which item does, unless a
  // transaction is open on db.
  static bool VerificarSerialOtroItem(const QString& serial, const QString& idItem, clsDB& db, bool Avisar);
  // The rule type of the item's department (ReglasSeriales::Tipo), its
  // serial label, mask and number of complementary serials; 0 and the
  // outputs untouched when the item has no department.
  static qint32 ReglasSerialesDepartamento(const QString& idItem, clsDB& db, QString& RotuloSerial,
                                           QString& SerialesMascara, qint32& NumeroSerialesComplementarios);

  // The texts of the automatic transfer and of the other item's warning.
  static QString TituloTrasladoAutomatico(const QString& origen);
  static QString OpcionRealizarTraslado(const QString& destino);
  static QString OpcionNoRealizarTraslado();
  static QString ObservacionTrasladoAutomatico();
  static QString TextoSerialOtroItem(const QString& idItem, const QString& descripcion);
};
