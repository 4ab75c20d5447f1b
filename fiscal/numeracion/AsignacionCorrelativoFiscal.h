#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

class clsDB;

// Registers as issued the fiscal document of a completed sale that was
// issued by hand outside the system: the document numbered from its kind's
// numbering master, and, when it came from a fiscal printer, the printer's
// serial and Z report. The document, the printer data and the event that
// records who did it are written in one transaction: either all of it is
// there or none.
class AsignacionCorrelativoFiscal {
 public:
  static constexpr qint32 kFactura = 0;
  static constexpr qint32 kNotaCredito = 6;
  static constexpr qint32 kTipoEvento = 31;

  // What the window needs of the sale.
  struct Venta {
    qint32 idVenta = 0;
    bool Realizada = false;
    bool Anulada = false;
    bool TotalNegativo = false;
    // The document of each kind already issued for it: prefix and number.
    std::optional<QString> Factura;
    std::optional<QString> NotaCredito;
  };

  struct Pedido {
    qint32 Tipo = kFactura;
    QDateTime Fecha;
    // Empty: no fiscal printer ("(Ninguno)").
    QString SerialImpresora;
    QString TextoZ;
  };

  enum class Resultado {
    Hecho,
    // A sale that cannot take a document (not saved or not completed):
    // nothing is said.
    VentaNoValida,
    // The kind is issued already; mensaje says under which number.
    YaEmitido,
    // A printer without a Z report number above 0.
    FaltaZ,
    // The user cancelled a question of the numbering.
    Cancelado,
    // Nothing was written; motivo says why.
    Fallido,
  };

  explicit AsignacionCorrelativoFiscal(clsDB& db) : db_(db) {}

  // False when the sale could not be read; a sale that is not there reads
  // as id 0.
  bool LeerVenta(qint32 idVenta, Venta& venta);
  // Every printer serial of an issued document, in the database's order.
  bool SerialesImpresoras(QStringList& seriales);

  // The Z report number: the text as a whole number with a printer, -1
  // without one or when the text is not a number the column can hold.
  static qint32 NumeroZ(const Pedido& pedido);
  // The checks made before anything is written, in their order.
  static Resultado Validar(const Venta& venta, const Pedido& pedido, QString& mensaje);

  Resultado Asignar(const Venta& venta, const Pedido& pedido, QString& mensaje);

 private:
  clsDB& db_;
};
