#pragma once
#include <QtGlobal>
#include <functional>

// Saving an office sale without validating it: on hold as a draft, or
// waiting for validation (also the step before a quote or an order is
// printed). Every save, the first or a later one, runs the document's
// checks in order (price below cost, stock, customer and salesperson),
// each showing its own message: a sale stored once is no licence to skip
// them the next time. A sale charged in advance is not saved again from
// here, and that is reported as not saved, so that nobody is told it was.
class GuardadoEnEsperaOficina {
 public:
  enum class Resultado {
    Guardado,
    // A check refused, the sale has no lines, or the save failed.
    NoGuardado,
    // Charged in advance: nothing was saved.
    CobroAdelantado,
  };
  static constexpr qint32 kSinRenglones = 10022;

  struct Venta {
    bool cobroAdelantado = false;
    qint32 idVenta = 0;
    bool agregar = false;
    qint32 renglones = 0;
  };
  struct Pasos {
    std::function<bool()> PrecioPorDebajoDelCostoOK;
    std::function<bool()> ExistenciaInventarioOK;
    std::function<bool()> ClienteYVendedorOK;
    std::function<void(qint32 cadena)> Avisar;
    // Hands the window's fields to the document, as a draft or not.
    std::function<void(bool borrador)> PrepararDatos;
    std::function<bool()> Guardar;
    std::function<void()> Reabrir;
  };

  // noBorrador: an order (and the validation path) stores no draft.
  static Resultado Guardar(const Venta& v, bool reabrir, bool noBorrador, const Pasos& p);
  // The draft flag the sale is stored with.
  static bool EsBorrador(const Venta& v, bool noBorrador) { return (v.idVenta == 0 || v.agregar) && !noBorrador; }
};
