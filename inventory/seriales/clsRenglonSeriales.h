#pragma once
#include <QHash>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <memory>

#include "seriales/IVentanaSeriales.h"
#include "seriales/typeRenglonSeriales.h"

class clsDB;
class clsSQLSyntaxEngine;

// The serials of every serialised line of one open document (a sale, a
// goods entry or exit, a transfer, a stock check): one entry a line, one a
// component on a composite line, all with the owner's line number. The
// owning line collection tells it about each line it adds, edits, renumbers
// or removes; the collection lets the user enter and check the serials in
// the entry window, says whether every line has them, writes them with the
// document and reads them back.
//
// Entries are numbered from 1 in the order they were added. The entry
// window is reached only through IVentanaSeriales; the one the windows'
// library installs (IFabricaVentanaSeriales) is made with the collection.
// Without a window the collection still keeps and stores its lines, but
// cannot show or check serials: MostrarFormSeriales answers false.
//
// Storing. AgregarRenglonSeriales, DeshacerCicloSeriales, BorrarSeriales
// and TrasladarDepositos write inside the owner's open transaction on
// ClaseDB; none of them begins, commits or rolls back, and none asks
// anything. What a store gives the entries (the ledger row they were
// written under, the cycles it opened, a stock check's missing serials) is
// kept aside and reaches the entries only when the owner says the
// transaction was committed:
//
//   db.vBeginTrans();
//   ... insert the ledger row of line n ...
//   if (!seriales.AgregarRenglonSeriales(idMov, n, ...)) { db.vRollBackTrans(); seriales.DescartarGuardado(); }
//   else if (db.vCommitTrans()) seriales.AdoptarGuardado();
//   else seriales.DescartarGuardado();
//
// so a failed save leaves the entries exactly as they were and can be run
// again: it opens its cycles again, and no id of the undone attempt
// survives. An owner that runs its transaction again after the server undid
// it (EjecutarTransaccion) discards at the start of every attempt, as the
// sale's posting and the stock check do.
//
// Serial numbers and warehouse codes compare without regard to case, as
// the database compares them.
class clsRenglonSeriales {
 public:
  // The window from the installed factory; the application's database.
  clsRenglonSeriales();
  // This window (may be null: no window).
  explicit clsRenglonSeriales(std::unique_ptr<IVentanaSeriales> ventana);
  virtual ~clsRenglonSeriales();
  clsRenglonSeriales(const clsRenglonSeriales&) = delete;
  clsRenglonSeriales& operator=(const clsRenglonSeriales&) = delete;

  // ---- state
  qint32 NumeroRenglones() const { return static_cast<qint32>(renglones_.size()); }
  // Grows with empty entries or drops the last ones.
  void NumeroRenglones(qint32 n);
  clsDB* ClaseDB() const { return db_; }
  void ClaseDB(clsDB* db) { db_ = db; }
  // The SQL builder in use: ClaseDB's own unless one was given.
  const clsSQLSyntaxEngine* ClaseSQL() const;
  void ClaseSQL(clsSQLSyntaxEngine* s) { sql_ = s; }
  // The database of the look-ups that the collection makes on the main
  // database (the mask captions); the application's, else ClaseDB.
  void EstablecerDBPrincipal(clsDB* db) { principal_ = db; }
  bool ExigirMascara() const { return exigirMascara_; }
  void ExigirMascara(bool v) { exigirMascara_ = v; }
  bool SoloLectura() const { return soloLectura_; }
  void SoloLectura(bool v) { soloLectura_ = v; }
  bool ModoEdicion() const { return modoEdicion_; }
  void ModoEdicion(bool v) { modoEdicion_ = v; }
  qint32 OrigenFormulario() const { return origen_; }
  // The document kind (DocumentoSerial::Tipo), passed on to the window.
  void OrigenFormulario(qint32 v);
  // The inventory rows are written under and the user who opens cycles;
  // empty: the session's branch inventory and user.
  void EstablecerInventarioUsuario(const QString& inventario, const QString& usuario);
  // The window in use; null when there is none.
  IVentanaSeriales* Ventana() const { return ventana_.get(); }

  // Entry i, 1 to NumeroRenglones(); std::out_of_range outside.
  const typeRenglonSeriales& Renglon(qint32 indice) const;
  const QVector<typeRenglonSeriales>& Renglones() const { return renglones_; }
  // Index of the entry most recently appended; 0 when none.
  qint32 UltimoAgregado() const { return ultimoAgregado_; }
  // Why the last store, load or undo failed; empty when it did not.
  const QString& Motivo() const { return motivo_; }

  // ---- lines
  void EstablecerDBSQL(clsDB* cDB, clsSQLSyntaxEngine* cSQL);
  // Appends the entry of a line (or of one component of it); the serial
  // read with the item, when not empty, is entered at once. Always true.
  bool AgregarRenglon(const QString& vidItem, qint32 vRenglon, const QString& Descripcion, qint32 Cantidad,
                      const QString& Deposito, const QString& NuevoSerial, bool EsComponente);
  // Removes every entry of the line number; later lines keep their numbers
  // (the owner renumbers them with CambiarRenglonItem). True when one was
  // removed or the collection is empty.
  bool QuitarRenglon(qint32 Renglon);
  // The first entry of the line (of that item when idItemC is given) takes
  // the new quantity and warehouse.
  void EditarRenglon(qint32 Renglon, qint32 Cant, const QString& Deposito, const QString& NuevoSerial,
                     bool QuitarNumeroMI, const QString& idItemC);
  // The first entry from index ComenzarDesde with the line number (and
  // item, when given); 0 when none.
  qint32 UbicarRenglon(qint32 Renglon, qint32 ComenzarDesde = 1, const QString& idItemC = {}) const;
  // No entries, not read-only, not editing; the window emptied. The kind,
  // the mask flag and the database survive.
  void Limpiar();
  // Copies the entries into the window and shows it, or only re-checks
  // them (SoloParaVerificar), or enters NuevoSerial on entry
  // NuevoSerialRenglon (then emptied) without showing it. True when the
  // window was accepted (the entries then take its version) or there is
  // nothing to show; false when cancelled, when there is no window, or
  // when it would have to be shown while ClaseDB has a transaction open.
  bool MostrarFormSeriales(bool AvisarSiNoHay, qint32 NuevoSerialRenglon, QString& NuevoSerial,
                           bool SoloParaVerificar);
  bool MostrarFormSeriales(bool AvisarSiNoHay) {
    QString ninguno;
    return MostrarFormSeriales(AvisarSiNoHay, 0, ninguno, false);
  }
  // True when the document may be stored as far as serials go; shows the
  // window again for corrections unless NoCorregirSerialesErroneos.
  bool LoopSerialesValidados(bool NoCorregirSerialesErroneos);
  void LimpiarCodigoCiclo();
  // Every entry of line RenglonAnterior becomes line RenglonNuevo.
  void CambiarRenglonItem(qint32 RenglonAnterior, qint32 RenglonNuevo);
  // Every entry keeps its line but loses its serials.
  void BlanquearSeriales();
  // Every entry of the line takes the transfer's target warehouse, keeping
  // the one it replaces in DepositoAnterior.
  void EstablecerDepositoTraslado(qint32 RenglonOrigen, const QString& Deposito);
  // The entries given a target since the last undo get their warehouse
  // back; the others keep theirs.
  void DeshacerDepositoTraslado();
  QString DescripcionSeriales(qint32 Renglon, qint32 SoloSerialIndice) const;
  bool TotalSerialesIngresados(qint32 Renglon, qint32& Total, qint32& Ingresado) const;
  // Serial PunteroSerial of the line's first entry when it is complete.
  QString Serial(qint32 Renglon, qint32 PunteroSerial) const;
  qint32 ContarCantidadReal(qint32 Renglon);
  // Appends one serial to the line's first entry, with its alternates when
  // it has any (the first is Alterno01); false when the line has no entry.
  bool InsertarSerial(qint32 Renglon, const QString& NuevoSerial, const QString& Deposito,
                      const QStringList& Alternos = {});
  // The serial of the line's first entry carries these alternates (the
  // first is Alterno01); false when the entry has no such serial.
  bool EstablecerAlternos(qint32 Renglon, const QString& Serial, const QStringList& Alternos);

  // ---- storing (inside the owner's transaction; see above)
  // The serial rows of the entries of line `id` under the ledger row just
  // inserted, with their cycles, data-form values and alternates.
  bool AgregarRenglonSeriales(qint32 NumeroRenglonMovimiento, qint32 id, bool CerrarCiclo, qint32 CodigoVentaLimpiar,
                              const QString& DBExterno, const QString& InventarioDestino);
  // Releases the cycles the stored lines closed (a void); the return lines
  // of a sale only with Forzar.
  bool DeshacerCicloSeriales(bool Forzar);
  bool BorrarSeriales(qint32 NumeroRenglonMovimiento);
  // Undoes each cycle: its serial rows are open again and the cycle is kept
  // inactive. Quiet; false at the first statement that fails, its cycle
  // in *fallido.
  static bool LiberarCiclos(clsDB& db, const QList<qint32>& ciclos, qint32* fallido = nullptr);
  // The owner's transaction committed: the entries take what the stores in
  // it gave them. Nothing kept aside: nothing changes.
  void AdoptarGuardado();
  // The owner's transaction was rolled back: what its stores gave is
  // dropped.
  void DescartarGuardado();
  bool HayGuardadoPendiente() const { return !pendiente_.isEmpty() || pendientePreguntar_; }

  // ---- reading back and moving
  // Appends the entries of a stored ledger row (one a component carrying
  // serials) with their stored serials. False, the collection as it was,
  // when a reading failed.
  bool CargarRenglonSeriales(qint32 NumeroRenglonMovimiento, qint32 id, const QString& idItem,
                             const QString& Descripcion, qint32 Cant, const QString& Deposito);
  // Moves the open rows through which the lines' serials came into stock
  // to the lines' warehouses (in another database: its code, ":" and the
  // warehouse).
  bool TrasladarDepositos(const QString& CodigoDBExterno);
  // Fills every entry of line Renglon (a component entry with its own
  // item's rows) from the serial rows of ledger row idMovimientoInventario
  // read through cDB. False, nothing changed, when the line has no entry
  // or the rows cannot be read.
  bool RecuperarSerialTransporte(qint32 Renglon, qint32 idMovimientoInventario, clsDB& cDB,
                                 const QString& FijarDeposito);

 protected:
  typeRenglonSeriales& renglon(qint32 indice);

 private:
  bool falla(const QString& que);
  clsDB& principal() const;
  QString inventario() const;
  QString usuario() const;
  void quitarIndice(qint32 indice);
  bool hayTransaccionAbierta() const;
  void recalcularCompleto(typeRenglonSeriales& r) const;

  // Storing, clsRenglonSerialesGuardado.cpp.
  // conDestino: the entry was given a transfer target.
  bool guardarEntrada(typeRenglonSeriales& r, qint32 idMovimiento, bool CerrarCiclo, qint32 CodigoVentaLimpiar,
                      const QString& DBExterno, const QString& inv, bool conDestino);
  bool liberarBorradores(const typeRenglonSeriales& r, const typeSerial& s, const QString& inv);
  bool abrirCiclo(const typeRenglonSeriales& r, typeSerial& s, const QString& inv);
  bool cerrarCiclo(const typeRenglonSeriales& r, const typeSerial& s, const QString& inv);
  bool agregarFaltantes(typeRenglonSeriales& r, const QString& inv);
  bool guardarValores(const typeRenglonSeriales& r);
  bool guardarAlternos(const typeRenglonSeriales& r);

  // Reading back, clsRenglonSerialesCarga.cpp.
  bool cargarEntrada(qint32 idMovimiento, qint32 id, const QString& idItem, const QString& Descripcion, qint32 Cant,
                     const QString& Deposito, bool EsComponente);

  QVector<typeRenglonSeriales> renglones_;
  // Beside each entry: it was given a transfer target since the last undo.
  QVector<bool> trasladoFijado_;
  // What the stores of the open transaction gave each entry, by entry index.
  QHash<qint32, typeRenglonSeriales> pendiente_;
  bool pendientePreguntar_ = false;
  std::unique_ptr<IVentanaSeriales> ventana_;
  clsDB* db_ = nullptr;
  clsSQLSyntaxEngine* sql_ = nullptr;
  clsDB* principal_ = nullptr;
  QString inventario_;
  QString usuario_;
  bool exigirMascara_ = false;
  bool soloLectura_ = false;
  bool modoEdicion_ = false;
  qint32 origen_ = 0;
  qint32 ultimoAgregado_ = 0;
  QString motivo_;
};
