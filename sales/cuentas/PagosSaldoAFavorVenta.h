#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class clsDB;

// The payments on account that name a sale's receivable movements, told
// apart: the cash sale's own use of its customer's credit balance (posted
// with the sale: no money, no withholding, not voided, and nothing settled
// but the sale's own movements) and any other, voided or not, which was
// collected in the accounts. Read on the caller's connection, inside its
// transaction when it holds one; nothing when a query failed.
class PagosSaldoAFavorVenta {
 public:
  struct Pago {
    qint32 idPagoCuenta = 0;
    qint32 RWVS = 0;
  };

  explicit PagosSaldoAFavorVenta(clsDB& db) : db_(db) {}

  // `bloquear`, inside a transaction: the rows as they are now, locked on
  // MariaDB until it ends.
  std::optional<std::vector<Pago>> DeLaVenta(qint32 idVenta, bool bloquear);
  std::optional<bool> OtrosPagos(qint32 idVenta, bool bloquear);

  // Why a sale with other payments is not annulled.
  static QString TextoConPagos();

 private:
  clsDB& db_;
};
