#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

class clsDB;

// Answers about a stored sale and its items that several windows share:
// whether the sale is annulled, whether it already has its fiscal document
// (the rule against printing one twice) and the largest quantity a line
// may carry for an item. They run on the caller's connection.
class ChequeosVenta {
 public:
  explicit ChequeosVenta(clsDB& db) : db_(db) {}

  // Nothing when it could not be read.
  std::optional<bool> VentaAnulada(qint32 idVenta);

  // An invoice or a credit note of the sale (only a credit note with
  // soloNotaCredito; only one printed on a fiscal printer with
  // soloImpresoraFiscal). With `avisar` the user is told that it may not be
  // printed again. A failed read counts as having one: a fiscal document is
  // never printed on a doubt.
  bool VentaTieneDocumentoFiscal(qint32 idVenta, bool avisar, bool soloNotaCredito, bool soloImpresoraFiscal);

  // The department's maximum quantity a line may carry for the item; 0 for
  // none, for an unknown item and when it cannot be read.
  qint32 MaxCantidadRenglonVenta(const QString& idItem);

  static QString TextoYaTieneDocumentoFiscal() {
    return QString::fromUtf8("Esta venta ya tiene un documento fiscal emitido. No se permite reimpresión.");
  }

 private:
  clsDB& db_;
};
