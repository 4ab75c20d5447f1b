#pragma once
// The payment window as a test scripts it: the lines it accepts (none:
// cancelled), what it was asked for, and whether a transaction was open.
#include <functional>
#include <vector>

#include "clsDB.h"
#include "movimientos/IPagoEntradaCaja.h"
#include "pagos/LineaFormaDePago.h"

class PagoGuionado : public IPagoEntradaCaja {
 public:
  explicit PagoGuionado(clsDB& db) : db_(db) {}
  struct Linea {
    const char* forma;
    const char* monto;
    const char* numero = nullptr;
  };
  std::vector<Linea> lineas;
  std::vector<Monto> pedidos;
  bool enTransaccion = false;
  std::function<void()> mientras;

  bool Solicitar(PagosVenta& p, const Monto& aPagar) override {
    enTransaccion = enTransaccion || db_.NivelTransaccion() > 0;
    pedidos.push_back(aPagar);
    if (mientras) mientras();
    if (lineas.empty()) return false;
    for (const Linea& x : lineas) {
      LineaFormaDePago l;
      l.idFormaDePago = QString::fromLatin1(x.forma);
      l.Monto = *Monto::leerInvariante(QString::fromLatin1(x.monto));
      if (x.numero) {
        l.RequiereNumero = true;
        l.Numero = QString::fromLatin1(x.numero);
      }
      p.AgregarLinea(l);
    }
    return true;
  }

 private:
  clsDB& db_;
};

