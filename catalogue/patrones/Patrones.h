#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "patrones/DatosPatron.h"

class clsDB;
class clsRecordset;

// The size-pattern cells of the catalogue: cell arithmetic, the texts of a
// record's cells and of stock rows, the SET fragment that posts cells to
// stock, the cells a warehouse holds and the check that it covers a sale
// line, and the cell range of an item. Titles and captions are always read
// through the main database object given here; the stock text is written
// on the connection of the caller's posting transaction.
class Patrones {
 public:
  explicit Patrones(clsDB& principal) : db_(principal) {}

  // "C01" … "C36", "T01" … "T36".
  static QString ColumnaCelda(int n);
  static QString ColumnaTitulo(int n);

  static void LimpiarCeldas(DatosPatron::Celdas& celdas) { celdas.fill(0); }
  static void CopiarCeldas(const DatosPatron::Celdas& origen, DatosPatron::Celdas& destino) { destino = origen; }
  // Cell by cell A minus B, and the total of the result; the code is left
  // as it was. False, with the result unchanged, when a difference or the
  // total does not fit 32 bits.
  static bool DiferenciaCeldas(const DatosPatron& a, const DatosPatron& b, DatosPatron& resultado);

  // The fragment appended after the caller's own assignments in an UPDATE
  // of Cantidades, beginning with ", ". Increment form: ", Cnn=Cnn<op>(v)"
  // for each non-zero cell (empty for none). Absolute form: ", Cnn=v" for
  // all 36 cells, negated with negar.
  static QString SQLActualizarCeldas(const QString& operador, const DatosPatron& d, bool valoresAbsolutos,
                                     bool negar);
  // The same fragment with a "?" for each of the 36 cells, its text fixed
  // by the operator and the form only, so that a posting prepares its
  // UPDATE once for all its lines: ", Cnn=Cnn<op>(?)" or ", Cnn=?". The
  // values go in order through AgregarValoresCeldas (a cell of 0 adds 0).
  static QString SQLActualizarCeldasLigadas(const QString& operador, bool valoresAbsolutos);
  // Appends the 36 values of that fragment, negated with negar (in 64
  // bits: the lowest cell has no 32-bit opposite).
  static void AgregarValoresCeldas(const DatosPatron& d, bool negar, QVariantList& valores);

  // The captions of cells 1 to Renglones of the pattern, in order; empty
  // for an empty code, a pattern without master row or a failed read.
  QStringList TitulosCeldas(const QString& idPatron);

  // Title followed by the non-zero cells ("Tallas  S: 2, L: 1."), with the
  // reference cells in brackets when mostrarReferencia is set. Empty when
  // the pattern has no master row or cannot be read.
  QString DescripcionPatron(const DatosPatron& d, const DatosPatron& referencia, bool mostrarReferencia,
                            bool signoMas);

  // The text itself, from the pattern's title and its 36 captions.
  static QString ArmarDescripcion(const QString& titulo, const QStringList& titulos, const DatosPatron& d,
                                  const DatosPatron& referencia, bool mostrarReferencia, bool signoMas);
  // The text of a stock row: title, then cells 1 to renglones that are not
  // 0 ("Tallas  S: 3, L: 1.", or "Tallas." for none).
  static QString ArmarDescripcionExistencia(const QString& titulo, const QStringList& titulos, int renglones,
                                            const DatosPatron::Celdas& celdas);

  // Rewrites Descripcion of every stock row of the item's lot in the
  // inventory (of one warehouse, or of all with an empty code) on db, the
  // connection of the posting; a row whose text is already the right one
  // is left as it is. False when a statement failed: the posting then
  // fails as a whole. Nothing to do (no item, no pattern) is True. Inside
  // a transaction the pattern's title and captions are read once for it.
  // idPatronLinea, the pattern the posted line carries: while the item
  // still has it, the rows are written in one statement, without reading
  // them first.
  static bool DescripcionCeldasExistencia(const QString& inv, const QString& lote, const QString& idItem,
                                          const QString& idDeposito, clsDB& db,
                                          const QString& idPatronLinea = QString());

  // What storing a movement line's cells came to.
  enum class GuardadoCeldas {
    Escrito,    // the line's row of that kind was replaced
    SinPatron,  // a record without pattern: the line keeps no row of that kind
    Fallo,      // a statement failed: the caller's posting fails as a whole
  };
  // Replaces the movement line's row of the quantity kind (1 the cells the
  // line moves, 2 an adjustment's book cells, 3 its differences) on db, the
  // connection of the posting, with the record's cells and their text (the
  // reference cells in brackets when mostrarReferencia is set, with a plus
  // sign). A pattern without master row is still written, with no text.
  // Inside a transaction of db the pattern's title and captions are read
  // once for it.
  GuardadoCeldas GuardarPatronMovimiento(qint32 idMovimiento, const DatosPatron& d, const DatosPatron& referencia,
                                         qint32 tipoCantidad, bool mostrarReferencia, clsDB& db);
  // The cells a movement line moves (its kind-1 row) and their text; the
  // record is cleared first and stays so for a line without cells. The
  // total is the sum of the cells. False when the reading failed. Archived
  // lines keep their cells in the same table.
  static bool CargarPatronMovimiento(qint32 idMovimiento, DatosPatron& d, QString& descripcion, clsDB& db,
                                     bool historico = false);

  // The warehouse's cells of the item in the inventory: the stock row of
  // the item's principal unit in the lot. The record is cleared first;
  // an item without pattern or without such a row gives an empty record
  // (the code is kept with a pattern). False, with the record unchanged,
  // when there is no such item or the reading failed.
  bool ExistenciaCeldas(const QString& inv, const QString& idItem, const QString& idDeposito, DatosPatron& d,
                        const QString& lote = QStringLiteral("DEF"));

  // True when the warehouse holds every requested cell (an item without
  // pattern always passes). Otherwise False with one line per short cell
  // in faltantes ("Tallas S: Cantidad: 3. En depósito: 1.").
  bool TextoExistenciaCeldas(const QString& inv, const QString& idItem, const QString& idDeposito,
                             const DatosPatron::Celdas& pedidas, QString& faltantes,
                             const QString& lote = QStringLiteral("DEF"));

  // The item's cell range: 1 to 36 without one, swapped when stored out of
  // order, then held to 1 to 36 (a range wholly outside reads 1 to 36).
  void RangoPatronItem(const QString& idItem, qint32& desde, qint32& hasta);
  // Stores the range (a first cell of 0 or less stores none). True when
  // exactly one item row was changed.
  bool GuardarRangoPatron(const QString& idItem, qint32 desde, qint32 hasta);

  // Title, description and captions of a pattern's master row.
  struct Maestro {
    QString titulo;
    QString descripcion;
    int renglones = 0;    // held to 0 … 36
    QStringList titulos;  // all 36 captions, Null as empty
  };
  // 1 read, 0 no such pattern (an empty code included), -1 the reading
  // failed (the database object told the user).
  int LeerMaestro(const QString& idPatron, Maestro& m);

 private:
  static void leerMaestro(const clsRecordset& rs, Maestro& m);
  static int leerMaestroDe(clsDB& db, const QString& idPatron, Maestro& m);
  // The master as read once in the open transaction of `transaccion`
  // (from lector); outside a transaction it is read each time.
  static int maestroEnTransaccion(clsDB& transaccion, clsDB& lector, const QString& idPatron, Maestro& m);
  // The rows' text written for the pattern in one statement, on the rows of
  // an item that has it: the rows written, 0 for none (or no master row),
  // -1 when the master or the statement failed.
  static int textoCeldasDelPatron(const QString& inv, const QString& lote, const QString& idItem,
                                  const QString& idDeposito, const QString& idPatron, clsDB& db);

  clsDB& db_;
};
