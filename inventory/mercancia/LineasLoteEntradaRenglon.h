#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "CargaLoteIngreso.h"
#include "EntradaRenglonMercancia.h"
#include "ILineasLoteIngreso.h"

class clsDB;

// The goods window's line entry (EntradaRenglonMercancia) as the target
// of a scanner batch: each product of the batch is loaded into the current
// line and stored as if typed, in the warehouse chosen for the batch.
class LineasLoteEntradaRenglon : public ILineasLoteIngreso {
 public:
  // What the window does around the lines; anything unset is left out,
  // except the warehouse choice, which is then the receiving warehouse of
  // the inventory (asked when there are several).
  struct Ventana {
    std::function<QString()> elegirDeposito;
    std::function<void(const QString& deposito)> seleccionarDeposito;
    std::function<void(bool congelar)> congelarRedibujo;
    // The document now comes from that batch (idIngresoProductosOrigen).
    std::function<void(qint32 lote)> loteOrigen;
    // A line went into the collection: the window paints it.
    std::function<void(const EntradaRenglonMercancia::Agregado& agregado)> renglonAgregado;
  };

  LineasLoteEntradaRenglon(clsDB& db, QString inventario, EntradaRenglonMercancia& entrada, Ventana ventana);

  // ProcesarIngresoProductos of the goods window, in one call: batch `lote`
  // of `inventario` loaded into the window's lines through its line entry;
  // ok is true only when every product became a line and the document
  // carries the batch.
  static CargaLoteIngreso::Resultado ProcesarIngresoProductos(clsDB& db, const QString& inventario, qint32 lote,
                                                              EntradaRenglonMercancia& entrada, Ventana ventana,
                                                              bool& ok);

  QString ElegirDeposito() override;
  void SeleccionarDeposito(const QString& deposito) override;
  void CongelarRedibujo(bool congelar) override;
  bool CargarItemRenglon(const QString& item, const Monto& cantidad, bool requiereSeriales) override;
  bool AgregarRenglonActual() override;
  void PrepararNuevoRenglon() override;
  void LoteOrigen(qint32 lote) override;

 private:
  clsDB& db_;
  QString inv_;
  EntradaRenglonMercancia& entrada_;
  Ventana v_;
};
