#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

class clsDB;

// The ways an order window finds a stored order.
enum class BusquedaServicio {
  Todos,                // every order
  ADomicilio,           // home services
  NoADomicilio,         // the others
  InsumosPorDefinir,    // supplies with no final cost yet
  PorCliente,           // of one customer
  PorAbrir,             // not marked open
  PorCerrar,            // open, not closed
  CerradosPorFacturar,  // closed, no sale
  Facturados,           // closed and invoiced
  FinanciadosCliente,   // financed orders of one customer
  FinanciadosPreset,    // financed orders of the opener's customer and patient
  PorNumero,            // the order of a typed number
  PorFactura,           // the orders of an invoice number
  PorVenta,             // the orders of a sale number
  ClientePaciente,      // of a customer and patient (or no patient)
  PorDetalle,           // the order picked by its line details
  Anterior,             // the order before the one shown
  Siguiente,            // the order after the one shown
};

// What a search reads besides the kind: the order shown, and what the user
// was asked (or the opener preset) before the query.
struct ContextoBusquedaServicio {
  qint32 numeroActual = 0;      // order shown; 0 when none
  QString idCliente;            // chosen or preset customer (empty: none)
  QString idPaciente;           // chosen or preset patient (empty: none)
  qint32 numero = 0;            // typed order, invoice or sale number; order picked by detail (0: none)
  bool conCorrelativo = false;  // list the correlative column (full window)
};

// The queries of the order finder, for the generic search window: every
// value the user gave goes in through the dialect's literal builder.
class BuscadorServicios {
 public:
  explicit BuscadorServicios(clsDB& db);

  // The search behind a menu item, button or key of the full window
  // (TipoCompleta) or of the simplified one; none for separators and
  // unknown kinds. -1 (direct open) is not a search.
  static std::optional<BusquedaServicio> TipoCompleta(qint32 tipo);
  static std::optional<BusquedaServicio> TipoSimplificada(qint32 tipo);

  // The query whose first column is the order number: the list of the
  // search, or the one-row query of Anterior and Siguiente.
  QString Consulta(BusquedaServicio b, const ContextoBusquedaServicio& ctx) const;

 private:
  clsDB& db_;
};
