#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

#include "ServiciosEntradaSalidaInventario.h"
#include "compras/IImpuestosCompra.h"
#include "compras/PosteoCompra.h"
#include "numeros/Monto.h"
#include "stock/ContextoAjusteSistema.h"
#include "stock/typeDatosImportacion.h"

class clsDB;
struct DocumentoEntradaSalida;
struct RenglonEntradaSalida;

// Posts a goods entry or exit outside sales in one transaction of its own:
// the stock of its lines, the header row, the ledger rows, the realised
// mark and, for the lines moving the other way, a companion document inside
// the same transaction. Everything is checked before BEGIN; inside it
// nothing asks or shows, and a failure at any step rolls back all of it,
// the companion included. After the commit the document's rows are checked
// ("D003"/"D004") and the event "ENTIV" or "SALIV" is logged.
//
// Stock that leaves is taken by one conditional update that only passes
// while the row still holds the quantity, so two stations taking the last
// unit cannot both have it; with the option to go below zero on
// (PermitirBajoCero) an exit is taken whatever the row holds.
//
// Inside the one transaction, in this order: the stock of each line in
// its own unit and lot (unit and lot rows made where missing, the balance
// kept for the ledger row; an entry whose lines only add to their rows
// writes them a block of rows to a statement), its last cost passed down to the smaller
// units, the composites' components (lot "DEF"); the header with the
// document's totals and charges; the ledger rows with their pattern
// cells, components, tax rows and serials; the supplier's cost of each
// line (one upsert); the realised mark (a posted document's ledger rows
// are written valid); the scanner batch, the purchase link and the
// reversed document, each claimed by a guarded update or refused; the
// average cost; the companion document. A draft or an order for another
// point checks its lines and makes their unit and lot rows, and moves
// nothing else.
class PosteoEntradaSalida : public ServiciosEntradaSalidaInventario {
 public:
  // What the posting takes from the session; Actual() reads the
  // application's.
  struct Entorno {
    ContextoAjusteSistema Contexto;
    QString Estacion;
    std::function<QDateTime()> Ahora;
    // Called before each named step inside the transaction; false makes
    // that step fail (the posting rolls back as for any failure). Unset:
    // every step goes on.
    std::function<bool(const QString& paso)> AntesDe;
    // Refreshes the average cost of an item an entry brought in, inside
    // the posting's transaction; false fails the posting with the reason.
    // Unset: the installation keeps no average cost and none is refreshed.
    std::function<bool(clsDB&, const QString& idItem, const QString& inv, QString& motivo)> RefrescarCostoPromedio;
    // Exits may take a row below zero. Unset: the database variable
    // kVariableBajoCero decides (1 on, any other value off; missing:
    // BajoCeroPorOmision).
    std::optional<bool> PermitirBajoCero;
    // What a database without kVariableBajoCero gets: goods documents may
    // go below zero, other postings stop at the stock.
    bool BajoCeroPorOmision = false;
    // The supplier's purchase an ordinary entry (TipoEntrada 0, no source
    // purchase) records from itself, inside the posting's transaction,
    // after its rows: to payables when the user may, otherwise cash from
    // the open box; the rights and the box are checked before BEGIN.
    // Impuestos gives the purchase's taxes from the rows just written
    // (null with a reason fails the posting); unset, the purchase carries
    // no tax. Unset Compra: such an entry is refused before BEGIN.
    struct CompraDeEntrada {
      PosteoCompra::Opciones Opciones;
      std::function<std::unique_ptr<IImpuestosCompra>(clsDB&, qint32 idEntrada, const QString& idProveedor,
                                                      QString& motivo)>
          Impuestos;
    };
    std::optional<CompraDeEntrada> Compra;

    static Entorno Actual();
  };

  PosteoEntradaSalida() = default;
  explicit PosteoEntradaSalida(Entorno entorno) : entorno_(std::move(entorno)), fijo_(true) {}

  bool ValidarEntradaSalidaInventario(DocumentoEntradaSalida& documento, QWidget* dueno, clsDB& db,
                                      QString& numeroPedido, QString& error) override;
  // The same, for an import document whose header carries the import
  // settlement (its Imp_ and Ext_ columns, written with the header inside
  // the transaction); null: none.
  bool ValidarEntradaSalidaInventario(DocumentoEntradaSalida& documento, QWidget* dueno, clsDB& db,
                                      QString& numeroPedido, QString& error, const typeDatosImportacion* liquidacion);

  // Ventas.VerificarIntegridadEntradaSalida: a realised document whose
  // ledger rows are not all valid has them made valid ("D004"); a document
  // whose row is missing is logged as "D003".
  static void VerificarIntegridad(clsDB& db, bool esEntrada, qint32 idDocumento);

  // "0042" is stored as "42"; a text that is not a whole number as typed.
  static QString NormalizarNumeroPedido(const QString& numero);

  // The steps the transaction goes through, in order, as AntesDe names
  // them.
  static const QStringList& Pasos();

  // The database variable of the option to let exits go below zero.
  static const QString kVariableBajoCero;
  // The message of a claim another station won.
  static const QString kConflicto;
  // The description of the purchase an ordinary entry records.
  static QString DescripcionCompra(qint32 idEntrada, bool importada);

  // A discount on the whole document comes off lines of a single tax, all
  // taxed or all exempt of it: true when the document's own lines are so
  // (or it has none). A document that carries a discount they cannot take
  // is refused with TextoDescuentoNoAplicable, never posted without it.
  static bool DescuentoAplicable(const DocumentoEntradaSalida& d);
  static QString TextoDescuentoNoAplicable();

 private:
  struct Estado;
  bool comprobar(DocumentoEntradaSalida& d, clsDB& db, QString& error);
  bool contexto(DocumentoEntradaSalida& d, clsDB& db, QString& error);
  bool postear(DocumentoEntradaSalida& d, clsDB& db, Estado& e, QString& error);
  bool paso(const char* nombre, QString& error);
  struct Linea;
  bool moverExistencia(clsDB& db, const DocumentoEntradaSalida& d, const RenglonEntradaSalida& r, bool prueba,
                       Estado& e, Monto& saldo, QString& error);
  bool moverComponentes(clsDB& db, const DocumentoEntradaSalida& d, const RenglonEntradaSalida& r, bool prueba,
                        Estado& e, Linea& l, QString& error);
  bool guardarCosto(clsDB& db, const DocumentoEntradaSalida& d, const RenglonEntradaSalida& r, Estado& e,
                    QString& error);
  bool escribirSumas(clsDB& db, const DocumentoEntradaSalida& d, Estado& e, QString& error);
  bool escribirCostos(clsDB& db, const DocumentoEntradaSalida& d, Estado& e, QString& error);
  bool escribirRenglones(clsDB& db, const DocumentoEntradaSalida& d, Estado& e, QString& error);
  bool escribirLiquidacion(clsDB& db, const DocumentoEntradaSalida& d, const typeDatosImportacion& liquidacion,
                           QString& error);
  bool registrarCompra(clsDB& db, DocumentoEntradaSalida& d, const Estado& e, const Monto& subTotal, QString& error);
  // The customs agent's bill an import entry carries, booked inside the
  // posting when its settlement names an agent.
  static bool conAgente(const DocumentoEntradaSalida& d);
  // The purchase options of the session for a purchase made from d.
  PosteoCompra::Opciones opcionesCompra(const DocumentoEntradaSalida& d) const;
  bool registrarAgente(clsDB& db, DocumentoEntradaSalida& d, const Estado& e, QString& error);

  Entorno entorno_;
  bool fijo_ = false;
  // Read before BEGIN.
  struct Hechos;
  std::shared_ptr<Hechos> hechos_;
  bool bajoCero_ = false;
  bool proveedorConocido_ = false;
  bool conSeriales_ = false;
};
