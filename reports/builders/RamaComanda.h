#pragma once
#include <optional>

#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsDB;
class clsSQLSyntaxEngine;

// Report 95, "Ventas - Comanda": the kitchen ticket of one kitchen area,
// the lines of one ticket (Comandas) or, by sale, of every ticket of the
// sale. The caller hands the ticket id, or the sale id with "PorVenta"
// ("idComanda", a whole number), and the area ("idAreaComanda"); nothing
// is asked. A ticket shows the lines sent with it; a voiding ticket the
// lines removed with it, titled "***ANULACION***". The customer block is
// empty for the generic customer "DEF" and for a sale without one, and a
// branch of the customer at the sale's branch gives the address and the
// telephones. The total of the lines still standing is a constant column.
// Rows come by line (then ticket), so a line sent and voided prints its
// two rows together.
class RamaComanda : public RamaReporte1 {
 public:
  static constexpr int kComanda = 95;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The ticket's query, the total written in as the amount literal it is.
  static void Consulta(const clsSQLSyntaxEngine& s, qint64 id, bool porVenta, const QString& area, Monto total,
                       ConsultaListadoReporte& q);
  // The total, price and tax, of the area's lines that the ticket (or the
  // sale's tickets) sent and that are neither removed nor annulled: the
  // lines a normal ticket prints; nothing when the query fails.
  static std::optional<Monto> Total(clsDB& db, qint64 id, bool porVenta, const QString& area);
};
