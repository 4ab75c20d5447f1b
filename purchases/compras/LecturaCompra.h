#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"
#include "stock/typeDatosImportacion.h"

class clsDB;
class clsImpuesto;

// A stored purchase as the purchase window shows it.
struct CompraGuardada {
  qint32 idCompra = 0;
  QString idProveedor;
  QString NombreProveedor;
  // A date the row leaves NULL has no value (shown empty).
  std::optional<QDateTime> FechaCreacion;
  std::optional<QDateTime> FechaFactura;
  std::optional<QDateTime> Vencimiento;
  QString Descripcion;
  QString Documento;
  QString NumeroControl;
  QString DocumentoAfectado;
  QString NumeroPedido;
  qint32 TipoDocumento = 0;
  bool Fiscal = false;
  bool CreditoFiscal = false;
  bool CreditoFiscalDeducible = false;
  bool Importacion = false;
  Monto Total;
  Monto DescuentoAlTotal;
  QString ComprobanteRetencion;
  QString TipoHechoEconomico;
  QString SubTipoHechoEconomico;
  QString NumeroPlanilla;
  std::optional<typeDatosImportacion> DatosImportacion;
};

// Reads the purchases of the session's company and branch: one by its
// number, its neighbours by number, and the supplier's name. The number is
// always bound, never spliced into the statement; a purchase of another
// company or branch is not found.
class LecturaCompra {
 public:
  enum class Resultado { Leida, NoExiste, Error };

  LecturaCompra(clsDB& db, QString idCompania, QString idSedeCompania);

  // The purchase and, into `motor` (a fresh engine with the rate table),
  // its tax rows.
  Resultado Leer(qint32 idCompra, CompraGuardada& c, clsImpuesto* motor);
  // The next (or previous) purchase number after `desde`, of `proveedor`
  // when given; none past the last one or on an error.
  std::optional<qint32> Vecina(qint32 desde, bool siguiente, const QString& proveedor = {});
  // The supplier's name; empty when there is none.
  QString NombreProveedor(const QString& idProveedor);
  // The credit days the supplier grants (its card's "días de crédito"); 0
  // for none or an unknown supplier.
  qint32 DiasCreditoProveedor(const QString& idProveedor);

  const QString& UltimoError() const { return error_; }

 private:
  clsDB& db_;
  QString compania_;
  QString sede_;
  QString error_;
};
