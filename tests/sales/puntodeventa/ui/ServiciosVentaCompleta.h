#pragma once
// The neighbours of a whole sale at a till that are not the sales floor's
// own: the workstation's cash box, the session's company and the cash the
// cashier hands over at the tender.
#include <memory>

#include "ServiciosCaja.h"
#include "ServiciosCompania.h"
#include "cobros/IVentanasCobro.h"
#include "numeros/Monto.h"

// The workstation's cash box is "DEF"; whether it is open is read from its
// movements by the sales services.
class CajaDeLaEstacion : public ServiciosCaja {
 public:
  QString CajaEstacion(bool) override { return QStringLiteral("DEF"); }
};

// The cash tender is the till's keypad window, installed over the sale's
// payment windows by the money floor (its own tests drive it): here the
// cashier hands over `recibido` for whatever is asked; the sale's payment
// windows answer the rest.
class EfectivoEntregado : public IVentanasCobro {
 public:
  explicit EfectivoEntregado(std::shared_ptr<IVentanasCobro> anterior) : anterior_(std::move(anterior)) {}
  bool Disponible() const override { return anterior_->Disponible(); }
  bool SoportaTouch() const override { return anterior_->SoportaTouch(); }
  bool Efectivo(const Monto& monto, Monto& entregado, bool& coma) override {
    pedido = monto;
    entregado = recibido;
    coma = false;
    return true;
  }
  bool PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta& p) override {
    return anterior_->PrepararFormaDePago(a, p);
  }
  bool MostrarFormaDePago(const AperturaFormaDePago& a, PagosVenta& p) override {
    return anterior_->MostrarFormaDePago(a, p);
  }
  bool CargarPagosVenta(qint32 idVenta, PagosVenta& p) override { return anterior_->CargarPagosVenta(idVenta, p); }
  bool AccionDespuesDeGuardar(qint32 inicial, bool abandonar, bool espera, qint32& opcion,
                              bool& predeterminar) override {
    return anterior_->AccionDespuesDeGuardar(inicial, abandonar, espera, opcion, predeterminar);
  }
  // The amount the tender was asked for (none yet: 0).
  Monto pedido;
  Monto recibido = Monto(400);

 private:
  std::shared_ptr<IVentanasCobro> anterior_;
};

// The session's company: its main branch and inventory, "DEF", of country
// `pais`.
class CompaniaDeLaVenta : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    d.idPais = pais;
    return d;
  }
  QString pais = QStringLiteral("VE");
};
