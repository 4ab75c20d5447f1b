#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;
class clsRegTS;

// Gives a stored, completed sale another customer. Once money moved for
// the sale (a cash movement was recorded, or a receivable was opened) the
// payments and the debt belong to the customer they were taken from, so
// the change is refused. Otherwise the row is rewritten in one transaction
// of its own, only while it still carries the stamp read with the sale (a
// sale changed meanwhile at another station is refused), with an event in
// the log. Nothing is asked and nothing is shown: the caller tells the
// reason once the transaction is over.
class CambioClienteVentaGuardada {
 public:
  enum class Resultado {
    Cambiado,
    // Nothing to do: the sale already has that customer.
    SinCambio,
    TienePagos,
    TieneCuentaPorCobrar,
    // Another station changed the sale (or removed it) since it was read.
    Conflicto,
    // Not a completed sale: its customer changes with its next save.
    NoRealizada,
    Error,
  };

  static constexpr qint32 kTipoEvento = 47;
  static QString NombreEvento() { return QStringLiteral("CCLV"); }

  explicit CambioClienteVentaGuardada(clsDB& db) : db_(db) {}

  // sello: the stamp read with the sale. On Cambiado, selloNuevo receives
  // the row's new stamp for the caller to adopt and anterior the customer
  // the sale had. motivo is the text for the user on every other result.
  Resultado Cambiar(qint32 idVenta, const QString& idCliente, const clsRegTS& sello, qint64& selloNuevo,
                    QString& anterior, QString& motivo);

  static QString Motivo(Resultado r);

 private:
  // nullopt-like: -1 failed, 0 none, 1 some.
  int Existe(const QString& sql, const QVariantList& valores);
  clsDB& db_;
};
