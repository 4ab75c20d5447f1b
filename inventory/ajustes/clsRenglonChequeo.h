#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "ajustes/LineaChequeo.h"
#include "numeros/Monto.h"
#include "stock/ContextoAjusteSistema.h"

class clsDB;
class ISerialesChequeo;
class PosteoConteo;
class RenglonesConteo;
struct EncabezadoConteo;

// The lines of one stock check of a warehouse: preloaded from the stock
// rows of the current inventory, counted line by line, and handed to the
// posting, which records the check without changing any stock. Nothing
// here shows a message or asks a question: a member that fails answers
// false and leaves the reason in Motivo() for the window to show.
// Line numbers run from 1; lines are never reordered or removed.
class clsRenglonChequeo {
 public:
  // What a preload takes from the warehouse.
  enum Opcion : qint32 { Ninguna = 0, Todos = 1, Serializados = 2, SinSeriales = 3 };

  // The serial lines are a new set of the installed serial service.
  clsRenglonChequeo(clsDB& db, ContextoAjusteSistema contexto);
  // The serial lines are `seriales` (emptied); null: the installed service's.
  clsRenglonChequeo(clsDB& db, ContextoAjusteSistema contexto, std::shared_ptr<ISerialesChequeo> seriales);
  ~clsRenglonChequeo();

  // No lines and no serial lines. The choice of the last preload is kept.
  void Limpiar();

  // The first line of exactly this item code; 0 when none.
  qint32 UbicarRenglonItem(const QString& idItem) const;

  // Fills the working line; its difference and total cost are derived.
  bool CargarLinea(const LineaChequeo& linea);
  // Replaces line id with the given one (difference and cost derived).
  // A negative count or a line number outside the lines is refused and
  // leaves the line as it was.
  bool Editar(qint32 id, const LineaChequeo& linea);
  // Copies line id; false outside the lines.
  bool DevolverLinea(qint32 id, LineaChequeo& linea) const;
  const LineaChequeo& LineaTrabajo() const { return trabajo_; }
  const std::vector<LineaChequeo>& Lineas() const { return lineas_; }

  qint32 Renglones() const { return static_cast<qint32>(lineas_.size()); }

  // Counted, book and difference quantities with their costs, exact to the
  // last decimal. False (nothing changed) when a sum leaves the money range.
  bool TotalCantidades(Monto& fisica, Monto& inventario, Monto& diferencia, Monto& cFisica, Monto& cInventario,
                       Monto& cDiferencia) const;

  // True when every line has a confirmed count: a line without serials
  // saved by the user, a serialised one whose serials found match what the
  // serial lines expect and its count. Otherwise ErrorRenglonCantidad is
  // the first one that has not, and Motivo() says which (for a serialised
  // line without a serial service, that serials cannot be checked here).
  bool TodosLosDatosIngresados();

  // Opens the serial entry window; once it is no longer being edited,
  // every serialised line counts the serials entered for it and is
  // confirmed when they are as many as expected. False, with the reason,
  // when there is no serialised line or the window could not open.
  bool MostrarSeriales();
  bool HaySerializados() const;
  ISerialesChequeo& Seriales() { return *seriales_; }

  // Replaces the lines with the stock rows above zero of the warehouse in
  // the current inventory, one line per item, unit and lot, counted 0; a
  // serialised line gets its serial line, expecting its book quantity.
  // opcion is what the user chose to check; Ninguna (the question was
  // cancelled) changes nothing. False when nothing was loaded.
  bool PreCargarRenglones(const QString& idDeposito, qint32 opcion);
  qint32 OpcionPrecargar() const { return opcionPrecargar_; }

  // The check's ledger rows under idChequeo, dated fecha, inside the
  // caller's transaction: kind 7, what was on the books and what was
  // counted, the cost of the difference, the lot of the stock row, and the
  // serials found of a serialised line under its row. No stock row, cell
  // or lot is touched.
  bool AgregarRenglones(qint32 idChequeo, const QDateTime& fecha);

  // The lines of the posted check clave of the current inventory, in the
  // order they were stored. False (lines untouched) when they cannot be read.
  bool CargarRenglones(qint32 clave);

  // The lines as the posting takes them, with the preload's choice as the
  // check's kind.
  RenglonesConteo ParaPosteo() const;
  // Records the check through the posting: checks the lines first (no
  // line, an unconfirmed count), then posts; the posting stores the header
  // and this collection writes the ledger rows (AgregarRenglones) inside its
  // transaction. False with the reason in Motivo(); the header gets its
  // number only once the check is stored.
  bool Validar(PosteoConteo& posteo, EncabezadoConteo& encabezado);

  // The line at which the last check of the lines or ledger write stopped.
  qint32 ErrorRenglonCantidad = 0;
  const QString& Motivo() const { return motivo_; }

  static const QString kCapaPredeterminada;

 private:
  bool derivar(LineaChequeo& l);
  bool serialesConfirmados(qint32 n, const LineaChequeo& l) const;

  clsDB& db_;
  ContextoAjusteSistema contexto_;
  std::vector<LineaChequeo> lineas_;
  LineaChequeo trabajo_;
  qint32 opcionPrecargar_ = Ninguna;
  QString motivo_;
  std::shared_ptr<ISerialesChequeo> seriales_;
};
