#pragma once
#include <QtGlobal>

#include <memory>

class clsDB;
class clsRenglonFactura;
class IRutasEmisionFactura;

// Issues later the invoice of a sale recorded without one (a credit sale
// invoiced when its debt is settled, for instance): optionally checks that
// it has none yet and asks whether to issue it now, then issues it on the
// fiscal printer when one is enabled, else through the invoice report.
// Issuing needs its right (an invoice 174, a credit note 409) whoever the
// customer is. Everything runs outside any transaction; the routes number
// and register what they issue.
class EmisionFacturaVenta {
 public:
  // rutas: null for the installed ones.
  explicit EmisionFacturaVenta(clsDB& db, std::shared_ptr<IRutasEmisionFactura> rutas = nullptr)
      : db_(db), rutas_(std::move(rutas)) {}

  // verificarEmitida: a sale with an invoice or a credit note already is
  // not issued again (the user is told its number and date; a check that
  // cannot be read stops silently). preguntar: "issue now?", Yes issues.
  // The lines the caller may hold for the sale (renglones, may be null) are
  // released when the report prints it. The result is the issuing's; false
  // when nothing was issued. puntoDeVenta: issued from a point of sale, in
  // its layout and under its confirmation rule.
  bool EmitirFacturaVenta(qint32 idVenta, std::shared_ptr<clsRenglonFactura>* renglones, bool verificarEmitida,
                          bool preguntar, bool puntoDeVenta = false);

 private:
  bool YaEmitida(qint32 idVenta);
  bool Permitida(qint32 idVenta);
  clsDB& db_;
  std::shared_ptr<IRutasEmisionFactura> rutas_;
};
